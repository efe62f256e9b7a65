/*
 * Shows one boon as a card, rates it and grants it when chosen. An item holds either a
 * `ChoiceData` or a `SpellBoonData`, and the `Init` that sets one clears the other; `Score` and
 * `Choose` tell the kinds apart by which pointer is set, so an `Init` must come first. `Grant`
 * applies the first kind to the player's progress, the hero and the running stage.
 */
#include "meta/boons/choice_item.h"

#include "battle/fighters/hero.h"
#include "battle/fighters/spirit.h"
#include "battle/stage/stage.h"
#include "battle/weapons/spell_object.h"
#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "foundation/time_ex.h"
#include "game/player/user.h"
#include "game/tables/game_data.h"
#include "meta/artifacts/artifact_slot.h"
#include "meta/boons/choice_panel.h"
#include "meta/gods/god_slot.h"
#include "meta/gods/goddess.h"
#include "meta/main_screen/main_scene_panel.h"
#include "ui/toasts/toast_group.h"
#include "ui/windows/um.h"

using ResourcesStore::LoadSprite;
using StringEx::L;

namespace {

constexpr Color kSpiritGlow{0, 0.65f, 0.8f, 1};

HeroData& Progress() { return User::data()->hero; }

// Counts the spirits on the stage, not those in the record.
int FreeSpiritPlaces() { return SpiritData::MaxCount - static_cast<int>(Stage::inst()->spirits.size()); }

std::string WithLevel(int level, const std::string& name) { return Format("Lv.{0} {1}", level, name); }

void SummonSpirit(const ChoiceData& card) {
  // With all places taken, the first spirit on the stage goes before the new one comes, to stay
  // within `MaxCount`.
  if (FreeSpiritPlaces() <= 0) Stage::inst()->RemoveSpirit(Stage::inst()->spirits.front()->data, false);
  const std::shared_ptr<SpiritData> spirit = SpiritData::New(card);
  // The record and the stage are handed the same object, not one each.
  Progress().spirits.push_back(spirit);
  Stage::inst()->SpawnSpirit(spirit, false);
}

void Grant(const std::shared_ptr<ChoiceData>& card) {
  Hero& hero = *Hero::inst();
  Stage& stage = *Stage::inst();
  MainScenePanel& screen = *UM::Scene<MainScenePanel>();
  switch (card->type) {
    case ChoiceType::Gold:
      // `key` is the amount here; soul has its amount in `reward`, which must be set.
      User::AddResource(Resource::kGold, card->key);
      stage.RecordGold(card->key);
      ToastGroup::Show(Format("+{0} {1}", card->key, L("Gold")));
      break;
    case ChoiceType::Soul:
      User::AddResourceBig(Resource::kSoul, *card->reward);
      stage.RecordSoul(*card->reward);
      ToastGroup::Show(Format("+{0} {1}", *card->reward, L("Soul")));
      break;
    case ChoiceType::Spirit: SummonSpirit(*card); break;
    case ChoiceType::God:
      // The god is stored first, because the calls after it are given nothing and have to find it
      // in the record.
      Progress().god = GodData::New(*card);
      screen.god_slots->Init();
      stage.god->Init();
      hero.RefreshStat();
      break;
    case ChoiceType::Artifact:
      Progress().artifact = ArtifactData::New(*card);
      screen.artifact_slots->Init();
      break;
    case ChoiceType::Throw: hero.AddThrownBoon(card); break;
    case ChoiceType::Health:
      hero.hp_cur = hero.stat.hp;
      hero.RefreshHealthBar();
      break;
    // Spell boons do not come this way: `Choose` hands them straight to the hero.
    case ChoiceType::Spell: break;
  }
}

}  // namespace

void ChoiceItem::Init(const ChoiceData& choice) {
  data = std::make_shared<ChoiceData>(choice);
  spellBoonData = nullptr;
  const MetaData& meta = GameData::meta();
  switch (choice.type) {
    case ChoiceType::Gold: Fill(L("Gold"), Format("+{0}", choice.key), LoadSprite("Icons/icon_gold")); break;
    case ChoiceType::Soul: Fill(L("Soul"), Format("+{0}", *choice.reward), LoadSprite("Icons/icon_soul")); break;
    case ChoiceType::Spirit: {
      const Race& race = meta.race.at(choice.key);
      const int level = Progress().spr_lvs.at(choice.key);
      Fill(L("Spirit"), WithLevel(level, race.GetName()), race.GetIcon(), BuffData::DurationForOwnedEffect(level));
      // Has to follow `Fill`, which resets the material and blanks the line that `WarnOfReplacing`
      // writes.
      img_icon->material = mat_spirit;
      img_icon->material.add = kSpiritGlow;
      WarnOfReplacing(FreeSpiritPlaces() <= 0);
      break;
    }
    case ChoiceType::God: {
      const GodMeta& god = meta.god.at(choice.key);
      const int level = god.GetLevel();
      Fill(WithLevel(level, god.GetName()), god.e.ToStringInfo(), god.GetIcon(),
           BuffData::DurationForOwnedEffect(level));
      img_icon->material = mat_god;
      WarnOfReplacing(Progress().god != nullptr);
      break;
    }
    case ChoiceType::Artifact: {
      const ArtifactMeta& artifact = meta.artf.at(choice.key);
      const int level = artifact.GetLevel();
      Fill(WithLevel(level, artifact.GetName()), artifact.GetEquipEffect().ToStringInfo(), artifact.GetIcon(),
           BuffData::DurationForOwnedEffect(level));
      WarnOfReplacing(Progress().artifact != nullptr);
      break;
    }
    case ChoiceType::Throw: {
      // The enumerator's name is part of both the text key and the sprite path, so renaming one
      // needs its text and picture renamed too.
      const std::string kind = EnumEx::Name(static_cast<ThrownEnhance>(choice.key));
      Fill(L("Throw"), L("boon_" + kind), LoadSprite("Thrown-assets/" + kind), static_cast<int>(choice.r));
      break;
    }
    case ChoiceType::Health: Fill(L("Recover Health"), L("boon_Health"), LoadSprite("Icons/boon_health")); break;
    case ChoiceType::Spell: break;
  }
}

void ChoiceItem::Init(std::shared_ptr<SpellBoonData> boon) {
  Fill(boon->ToStringName(), L(Format("boon_{0}", boon->k)), boon->GetIcon(), static_cast<int>(boon->r));
  // Moved only now, as the line above still reads `boon`.
  spellBoonData = std::move(boon);
  data = nullptr;
}

void ChoiceItem::Fill(const std::string& title, const std::string& effect, const Sprite* picture, int seconds) {
  txt_name->SetText(title);
  txt_desc->SetText(effect);
  txt_notOwned->SetText(seconds > 0 ? TimeEx::ToTimeString(seconds) : "");
  txt_auto->SetText("");
  txt_replace->SetText("");
  img_icon->SetSprite(picture);
  img_icon->material = {};
}

void ChoiceItem::WarnOfReplacing(bool replaces) {
  if (replaces) txt_replace->SetText(L("Replace"));
}

int ChoiceItem::Score() const {
  const Hero& hero = *Hero::inst();
  // Half of `r`, cut to a whole number. `data` is null for a spell boon, so it is tested before
  // each read.
  const int lasting = static_cast<int>(data ? data->r : spellBoonData->r) / 2;
  switch (data ? data->type : ChoiceType::Spell) {
    case ChoiceType::Gold: return 180;
    case ChoiceType::Soul: return 100;
    // With 60 for `r` and two free places this is 30 + 110 + 180 = 320; with none free it is 140.
    case ChoiceType::Spirit: return lasting + 110 + 90 * FreeSpiritPlaces();
    // Replacing an active god costs 200 points; for an artifact it is 99.
    case ChoiceType::God: return lasting + (Progress().god ? 210 : 410);
    case ChoiceType::Artifact: return lasting + (Progress().artifact ? 200 : 299);
    // Here `r` counts for about a quarter, and each thrown boon already held adds 50.
    case ChoiceType::Throw: return lasting / 2 + 50 * static_cast<int>(Progress().thrownBoons.size());
    case ChoiceType::Health: return 500 - static_cast<int>(500 * (hero.hp_cur / hero.stat.hp).n);
    case ChoiceType::Spell: break;
  }
  // A method boon loses 200 points once the spell has an element, which can take the score below
  // 0: 60 for `r` and three boons held give 30 + 165 - 200 = -5.
  const bool changes_elemental_spell =
      spellBoonData->t == SpellBoonType::Method && hero.spell->el != SpellElement::None;
  return lasting + 55 * static_cast<int>(Progress().spellBoons.size()) - (changes_elemental_spell ? 200 : 0);
}

void ChoiceItem::Choose() {
  UM::Get<ChoicePanel>()->Hide();
  if (spellBoonData) {
    Hero::inst()->AddSpellBoon(spellBoonData);
  } else {
    Grant(data);
  }
}
