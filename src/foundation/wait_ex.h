#pragma once

#include "platform/routine.h"

/// Waits for routines. They are plain values, so any number of routines can share one.
namespace WaitEx {

/// In game time, which stands still while the time scale is 0.
constexpr Wait GetWait(float seconds) { return {seconds, false}; }
constexpr Wait GetReal(float seconds) { return {seconds, true}; }

}  // namespace WaitEx
