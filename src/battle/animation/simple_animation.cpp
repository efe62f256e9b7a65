/*
 * Steps through a list of sprites on a timer; the components differ in which routine they start
 * when enabled and in what follows a round.
 */
#include "battle/animation/simple_animation.h"

#include "foundation/wait_ex.h"
#include "platform/widgets.h"

template <class Picture>
void Flipbook<Picture>::Awake() {
  if (!ren) ren = node()->template Get<Picture>();
}

template <class Picture>
Routine Flipbook<Picture>::Co_Loop() {
  // Built once, so a changed delay waits for the next start, whereas Co_Once reads it again for
  // each frame.
  const Wait wait = WaitEx::GetWait(delay);
  for (size_t i = 0;; ++i) {
    // Checked at every step, since SetSprites may have put in a shorter list meanwhile.
    if (i >= sprites.size()) i = 0;
    if (!sprites.empty()) ren->SetSprite(sprites[i]);
    co_await wait;
  }
}

template <class Picture>
Routine Flipbook<Picture>::Co_Once() {
  for (size_t i = 0; i < sprites.size(); ++i) {
    ren->SetSprite(sprites[i]);
    co_await WaitEx::GetWait(delay);
  }
}

template class Flipbook<SpriteRenderer>;
template class Flipbook<Image>;

Routine SimpleAnimationOneShot::Co_PlayAndHide() {
  co_await Co_Once();
  node()->SetActive(false);
}

// Without sprites Co_Once ends without waiting, so the loop would spin for ever but for the check.
Routine AnimateAndSuicide::Co_Live() {
  while (life > 0 && !sprites.empty()) co_await Co_Once();
}
