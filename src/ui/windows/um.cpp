/*
 * Keeps the open windows as a stack ordered by opening, with the newest last; the back key and the
 * drawing order both follow it. Panels are collected at `Awake`, windows hidden at `Start`, and
 * `Init` runs on them all when the game reports that it is ready. The static methods work through
 * `instance_` and need it set.
 */
#include "ui/windows/um.h"

#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "game/device/vibration.h"
#include "game/gm.h"
#include "game/player/user.h"
#include "game/services/ad_card.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "platform/scene.h"
#include "platform/ui_layout.h"
#include "ui/dialogs/message_box.h"

namespace {

void PlayAt(ParticleSystem& burst, const Node& widget) {
  burst.node()->SetPosition(widget.position());
  burst.Play();
}

}  // namespace

void UM::Awake() {
  instance_ = this;
  canvas = node()->Get<Canvas>();
  windows = ::Scene::FindAll<UIWindow>();
  scenes = ::Scene::FindAll<UIScene>();
}

void UM::Start() {
  HideWindows();
  GM::inst()->onInit.Add(this, InitAll);
}

void UM::Update() {
  if (Input::pointer_pressed()) MakeTouchEffect();
}

UIWindow* UM::FindWindow(const std::string& name) {
  for (UIWindow* window : instance_->windows) {
    if (window && window->node()->name == name) return window;
  }
  return nullptr;
}

void UM::RegisterWindow(UIWindow* window) {
  auto& showings = instance_->showings;
  if (std::find(showings.begin(), showings.end(), window) == showings.end()) showings.push_back(window);
  window->node()->SetAsLastSibling();
  instance_->onRegisterWindow(window->node());
}

void UM::BringToFront(UIWindow* window) {
  auto& showings = instance_->showings;
  // Nothing erased means that the window is not open, and pushing it would leave a closed window
  // for the back key.
  if (std::erase(showings, window) == 0) return;
  showings.push_back(window);
  window->node()->SetAsLastSibling();
}

void UM::DeregisterWindow(UIWindow* window) {
  std::erase(instance_->showings, window);
  instance_->onDeregisterWindow(window->node());
}

void UM::HideWindows() {
  // Loops over a copy: an override of `Hide` that destroys its window would erase from `windows`
  // in mid-loop.
  std::vector<Ref<UIWindow>> open = instance_->windows;
  std::erase_if(open, [](UIWindow* window) { return !window || !window->isActive(); });
  for (UIWindow* window : open) window->Hide();
}

void UM::HideScenes() {
  for (UIScene* scene : instance_->scenes) scene->Hide();
}

void UM::InitAll() {
  for (UIScene* scene : instance_->scenes) scene->Init();
  for (UIWindow* window : instance_->windows) window->Init();
}

void UM::PlayUpAt(const Node& widget) { PlayAt(*instance_->ps_up, widget); }
void UM::PlayDownAt(const Node& widget) { PlayAt(*instance_->ps_down, widget); }

void UM::MakeTouchEffect() {
  Vibration::Vibrate(1);
  // In a paused or slowed game a tap still vibrates but throws no particles.
  if (Time::scale() < 1) return;
  touchFX->node()->SetPosition(cam->ScreenToWorld(Input::pointer_position()));
  touchFX->Emit(1);
}

void UM::Show_StarRating() {
  ResourcesStore::LoadTemplate("PrefabLibrary/UI/Popup_StarRating")->Instantiate(::Scene::Find("Canvas"));
}

void CommonKeyActivity::Update() {
  const Ref<UM> manager = UM::inst();
  // The manager is tested first, so without one the key press is not consumed.
  if (!manager || !Input::ConsumeKey(Key::Escape)) return;
  // An ad covers every window, and the quit prompt too.
  if (AdCard::playing) return AdCard::playing->Btn_Close();
  if (!manager->showings.empty()) return manager->showings.back()->HideWithESC();
  MessageBox::Show(StringEx::L("QuitGame"), User::SaveAndQuit);
}
