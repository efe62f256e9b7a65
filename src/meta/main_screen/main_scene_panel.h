#pragma once

#include <vector>

#include "foundation/big_number.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "ui/windows/ui_panel.h"

class ArtifactSlot;
class GodSlot;
class HPBarImage;
class PVPStartPanel;
class SnowMessage;
class SpellSlot;
class SpiritSlot;
class ThrownSlot;

/// The display laid over the running fight, reached by `UM::Scene<MainScenePanel>()`. The stage, the fighters and the
/// slots write into its widgets directly.
class MainScenePanel : public UIScene {
 public:
  /// The stored setting of the repeat toggle.
  static constexpr const char* Key_Repeat = "repeat";
  /// Seconds between two taps that count.
  static constexpr double TapInterval = 0.15;

  Ref<Text> txt_gem, txt_soul, txt_gold;
  Ref<Image> img_profile;
  Ref<Text> txt_nick, txt_power;

  Ref<Text> txt_stage;
  /// Gives the stage up.
  Ref<Button> btn_exit;
  Ref<Image> fill_timer;
  Ref<Text> txt_timer;
  /// While it is on, a won normal stage is played again.
  Ref<::Toggle> tg_repeat;
  Ref<Node> go_progress;
  Ref<Image> fill_progress;
  Ref<Text> txt_progress;
  /// Shown while the normal stage waits for its boss.
  Ref<Node> icon_boss_progress;
  /// The damage dealt in the rune stage.
  Ref<Text> txt_damage;

  Ref<HPBarImage> hpBar;
  std::vector<Ref<Text>> txts_hpAdd;
  Ref<SnowMessage> snowMsg;
  Ref<SpellSlot> skill_slot;
  Ref<ThrownSlot> thrown_slot;
  Ref<Text> txt_buffs;
  std::vector<Ref<SpiritSlot>> spirit_slots;
  Ref<ArtifactSlot> artifact_slots;
  Ref<GodSlot> god_slots;
  Ref<Node> btn_timeReward;
  /// The chat's last line.
  Ref<Text> txt_lastMsg;
  Ref<PVPStartPanel> pvpStartPanel;

  /// When the last tap counted.
  DateTime dt_tap;
  size_t iter_txtHpAdd = 0;

  void Init() override;

  void Refresh_Nick();
  /// Shows the worn helm as the player's picture.
  void Refresh_Profile();
  void Refresh_Power(BigNumber v);
  /// These show the record's balance, whatever the change.
  void Refresh_Gem(int change = 0);
  void Refresh_Gold(int change = 0);
  void Refresh_Soul(BigNumber change = {});
  /// Shows the name and the widgets of the stage's mode, with full bars.
  void Refresh_Stage();
  void Refresh_TimerProgress();
  void Refresh_BuffText();
  /// Pops up "+n" in the next text of the ring.
  void TextHpAdd(BigNumber n);

  /// A tap on the field makes the hero regenerate.
  void Btn_Tap();
  void Toggle_Repeat(bool v);
  void Btn_ESC();
  void Btn_Screen();
  void Btn_Save();
  void Btn_Power();
  void Btn_Rbox();
  /// The developer menu.
  void Btn_Cheat();
};
