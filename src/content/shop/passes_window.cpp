/*
 * Builds the passes window, which stacks two tracks, one for the highest stage and one for the
 * soul level. A track has a summary with its score and unlock button on the left, and a strip of
 * tiers on the right cloned from one template. A tier holds a free prize above and a premium one
 * below a progress bar, both made by the same helper, whose handles are then copied into the
 * fields of the tier's component.
 */
#include "content/kit/window.h"
#include "content/shop/shop.h"
#include "foundation/string_ex.h"
#include "meta/passes/passes_panel.h"

namespace {

using StringEx::L;

constexpr Vec2 kTier{92, 240};

// Carries the handles of one prize back to BuildTier, which stores them in either the free or the
// pass fields.
struct Prize {
  Ui button, available, icon, amount, check;
};

// The kind ends the names of the children, so "free" gives btn_free, img_free and txt_free. Order
// matters: the available glow is made before the icon and lies behind it, while the check is made
// last and covers icon and amount.
Prize MakePrize(Ui tier, const std::string& kind, float y, Color color) {
  const Ui button = tier.Panel("btn_" + kind, "UI/round_outlined").At(4, y, 84, 88).Tint(color);
  const Ui available = button.Group("go_available_" + kind);
  available.Picture("glow", "UI/glow").Tint(Theme::kGold);
  available.Panel("rim", "UI/frame").Tint(Theme::kGold);
  const Ui icon = button.Picture("img_" + kind).At(16, 8, 52, 52);
  const Ui amount = button.Label("txt_" + kind, "", Theme::kSmallText).At(2, 58, 80, 24).OneLine();
  const Ui check = button.Panel("go_check_" + kind, "UI/round").Fill(2).Tint(Theme::kWell.WithAlpha(0.7f));
  check.Picture("check", "UI/check").Fill(14);
  return {button, available, icon, amount, check};
}

void BuildTier(Ui tier) {
  auto& item = tier.Size(kTier.x, kTier.y).Add<PassItem>();
  // The frame spans 113 to 127 and the fill 116 to 124, so 3 px of frame show above and below.
  // Both are as wide as the tier, and the strip has no gaps, so neighbouring bars join into one
  // line.
  item.fill_condition_frame = tier.Solid("fill_condition_frame", Theme::kWell).At(0, 113, kTier.x, 14);
  item.fill_condition = tier.Solid("fill_condition", Theme::kGold).At(0, 116, kTier.x, 8);
  item.txt_condition =
      tier.Panel("goal", "UI/pill").At(17, 104, 58, 32).Label("txt_condition", "", Theme::kSmallText).OneLine();

  const Prize free = MakePrize(tier, "free", 10, Theme::kButton);
  item.btn_free = free.button.OnClick(item, &PassItem::Btn_Free);
  item.go_available_free = free.available;
  item.img_free = free.icon;
  item.txt_free = free.amount;
  item.go_check_free = free.check;

  // The prizes mirror each other in the 240 px tier: the free one starts 10 from the top, and this
  // one ends at 142 + 88 = 230, 10 from the bottom.
  const Prize premium = MakePrize(tier, "pass", 142, Color::Hex(0x8a4fb0));
  item.btn_pass = premium.button.OnClick(item, &PassItem::Btn_Pass);
  item.go_available_pass = premium.available;
  item.img_pass = premium.icon;
  item.txt_pass = premium.amount;
  item.go_check_pass = premium.check;
  // Added after the check, so the lock stays visible on top of it.
  item.go_lock = premium.button.Picture("go_lock", "UI/lock").At(54, 2, 28, 28);
}

// The field name also ends the key of the progress caption, and the shop id serves as both picture
// name and text key, so a new track needs texts and a picture under those names.
PassPanel& BuildTrack(Ui box, const std::string& field, const std::string& shop_id) {
  auto& track = box.Add<PassPanel>();
  track.fieldName = field;
  box.Picture("picture", "IAP/" + shop_id).At(14, 12, 76, 76);
  box.Label("name", L(shop_id), 20).At(96, 10, 108, 80).Left().Tint(Theme::kGold);
  const Ui score = box.Panel("score", "UI/well").At(12, 96, 190, 58);
  score.Label("caption", L("PassProgress_" + field), Theme::kTinyText).At(10, 4, 108, 50).Left().Tint(Theme::kMuted);
  track.txt_score = score.Label("txt_score", "", Theme::kLargeText).At(118, 4, 62, 50).Right().OneLine();
  box.Label("active", L("PremiumOn"), 20).At(12, 166, 190, 66).Tint(Theme::kGreen);
  // Takes the same place as the "active" label and is made after it, so the label can be read only
  // while the button is hidden.
  track.btn_activate = box.TextButton("btn_activate", L("UnlockPremium"), ButtonStyle::Gold)
                           .At(12, 166, 190, 66)
                           .OnClick(track, &PassPanel::Btn_ActivatePass);

  // Room for ten tiers: 212 + 920 = 1132, inside the 1140 px box.
  const Ui tiers = box.Group("tr_stage").At(212, 4, kTier.x * 10, kTier.y).Row(0, Align::MiddleLeft);
  tiers.Clonable("tier", BuildTier);
  track.tr_stage = tiers;
  return track;
}

}  // namespace

void BuildPassesWindow(Ui windows) {
  const auto window = MakeWindow<PassesPanel>(windows, "PassesPanel", L("Passes"), {1180, 612});
  // The panel keeps plain pointers to the tracks, which live on nodes inside its own window.
  window.panel.panels = {
      &BuildTrack(window.body.Panel("stageHigh", "UI/row").At(0, 0, 1140, 250), "stageHigh", "pa_stagehigh"),
      &BuildTrack(window.body.Panel("lv_soul", "UI/row").At(0, 260, 1140, 250), "lv_soul", "pa_lv_soul")};
}
