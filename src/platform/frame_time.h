#pragma once

#include <cstdint>

/// The frame clock. One frame of logic is always 1/60 s of real time, however often pictures are drawn.
namespace Time {

inline constexpr float kFrame = 1.0f / 60;

struct State {
  uint64_t frame = 0;
  double game = 0;
  float delta = 0;
  float scale = 1;
};

/// Moved on by the engine alone.
inline State state;

/// Game seconds of this frame: 1/60 times the time scale that it began with.
inline float delta() { return state.delta; }
inline float real_delta() { return kFrame; }

/// Seconds since launch. Doubles, since a float gets coarser than a frame within days.
inline double now() { return state.game; }
inline double real_now() { return static_cast<double>(state.frame) / 60; }
inline uint64_t frame() { return state.frame; }

inline float scale() { return state.scale; }
inline void SetScale(float scale) { state.scale = scale; }

}  // namespace Time
