#pragma once

#include <string>

#include "platform/component.h"

/// A baked sound or track. Clips live for the whole run.
struct AudioClip {
  /// The last step of its resource path.
  std::string name;
  std::string file;
};

/// Plays in real time. A disabled source is silent and keeps its clip; enabled again, a clip that was playing goes on.
/// Without a sound device everything works but is not heard.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;

  /// From 0 to 1.
  float volume() const { return volume_; }
  void SetVolume(float volume);

  /// Streams `clip` from its beginning, as the one music track.
  void Play();
  void Stop();
  bool playing() const;
  /// Plays once, on top of whatever is playing.
  void PlayOneShot(const AudioClip* clip_to_play);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float volume_ = 1;
};
