/*
 * Writes values, captions and sprites straight into widgets and keeps no state of its own. The
 * level functions are layered: the int DrawLevel calls the 64-bit one, which calls DrawFameLevel,
 * and each then overwrites part of what the call below it wrote. Sprite lists are matched to
 * widgets by index.
 */
#include "foundation/ui_ex.h"

#include "foundation/string_ex.h"
#include "platform/controls.h"
#include "platform/render.h"
#include "platform/resources.h"

namespace UiEx {

void Text(const Node* node, std::string_view text) {
  if (::Text* widget = GetText(node)) widget->SetText(text);
}

Tween TweenCrossFadeAlpha(Graphic* graphic, float alpha, float duration) {
  // Has to come first: the target colour is built from the colour the graphic has now, which an
  // older tween would go on changing.
  Tweens::Kill(graphic);
  return Tweens::Tint(*graphic, graphic->color().WithAlpha(alpha), duration);
}

void FillAmount(Image* image, float current, float maximum) {
  // 30 of 120 fills 0.25. A negative argument empties the bar, and a ratio above 1 is passed on as
  // it is.
  if (maximum != 0) image->SetFill(current < 0 || maximum < 0 ? 0 : current / maximum);
}

void FractionalText(::Text* text, int64_t current, int64_t maximum) {
  text->SetText(Format("{0:n0} / {1:n0}", current, maximum));
}

void TextCompareAndColorizedNumber(::Text* text, int64_t value, int64_t other) {
  text->SetText(StringEx::TagColor(Format("{0:n0}", value), value > other    ? "#00ff00"
                                                            : value == other ? "white"
                                                                             : "orange"));
}

void SetSprite(Image* image, std::string_view path) { image->SetSprite(Resources::LoadSprite(path)); }

void SetSpriteInNativeSize(Image* image, const Sprite* sprite) {
  image->SetSprite(sprite);
  if (sprite) image->node()->rect()->SetSize(sprite->size);
}

void SetSprites(std::span<const Ref<SpriteRenderer>> renderers, std::span<const Sprite* const> sprites) {
  for (size_t i = 0; i < renderers.size(); ++i) {
    renderers[i]->SetSprite(i < sprites.size() ? sprites[i] : nullptr);
    // Asks the renderer, so a null inside the list switches it off just like a missing entry.
    renderers[i]->SetEnabled(renderers[i]->sprite() != nullptr);
  }
}

void Set(std::span<const Ref<Image>> images, std::span<const Sprite* const> sprites) {
  for (size_t i = 0; i < images.size(); ++i) {
    images[i]->SetSprite(i < sprites.size() ? sprites[i] : nullptr);
    SetActive(images[i], images[i]->sprite() != nullptr);
  }
}

void Reset(Button* button, std::string_view caption_key, Action action) {
  // Cleared before the early return, so that a hidden button keeps no old handler.
  button->on_click.Clear();
  SetActive(button, action != nullptr);
  if (!action) return;
  button->on_click.Add(std::move(action));
  if (::Text* caption = button->node()->GetInChildren<::Text>()) caption->SetText(StringEx::L(caption_key));
}

void DrawLevel(int level, int exp, int req, int max_level, ::Text* txt_level, ::Text* txt_exp, Image* fill) {
  // The casts pick the 64-bit overload; without them this would call itself without end.
  DrawLevel(level, int64_t{exp}, int64_t{req}, max_level, txt_level, txt_exp, fill);
  // Drops the spaces, "30/120" for "30 / 120", but leaves the "MAX" of the highest level alone.
  if (level < max_level) txt_exp->SetText(Format("{0:n0}/{1:n0}", exp, req));
}

void DrawLevel(int level, int64_t exp, int64_t req, int max_level, ::Text* txt_level, ::Text* txt_exp, Image* fill) {
  DrawFameLevel(level, exp, req, max_level, txt_level, txt_exp, fill);
  if (level < max_level) return;
  // DrawFameLevel has just put "MAX" into the level and the numbers into the experience. At level
  // 50 of 50 they become "Lv.50" and "MAX".
  txt_level->SetText(Format("Lv.{0:n0}", level));
  txt_exp->SetText("MAX");
}

void DrawFameLevel(int level, int64_t exp, int64_t req, int max_level, ::Text* txt_level, ::Text* txt_exp,
                   Image* fill) {
  txt_level->SetText(level < max_level ? Format("Lv.{0:n0}", level) : "MAX");
  FractionalText(txt_exp, exp, req);
  if (level < max_level) {
    FillAmount(fill, static_cast<float>(exp), static_cast<float>(req));
  } else {
    fill->SetFill(1);
  }
}

}  // namespace UiEx
