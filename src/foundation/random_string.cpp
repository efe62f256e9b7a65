/*
 * Builds texts by uniform draws in two ways: Make draws characters from an alphabet, and
 * SelectRandom draws a whole text from a list. The other functions only supply the alphabet or the
 * list. Draws are independent, so a character or a text can come up again right away.
 */
#include "foundation/random_string.h"

#include "foundation/random_ex.h"
#include "platform/utf8.h"

namespace RandomString {

// Picked by position, so a text listed twice is twice as likely. The size is part of the type and
// stands in the header too: change both with the list, since more than 124 texts do not compile
// and fewer leave empty views at the end. Texts are returned as spelled, and those with spaces
// would not pass Nickname::Check.
const std::array<std::string_view, 124> sample_names = {
    // Handles.
    "PixelPaw", "NoScopeNap", "LagWizard", "CritHappens", "LootGoblin77", "AfkAndy", "xXMossXx", "TurboSnail",
    "ManaLeak", "OneHpHero", "SoulSipper", "GrindOwl", "BossSnack", "RuneRat", "IdleHandz", "ComboCat", "NerfMePls",
    "GoldFinch99", "SlimeTime", "DodgeDuck", "ZeroChill", "TankTot", "MinMaxine", "RespawnRae", "ShardShark",
    "PotionPete", "QuestPest", "BuffMuffin", "StrideOrDie", "LuckyWhiff", "TapTapToad", "GemGremlin", "LateLooter",
    // Stars, bands and channels.
    "Mara Quillfeather", "DJ Lanternfish", "The Velvet Turnips", "Otto Brambleby", "Cooking With Ogres",
    "Nine Paper Moons", "Captain Halloway Finch", "Juno Marzipan", "The Tin Herons", "Daily Dungeon TV",
    "Professor Pemberwick", "Lulu Starling-Vane", "Moss Choir", "Unboxing Mimics", "Benno Thistlewood",
    "Neon Scarecrows", "Granny Speedruns", "\tIvo Larkspindle", "The Soggy Bards", "Sunny Okarina",
    "Tiny Forge Channel", "Dame Odalys Wren", "Echo and the Eels", "Rufus Candlewhite", "Five Minute Potions",
    "Kiki Moonbarrow", "Brass Badger Band", "Walks With Wyverns",
    // Names out of legend.
    "Aervath", "Aerwyra", "Aerdric", "Aermoril", "Aerthessa", "Aerzorn", "Aerquen", "Brynvath", "Brynwyra", "Bryndric",
    "Brynmoril", "Brynthessa", "Brynzorn", "Brynquen", "Caelvath", "Caelwyra", "Caeldric", "Caelmoril", "Caelthessa",
    "Caelzorn", "Caelquen", "Dravath", "Drawyra", "Dradric", "Dramoril", "Drathessa", "Drazorn", "Draquen", "Elovath",
    "Elowyra", "Elodric", "Elomoril", "Elothessa", "Elozorn", "Eloquen", "Fenvath", "Fenwyra", "Fendric", "Fenmoril",
    "Fenthessa", "Fenzorn", "Fenquen", "Galvath", "Galwyra", "Galdric", "Galmoril", "Galthessa", "Galzorn", "Galquen",
    "Hestvath", "Hestwyra", "Hestdric", "Hestmoril", "Hestthessa", "Hestzorn", "Hestquen", "Ilyvath", "Ilywyra",
    "Ilydric", "Ilymoril", "Ilythessa", "Ilyzorn", "Brynmoril"};

// The size rule of sample_names holds here too, with 48.
const std::array<std::string_view, 48> sample_slogans = {
    // Taglines.
    "", "Just stride on", "Swords that mean it", "Loot fresh daily", "Because heroes nap too", "A boon in every box",
    "The road never closes", "Sharper by the minute", "Slimes hate this trick", "Go far, then farther",
    "Powered by pure soul", "One more stage", "Armour you can trust", "Luck, now in bulk",
    // Idioms.
    "A piece of cake", "Break a leg", "Once in a blue moon", "Bite the bullet", "Hit the road", "Under the weather",
    "Spill the beans", "The ball is in your court", "Better late than never", "Call it a day", "Easy does it",
    "Hang in there", "No pain, no gain", "On thin ice", "So far so good", "Time flies", "The best of both worlds",
    "Practice makes perfect", "Back to square one", "Go the extra mile", "In the nick of time", "Keep your chin up",
    "Leave no stone unturned", "Let sleeping dogs lie", "Look before you leap", "Miss the boat", "Over the moon",
    "Rain or shine", "Shape up or ship out", "Sit tight", "Slow and steady", "The last straw", "Through thick and thin",
    "When pigs fly"};

std::string Make(std::string_view alphabet, int length) {
  // Decoded first, so that a draw takes a whole character and never a single byte of one.
  const std::u32string letters = Utf8::Decode(alphabet);
  std::string text;
  // A length of 0 or less gives an empty text without a draw; otherwise an empty alphabet makes
  // Sample throw `std::out_of_range`.
  for (int i = 0; i < length; ++i) Utf8::Append(text, RandomEx::Sample(letters));
  return text;
}

std::string MakeABC(int length) { return Make("ABCDEFGHIJKLMNOPQRSTUVWXYZ", length); }
// Letters and digits weigh the same, so about 10 characters in 36 are digits.
std::string MakeABC123(int length) { return Make("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890", length); }

// Each syllable is one code point of three UTF-8 bytes, so a length of 4 gives 12 bytes.
std::string MakeHanguel(int length) {
  return Make(
      "가갸거겨고교구규그기나냐너녀노뇨누뉴느니다댜더뎌도됴두듀드디라랴러려로료루류르리마먀머며모묘무뮤므미"
      "바뱌버벼보뵤부뷰브비사샤서셔소쇼수슈스시아야어여오요우유으이자쟈저져조죠주쥬즈지차챠처쳐초쵸추츄츠치"
      "카탸커켜코쿄쿠큐크키타탸터텨토툐투튜트티파퍄퍼펴포표푸퓨프피하햐허혀호효후휴흐히",
      length);
}

// Copies the view into a string of its own, so the result does not depend on the list's lifetime.
// An empty list makes Sample throw.
std::string SelectRandom(std::span<const std::string_view> texts) { return std::string(RandomEx::Sample(texts)); }
std::string SampleName() { return SelectRandom(sample_names); }
std::string SampleSlogan() { return SelectRandom(sample_slogans); }

}  // namespace RandomString
