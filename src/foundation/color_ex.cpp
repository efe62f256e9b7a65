/*
 * Sets the alpha of drawn objects and draws random colours, either seeded by a text or within
 * bounds.
 */
#include "foundation/color_ex.h"

#include "foundation/random_ex.h"
#include "platform/render.h"
#include "platform/utf8.h"
#include "platform/widgets.h"

namespace ColorEx {

void SetAlpha(SpriteRenderer* renderer, float alpha) { renderer->SetColor(renderer->color().WithAlpha(alpha)); }
void SetAlpha(Graphic* graphic, float alpha) { graphic->SetColor(graphic->color().WithAlpha(alpha)); }

Color RandomColor(std::string_view text, float alpha) {
  uint64_t seed = 0;
  // Adding up the letters ignores their order, so "ab" and "ba" both give 195 and the same colour.
  for (const char32_t letter : Utf8::Decode(text)) seed += letter;
  Random::Seed(seed);
  // Braces evaluate left to right, which fixes which draw goes to which channel.
  return {Random::Value(), Random::Value(), Random::Value(), alpha};
}

Color RandomColorWithMinMax(float min, float max) {
  return {RandomEx::Random(min, max), RandomEx::Random(min, max), RandomEx::Random(min, max), 1};
}

Color RandomColorWithMax(float max) { return RandomColorWithMinMax(0, max); }
Color RandomColorWithMin(float min) { return RandomColorWithMinMax(min, 1); }

}  // namespace ColorEx
