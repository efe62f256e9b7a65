/*
 * Builds the tooltip and the two reward popups and registers them as overlays. Each builder adds
 * the popup's component to the root, then stores in it the widgets it will need. The reward popups
 * close through the component's ESC, while the tooltip's visible part is switched off by
 * HideOnPress, which sits on that part.
 */
#include "content/dialogs/dialogs.h"
#include "content/kit/window.h"
#include "foundation/string_ex.h"
#include "platform/frame_time.h"
#include "platform/input.h"
#include "ui/popups/reward_msg.h"
#include "ui/popups/simple_popup.h"

namespace {

using StringEx::L;

constexpr int kRewardSlots = 4;

/// Lets the next press anywhere put the tooltip away, without swallowing that press.
class HideOnPress : public Component {
 public:
  // Runs each time the tooltip is shown, so the frame is always that of the latest showing.
  void OnEnable() override { shown_in_ = Time::frame(); }
  void Update() override {
    // The press that opened the tooltip may still be reported in the same frame. If it was shown
    // in frame 100, a press in frame 100 is ignored and one from 101 on hides it.
    if (Input::pointer_pressed() && Time::frame() != shown_in_) node()->SetActive(false);
  }

 private:
  uint64_t shown_in_ = 0;
};

void BuildTooltip(Ui root) {
  auto& popup = root.Add<SimplePopup>();
  // HideOnPress switches off its own node, so it belongs on this group: the root with SimplePopup
  // stays active and can show the group again.
  const Ui shown = root.Group("go").Hidden();
  shown.Add<HideOnPress>();
  popup.go = shown;
  // The 100 by 100 is only a start, since the frame fits itself to its column. The texts are held
  // to 760 px, which bounds its width.
  const Ui frame =
      shown.Panel("frame", "UI/panel").Size(100, 100).Column(8, Align::UpperCenter, {28, 22, 28, 24}).FitBoth();
  popup.frame = frame;
  popup.title = frame.Label("title", "", Theme::kLargeText).Tint(Theme::kGold).MaxWidth(760);
  popup.img = frame.Picture("img").Size(96, 96);
  popup.txt = frame.Label("txt", "", 20).Aligned(Align::UpperLeft).MaxWidth(760);
}

void BuildRewardMsg(Ui root) {
  auto& popup = root.Add<RewardMsg>();
  popup.btn_dim =
      root.Solid("btn_dim", Theme::kBackdrop).Clickable(Selectable::Transition::None).OnClick(popup, &RewardMsg::ESC);
  // Blocking keeps presses on the panel from reaching the dim behind it, which would close the
  // popup.
  const Ui frame = root.Panel("frame", "UI/panel").Size(500, 400).Blocking();
  PopsIn(frame);
  popup.frame = frame;
  // The rays are centred at 54 + 125 = 179 px from the top and the icon at 126 + 52 = 178, so they
  // seem to come from it. They are made first to lie behind it.
  const Ui rays =
      frame.Picture("rays", "UI/rays").Pin(Align::UpperCenter, {250, 250}, {0, 54}).Tint(Theme::kGold.WithAlpha(0.5f));
  Turns(rays, -20);
  const Ui bar = frame.Panel("title", "UI/title_bar").At(4, 4, 492, 62);
  popup.txt = bar.Label("txt", "", Theme::kLargeText).Fill({22, 2, 70, 2}).Left();
  popup.btn_esc = bar.IconButton("btn_esc", "UI/close", ButtonStyle::Red)
                      .Pin(Align::MiddleRight, {52, 52}, {10, 0})
                      .OnClick(popup, &RewardMsg::ESC);
  popup.img_rsc = frame.Picture("img_rsc").Pin(Align::UpperCenter, {104, 104}, {0, 126});
  popup.txt_rsc = frame.Label("txt_rsc", "", 38).Pin(Align::UpperCenter, {420, 50}, {0, 246}).Tint(Theme::kGold);
  popup.btn_ok = frame.TextButton("btn_ok", L("OK"), ButtonStyle::Green)
                     .Pin(Align::LowerCenter, {180, 60}, {0, 26})
                     .OnClick(popup, &RewardMsg::ESC);
}

void BuildRewardsMsg(Ui root) {
  auto& popup = root.Add<RewardsMsg>();
  // The captured reference names the component on the root, not a local object, so it stays valid
  // after this function returns.
  const Frame frame = Framed(root.Group("dim"), L("Reward"), {580, 410}, [&popup] { popup.ESC(); });
  popup.txt = frame.body.Label("txt", "", Theme::kLargeText).Pin(Align::UpperCenter, {520, 84});
  const Ui slots = frame.body.Group("tr_content").Pin(Align::UpperCenter, {540, 124}, {0, 100}).Row(12);
  popup.tr_content = slots;
  // Four slots of 124 with gaps of 12 take 532 of the 540 px. They are named slot0 to slot3.
  for (int i = 0; i < kRewardSlots; ++i) MakeItemSlot(slots, "slot" + std::to_string(i), 124);
  frame.body.TextButton("btn_ok", L("OK"), ButtonStyle::Green)
      .Pin(Align::LowerCenter, {180, 60}, {0, 4})
      .OnClick(popup, &RewardsMsg::ESC);
}

}  // namespace

void RegisterPopups() {
  RegisterOverlay("PrefabLibrary/simplePopup", Layer::kTooltips, BuildTooltip);
  RegisterOverlay("PrefabLibrary/RewardMsg", Layer::kRewards, BuildRewardMsg);
  RegisterOverlay("PrefabLibrary/RewardsMsg", Layer::kRewards, BuildRewardsMsg);
}
