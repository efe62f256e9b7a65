/*
 * Reads and writes device options in the stored preferences, with a default for the numbers that
 * were not saved yet. Nothing is cached, and a setter only stores: GM::Awake hands the frame rate
 * to the engine, while BGM and SFX read the sound options themselves.
 */
#include "game/device/settings.h"

#include "foundation/string_ex.h"
#include "platform/prefs.h"

namespace Settings {

constexpr float kDefaultVolume = 0.8f;

// Getter and setter must use the same key. Renaming a key makes players fall back to the default.
int FrameRate() { return Prefs::GetInt("framerate", 60); }
void SetFrameRate(int value) { Prefs::SetInt("framerate", value); }
bool NoPushnoti() { return StringEx::GetPrefsBool("key_NoPushnoti"); }
void SetNoPushnoti(bool value) { StringEx::SetPrefsBool("key_NoPushnoti", value); }
bool NoScreenSaver() { return StringEx::GetPrefsBool("key_NoScreenSaver"); }
void SetNoScreenSaver(bool value) { StringEx::SetPrefsBool("key_NoScreenSaver", value); }
// Kept apart from the volume, so unmuting finds the earlier volume again.
bool MuteBGM() { return StringEx::GetPrefsBool("key_mute_bgm"); }
void SetMuteBGM(bool value) { StringEx::SetPrefsBool("key_mute_bgm", value); }
bool MuteSFX() { return StringEx::GetPrefsBool("key_mute_sfx"); }
void SetMuteSFX(bool value) { StringEx::SetPrefsBool("key_mute_sfx", value); }
float VolumeBGM() { return Prefs::GetFloat("key_volume_bgm", kDefaultVolume); }
void SetVolumeBGM(float value) { Prefs::SetFloat("key_volume_bgm", value); }
float VolumeSFX() { return Prefs::GetFloat("key_volume_sfx", kDefaultVolume); }
void SetVolumeSFX(float value) { Prefs::SetFloat("key_volume_sfx", value); }

}  // namespace Settings
