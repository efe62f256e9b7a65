/*
 * Drives one looping audio source through static calls that reach it by way of the scene's
 * instance. Volume and mute are tied together, since setting a volume also switches the source on
 * or off.
 */
#include "game/device/bgm.h"

#include "foundation/random_ex.h"
#include "game/device/settings.h"
#include "platform/audio.h"

void BGM::Init() {
  SceneSingleton::Init();
  _audio = node()->Get<AudioSource>();
  if (!_audio) _audio = &node()->Add<AudioSource>();
  _audio->loop = true;
  // Goes through inst()->_audio, so the source must have been found or added by now.
  SetVolume(Settings::MuteBGM() ? 0 : 1);
}

void BGM::Play(const AudioClip* clip) {
  SetVolume(Settings::VolumeBGM());
  // Must follow SetVolume, which switches the source back on for any volume but 0.
  if (Settings::MuteBGM()) Mute(true);
  inst()->_audio->clip = clip;
  inst()->_audio->Play();
}

void BGM::PlayRandom() { Play(RandomEx::Sample(inst()->clips_main)); }

void BGM::SetVolume(float val) {
  Mute(val == 0);
  inst()->_audio->SetVolume(val);
}

void BGM::Mute(bool b) { inst()->_audio->SetEnabled(!b); }
void BGM::Stop() { inst()->_audio->Stop(); }
// Also true after SetVolume(0), since that disables the source.
bool BGM::IsMute() { return !inst()->_audio->enabled(); }
