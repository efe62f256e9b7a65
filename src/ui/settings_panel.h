#pragma once

#include <string>

#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

/// The device's options, the account's actions and the outward links.
class SettingsPanel : public UIWindow {
 public:
  static constexpr int MinStageForRegistRecommender = 20;
  /// Gems for the recommended player, and for the one who names him.
  static constexpr int RewardForRecommender = 300;
  static constexpr int RewardForRegister = 300;

  /// These are off switches: on means no push messages, no vibration, no screen saver, no music, no effects.
  Ref<::Toggle> tg_pushnoti, tg_vibrate, tg_burnin, tg_bgm, tg_sfx;
  Ref<Slider> sl_bgm, sl_sfx;
  Ref<Button> btn_term, btn_community;
  Ref<Text> txt_version;
  /// Taps on the two hidden areas.
  int count_cheat = 0, countWake = 0;

  void Init() override;
  void OnDisable() override;

  virtual void On_Pushnoti(bool b);
  void On_Vibrate(bool b);
  void On_ScreenSaver(bool b);
  void OnMuteBGM(bool b);
  void OnMuteSFX(bool b);
  void OnValueBGM(float v);
  void OnValueSFX(float v);

  void Btn_ChangeLanguage();
  void Btn_FrameRate();
  void Btn_Save();
  void Btn_QuitGame();
  void Btn_Coupon() {}
  void Btn_Recommender();

  void Btn_Share();
  void Btn_Inquiry();
  void Btn_Notice();
  void Btn_Community();
  void Btn_Terms();
  void Btn_Games();
  /// The setting that holds the notice page in the device's language.
  static std::string NoticeSetting();
  static std::string MyEscapeURL(const std::string& text);

  void Btn_Cheat();
  void WakeReporter();

 private:
  void Recommend(const std::string& nick);
  void CheckDebugCode(const std::string& code);
};
