/*
 * Polls one named field of the player's record every frame and rewrites the text only when the
 * value has changed.
 */
#include "ui/widgets/resource_texts.h"

#include "foundation/data_ex.h"
#include "game/player/user.h"
#include "platform/format.h"
#include "ui/widgets/ui_util.h"

namespace {

template <class T>
void Follow(LiveBalance& widget, std::optional<T>& shown) {
  if (!User::IsFilled()) return;
  const T value = DataEx::GetField<T>(*User::data(), widget.key);
  // An empty `shown` differs from every value, so the first pass writes even a 0.
  if (std::exchange(shown, value) != value) widget.text->SetText(Format("{0:n0}", value));
}

}  // namespace

void LiveBalance::OnEnable() {
  icon->SetSprite(UIUtil::GetIcon(key));
  Update();
}

void UserBigNumberText::Update() { Follow(*this, shown_); }
void UserResourceText::Update() { Follow(*this, shown_); }
