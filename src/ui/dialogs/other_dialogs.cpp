/*
 * Two shared dialogs, a scrolling list and a text prompt, each built hidden under the canvas on
 * first use and refilled by every Show. The list takes over the nodes it is given, while the
 * prompt reports its outcome and text through a callback.
 */
#include "ui/dialogs/other_dialogs.h"

#include "foundation/resources_store.h"
#include "ui/dialogs/message_box.h"
#include "ui/windows/ui_panel.h"

namespace {

Node& MakeHidden(std::string_view template_path) {
  Node& made = ResourcesStore::LoadTemplate(template_path)->Instantiate(Scene::Find("Canvas"));
  made.SetActive(false);
  return made;
}

}  // namespace

void Common_ScrollView::Init() {
  PersistentSingleton::Init();
  // Show calls Init every time, so only the first call may build the dialog and add its listeners.
  if (w) return;
  Node& dialog = MakeHidden("PrefabLibrary/Common_ScrollView");
  w = &dialog.Add<UIWindow>();
  w->buttonWillBeESC = false;
  tr_content = dialog.Find("frame/scroll/Viewport/Content");
  for (const Node* button : {dialog.Find("frame/title/btn_esc"), &dialog}) {
    button->Get<Button>()->on_click.Add(this, &Common_ScrollView::Btn_ESC);
  }
}

void Common_ScrollView::Show(const std::string& title, const std::vector<Ref<Node>>& list, bool esc) {
  Common_ScrollView& view = *inst();
  view.Init();
  for (Node* old : view.tr_content->children()) {
    // A node passed in again may already be a child here and must survive. The others go, so a
    // caller can't count on its nodes after the next Show.
    if (std::find(list.begin(), list.end(), old) == list.end()) old->Destroy();
  }
  view.w->node()->Find("frame/title/txt")->Get<Text>()->SetText(title);
  for (Node* item : list) item->SetParent(view.tr_content);
  view.w->SetActive(true);
  // Hides only the title's button; a click on the dialog's own root button still closes the list.
  view.w->node()->Find("frame/title/btn_esc")->SetActive(esc);
}

void Common_ScrollView::Btn_ESC() { w->SetActive(false); }

void PopInput::Init() {
  PersistentSingleton::Init();
  if (box) return;
  box = &MakeHidden("PrefabLibrary/PopInput");
  box->Find("dim")->Get<Button>()->on_click.Add(this, &PopInput::ESC);
  box->Find("frame/btn_ok")->Get<Button>()->on_click.Add(this, &PopInput::Btn_Ok);
  txt_title = box->Find("frame/title/txt_message")->Get<Text>();
  input = box->Find("frame/Contents/InputField")->Get<InputField>();
}

void PopInput::Show(const std::string& title, const std::string& initial, Callback cb) {
  PopInput& prompt = *inst();
  prompt.Init();
  prompt.box->SetActive(true);
  prompt.box->SetAsLastSibling();
  prompt.txt_title->SetText(title);
  prompt.input->SetText(initial);
  prompt.cb = std::move(cb);
}

void PopInput::Btn_Ok() { Answer(MessageBoxResult::OK); }
void PopInput::ESC() { Answer(MessageBoxResult::NO); }

void PopInput::Answer(MessageBoxResult result) {
  // Hidden before the callback runs, so a callback that opens the prompt again leaves it open.
  box->SetActive(false);
  // Runs a copy, because such a callback replaces `cb` while it is still running. The typed text
  // is passed on for NO as well as OK.
  if (const Callback callback = cb) callback(result, input->text());
}
