/*
 * Builds the screen saver on its own canvas: a dark cover with muted readings, a clock and a row
 * of dots that count taps. The ScreenSaver component sits on the root and only the cover below it
 * is hidden, so the component stays active while nothing is shown.
 */
#include "ui/screen_saver.h"

#include "content/dialogs/dialogs.h"
#include "content/kit/window.h"
#include "foundation/string_ex.h"

void BuildScreenSaver(Node& scene) {
  const Ui root = Ui::OnCanvas(scene.AddChild("ScreenSaver"), Layer::kScreenSaver);
  auto& saver = root.Add<ScreenSaver>();
  const Ui dim = root.Solid("dim", Color::Hex(0x05030c)).Blocking().Hidden();
  saver.dim = dim;

  // Makes an icon with a text and returns only the text, since that is the part the saver updates.
  const auto reading = [&](const char* name, std::string_view icon, Align where, Vec2 inset) {
    const Price price = MakePrice(dim, name, icon, Theme::kLargeText);
    price.root.Pin(where, {240, 44}, inset);
    return price.amount.Tint(Theme::kMuted);
  };
  saver.txt_battery = reading("txt_battery", "Icons/icon_battery", Align::UpperRight, {0, 24});
  dim.Picture("moon", "Icons/icon_moon").Pin(Align::MiddleCenter, {72, 72}, {0, -200});
  saver.txt_time = dim.Label("txt_time", "", 96).Pin(Align::MiddleCenter, {700, 120}, {0, -90}).Tint(Theme::kMuted);
  saver.txt_time->outline = Colors::kClear;
  saver.txt_stage =
      dim.Label("txt_stage", "", Theme::kTitleText).Pin(Align::MiddleCenter, {800, 44}, {0, 10}).Tint(Theme::kMuted);
  // At 240 px wide and 130 px to either side of the middle, the two readings leave a gap of 20
  // between them.
  saver.txt_soul = reading("txt_soul", "Icons/icon_soul", Align::MiddleCenter, {-130, 70});
  saver.txt_gold = reading("txt_gold", "Icons/icon_gold", Align::MiddleCenter, {130, 70});

  dim.Label("hint", StringEx::L("TapFiveTimes")).Pin(Align::LowerCenter, {800, 32}, {0, 130}).Tint(Theme::kMuted);
  const Ui dots = dim.Group("dots").Pin(Align::LowerCenter, {200, 24}, {0, 90}).Row(14);
  // Makes one dot for each entry of gos_click, so the row follows the array's size. The entry
  // holds the inner gold dot, and hiding it leaves the darker place visible.
  for (Ref<Node>& dot : saver.gos_click) {
    dot = dots.Picture("place", "UI/circle")
              .Size(20, 20)
              .Tint(Theme::kRow)
              .Picture("dot", "UI/circle")
              .Tint(Theme::kGold);
  }
}
