/*
 * Passes buzzes to the device unless the player has switched them off. The switch is read from the
 * stored settings on first use and then kept in memory, and SetNoVibrate updates both.
 */
#include "game/device/vibration.h"

#include <numeric>
#include <optional>

#include "foundation/string_ex.h"
#include "platform/device.h"

namespace Vibration {
namespace {

constexpr const char* kKey = "key_NoVibrate";
constexpr int64_t kPlainBuzz = 500;

// Empty until the first question, which tells "not read yet" from a stored false.
std::optional<bool> no_vibrate;

}  // namespace

bool NoVibrate() {
  if (!no_vibrate) no_vibrate = StringEx::GetPrefsBool(kKey);
  return *no_vibrate;
}

void SetNoVibrate(bool value) {
  no_vibrate = value;
  StringEx::SetPrefsBool(kKey, value);
}

void Vibrate() { Vibrate(kPlainBuzz); }

void Vibrate(int64_t milliseconds) {
  if (!NoVibrate()) Device::Vibrate(static_cast<int>(milliseconds));
}

void Vibrate(std::span<const int64_t> pattern, int repeat) {
  // The lengths are added up into one buzz: 100, 200 and 300 give 600. The int64_t start value
  // keeps the sum in 64 bits.
  Vibrate(std::accumulate(pattern.begin(), pattern.end(), int64_t{0}));
}

void Cancel() {
  if (!NoVibrate()) Device::CancelVibration();
}

}  // namespace Vibration
