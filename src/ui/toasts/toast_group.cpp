/*
 * Shows each message on the next row of a ring that belongs to one shared instance. `Show`,
 * `Alert` and `Notice` log the text and pass it to `Present` with their own colour and time;
 * `Present` unfolds the row and starts the routine that hides it again.
 */
#include "ui/toasts/toast_group.h"

#include "foundation/resources_store.h"
#include "game/device/sfx.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {

Routine Co_Hide(Node* row, float seconds) {
  co_await Wait{seconds, true};
  row->SetActive(false);
}

}  // namespace

Ref<ToastGroup> ToastGroup::inst() {
  if (!_inst) {
    _inst = ResourcesStore::LoadTemplate("PrefabLibrary/ToastGroup")->Instantiate().Get<ToastGroup>();
    for (Image* row : _inst->gos) row->node()->SetActive(false);
  }
  return _inst;
}

void ToastGroup::Show(const std::string& text) {
  Debug::Log("-- " + text);
  inst()->Present(text, color_txt, HidingTime).SetStyle(Text::Style::Normal);
}

void ToastGroup::Alert(const std::string& text) {
  Debug::Log("!-- " + text);
  inst()->Present(text, color_alert_txt, HidingTimeAlert);
}

void ToastGroup::Notice(const std::string& text) {
  Debug::Log("!-- " + text);
  inst()->Present(text, color_alert_txt, HidingTimeNotice);
}

Text& ToastGroup::Present(const std::string& text, Color color, float seconds) {
  Image& row = *gos[idx];
  Text& label = *txts[idx];
  idx = (idx + 1) % gos.size();

  row.node()->SetActive(true);
  row.node()->SetAsLastSibling();
  row.node()->SetLocalScale({1, 0});
  Tweens::ScaleY(row.node(), 1, 0.1f).SetReal();
  label.SetText(text);
  label.SetColor(color);
  SFX::Play("toast");
  // A row taken again may still have a hiding routine from its earlier message, which would cut
  // the new one short.
  row.StopAllRoutines();
  row.StartRoutine(Co_Hide(row.node(), seconds));
  return label;
}
