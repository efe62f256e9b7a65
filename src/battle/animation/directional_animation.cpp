/*
 * Loads sprite folders into a cache shared by all animations and plays clips from it with one
 * routine per component. The routine looks up each frame by direction, clip and number, so a new
 * direction takes effect in mid-clip.
 */
#include "battle/animation/directional_animation.h"

#include <cstdlib>

#include "foundation/wait_ex.h"
#include "platform/format.h"
#include "platform/resources.h"

DirectionalAnimation::Frames DirectionalAnimation::ReadFrames(const std::vector<const Sprite*>& sprites) {
  constexpr int kKeyParts = 3;
  Frames frames;
  for (const Sprite* sprite : sprites) {
    const std::string& name = sprite->name;
    if (std::ranges::count(name, '_') < kKeyParts) continue;
    // Steps past three underscores: "left_idle_0_15" gives the key "left_idle_0" and 1.5 seconds.
    // A further underscore within the direction or clip would shift the parts.
    size_t tenths_at = 0;
    for (int part = 0; part < kKeyParts; ++part) tenths_at = name.find('_', tenths_at) + 1;
    frames[name.substr(0, tenths_at - 1)] = {sprite, std::strtof(name.c_str() + tenths_at, nullptr) * 0.1f};
  }
  return frames;
}

void DirectionalAnimation::Awake() {
  if (!dirPath.empty()) Load(dirPath);
}

void DirectionalAnimation::Load(const std::string& unit) {
  dirPath = unit;
  // A folder is read only once, however many units use it.
  if (!dic.contains(unit)) dic[unit] = ReadFrames(Resources::LoadSprites(unit));
}

const DataFrame* DirectionalAnimation::Find(const std::string& clip, int frame) const {
  const auto folder = dic.find(dirPath);
  if (folder == dic.end()) return nullptr;
  const auto found = folder->second.find(Format("{0}_{1}_{2}", curDir, clip, frame));
  return found == folder->second.end() ? nullptr : &found->second;
}

float DirectionalAnimation::GetClipTime() const {
  float seconds = 0;
  // Stops at the first missing number, so a gap would cut the sum short.
  for (int i = 0; const DataFrame* frame = Find(curName, i); ++i) seconds += frame->dur;
  return seconds;
}

void DirectionalAnimation::SetDirection(const std::string& dir) {
  curDir = dir;
  if (const DataFrame* frame = CurFrame()) ren->SetSprite(frame->spr);
}

void DirectionalAnimation::Loop(const std::string& key) {
  if (key != curName && Find(key, 0)) Play(PlayMode::Loop, key);
}

void DirectionalAnimation::Play(PlayMode how, const std::string& key) {
  // Without this, the old routine would go on and move `curFrame` as well.
  Stop();
  mode = how;
  curName = key;
  curFrame = 0;
  isRewinding = false;
  StartRoutine(Co_Play());
}

void DirectionalAnimation::TurnAround() {
  if (mode == PlayMode::Loop) {
    curFrame = 0;
  } else {
    // Steps back over the end frame so that it is not shown twice: with frames 0 to 2, 3 becomes 1
    // and later -1 becomes 1, giving 0 1 2 1 0 1.
    isRewinding = !isRewinding;
    curFrame += isRewinding ? -2 : 2;
  }
}

Routine DirectionalAnimation::Co_Play() {
  while (true) {
    if (!CurFrame() && mode != PlayMode::Once) TurnAround();
    const DataFrame* frame = CurFrame();
    // Also ends a missing clip, and a Pong of one frame, where turning leads from 1 to -1.
    if (!frame) break;
    ren->SetSprite(frame->spr);
    co_await WaitEx::GetWait(frame->dur);
    curFrame += isRewinding ? -1 : 1;
  }
  // "idle" itself played once stays on its last frame, since `Loop` finds that name already
  // current.
  if (mode == PlayMode::Once) Loop("idle");
}
