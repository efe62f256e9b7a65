#pragma once

#include <string>

#include "foundation/singleton.h"

/// Plays short effects by name, and gives every button its click.
class SFX : public SceneSingleton<SFX> {
 public:
  static void Play(const std::string& name);
  static void SetVolume(float val);
  static void Mute(bool b);
};
