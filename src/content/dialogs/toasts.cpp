#include "content/dialogs/dialogs.h"
#include "ui/toasts/other_toasts.h"
#include "ui/toasts/toast_group.h"

namespace {

constexpr int kToastRows = 4;

/// A dark plate that grows round its text, which it returns.
Ui Plate(Ui row) {
  row.Skin("UI/pill").Size(100, 44).Row(0, Align::MiddleCenter, {26, 8, 26, 8}).FitBoth();
  return row.Label("Text").MaxWidth(900);
}

void BuildToastGroup(Ui root) {
  auto& group = root.Add<ToastGroup>();
  // Below the stage's bars, which matter most just when a toast announces the boss.
  const Ui rows = root.Group("rows").Pin(Align::UpperCenter, {1000, 300}, {0, 122}).Column(4);
  for (int i = 0; i < kToastRows; ++i) {
    const Ui row = rows.Group("toast");
    group.txts.push_back(Plate(row));
    group.gos.push_back(row);
  }
}

void BuildToastDeco(Ui root) {
  const Ui banner = root.Group("banner");
  auto& toast = root.Add<ToastDeco>();
  toast.txt = Plate(banner).Tint(Theme::kGold);
  toast.frame = banner.Pin(Align::UpperCenter, {100, 44}, {0, 140});
}

}  // namespace

void RegisterToasts() {
  RegisterOverlay("PrefabLibrary/ToastGroup", Layer::kToasts, BuildToastGroup);
  RegisterOverlay("PrefabLibrary/ToastDeco", Layer::kToasts, BuildToastDeco);
  RegisterWidget("PrefabLibrary/toast", [](Ui row) { Plate(row); });
  RegisterWidget("PrefabLibrary/toast_alert", [](Ui row) { Plate(row).Tint(Theme::kGold); });
}
