#pragma once

#include <functional>

#include "foundation/big_number.h"
#include "platform/record.h"

/// One item of the shop.
struct IAPMeta {
  static constexpr const char* KEY_CASH = "cash";
  static constexpr const char* KEY_ADS = "ads";
  static constexpr const char* KEY_TIME = "time";

  /// Also the key of its title, its icon, its purchase count and its time stamp.
  NullableText id;
  /// "pkg", "gem", or anything else for the third group.
  NullableText category;
  bool isOn = false;
  int hot = 0;
  /// Above 0: how often it can be bought.
  int limit = 0;
  bool life = false;
  /// Can be bought again after that change of the calendar.
  bool week = false, month = false, day = false;
  /// The key of a promotional line.
  NullableText phrase;
  int originalPrice = 0;
  /// One of the three keys above, or a kind of `Resource`.
  NullableText priceType;
  /// For `KEY_TIME`, the hours to wait.
  int price = 0;
  /// The days on which it pays its contents: 0 for once, -1 for ever.
  int duration = 0;
  /// The contents; gold and soul are minutes of income.
  int gem = 0, gold = 0, soul = 0, rbox = 0, ticket = 0, tk_ad = 0;
  /// What else it switches on: a described feature, and the premium track of a pass.
  NullableText feature, pass;
  RECORD_FIELDS(id, category, isOn, hot, limit, life, week, month, day, phrase, originalPrice, priceType, price,
                duration, gem, gold, soul, rbox, ticket, tk_ad, feature, pass)

  /// Runs at the end of `GetPurchased`.
  std::function<void()> callback;

  bool IsLimitedAndPurchased() const;
  bool IsByTimeAndPurchased() const;
  /// Until its wait or its duration is over; zero when it has no time stamp.
  TimeSpan Remaining() const;
  /// Its soul and gold at the player's highest stage.
  std::pair<BigNumber, int> Income() const;
  /// Grants the bought item, records the purchase and saves.
  void GetPurchased() const;
  /// Pays the contents once.
  void GetReward() const;
};
