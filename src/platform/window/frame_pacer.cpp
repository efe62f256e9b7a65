#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// A machine whose pictures come later than this lets the game run slow, and stays responsive.
constexpr double kMostCatchUpSeconds = 0.25;
constexpr double kLongestAwakeGapSeconds = 10;

}  // namespace

int FramePacer::TakeFrames(double now, int pictures_a_second) {
  const double picture_seconds = 1.0 / pictures_a_second;
  next_picture_ = std::max(next_picture_ + picture_seconds, now);
  next_frame_ = std::max(next_frame_, now - picture_seconds - kMostCatchUpSeconds);
  int frames = 0;
  // Half a frame of slack keeps a screen whose rate is nearly ours from getting none and then two.
  for (; next_frame_ <= now + kFrameSeconds / 2; next_frame_ += kFrameSeconds) ++frames;
  return frames;
}

bool FramePacer::HasSlept(double now) { return now - std::exchange(last_awake_, now) > kLongestAwakeGapSeconds; }
