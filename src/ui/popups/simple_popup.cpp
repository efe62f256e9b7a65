/*
 * Fills and places one shared tooltip. `Show` parks the frame far off and leaves it to `Refresh`
 * to place it a moment later, while `Notice` gives it a fixed place at once.
 * `MakeThisSimpleTooltip` calls `Show` from its button.
 */
#include "ui/popups/simple_popup.h"

#include "foundation/behaviour_ex.h"
#include "foundation/string_ex.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/render.h"
#include "ui/windows/um.h"

void SimplePopup::Fill(const std::string& heading, const Sprite* picture, const std::string& description) {
  // A `Refresh` or `Hide` still pending from the tooltip before would move or close this one.
  CancelInvokes();
  go->SetActive(true);
  title->node()->SetActive(!heading.empty());
  title->SetText(heading);
  img->node()->SetActive(picture != nullptr);
  img->SetSprite(picture);
  txt->node()->SetActive(!description.empty());
  txt->SetText(description);
}

void SimplePopup::Show(const std::string& title, const Sprite* spr, const std::string& desc, float remain,
                       std::optional<Vec2> pos) {
  SimplePopup* popup = inst();
  popup->Fill(title, spr, desc);
  popup->frame->node()->SetLocalPosition({5000, 5000});
  popup->pos = pos;
  BehaviourEx::InvokeEx(popup, &SimplePopup::Refresh, 0.03f);
  if (remain != 0) BehaviourEx::InvokeEx(popup, &SimplePopup::Hide, remain);
}

void SimplePopup::Notice(const std::string& desc) {
  inst()->Fill(StringEx::L("Notice"), nullptr, desc);
  inst()->frame->node()->SetLocalPosition({0, 200});
}

void SimplePopup::Refresh() {
  if (pos) return frame->node()->SetLocalPosition(*pos);
  frame->RebuildLayout();
  // The viewport runs from 0 to 1, so 0.75 across becomes a quarter of the canvas to the right of
  // its centre.
  const Vec2 pointer = kCanvasSize * (UM::inst()->cam->ScreenToViewport(Input::pointer_position()) - Vec2{0.5f, 0.5f});
  // How far the frame may move and still fit: on a canvas 1000 wide, a frame of 200 keeps its x
  // between -400 and 400.
  const Vec2 reach = (kCanvasSize - frame->size()) / 2;
  const auto within = [](float value, float limit) { return std::max(std::min(value, limit), -limit); };
  frame->node()->SetLocalPosition({within(pointer.x, reach.x), within(pointer.y, reach.y)});
}

void MakeThisSimpleTooltip::Start() {
  Event<>& on_click = Ref<Button>(node()->Get<Button>())->on_click;
  // Drops whatever else was listening by now, so that a click shows just the tooltip.
  on_click.Clear();
  on_click.Add(this, &MakeThisSimpleTooltip::ShowTooltip);
}

void MakeThisSimpleTooltip::ShowTooltip() { SimplePopup::Show("", nullptr, StringEx::L(tip), time); }
