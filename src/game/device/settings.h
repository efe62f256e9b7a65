#pragma once

/// The options that belong to the device. Each is read from and written to the stored settings every time.
namespace Settings {

int FrameRate();
void SetFrameRate(int value);
bool NoPushnoti();
void SetNoPushnoti(bool value);
bool NoScreenSaver();
void SetNoScreenSaver(bool value);
bool MuteBGM();
void SetMuteBGM(bool value);
bool MuteSFX();
void SetMuteSFX(bool value);
float VolumeBGM();
void SetVolumeBGM(float value);
float VolumeSFX();
void SetVolumeSFX(float value);

}  // namespace Settings
