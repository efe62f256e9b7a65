#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/hero_data.h"

/// Progress on one pass: the free and premium tiers claimed, and whether the premium track is on.
struct PassData {
  int f = 0;
  int p = 0;
  bool a = false;
  RECORD_FIELDS(f, p, a)
};

/// Progress on one quest, and how often its reward was claimed.
struct QuestData {
  int v = 0;
  int l = 0;
  RECORD_FIELDS(v, l)
};

/// All that is saved of one player. Stamps are in the device's local time.
struct UserData {
  NullableText id;
  /// A record without one is never saved.
  NullableText nick;
  /// The device that is playing with the record right now.
  NullableText device;
  bool active = false;
  /// The reason of a ban.
  NullableText black;
  bool tester = false;

  HeroData hero;
  /// Prices the next soul level.
  int lv_soul = 1;

  /// From 1; -1 until known.
  int rank = -1, rank_pvp = -1;
  int mmr = 100;

  int gem = 700;
  BigNumber soul = 10'000;
  int rune = 0;
  int gold = 100;
  /// Unopened random boxes.
  int rbox = 12;
  int exEnergy = 0;
  /// Charge stamps: of the free summon, and of energy and the tickets for matches.
  DateTime dt_summonEquip, dt_energy;
  /// Each replaces watching one ad.
  int tk_ad = 0;

  int stageHigh = 0, stageHighGold = 0, stageHighSoul = 0;
  /// The best damage of the rune mode.
  BigNumber hi_rune;
  /// By `StageMode`.
  std::vector<int> stageCur;
  int ticket = 5;

  /// Days attended, and whether today's reward was claimed.
  int att = 0;
  bool attCheck = false;
  /// Milliseconds since 1970 UTC.
  uint64_t lastLogin = 0;
  DateTime dt_saved;
  /// The charge stamp of the ad rewards.
  DateTime dt_ads;

  std::vector<std::string> coupons, rcd_str;
  /// Named counters, among them the purchases of each shop item.
  OrderedMap<std::string, int> rcd_int;
  /// By shop item: when its time is up.
  OrderedMap<std::string, DateTime> dts_iap;
  /// The latest summon rates, and their average.
  std::vector<int> rcd_gacha;
  float gachaRate = 0;
  int vip_exp = 0;

  OrderedMap<std::string, PassData> pass;
  /// The step of the guide quest; -1 once it is over.
  int tut = 0;
  bool didFillRecommender = false;
  int starRating = 0;
  /// Seconds played in all and this month, and the online rewards claimed this month.
  int time = 0, time_m = 0, onlineCheck = 0;
  /// Daily and repeating quests, by quest key.
  OrderedMap<std::string, QuestData> dq, rq;

  RECORD_FIELDS(id, nick, device, active, black, tester, hero, lv_soul, rank, rank_pvp, mmr, gem, soul, rune, gold,
                rbox, exEnergy, dt_summonEquip, dt_energy, tk_ad, stageHigh, stageHighGold, stageHighSoul, hi_rune,
                stageCur, ticket, att, attCheck, lastLogin, dt_saved, dt_ads, coupons, rcd_str, rcd_int, dts_iap,
                rcd_gacha, gachaRate, vip_exp, pass, tut, didFillRecommender, starRating, time, time_m, onlineCheck, dq,
                rq)
  void WriteDerived(Json& json) const { json.Set("Progress", Progress()); }

  /// A new player's record.
  static UserData Default();
  static UserData Tester();
  /// The user id, or the device's id while nobody is signed in. It counts as no nickname chosen yet.
  static std::string DefaultNick();

  /// The saved form, with null for what is absent. Reading throws `JsonError`.
  std::string ToSavedText() const;
  static UserData FromSavedText(std::string_view text);

  bool IsTutorialOver() const { return tut == -1; }
  bool IsFilled() const { return !nick.empty(); }
  bool IsNewbie() const;
  int Progress() const { return stageHigh; }

  /// 0 for a mode without levels.
  int GetStageHigh(StageMode mode) const;
  /// For the normal mode it also refreshes the badges of the passes.
  void SetStageHigh(StageMode mode, int v);
  /// Pays the tickets and reports them to the quests, or tells the player that there are too few.
  bool UseTicket(StageMode mode, int req);

  int GetEnergyCount() const;
  void ConsumeEnergy();
};

/// The result of loading the player's record.
struct DataLogin {
  /// Absent for a new player.
  std::optional<UserData> user;
  /// The time of the load, in milliseconds since 1970 UTC.
  uint64_t now = 0;
  RECORD_FIELDS(user, now)
};
