#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"

class AudioSource;
struct AudioClip;

/// Plays short effects by name, and gives every button its click.
class SFX : public SceneSingleton<SFX> {
 public:
  /// The ring of sources, and the one that is used next.
  std::vector<Ref<AudioSource>> audios;
  size_t iter = 0;
  /// How many sources are added to a node that has none.
  int AudioCount = 6;
  std::string dirPath = "SFX";
  /// Asked for and not found.
  std::vector<std::string> failedNames;

  static void Play(const std::string& name);
  static void SetVolume(float val);
  static void Mute(bool b);

  void Init() override;
  void Update() override;

 private:
  static inline std::map<std::string, const AudioClip*> dic;
};
