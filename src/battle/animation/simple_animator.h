#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render.h"

/// A named run of the sprites "Animations/" + `path` + "_0", "_1" and so on.
struct DataAnimationClip {
  std::string key, path;
  /// The number of its last frame.
  int last = 0;
  /// Game seconds for each frame.
  float delay = 0.25f;
  bool isRepeat = false;
  /// Plays there and back in place of starting over.
  bool isPingpong = false;
  std::vector<const Sprite*> sprites;

  /// Loads the frames.
  DataAnimationClip& Init();
};

/// Plays one of its clips, for ever.
class SimpleAnimator : public Component {
 public:
  Ref<SpriteRenderer> ren;
  std::deque<DataAnimationClip> list;
  /// Shows the first frame of the first clip at the start.
  bool playOnEnable = false;

  const DataAnimationClip* clip = nullptr;
  int frame = 0;
  bool isRewinding = false;
  /// Game seconds since the frame changed.
  float passed = 0.1f;

  /// From its first frame. An unknown key changes nothing.
  void Play(std::string_view key);
  /// Goes on from the present frame, in a loaded clip that outlives its playing.
  void Play(const DataAnimationClip& c) { clip = &c; }
  void AddClip(DataAnimationClip newClip) { list.push_back(newClip.Init()); }
  /// The frame stays.
  void Stop() { SetEnabled(false); }

  void Start() override;
  void Update() override;

 private:
  void ShowFrame(int number);
};
