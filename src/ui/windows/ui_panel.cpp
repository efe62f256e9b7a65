/*
 * A window joins the manager's stack when its node is enabled and leaves it when disabled, so
 * opening and closing come down to `SetActive`. Scenes bypass that stack and replace one another.
 */
#include "ui/windows/ui_panel.h"

#include "platform/controls.h"
#include "ui/windows/um.h"

void UIPanel::ShowWindow(const std::string& name) {
  if (UIWindow* window = UM::FindWindow(name)) window->Show();
}

void UIWindow::Awake() {
  Button* backdrop = node()->Get<Button>();
  if (!buttonWillBeESC || !backdrop) return;
  backdrop->on_click.Clear();
  backdrop->on_click.Add(this, &UIPanel::Hide);
}

void UIWindow::OnEnable() {
  if (UM::inst()) UM::RegisterWindow(this);
}

void UIWindow::OnDisable() {
  if (UM::inst()) UM::DeregisterWindow(this);
}

void UIWindow::HideWithESC() {
  if (isESCable) SetActive(false);
}

void UIWindow::Destroy() {
  if (UM::inst()) std::erase(UM::inst()->windows, this);
  node()->Destroy();
}

void UIWindow::MakeESCDim() {
  if (!node()->Get<Image>()) {
    auto& dim = node()->Add<Image>();
    dim.SetColor({0, 0, 0, 0.37f});
    dim.raycast_target = true;
  }
  if (!node()->Get<Button>()) node()->Add<Button>().transition = Selectable::Transition::None;
}

void UIScene::Show() {
  // Hides this scene too, so the activation must come after it.
  UM::HideScenes();
  SetActive(true);
}
