/*
 * Offers helpers for icons, for rich text in numbers and prices, and for fading items in and out
 * in turn. Both fading routines go through `Co_Pass`, where `FadeParts` reaches only direct parts
 * named "Text" and "Image". `CheckClickOrDoubleClick` gathers presses in a member count until a
 * delayed call reads it.
 */
#include "ui/widgets/ui_util.h"

#include "foundation/resources_store.h"
#include "platform/format.h"
#include "platform/widgets.h"

namespace {

void FadeParts(const Node& item, float alpha, float seconds) {
  for (const char* name : {"Text", "Image"}) {
    const Node* part = item.Find(name);
    if (Graphic* graphic = part ? part->Get<Graphic>() : nullptr) graphic->CrossFadeAlpha(alpha, seconds, false);
  }
}

Routine Co_Pass(Ref<Node> item, float on, float delay, float off) {
  FadeParts(*item, 1, on);
  // The fade runs on its own, so the wait has to cover it as well as the time at full strength.
  co_await Wait{on + delay};
  FadeParts(*item, 0, off);
  co_await Wait{off};
}

}  // namespace

const Sprite* UIUtil::GetIcon(const std::string& kind) {
  return ResourcesStore::LoadSprite(kind == "cash" ? "Lib/empty" : "Icons/icon_" + kind);
}

std::string UIUtil::AlphabetIntegerType(double d) {
  // The largest unit comes first and the comparison is strict: exactly 1000 stays a plain number,
  // while anything above it gets a letter.
  for (const auto& [unit, letter] : {std::pair{1e9, 'C'}, {1e6, 'B'}, {1e3, 'A'}}) {
    if (d > unit) return Format("{0:F3}{1}", d / unit - 0.005, letter);
  }
  return Format("{0}", d);
}

std::string UIUtil::Colorize(int v, bool isPercent) {
  // A negative number brings its own minus sign, so only the positive form adds one: 5 becomes +5,
  // and 0 stays uncoloured.
  const char* form = v > 0 ? "<color=#00ff00>+{0}{1}</color>" : v < 0 ? "<color=red>{0}{1}</color>" : "{0}{1}";
  return Format(form, v, isPercent ? "%" : "");
}

void UIUtil::Colorize_UIChildren(const Node* parent, Color color) {
  for (Text* text : parent->GetAllInChildren<Text>()) text->SetColor(color);
  for (Image* image : parent->GetAllInChildren<Image>()) image->SetColor(color);
}

std::string UIUtil::SpriteTag(const std::string& name) {
  return name.empty() ? "" : Format("<sprite name=\"{0}\">", name);
}

std::string UIUtil::PriceTag(const std::string& kind) {
  if (kind == "dollar") return "$";
  return kind == "cash" || kind == "coin" ? SpriteTag("icon_" + kind) : "";
}

Routine UIUtil::Co_FadeAllChild(Ref<Node> parent, float on, float delay, float off, Action cb) {
  // The list is copied because children may come or go while the routine waits.
  const std::vector<Ref<Node>> items(parent->children().begin(), parent->children().end());
  parent->SetActive(true);
  for (Node* item : items) {
    item->SetActive(true);
    // A fade of no length makes the parts invisible first, so that each item's pass starts from
    // nothing.
    FadeParts(*item, 0, 0);
  }
  for (const Ref<Node>& item : items) {
    co_await Co_Pass(item, on, delay, off);
    item->SetActive(false);
  }
  if (cb) cb();
}

Routine UIUtil::Co_Prologue(std::vector<std::string> texts, float on, float delay, float off, Action cb) {
  const Ref<Node> holder = &Ref<Node>(Scene::Find("Canvas"))->AddChild("prologue");
  // The name matters: `FadeParts` finds the line by it.
  const Ref<Text> line = &holder->AddChild("Text").Add<Text>();
  line->node()->rect()->SetSize(kCanvasSize * 0.8f);
  line->SetAlignment(Align::MiddleCenter);
  FadeParts(*holder, 0, 0);
  for (const std::string& text : texts) {
    line->SetText(text);
    co_await Co_Pass(holder, on, delay, off);
  }
  holder->Destroy();
  if (cb) cb();
}

void UIUtil::CheckClickOrDoubleClick(std::function<void(int)> cb) {
  ++clickCount;
  deltaClick = Time::now();
  // Every press schedules a call, but the first to run takes the whole count and leaves 0, so the
  // later ones do nothing. Two presses 0.1 s apart report 2 once, 0.3 s after the first; three
  // also report 2.
  Invoke(0.3f, [this, cb = std::move(cb)] {
    if (const int presses = std::exchange(clickCount, 0); presses > 0) cb(std::min(presses, 2));
  });
}
