/*
 * Takes a star rating from the player, stores it and says thanks. Starring holds the choice that
 * Summit stores, and choosing none leaves the panel open with a hint.
 */
#include "meta/stages/star_rating_panel.h"

#include "foundation/color_ex.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "game/tables/def.h"
#include "platform/device.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "ui/toasts/toast_group.h"

void StarRatingPanel::Show() { ResourcesStore::LoadTemplate(kTemplate)->Instantiate(); }

void StarRatingPanel::Starring(int star) {
  constexpr Color kUnlit{0.5f, 0.5f, 0.5f, 1};
  stars = star;
  // Children count from zero, so a rating of 3 lights children 0 to 2, and 0 lights none.
  for (int i = 0; i < tr_stars->child_count(); ++i)
    tr_stars->child(i).Get<Image>()->SetColor(i < star ? ColorEx::gold : kUnlit);
}

void StarRatingPanel::Summit() {
  User::data()->starRating = stars;
  if (stars == 0) return ToastGroup::Show(StringEx::L("pressStar"));
  if (stars == kMostStars) Device::OpenUrl(Def::URL_Market());
  ToastGroup::Show(StringEx::L("thanks"));
  ESC();
}
