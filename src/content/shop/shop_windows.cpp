/*
 * Builds the shop window and, through BuildShopWindows, the passes and ads windows as well. The
 * shop has balances in its bar and four tabbed pages, each a scrolling grid. Three of the grids
 * get a card template to clone; the fourth is for purchases and gets a hint for when it is empty.
 * A card's widgets are stored in its ShopItem, and a small extra component picks the button's face
 * for items paid for by waiting.
 */
#include "battle/effects/idle_motion.h"
#include "content/kit/window.h"
#include "content/pieces.h"
#include "content/shop/shop.h"
#include "foundation/string_ex.h"
#include "game/tables/iap_meta.h"
#include "meta/shop/shop_panel.h"

namespace {

using StringEx::L;

constexpr Vec2 kCard{559, 152};

/// A wait shows its price in lime or grey, neither of which can be read on green.
class WaitButtonFace : public Component {
 public:
  Ref<ShopItem> item;

  // The face is worked out again on each call, so a change in the item's state needs no notice to
  // this component.
  void LateUpdate() override {
    // An item may have no meta yet. With another type of price the face is left as it is.
    if (!item->meta || item->meta->priceType != IAPMeta::KEY_TIME) return;
    node()->Get<Image>()->SetSprite(SceneSprite(item->meta->IsByTimeAndPurchased() ? "UI/well" : "UI/button"));
  }
};

void BuildPrice(Ui card, ShopItem& item) {
  item.txt_time = card.Label("txt_time", "", Theme::kSmallText).At(405, 50, 142, 24).OneLine().Tint(Theme::kMuted);
  const Ui button =
      card.Group("btn_purchase").Skin(ButtonStyle::Green).At(405, 76, 142, 64).OnClick(item, &ShopItem::Btn_Purchase);
  item.btn_purchase = button;
  // The face sits inside the card whose item it points to, so the two share a lifetime.
  button.Add<WaitButtonFace>().item = &item;
  const Price price = MakePrice(button, "txt_price", {}, 20);
  price.root.Fill({0, 0, 0, 5});
  item.img_price = price.icon;
  item.txt_price = price.amount;

  const Ui former =
      card.Label("txt_originalPrice", "", Theme::kSmallText).At(340, 110, 60, 24).OneLine().Tint(Theme::kMuted);
  // A child of the former price, so the strike comes and goes with it.
  former.Solid("strike", Theme::kRed).Size(52, 2);
  item.txt_originalPrice = former;
}

void BuildCard(Ui card) {
  auto& item = card.Size(kCard.x, kCard.y).Skin("UI/row").Add<ShopItem>();
  const Ui well = card.Panel("picture", "UI/well").At(10, 10, 130, 130);
  well.Picture("glow", "UI/glow").Tint(Theme::kBlue.WithAlpha(0.35f));
  const Ui icon = well.Picture("img_icon").Fill(12);
  item.img_icon = icon;
  auto& pulse = icon.Add<IdleScaler>();
  pulse.range = 0.03f;
  item.scaler = &pulse;
  const Ui hot = card.Panel("go_hot", "UI/badge").At(4, 4, 66, 28);
  hot.Label("Text", L("Hot"), Theme::kTinyText).OneLine();
  item.go_hot = hot;

  // It lies under the texts, which stay legible.
  const Ui sold = card.Panel("go_purchased", "UI/round").Fill(3).Tint(Theme::kWell.WithAlpha(0.72f));
  // The cover is inset by 3, so the tick's centre is at 3 + 35 + 37 = 75 on the card, the centre
  // of the picture well (10 + 65).
  sold.Picture("check", "UI/check").At(35, 35, 74, 74);
  item.go_purchased = sold;

  item.txt_title = card.Label("txt_title").At(152, 10, 262, 32).Left().OneLine().Tint(Theme::kGold);
  item.txt_phrase = card.Label("txt_phrase", "", Theme::kSmallText).At(416, 12, 120, 28).OneLine().Tint(Theme::kGreen);
  item.txt_desc = card.Label("txt_desc", "", Theme::kSmallText).At(152, 46, 248, 98).Aligned(Align::UpperLeft);
  BuildPrice(card, item);
}

void BuildShopWindow(Ui windows) {
  const auto window = MakeWindow<ShopPanel>(windows, "ShopPanel", L("Shop"), {1180, 640});
  float inset = 78;
  for (const char* kind : {"gold", "soul", "gem"}) {
    // Insets from the right are 78, 258 and 438, so gold is the rightmost. A step of 180 leaves 10
    // px between balances 170 wide.
    MakeBalance(window.bar, kind).Pin(Align::MiddleRight, {170, 40}, {std::exchange(inset, inset + 180), 0});
  }

  std::vector<TabPage> pages;
  // Makes a page and records it under its tab, but returns the grid inside it, which is what the
  // panel fills. The pages share one area, and it is the tabs that choose between them.
  const auto add_page = [&](const std::string& name, std::string_view caption_key) {
    const Ui page = window.body.Group("page").Fill({0, 64, 0, 0});
    pages.push_back({"tab_" + name, L(caption_key), {page}});
    return page.Scrolling(name).Grid(kCard, 2, Theme::kGap, Align::UpperLeft);
  };
  window.panel.pkg = add_page("pkg", "ShopPackages");
  window.panel.gem = add_page("gem", "Gem");
  window.panel.etc = add_page("etc", "ShopSupplies");
  // The purchased shelf is made afterwards and gets no card template.
  for (Node* shelf : {window.panel.pkg, window.panel.gem, window.panel.etc}) Ui(*shelf).Clonable("item", BuildCard);
  const Ui purchased = add_page("purchased", "ShopOwned");
  window.panel.purchased = purchased;
  // pages.back() is the purchased page only because it was added last; a page added in between
  // would receive the hint instead.
  MakeEmptyHint(Ui(*pages.back().objects[0]), purchased, "Icons/icon_shop", L("NothingBought"));
  // Comes after the last add_page, so that the tabs are given the full list.
  MakeTabs(window.body.Group("tabs").At(0, 0, 1140, 52), pages, 180);
}

}  // namespace

void BuildShopWindows(Ui windows) {
  BuildShopWindow(windows);
  BuildPassesWindow(windows);
  BuildAdsWindow(windows);
}
