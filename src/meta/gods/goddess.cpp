/*
 * Moves a god's figure after its hero. Awake starts a 0.1-second timer that now and then takes the
 * hero's place plus an offset as the destination, while Update eases towards it. Init decides
 * whether the figure is shown.
 */
#include "meta/gods/goddess.h"

#include "battle/fighters/hero.h"
#include "foundation/random_ex.h"
#include "foundation/resources_store.h"
#include "foundation/transform_ex.h"
#include "game/gm.h"
#include "game/tables/game_data.h"
#include "platform/format.h"
#include "platform/widgets.h"

void Goddess::Awake() {
  GM::AddTimer(0.1f, Guard([this] { SetDest(); }));
}

void Goddess::Init() {
  tr_hero = hero->node();
  const GodData* god = hero->data ? hero->data->god.get() : nullptr;
  if (god && god->r > 0 && GameData::meta().god.contains(god->id)) {
    Show(*god);
  } else {
    Hide();
  }
}

void Goddess::Show(const GodData& data) {
  speed = maxSpeed;
  node()->SetPosition(Hero::inst()->position() - Vec2{2, 0});
  spr->SetSprite(ResourcesStore::LoadSprite(Format("Gods-assets/{0}", data.id)));
  TransformEx::LocalPositionY(spr->node(), 0);
  // A fade begun by Hide may still be running and would switch the sprite off after it had been
  // shown.
  Tweens::Kill(spr);
  spr->SetColor(Colors::kWhite);
  spr->node()->SetActive(true);
}

void Goddess::Hide() {
  speed = 0;
  Tweens::Tint(*spr, Colors::kClear, 2).OnComplete([this] { spr->node()->SetActive(false); });
}

void Goddess::SetDest() {
  // tr_hero stays null until Init, though the timer starts in Awake.
  if (node()->active_self() && tr_hero && RandomEx::Percent(percent)) dest = tr_hero->position() + offset;
}

void Goddess::Update() {
  node()->SetPosition(Mathf::SmoothDamp(node()->position(), dest, vector, smoothTime, speed, Time::delta()));
}

void Goddess::Blah(const std::string& text) {
  // Ends the previous bubble's sequence, whose last step would hide the new text early.
  seq_blah.Kill();
  tr_blah->SetActive(true);
  txt_blah->SetText(text);
  seq_blah = Sequence(tr_blah)
                 .Append(Tweens::Scale(tr_blah, 1, 0.1f))
                 .AppendInterval(2)
                 .Append(Tweens::Scale(tr_blah, 0, 1.8f))
                 .AppendCallback([this] { tr_blah->SetActive(false); });
}
