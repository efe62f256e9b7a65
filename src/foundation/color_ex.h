/*
 * Offers a shared palette of constants, plus helpers that adjust a colour or draw a random one.
 * The constants and the two `constexpr` helpers are complete here, while whatever touches a
 * renderer, a widget or the random generator is only declared.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/math.h"

// Used only through pointers here, so declarations are enough and the widget and render headers
// stay out.
class Graphic;
class SpriteRenderer;

/// The named colours that fighters and windows share.
namespace ColorEx {

// Components run red, green, blue, alpha. This one is fully transparent, while `dim` is black at
// half strength.
inline constexpr Color none{0, 0, 0, 0};
inline constexpr Color dim{0, 0, 0, 0.5f};
inline constexpr Color lightGray{0.8f, 0.8f, 0.8f, 1};
inline constexpr Color dark{0.2f, 0.2f, 0.2f, 1};
inline constexpr Color darker{0.135f, 0.135f, 0.135f, 1};
inline constexpr Color darkA{0.15f, 0.15f, 0.15f, 0.8f};
inline constexpr Color crimson{0.5f, 0, 0, 1};
inline constexpr Color orange{1, 0.5f, 0, 1};
inline constexpr Color gold{1, 0.74f, 0.26f, 1};
inline constexpr Color purple{0.6f, 0, 0.6f, 1};
inline constexpr Color desert{0.4f, 0.2f, 0, 1};
inline constexpr Color myBlue{0.15f, 0.23f, 0.7f, 1};
inline constexpr Color egiptianBlue{0.06f, 0.2f, 0.65f, 1};
inline constexpr Color ultraMarine{0.25f, 0, 1, 1};
inline constexpr Color blue{0, 0.3f, 7, 1};
inline constexpr Color darkBlue{0.13f, 0.23f, 0.33f, 1};
inline constexpr Color cyanDirty{0, 0.7f, 0.7f, 1};
inline constexpr Color lime{0.7f, 1, 0.7f, 1};
inline constexpr Color mint{0.4f, 1, 0.4f, 1};
inline constexpr Color emerald{0.4f, 0.9f, 0.6f, 1};
inline constexpr Color ad{1, 0.4f, 0.6f, 1};
inline constexpr Color ap{0.6f, 0.5f, 1, 1};
inline constexpr Color fire{1, 0.3f, 0.3f, 1};

/// By summon grade.
inline constexpr std::array<Color, 4> GRADES = {
    {{0.4f, 0.4f, 0.4f, 0.85f}, {0.4f, 0.3f, 0, 0.85f}, {0, 0.25f, 0.4f, 0.85f}, {0.6f, 0.1f, 0.6f, 0.85f}}};

constexpr Color Add(Color color, float p) { return color + Color{p, p, p, 1}; }
// Returns a changed copy and leaves its argument alone, unlike the two pointer overloads, which
// recolour the object itself.
constexpr Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
void SetAlpha(SpriteRenderer* renderer, float alpha);
void SetAlpha(Graphic* graphic, float alpha);

/// One text always gives one colour.
Color RandomColor(std::string_view text, float alpha = 1);
/// Opaque, with each channel drawn between the bounds; a missing bound is 0 or 1.
Color RandomColorWithMinMax(float min, float max);
// A maximum of 0.3 keeps each channel at or below 0.3, for dark colours; a minimum does the
// reverse.
Color RandomColorWithMax(float max);
Color RandomColorWithMin(float min);

}  // namespace ColorEx
