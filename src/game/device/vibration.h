#pragma once

#include <cstdint>
#include <span>

/// The vibrator, and the switch that silences it. Lengths are milliseconds.
namespace Vibration {

bool NoVibrate();
void SetNoVibrate(bool value);

void Vibrate();
void Vibrate(int64_t milliseconds);
void Vibrate(std::span<const int64_t> pattern, int repeat);
void Cancel();

}  // namespace Vibration
