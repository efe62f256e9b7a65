/*
 * Reads limit settings of the form NAME=VALUE and turns addresses into the keys that actions are
 * counted under. `SetLimit` finds the field by its name, through `kRates` for the rate limits, and
 * changes it only once the whole value has proved valid. `NetworkOf` and `HostOf` both go through
 * `Masked` and differ only in how many leading bits they keep.
 */
#include "server/service/limits.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace server {
namespace {

struct Named {
  std::string_view name;
  // A pointer to a member, so that one constant table serves any `Limits` object.
  RateLimit Limits::*limit;
};

constexpr Named kRates[] = {
    {"sign-in-failures-per-address", &Limits::failed_sign_ins_by_address},
    {"sign-ins-per-email", &Limits::sign_ins_by_email},
    {"new-accounts-per-address", &Limits::new_accounts_by_address},
    {"new-accounts-per-network", &Limits::new_accounts_by_network},
    {"new-accounts", &Limits::new_accounts},
    {"chat-lines", &Limits::chat_lines},
    {"chat-lines-per-address", &Limits::chat_lines_by_address},
    {"reports", &Limits::reports},
    {"reports-per-address", &Limits::reports_by_address},
};

std::optional<double> NumberIn(std::string_view text) {
  double number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text, so "5x" and an empty text fail, as does the second half
  // of "1,2,3". `from_chars` also accepts "inf" and "nan", hence the test for a finite number.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number) || number < 0) return {};
  return number;
}

/// Two numbers between a comma.
std::optional<std::pair<double, double>> PairIn(std::string_view text) {
  size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {};
  auto first = NumberIn(text.substr(0, comma)), second = NumberIn(text.substr(comma + 1));
  if (!first || !second) return {};
  return std::pair{*first, *second};
}

bool IsWhole(double number, double most) { return number == std::floor(number) && number <= most; }

/// The leading bits of an address, as a key that tells IPv4 from IPv6; an IPv4 address mapped into IPv6 is itself.
std::string Masked(const std::string& address, int ipv4_bits, int ipv6_bits) {
  unsigned char bytes[16] = {};
  int bits = 0;
  size_t size = 0;
  if (inet_pton(AF_INET, address.c_str(), bytes) == 1) {
    bits = ipv4_bits;
    size = 4;
  } else if (inet_pton(AF_INET6, address.c_str(), bytes) == 1) {
    constexpr unsigned char kMappedV4[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::memcmp(bytes, kMappedV4, sizeof kMappedV4) == 0) {
      // The IPv4 part moves to the front, so that the same client gets the same key whether or not
      // its address arrives mapped.
      std::memmove(bytes, bytes + 12, 4);
      bits = ipv4_bits;
      size = 4;
    } else {
      bits = ipv6_bits;
      size = 16;
    }
  } else {
    // What is no address is its own key. An empty one stays empty, by which `AllowEach` knows that
    // there is no address to count.
    return address;
  }
  for (size_t i = 0; i < size; ++i) {
    int kept = std::clamp(bits - static_cast<int>(8 * i), 0, 8);
    // The cast keeps the low byte, which has its top `kept` bits set. With 20 bits, the third byte
    // keeps 4: 0xff00 >> 4 is 0x0ff0, the mask is 0xf0, and 200 becomes 192. The fourth keeps none
    // and becomes 0.
    bytes[i] &= static_cast<unsigned char>(0xff00 >> kept);
  }
  std::string key = size == 4 ? "v4:" : "v6:";
  for (size_t i = 0; i < size; ++i) key += std::to_string(bytes[i]) + '.';
  // The width is part of the key, so a network never shares a count with a single host whose bytes
  // are the same.
  return key + std::to_string(bits);
}

}  // namespace

bool SetLimit(Limits& limits, std::string_view setting) {
  size_t equals = setting.find('=');
  if (equals == std::string_view::npos) return false;
  std::string_view name = setting.substr(0, equals), value = setting.substr(equals + 1);
  if (name == "referrals-per-day" || name == "waiting-passwords") {
    auto number = NumberIn(value);
    if (!number || !IsWhole(*number, 1e6)) return false;
    (name == "referrals-per-day" ? limits.referrals_per_day : limits.waiting_passwords) = static_cast<int>(*number);
    return true;
  }
  auto pair = PairIn(value);
  if (!pair) return false;
  if (name == "network-bits") {
    if (!IsWhole(pair->first, 32) || !IsWhole(pair->second, 128)) return false;
    limits.ipv4_network_bits = static_cast<int>(pair->first);
    limits.ipv6_network_bits = static_cast<int>(pair->second);
    return true;
  }
  for (const Named& rate : kRates) {
    if (rate.name != name) continue;
    // A day between actions is the most that means anything.
    if (!IsWhole(pair->first, 1e6) || pair->first < 1 || pair->second > 86'400) return false;
    // The second number is in seconds and may be a fraction: "chat-lines=5,0.5" gives
    // `RateLimit(5, 500)`, in milliseconds.
    limits.*rate.limit = RateLimit(static_cast<int>(pair->first), std::llround(pair->second * 1000));
    return true;
  }
  return false;
}

std::string NetworkOf(const std::string& address, const Limits& limits) {
  return Masked(address, limits.ipv4_network_bits, limits.ipv6_network_bits);
}

// One IPv6 machine can usually pick any address within its 64-bit prefix, so the prefix counts as
// one host.
std::string HostOf(const std::string& address) { return Masked(address, 32, 64); }

}  // namespace server
