#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/big_number.h"

class ItemSlot;

/// An amount of one currency or kind of reward. A cost is a negative amount.
struct Resource {
  /// Each kind names the field of `UserData` that holds its balance.
  static constexpr const char* kGold = "gold";
  static constexpr const char* kSoul = "soul";
  static constexpr const char* kGem = "gem";
  static constexpr const char* kRune = "rune";
  static constexpr const char* kRbox = "rbox";
  static constexpr const char* kTicket = "ticket";
  static constexpr const char* kTicketAdSkip = "tk_ad";

  /// Whether `key` is one of the seven kinds.
  static bool IsKind(std::string_view key);

  /// The kind.
  NullableText r;
  /// The amount; in a reward of soul, minutes of income.
  int n = 0;
  /// The amount of soul.
  std::optional<BigNumber> b;
  /// Shown as a cost, but not charged.
  bool isJustShowing = false;
  RECORD_FIELDS(r, n, b, isJustShowing)

  static Resource New(std::string_view reward, int count, bool isJustShowing = false) {
    return {std::string(reward), count, std::nullopt, isJustShowing};
  }
  static Resource New(std::string_view reward, BigNumber count, bool isJustShowing = false) {
    return {std::string(reward), 0, count, isJustShowing};
  }
  static Resource Gold(int count, bool isJustShowing = false) { return New(kGold, count, isJustShowing); }
  static Resource Soul(BigNumber count, bool isJustShowing = false) { return New(kSoul, count, isJustShowing); }
  static Resource Gem(int count, bool isJustShowing = false) { return New(kGem, count, isJustShowing); }
  static Resource Rune(int count, bool isJustShowing = false) { return New(kRune, count, isJustShowing); }
  static Resource Rbox(int count, bool isJustShowing = false) { return New(kRbox, count, isJustShowing); }
  static Resource Ticket(int count, bool isJustShowing = false) { return New(kTicket, count, isJustShowing); }
  static Resource TicketAd(int count, bool isJustShowing = false) { return New(kTicketAdSkip, count, isJustShowing); }

  void InitToSlot(ItemSlot* s) const;
  /// Whether the player's gold, gems or soul cover `n`; false for every other kind.
  bool IsPayable() const;
};

/// A quest: reaching `req` on the counter `id` earns the reward.
struct QuestMeta : Resource {
  NullableText id;
  int req = 0;
  DERIVED_RECORD_FIELDS(Resource, id, req)

  /// A random daily quest with three times the goal, and a reward of one of no kind.
  static QuestMeta MakeMiniQuest();
};

/// A goal on the counter `key`, with its progress `val`.
struct DataTask : Resource {
  NullableText key;
  int req = 0;
  int val = 0;
  DERIVED_RECORD_FIELDS(Resource, key, req, val)

  /// The goal and the reward of a random one of the quests.
  static DataTask New(const OrderedMap<std::string, QuestMeta>& quests);
};

struct DataMail : Resource {
  /// The key of the title's text.
  NullableText t;
  DERIVED_RECORD_FIELDS(Resource, t)
};

struct MetaAchievement : Resource {
  NullableText id, type;
  int lv = 0;
  int req = 0;
  DERIVED_RECORD_FIELDS(Resource, id, type, lv, req)
};

struct BasicResources {
  int m = 0;
  int d = 0;
  RECORD_FIELDS(m, d)

  BasicResources operator+(BasicResources other) const { return {m + other.m, d + other.d}; }
  BasicResources operator-(BasicResources other) const { return {m - other.m, d - other.d}; }
  BasicResources operator*(int factor) const { return {m * factor, d * factor}; }
  /// Each product loses its fraction.
  BasicResources operator*(float factor) const;
};
