/*
 * Shows short messages in three manners: lines that rise and fade, queued lines with a separate
 * alert, and a banner that folds away. `RisingLines` takes its rows in turn and spaces them by
 * counting the routines that have not ended yet. `Toast_Bak` builds two hidden lines in code; one
 * endless routine drains its queue, while a new alert replaces the one before it.
 */
#include "ui/toasts/other_toasts.h"

#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "game/device/sfx.h"
#include "game/device/vibration.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace {

Text& MakeLine(const char* name, float y) {
  Node& line = Ref<Node>(Scene::Find("Canvas"))->AddChild(name, [y](Node& backing) {
    RectTransform::Of(backing).SetAnchoredPosition({0, y});
    backing.Add<Image>().SetColor({0.01f, 0.2f, 0.5f, 0.85f});
    backing.Add<LayoutGroup>(LayoutGroup::Axis::Vertical).padding = {20, 20, 20, 20};
    backing.Add<ContentSizeFitter>(true, true);
    backing.SetActive(false);

    Node& label = backing.AddChild("Text");
    RectTransform::Of(label);
    label.Add<LayoutElement>().max_size.x = 0.8f * kCanvasSize.x;
    auto& text = label.Add<Text>();
    text.SetFontSize(30);
    text.SetAlignment(Align::MiddleCenter);
    text.outline = Colors::kClear;
    text.shadow = {2, -2};
  });
  return *line.GetInChildren<Text>();
}

Routine Co_Read(Ref<Text> line, std::string text) {
  line->SetText(text);
  line->node()->parent()->SetActive(true);
  // The time grows with the text, 0.14 s a character within limits: 20 characters stay 2.8 s, 5
  // get the least of 1.5 s and 60 the most of 8 s.
  co_await Wait{std::clamp(static_cast<float>(Utf8::Length(text)) * 0.14f, 1.5f, 8.0f)};
  line->node()->parent()->SetActive(false);
}

}  // namespace

void RisingLines::Attach(Component& owner, const Manner& manner) {
  owner_ = &owner;
  manner_ = manner;
  MakeRows();
  Scene::on_loaded().Add(&owner, [this] {
    if (manner_.is_alert) {
      // Stopped routines never reach their own `--running_`, so the count is cleared by hand;
      // otherwise later alerts would wait for lines that are gone.
      owner_->StopAllRoutines();
      running_ = 0;
    }
    MakeRows();
  });
}

void RisingLines::MakeRows() {
  // Only rows that are gone are replaced, so this can run again after each load without making
  // more than `manner_.rows`.
  std::erase(rows_, nullptr);
  while (std::ssize(rows_) < manner_.rows) {
    Node& row = ResourcesStore::LoadTemplate(manner_.template_path)->Instantiate(Scene::Find("UM"));
    row.SetActive(false);
    rows_.push_back(row.Get<Image>());
  }
}

void RisingLines::Show(const std::string& text) {
  Debug::Log(manner_.log_prefix + text);
  if (manner_.is_alert) Vibration::Vibrate(5);
  owner_->StartRoutine(Co_Show(text));
}

Routine RisingLines::Co_Show(std::string text) {
  // Each line still running adds half a second: of three shown at once, the third waits 1 s. A
  // line counts until its routine ends, not just until it appears.
  const int ahead = running_++;
  co_await Wait{0.5f * static_cast<float>(ahead)};
  const Ref<Image> row = rows_[std::exchange(next_, (next_ + 1) % rows_.size())];
  const Ref<Text> label = row->node()->GetInChildren<Text>();
  row->node()->SetActive(true);
  row->node()->SetLocalPosition({0, manner_.start_height * kCanvasSize.y});
  row->CrossFadeAlpha(0.85f, 0.1f, false);
  label->CrossFadeAlpha(0.85f, 0.1f, false);
  label->SetText(StringEx::BreakLine(text, 40));
  Tweens::LocalMoveY(row->node(), 0.33f * kCanvasSize.y, 2.5f).OnComplete([row, label] {
    row->CrossFadeAlpha(0, 0.44f, false);
    label->CrossFadeAlpha(0, 0.4f, false);
  });
  SFX::Play(manner_.sound);
  co_await Wait{2.6f};
  // The row may have gone with its scene during the wait, but the count must still go down.
  if (row) row->node()->SetActive(false);
  --running_;
}

void Toast_Bak::Init() {
  SceneSingleton::Init();
  toast_ = &MakeLine("toast", -0.25f * kCanvasSize.y);
  alert_ = &MakeLine("alert", 0.25f * kCanvasSize.y);
  StartRoutine(Co_Queue());
}

Routine Toast_Bak::Co_Queue() {
  while (true) {
    co_await Wait{0.3f};
    if (queue_.empty()) continue;
    std::string text = std::move(queue_.front());
    queue_.pop_front();
    // Waiting for the whole reading keeps the next toast back until this one is hidden.
    co_await Co_Read(toast_, std::move(text));
  }
}

void Toast_Bak::Alert(const std::string& s) {
  Toast_Bak& toasts = *inst();
  toasts.co_alert_.Stop();
  // A stopped `Co_Read` no longer hides its line, so that is done here, also when no new alert
  // follows.
  toasts.alert_->node()->parent()->SetActive(false);
  if (!s.empty()) toasts.co_alert_ = toasts.StartRoutine(Co_Read(toasts.alert_, s));
}

void ToastDeco::Show(const std::string& message, float duration) {
  Node& root = ResourcesStore::LoadTemplate("PrefabLibrary/ToastDeco")->Instantiate();
  const ToastDeco& toast = *root.Get<ToastDeco>();
  toast.txt->SetText(message);
  // The fold starts after `duration` and takes 0.3 s, so a banner of 2 s lives for 2.3 s.
  Tweens::ScaleY(toast.frame, 0, 0.3f).SetDelay(duration).OnComplete([&root] { root.Destroy(); });
}
