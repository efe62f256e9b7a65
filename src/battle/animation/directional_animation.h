#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render.h"

struct DataFrame {
  const Sprite* spr = nullptr;
  /// Game seconds.
  float dur = 0;
};

/// Plays clips by direction and name, from a folder of sprites named `<direction>_<clip>_<frame>_<tenths of a second>`.
/// A clip's frames count from 0 without gaps; where a frame is missing, the one that is shown stays.
class DirectionalAnimation : public Component {
 public:
  enum class PlayMode { Once, Loop, Pong };
  /// By `<direction>_<clip>_<frame>`.
  using Frames = std::map<std::string, DataFrame>;

  /// Every folder loaded so far.
  static inline std::map<std::string, Frames> dic;

  Ref<SpriteRenderer> ren;
  std::string dirPath;
  float speed = 1;

  PlayMode mode = PlayMode::Once;
  bool isRewinding = false;
  std::string curDir, curName;
  int curFrame = 0;

  /// Leaves out the sprites that are named otherwise.
  static Frames ReadFrames(const std::vector<const Sprite*>& sprites);
  void Load(const std::string& unit);
  void SetDirection(const std::string& dir);

  /// Null past the end of the clip.
  const DataFrame* CurFrame() const { return Find(curName, curFrame); }
  const DataFrame* NextFrame() const { return Find(curName, curFrame + 1); }
  float GetClipTime() const;

  /// Goes on to the loop "idle".
  void Once(const std::string& key) { Play(PlayMode::Once, key); }
  /// Does nothing when that clip is already playing, or is missing in this direction.
  void Loop(const std::string& key);
  void Pong(const std::string& key) { Play(PlayMode::Pong, key); }
  void Stop() { StopAllRoutines(); }

  void Awake() override;

 private:
  const DataFrame* Find(const std::string& clip, int frame) const;
  void Play(PlayMode how, const std::string& key);
  /// The clip has run out: moves `curFrame` to where the mode goes on.
  void TurnAround();
  Routine Co_Play();
};
