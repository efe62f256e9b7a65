/*
 * Shows one spirit with its health and time left, and is also what makes that time run out. `Init`
 * picks the picture and the full duration, and a timer then calls `Refresh`, which lowers the time
 * in the record and has the stage remove the spirit at zero.
 */
#include "battle/slots/spirit_slot.h"

#include "battle/fighters/spirit.h"
#include "battle/stage/stage.h"
#include "foundation/collection_ex.h"
#include "game/gm.h"
#include "game/tables/race.h"
#include "platform/format.h"
#include "ui/popups/simple_popup.h"

void SpiritSlot::Start() {
  // Hides only the visible part until the game is set up.
  go->SetActive(false);
  GM::inst()->onInit2.Add(this, [this] {
    Init();
    GM::AddTimer(Stage::kTick, Guard([this] { Refresh(); }));
  });
}

Spirit* SpiritSlot::Counted() const {
  const std::vector<Ref<Spirit>>& spirits = Stage::inst()->spirits;
  // `std::ssize` is signed, like `index`, so the comparison needs no conversion.
  return index < std::ssize(spirits) ? spirits[index].get() : nullptr;
}

void SpiritSlot::Init() {
  const Spirit* counted = Counted();
  if (!counted) return Hide();
  obj = CollectionEx::Find(Stage::inst()->spirits, [&](const Spirit* spirit) { return spirit->meta == counted->meta; });
  img_icon->SetSprite(obj->meta->GetIcon());
  // The bar's full length is set only here, so `Init` must run again when the slot gets another
  // spirit.
  durationMax = static_cast<float>(BuffData::DurationForOwnedEffect(obj->GetLevel()));
  // Filled slots move to the front of their siblings and empty ones to the back.
  node()->SetAsFirstSibling();
  go->SetActive(true);
}

void SpiritSlot::Hide() {
  obj = nullptr;
  node()->SetAsLastSibling();
  go->SetActive(false);
}

void SpiritSlot::Refresh() {
  const Spirit* counted = Counted();
  if (!counted) return;
  SpiritData& record = *counted->data;
  txt_remain->SetText(Format("{0:f1}s", record.r));
  fill_remain->SetFill(record.r / durationMax);
  fill_hp->SetFill(obj->HealthFraction());
  // Must match the timer's interval in `Start`: ten steps of 0.1 take one second off.
  record.r -= Stage::kTick;
  // Comes last, since the spirit may be gone from the list afterwards.
  if (record.r <= 0) Stage::inst()->RemoveSpirit(counted->data, false);
}

void SpiritSlot::OnClick() {
  if (!obj) return;
  const Race& race = *obj->meta;
  SimplePopup::Show(Format("Lv.{0} {1}", obj->GetLevel(), race.GetName()), nullptr, race.ToDescStringAsSpirit(obj), 5);
}
