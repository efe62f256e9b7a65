#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/widgets.h"

class Button;
class SpriteRenderer;

/// Showing, filling and labelling widgets.
namespace UiEx {

inline void SetActive(Component* widget, bool active) { widget->node()->SetActive(active); }
inline ::Text* GetText(const Node* node) { return node->Get<::Text>(); }
inline Image* GetImage(const Node* node) { return node->Get<Image>(); }
inline Node* Find(const Component* button, std::string_view name) { return button->node()->Find(name); }
/// Sets the node's text widget, if it has one.
void Text(const Node* node, std::string_view text);

inline void SetAlpha(Graphic* graphic, float alpha) { graphic->SetColor(graphic->color().WithAlpha(alpha)); }
/// Stops the graphic's tweens where they stand and fades it to `alpha`.
Tween TweenCrossFadeAlpha(Graphic* graphic, float alpha, float duration);

/// A maximum of 0 leaves the fill as it is.
void FillAmount(Image* image, float current, float maximum);
/// "1,234 / 5,000".
void FractionalText(::Text* text, int64_t current, int64_t maximum);
/// Green when the value is above the other, white when equal, orange when below.
void TextCompareAndColorizedNumber(::Text* text, int64_t value, int64_t other);

void SetSprite(Image* image, std::string_view path);
/// Sizes the widget to the sprite's bounds in world units.
void SetSpriteInNativeSize(Image* image, const Sprite* sprite);
/// Sprite i goes to element i; an element without one is switched off.
void SetSprites(std::span<const Ref<SpriteRenderer>> renderers, std::span<const Sprite* const> sprites);
void Set(std::span<const Ref<Image>> images, std::span<const Sprite* const> sprites);

/// Gives a button a new caption and its only action; without an action it is hidden.
void Reset(Button* button, std::string_view caption_key, Action action);

/// A level with its experience bar. At the highest level "MAX" replaces the experience, or for fame the level.
void DrawLevel(int level, int exp, int req, int max_level, ::Text* txt_level, ::Text* txt_exp, Image* fill);
void DrawLevel(int level, int64_t exp, int64_t req, int max_level, ::Text* txt_level, ::Text* txt_exp, Image* fill);
void DrawFameLevel(int level, int64_t exp, int64_t req, int max_level, ::Text* txt_level, ::Text* txt_exp, Image* fill);

}  // namespace UiEx
