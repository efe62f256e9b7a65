/*
 * Builds the ad button and the window that offers gems, soul and gold for watching ads. The two
 * are joined when the window is built: it searches the tree for a button that already exists, so
 * the button has to come first.
 */
#include "content/kit/window.h"
#include "content/pieces.h"
#include "content/shop/shop.h"
#include "foundation/string_ex.h"
#include "meta/ads/ads_button.h"

using StringEx::L;

void BuildAdsButton(Ui button) {
  auto& ads = button.Skin(ButtonStyle::Plain).Add<AdsButton>();
  ads.isShowingPanel = true;
  ads.btn = button.OnClick(ads, &AdsButton::Btn_Do);
  ads.img = button.Picture("img", "Icons/icon_ads").Fill({9, 8, 9, 12});
  ads.txt_cooltime =
      button.Label("txt_cooltime", "", Theme::kTinyText).Pin(Align::LowerCenter, {80, 22}, {0, 4}).OneLine();
  const Ui dot = button.Panel("redDot", "UI/badge").Pin(Align::UpperRight, {32, 28}, {-8, -8});
  ads.redDot = dot;
  // The count is a child of the dot, so hiding the dot hides the number too.
  ads.txt_adCount = dot.Label("txt_adCount", "", Theme::kTinyText).OneLine();
}

void BuildAdsWindow(Ui windows) {
  const auto window = MakeWindow<AdsPanel>(windows, "AdsPanel", L("Ads"), {700, 530});
  AdsPanel& panel = window.panel;
  // The search runs once, here; a button added later would not be picked up.
  panel.originButton = windows.node().GetInChildren<AdsButton>();
  MakeBalance(window.bar, "tk_ad").Pin(Align::MiddleRight, {130, 40}, {78, 0});
  window.body.Label("hint", L("AdsHint") + "\n" + L("AdTicketHint"), 20).At(0, 0, 660, 56).Tint(Theme::kMuted);

  const Ui offers = window.body.Group("offers").At(0, 68, 660, 296);
  float y = 0;
  for (const std::string kind : {"gem", "soul", "gold"}) {
    // std::exchange returns the old y and then moves it on, giving 0, 102 and 204. The last offer
    // ends at 204 + 92 = 296, the exact height of the group.
    const Ui offer = offers.TextButton("btn_" + kind, "").At(0, std::exchange(y, y + 102), 660, 92);
    offer["Text"].Fill({100, 4, 90, 9}).Left().Get<Text>().SetFontSize(Theme::kLargeText);
    offer.Picture("icon", "Icons/icon_" + kind).At(20, 12, 64, 64);
    offer.Picture("ad", "Icons/icon_ads").At(584, 16, 56, 56);
    // The order in btns is that of the loop: gem is 0, soul 1, gold 2. Reordering the kinds
    // changes what an index means.
    panel.btns.push_back(offer);
  }
  // Made after the offers, the cover lies over them, and as it blocks, they take no clicks while
  // it is shown.
  const Ui cover = offers.Panel("go_block", "UI/round").Tint(Theme::kWell.WithAlpha(0.8f)).Blocking();
  panel.go_block = cover;
  const Ui sign = cover.Panel("sign", "UI/row").Size(340, 136);
  sign.Label("caption", L("NextAdIn")).At(16, 16, 308, 34).Tint(Theme::kMuted);
  panel.txt_remain = sign.Label("txt_remain", "", 48).At(16, 54, 308, 62).OneLine();

  const Ui charges = window.body.Panel("charges", "UI/well").At(0, 376, 660, 52);
  charges.Label("caption", L("AdCharges"), 20).Fill({20, 2, 100, 2}).Left().Tint(Theme::kMuted);
  panel.txt_chance =
      charges.Label("txt_chance", "", Theme::kLargeText).Fill({560, 2, 22, 2}).Right().Tint(Theme::kGold);
}
