/*
 * Loads the effect clips into a table by name and plays them on a ring of audio sources. Update
 * turns presses on buttons and toggles into the "touch" effect, which takes the same path through
 * Play as any other name.
 */
#include "game/device/sfx.h"

#include <algorithm>

#include "game/device/settings.h"
#include "platform/audio.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/problems.h"
#include "platform/resources.h"

void SFX::Init() {
  SceneSingleton::Init();
  // If two clips share a name, the later one replaces the earlier.
  for (const AudioClip* clip : Resources::LoadClips(dirPath)) dic[clip->name] = clip;
  audios = node()->GetAllInChildren<AudioSource>();
  if (audios.empty()) {
    for (int i = 0; i < AudioCount; ++i) audios.push_back(&node()->Add<AudioSource>());
  }
  SetVolume(Settings::MuteSFX() ? 0 : 1);
}

void SFX::Update() {
  const Node* selected = Input::pointer_pressed() ? Pointer::selected() : nullptr;
  if (!selected) return;
  const Button* button = selected->Get<Button>();
  // A button without a transition stays silent, unless its node also has a toggle.
  if ((button && button->transition != Selectable::Transition::None) || selected->Get<Toggle>()) Play("touch");
}

void SFX::Play(const std::string& name) {
  if (name.empty()) return;
  SFX& sfx = *inst();
  if (const auto found = dic.find(name); found != dic.end()) {
    sfx.audios[sfx.iter]->PlayOneShot(found->second);
    // Moving on after each effect spreads overlapping sounds over the sources. With 6 of them,
    // index 5 is followed by 0.
    sfx.iter = (sfx.iter + 1) % sfx.audios.size();
  } else if (std::find(sfx.failedNames.begin(), sfx.failedNames.end(), name) == sfx.failedNames.end()) {
    // Remembered so that a missing name is reported once and not at every call.
    sfx.failedNames.push_back(name);
    Problems::Report("Missing sound: " + name);
  }
}

void SFX::SetVolume(float val) {
  // Any volume but 0 switches the sources on again, so a Mute(true) meant to last has to come
  // afterwards.
  Mute(val == 0);
  for (AudioSource* source : inst()->audios) source->SetVolume(val);
}

void SFX::Mute(bool b) {
  for (AudioSource* source : inst()->audios) source->SetEnabled(!b);
}
