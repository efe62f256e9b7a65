/*
 * Runs a frame counter over the current clip. Start loads the sprites of the listed clips and
 * picks the first, Play changes the clip, and Update moves the counter once the clip's delay has
 * passed. ShowFrame is where the timer restarts.
 */
#include "battle/animation/simple_animator.h"

#include "platform/format.h"
#include "platform/resources.h"

DataAnimationClip& DataAnimationClip::Init() {
  sprites.clear();
  for (int i = 0; i <= last; ++i) sprites.push_back(Resources::LoadSprite(Format("Animations/{0}_{1}", path, i)));
  return *this;
}

void SimpleAnimator::Start() {
  for (DataAnimationClip& each : list) each.Init();
  if (list.empty()) return;
  clip = &list.front();
  if (playOnEnable) Play(clip->key);
}

void SimpleAnimator::Play(std::string_view key) {
  const auto found = std::ranges::find(list, key, &DataAnimationClip::key);
  if (found == list.end()) return;
  SetEnabled(true);
  // A pointer into the list; it outlives AddClip because a deque's push_back leaves its elements
  // in place.
  clip = &*found;
  isRewinding = false;
  ShowFrame(0);
}

void SimpleAnimator::Update() {
  passed += Time::delta();
  if (!clip || passed < clip->delay) return;
  if (!clip->isPingpong || clip->last == 0) return ShowFrame(frame >= clip->last ? 0 : frame + 1);
  // Only the two ends set the direction: with last = 2 the frames run 0, 1, 2, 1, 0, 1.
  if (frame == 0 || frame >= clip->last) isRewinding = frame != 0;
  ShowFrame(isRewinding ? frame - 1 : frame + 1);
}

void SimpleAnimator::ShowFrame(int number) {
  passed = 0;
  frame = number;
  // A frame whose sprite is not loaded still takes its time, but the picture stays.
  if (frame < std::ssize(clip->sprites)) ren->SetSprite(clip->sprites[frame]);
}
