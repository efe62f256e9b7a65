/*
 * Swings an alpha up and down. The sprite version computes it from the clock each frame, while the
 * graphic version hands each half cycle to a cross-fade and waits for it.
 */
#include "battle/effects/flicker.h"

#include "foundation/color_ex.h"
#include "foundation/wait_ex.h"
#include "platform/format.h"
#include "platform/frame_time.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/widgets.h"

void FlickerSprite::Awake() {
  ren = node()->Get<SpriteRenderer>();
  random = Random::Range(0.0f, PERIOD);
}

void FlickerSprite::Update() {
  // A triangle wave that falls from 1 to 0 and climbs back over a phase of 2.
  const auto triangle = static_cast<float>(std::abs(std::fmod(random + Time::now() / PERIOD, 2) - 1));
  ColorEx::SetAlpha(ren, Mathf::Lerp(MIN, MAX, triangle));
}

void FlickerUI::Awake() { img = node()->Get<Graphic>(); }

void FlickerUI::StartFlickering() {
  StopAllRoutines();
  StartRoutine(Co_Flicker());
}

void FlickerUI::StopFlickering() {
  StopAllRoutines();
  // Stopping the routine does not end a fade under way; a fade of no length to the present alpha
  // replaces it.
  img->CrossFadeAlpha(img->fade_alpha(), 0, true);
}

Routine FlickerUI::Co_Flicker() {
  co_await WaitEx::GetWait(DELAY);
  for (bool rising = true;; rising = !rising) {
    img->CrossFadeAlpha(rising ? MAX : MIN, PERIOD, true);
    co_await WaitEx::GetWait(PERIOD);
  }
}

Routine FlickerUI::Co_Trace() {
  constexpr float kSeconds = 8;
  // Rounded up to full cycles, so it ends near the alpha it began with: a PERIOD of 0.6 gives 7
  // cycles, 8.4 seconds.
  const float whole_cycles = std::ceil(kSeconds / (2 * PERIOD)) * 2 * PERIOD;
  for (float elapsed = 0; elapsed < whole_cycles; elapsed += Time::delta()) {
    const float alpha = Mathf::Lerp(MAX, MIN, std::abs(std::fmod(elapsed / PERIOD, 2.0f) - 1));
    ColorEx::SetAlpha(img, alpha);
    Debug::Log(Format("<color=cyan>{0}/{1}</color>", elapsed, alpha));
    co_await WaitFrame();
  }
}
