/*
 * Runs a story overlay, a guide's bubble and a short banner. `Dialogue::Show` fills the overlay
 * and gives the next button a listener that finishes the typing or, once that is done, stores the
 * callback and calls `Hide`, which runs it. `Clippy` keeps its callback from `Show` on and runs it
 * from `Next` or `Hide`. `ShoutUI` plays one banner at a time, with `isIng` as its guard.
 */
#include "ui/flavour/dialogue.h"

#include "foundation/resources_store.h"
#include "game/gm.h"
#include "platform/utf8.h"
#include "ui/windows/um.h"

namespace {

void ShowPicture(Image& image, const std::string& path) {
  image.node()->SetActive(!path.empty());
  if (!path.empty()) image.SetSprite(ResourcesStore::LoadSprite(path));
}

}  // namespace

void Dialogue::Init() {
  SceneSingleton::Init();
  if (go) return;
  go = &ResourcesStore::LoadTemplate("Prefabs/dialog")->Instantiate(UM::inst()->node());
  go->SetActive(false);
  img_bg = go->Find("bg")->Get<Image>();
  img_left = go->Find("left")->Get<Image>();
  img_mid = go->Find("mid")->Get<Image>();
  img_right = go->Find("right")->Get<Image>();
  txt_name = go->Find("name/text")->Get<Text>();
  txt_dialog = go->Find("dialog/text")->Get<Text>();
  btn_next = go->Get<Button>();
}

void Dialogue::Show(const MetaDialog& d, Action cb) {
  Dialogue& story = *inst();
  story.go->SetActive(true);
  ShowPicture(*story.img_bg, d.bg);
  story.txt_name->node()->parent()->SetActive(!d.teller.empty());
  story.txt_name->SetText(d.teller);
  story.txt_dialog->SetText("");
  // The line before may still be typing and would go on writing over this one.
  story.typing_.Kill();
  // The time grows with the text: a line of 50 characters gets 0.5 seconds.
  story.typing_ = story.txt_dialog->Type(d.dialog, static_cast<float>(Utf8::Length(d.dialog)) * 0.01f);
  for (const auto& [portrait, path] :
       {std::pair{story.img_left, d.left}, {story.img_mid, d.mid}, {story.img_right, d.right}}) {
    portrait->SetColor(d.teller.empty() ? Colors::kGray : Colors::kWhite);
    ShowPicture(*portrait, path);
  }

  story.btn_next->on_click.Clear();
  story.btn_next->on_click.Add([&story, line = d.dialog, cb = std::move(cb)] {
    if (story.typing_.playing()) {
      story.typing_.Kill();
      return story.txt_dialog->SetText(line);
    }
    // The listener goes first, since the callback may well show the next line.
    story.btn_next->on_click.Clear();
    story.callback = cb;
    Hide();
  });
}

void Dialogue::Hide() {
  inst()->go->SetActive(false);
  if (const Action callback = inst()->callback) callback();
}

void Clippy::Init() {
  TemplateSingleton::Init();
  // Read before `Show` moves the bubble, so that a call without a position brings it back here.
  pos_origin = clippy->anchored_position();
}

void Clippy::Show(const Sprite* sprite, const std::string& str, std::optional<Vec2> pos, Action cb) {
  node()->SetActive(true);
  image->SetSprite(sprite);
  txt->SetText("");
  txt->Type(str, 0.1f);
  clippy->SetAnchoredPosition(pos.value_or(pos_origin));
  raycaster->takes_input = cb != nullptr;
  callback = std::move(cb);
}

void Clippy::Show(std::string_view sprite_path, const std::string& str, std::optional<Vec2> pos, Action cb) {
  Show(ResourcesStore::LoadSprite(sprite_path), str, pos, std::move(cb));
}

void Clippy::Next() {
  // Runs a copy, because the callback may call `Show`, which replaces the stored one while it is
  // still running.
  if (const Action action = callback) action();
}

void Clippy::Hide() {
  node()->SetActive(false);
  Next();
}

void ShoutUI::Show(const Sprite* picture, const std::string& words) {
  // A banner that comes while another is up is dropped, not queued.
  if (GM::inst()->state != GameState::Stage || isIng) return;
  node()->SetActive(true);
  icon->SetSprite(picture);
  text->SetText(words);
  StartRoutine(Co_Show());
}

Routine ShoutUI::Co_Show() {
  isIng = true;
  node()->SetLocalScale({0, node()->local_scale().y});
  Tweens::ScaleX(node(), 1, APPEAR);
  co_await Wait{DURATION};
  Tweens::ScaleX(node(), 0, HIDE);
  // The banner is already flat, but its node stays active, so `isIng` holds until `OnDisable`
  // clears it. With 2 seconds on show and 2 more here, the next banner can come about 4 seconds
  // after this one.
  co_await Wait{COOL};
  node()->SetActive(false);
}
