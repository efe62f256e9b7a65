/*
 * Declares the music player as a scene singleton whose static calls work on a single audio source.
 */
#pragma once

#include <vector>

#include "foundation/singleton.h"

class AudioSource;
struct AudioClip;

/// Plays one looping music track.
class BGM : public SceneSingleton<BGM> {
 public:
  std::vector<const AudioClip*> clips_main, clips_battle;

  static void Play(const AudioClip* clip);
  static void PlayRandom();
  static void SetVolume(float val);
  static void Mute(bool b);
  static void Stop();
  static bool IsMute();

  void Init() override;

 private:
  // Filled by Init, and used by the static calls without a null check, so Init must have run
  // before them.
  Ref<AudioSource> _audio;
};

namespace AudioClipEx {
inline void PlayBGM(const AudioClip* clip) { BGM::Play(clip); }
}  // namespace AudioClipEx
