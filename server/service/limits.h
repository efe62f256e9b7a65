#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/service/rate_limit.h"

namespace server {

/// What one player, one address, one network or everybody together may do, against floods and farms. An operator
/// changes them with `--limit NAME=VALUE` (see `SetLimit`); the counts live in the server's memory and start afresh
/// with it, except for the referrals, which are stored.
struct Limits {
  /// Wrong passwords and refresh tokens. A right one is never counted, so that players behind one address all get in.
  RateLimit failed_sign_ins_by_address{30, 2000};
  RateLimit sign_ins_by_email{10, 60'000};
  /// Accounts cost a request each, so many of them from one place are a farm.
  RateLimit new_accounts_by_address{5, 60'000};
  RateLimit new_accounts_by_network{20, 15'000};
  RateLimit new_accounts{200, 100};
  /// A little more than the game's own flood control lets through.
  RateLimit chat_lines{6, 1500};
  RateLimit chat_lines_by_address{20, 500};
  RateLimit reports{120, 500};
  RateLimit reports_by_address{300, 500};
  /// Referral rewards that one player may receive in a day (UTC).
  int referrals_per_day = 3;
  /// The leading bits that make a network of IPv4 and of IPv6 addresses.
  int ipv4_network_bits = 24;
  int ipv6_network_bits = 56;
  /// Passwords waiting to be hashed or checked; past this, sign-ins by e-mail are asked to try again.
  int waiting_passwords = 64;
  /// Event streams that one player holds at once; opening one more ends his oldest.
  int streams_per_player = 3;
  /// A game opens a few streams when it starts, and another whenever its listeners change.
  RateLimit stream_openings{10, 1000};
  /// What one opening sends first, for all its watches together: chat lines or push messages, and bytes.
  int opening_lines = 200;
  int opening_bytes = 256 << 10;
  /// Bytes of events that one reader, and all readers together, have not taken yet. Past them, a reader that falls
  /// further behind is cut off, and his game comes back to a fresh snapshot.
  int backlog_bytes = 512 << 10;
  int all_backlog_bytes = 64 << 20;

  /// The actions counted by `Count` since the work under way began. A transaction may undo its work and run it again,
  /// and takes them back first, so that each action is counted once.
  std::vector<std::pair<RateLimit*, std::string>> counted;
};

/// Counts an action as `RateLimit::Allow` does, and notes it in `limits.counted`.
inline bool Count(Limits& limits, RateLimit& rate, const std::string& key, int64_t now) {
  if (!rate.Allow(key, now)) return false;
  limits.counted.emplace_back(&rate, key);
  return true;
}

/// Takes back the actions noted in `limits.counted`.
inline void TakeBackCounted(Limits& limits) {
  for (auto& [rate, key] : limits.counted) rate->TakeBack(key);
  limits.counted.clear();
}

/// Applies one setting such as "chat-lines-per-address=20,0.5" (a burst of 20, then one every half second),
/// "referrals-per-day=3", "stream-backlog-bytes=524288" or "network-bits=24,56". False if it names no limit or its
/// value is malformed.
bool SetLimit(Limits& limits, std::string_view setting);

/// The key by which accounts are counted per network: the leading bits of the address. Empty for no address.
std::string NetworkOf(const std::string& address, const Limits& limits);

/// The key by which one address is counted: an IPv4 address whole, and an IPv6 one by its first 64 bits, since its
/// owner picks the other 64 as he likes. Empty for no address.
std::string HostOf(const std::string& address);

}  // namespace server
