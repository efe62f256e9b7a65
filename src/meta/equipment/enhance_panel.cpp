/*
 * Plays a level-up roll whose outcome the caller has already decided: Show starts a routine that
 * resets the widgets, fills the gauges, reveals the result, hides the window and then runs the
 * callback. Nothing here rolls or changes a level.
 */
#include "meta/equipment/enhance_panel.h"

#include "foundation/color_ex.h"
#include "game/device/sfx.h"
#include "game/device/vibration.h"
#include "platform/format.h"
#include "ui/popups/fade.h"

void EnhancePanel::Show(const Sprite* sprite, int lv, const std::string& name, float chance, bool isSuccess,
                        const Sprite* nextSprite, Action cb) {
  UIWindow::Show();
  icon->SetSprite(sprite);
  StartRoutine(Co_Reveal(lv, name, chance, isSuccess, nextSprite, std::move(cb)));
}

// Takes the name and the callback by value, because the routine goes on across its waits after
// Show has returned.
Routine EnhancePanel::Co_Reveal(int lv, std::string name, float chance, bool is_success, const Sprite* next_sprite,
                                Action cb) {
  Fade::FadeOut(Colors::kBlack, 0.05f);
  if (is_success) {
    for (Node* circle : circles) circle->SetLocalRotation(0);
  }
  bg->SetColor(Colors::kBlack);
  icon->node()->SetLocalScale(22);
  Tweens::Scale(icon->node(), 1, 0.15f).SetEase(Ease::OutBounce);
  txt_title->SetText(Format("Lv.{0} {1}", lv, name));
  for (Image* gauge : {fill_chance, fill_chance2}) gauge->SetFill(chance / 100);
  for (Image* gauge : {fill, fill2}) gauge->SetFill(0);
  co_await Wait{0.1f};

  for (Image* gauge : {fill, fill2}) Tweens::Fill(*gauge, chance / 100, 0.2f).SetEase(Ease::OutCubic);
  co_await Wait{0.3f};

  SFX::Play(is_success ? "tong" : "failed");
  bg->SetColor(is_success ? ColorEx::myBlue : ColorEx::crimson);
  // lv is the level before the roll, so a success at 4 changes the title from Lv.4 to Lv.5.
  if (is_success) {
    Vibration::Vibrate(10);
    txt_title->SetText(Format("Lv.{0} {1}", lv + 1, name));
    if (next_sprite) icon->SetSprite(next_sprite);
  }
  co_await Wait{is_success ? 0.3f : 0.2f};

  Hide();
  if (cb) cb();
}
