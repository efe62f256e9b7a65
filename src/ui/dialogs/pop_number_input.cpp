/*
 * Keeps the answer in `value`, apart from the field's text: typed text counts only once `Verify`
 * has parsed and clamped it, and `Btn_Ok` passes on `value` without reading the field.
 */
#include "ui/dialogs/pop_number_input.h"

#include "foundation/resources_store.h"
#include "platform/format.h"

void PopNumberInput::Show(const std::string& message, float min, float max, float step, std::function<void(float)> cb,
                          float def) {
  auto& prompt = *ResourcesStore::LoadTemplate("PrefabLibrary/PopNumberInput")->Instantiate().Get<PopNumberInput>();
  prompt.cb = std::move(cb);
  prompt.min = min;
  prompt.max = max;
  prompt.step = step;
  prompt.value = def;
  prompt.txt_message->SetText(message);
  prompt.input->SetText(Format("{0}", def));
  prompt.input->placeholder->SetText(prompt.input->text());
}

void PopNumberInput::Take(float number) {
  value = std::clamp(number, min, max);
  input->SetText(Format("{0}", value));
}

void PopNumberInput::Verify() {
  // Text that is no number leaves both the value and the field as they are.
  if (const auto number = ParseFloat(input->text())) Take(*number);
}

void PopNumberInput::Btn_Ok() {
  if (cb) cb(value);
  node()->Destroy();
}
