/*
 * Checks which nicknames may be taken and which count as the same name. Check gives a verdict on
 * one nickname, while Key turns it into a form that two lookalikes share, so equality of keys
 * stands for names that could be mistaken for each other.
 */
#include <gmock/gmock.h>

#include "foundation/nickname.h"

namespace {

using Nickname::Verdict;

TEST(Nickname, RefusesLookalikesOfReservedNamesAndInvisibleLettersButNoHonestName) {
  const std::pair<const char*, Verdict> kCases[] = {
      {"admin", Verdict::NotAvailable},
      {"ＡＤＭＩＮ", Verdict::NotAvailable},
      {"\u0410dmin", Verdict::NotAvailable},  // a Cyrillic A
      {"ADMlN", Verdict::NotAvailable},
      {"AdMlN", Verdict::NotAvailable},
      {"ＧＭ", Verdict::NotAvailable},
      {"gM", Verdict::NotAvailable},
      {"운영자", Verdict::NotAvailable},
      {"\u3164\u3164", Verdict::NotAvailable},
      {"\uFFA0\uFFA0\uFFA0", Verdict::NotAvailable},
      {"Ann\u3164", Verdict::NotAvailable},
      {"An\u200Dn", Verdict::NotAvailable},
      {"a", Verdict::TooShort},
      {"abcdefghijklmno", Verdict::TooLong},
      {"two words", Verdict::NotAvailable},
      {"Ranger", Verdict::Ok},
      {"Gimli", Verdict::Ok},
      {"Admiral7", Verdict::Ok},
      {"용사7", Verdict::Ok},
      {"운영", Verdict::Ok},
      {"勇者ゆうしゃ", Verdict::Ok},
      {"ユウシャ々ヵ", Verdict::Ok},
  };
  // The nickname in the message tells which row failed, as far as it can be seen: some consist of
  // letters that show nothing.
  for (const auto& [nick, verdict] : kCases) EXPECT_EQ(Nickname::Check(nick), verdict) << nick;
}

TEST(Nickname, NamesThatPassForEachOtherShareAKey) {
  EXPECT_EQ(Nickname::Key("Ranger"), Nickname::Key("ranger"));
  EXPECT_EQ(Nickname::Key("Ranger"), Nickname::Key("ＲＡＮＧＥＲ"));
  EXPECT_EQ(Nickname::Key("Ranger"), Nickname::Key("R\u0430nger"));  // a Cyrillic a
  EXPECT_EQ(Nickname::Key("Gimli"), Nickname::Key("GIMLI"));
  for (const char* other : {"Rangers", "Ranqer7", "용사", "ゆうしゃ"}) {
    EXPECT_NE(Nickname::Key("Ranger"), Nickname::Key(other)) << other;
  }
  EXPECT_NE(Nickname::Key("용사"), Nickname::Key("용자"));
  // These differ only in the voicing mark of one kana, so the key may not drop such marks.
  EXPECT_NE(Nickname::Key("ゆうしゃ"), Nickname::Key("ゆうじゃ"));
}

}  // namespace
