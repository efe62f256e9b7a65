#include "ui/dialogs/common_input_field.h"

#include <stdexcept>

#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "platform/controls.h"
#include "platform/utf8.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

void Common_InputField::Init() {
  SceneSingleton::Init();
  if (w) return;
  Node& dialog = ResourcesStore::LoadTemplate("PrefabLibrary/Common_InputField")->Instantiate(UM::inst()->node());
  dialog.SetActive(false);
  w = &dialog.Add<UIWindow>();
  txt_limit = Part("txt_limit").Get<Text>();
  Part("btn_ok").Get<Button>()->on_click.Add(this, &Common_InputField::Btn_Ok);
  Part("btn_cancel").Get<Button>()->on_click.Add(this, &Common_InputField::Btn_Cancel);
  Entry().on_submit.Add(this, &Common_InputField::Btn_Ok);
}

Node& Common_InputField::Part(std::string_view name) const {
  for (const RectTransform* box : w->node()->GetAllInChildren<RectTransform>()) {
    if (box->node()->name == name) return *box->node();
  }
  throw std::logic_error("The text prompt has no " + std::string(name));
}

InputField& Common_InputField::Entry() const { return *Part("InputField").Get<InputField>(); }

void Common_InputField::Show(Callback callback, const std::string& message, const std::string& initial, bool esc,
                             int limit) {
  Common_InputField& prompt = *inst();
  // Opening puts it on the manager's stack; one that is open already only has to come to the top.
  prompt.w->SetActive(false);
  prompt.w->SetActive(true);
  prompt.cb = std::move(callback);
  prompt.Part("txt_msg").Get<Text>()->SetText(message);
  prompt.Entry().placeholder->SetText(initial);
  prompt.Part("btn_cancel").SetActive(esc);
  prompt.txt_limit->node()->SetActive(limit != 0);
  if (limit != 0) prompt.txt_limit->SetText(StringEx::LF("Up to {0} Characters", limit));
  // The back key closes the prompt with whatever was typed still in it.
  prompt.Entry().SetText("");
  prompt.Entry().Focus();
}

void Common_InputField::Hide() { inst()->w->SetActive(false); }

void Common_InputField::ReShow() {
  inst()->InvokeReal(0, [] { inst()->w->SetActive(true); });
}

void Common_InputField::Btn_Ok() {
  _newValue = Entry().text();
  Entry().SetText("");
  // The prompt stays open after a refusal, and the player can type on at once.
  Entry().Focus();
  const std::string text(Utf8::Trim(_newValue));
  if (text.empty()) return ToastGroup::Show(StringEx::L("EmptyInput"));
  if (const Callback callback = cb) callback(text);
}

void Common_InputField::Btn_Cancel() {
  Entry().SetText("");
  Hide();
}
