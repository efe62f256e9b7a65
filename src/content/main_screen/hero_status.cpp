/*
 * Creates the hero's part of the main screen under the node it is given: the gain lines, the
 * health bar with its healing texts, and the rows of slots. Each builder adds the components and
 * stores pointers to them in the MainScenePanel, which is how the panel reaches them afterwards.
 * The two slot templates get their picture, tap and seconds from MakeSlotFace, then lay their own
 * fills over or under it. FadingLine alone has behaviour of its own here: it switches its node off
 * when its time is up.
 */
#include "battle/indicators/hp_bars.h"
#include "battle/slots/hero_boon_icons.h"
#include "battle/slots/spell_slot.h"
#include "battle/slots/spirit_slot.h"
#include "battle/slots/thrown_slot.h"
#include "content/kit/window.h"
#include "content/main_screen/main_screen.h"
#include "game/records/boons.h"
#include "meta/artifacts/artifact_slot.h"
#include "meta/gods/god_slot.h"
#include "meta/main_screen/main_scene_panel.h"
#include "ui/toasts/snow_message.h"

namespace {

// The side of a square slot. The boon row and the spirits' health strip are placed from it, so a
// change moves them too.
constexpr float kSlot = 66;
/// A slot with the gap round it, so that a hidden one takes no room in its row.
constexpr Vec2 kSlotCell{kSlot + 6, kSlot};
// Each icon takes 46 of the row's width, 44 for itself and 2 to spare, so six need 276.
constexpr int kBoonIcons = 6;
// Four lines of 26 make 104, which fits the 108 of their group; a fifth would not.
constexpr int kGainLines = 4;
constexpr int kHealTexts = 4;

/// A gain line stays for a moment and fades.
class FadingLine : public Component {
 public:
  // Co_Fade uses it without a check, so it has to be set before the fade starts.
  Ref<Text> text;

  // Runs at each activation. The routine ends by switching the node off, so switching it on again
  // is all it takes to show the line once more.
  void OnEnable() override { StartRoutine(Co_Fade()); }

 private:
  Routine Co_Fade() {
    constexpr float kStay = 2.5f, kFade = 0.5f;
    // The previous run left the text at alpha 0. Without this reset a reused line would stay
    // invisible.
    text->CrossFadeAlpha(1, 0, false);
    co_await Wait{kStay};
    text->CrossFadeAlpha(0, kFade, false);
    // The cross-fade runs on by itself, so the routine waits it out; otherwise the node would go
    // off at once. A line lives 2.5 + 0.5 = 3 seconds.
    co_await Wait{kFade};
    node()->SetActive(false);
  }
};

void BuildGainLines(Ui screen, MainScenePanel& panel) {
  const Ui lines = screen.Group("snowMsg").At(22, 442, 300, 108).Column(0, Align::LowerLeft);
  panel.snowMsg = &lines.Add<SnowMessage>();
  for (int i = 0; i < kGainLines; ++i) {
    const Ui line = lines.Solid("line", Colors::kClear).Size(300, 26).Pivot({0, 0.5f});
    line.Add<FadingLine>().text = line.Label("Text", "", Theme::kSmallText).Left().OneLine().Tint(Color::Hex(0xcfeaff));
  }
}

void BuildHealthBar(Ui screen, MainScenePanel& panel) {
  const Ui root = screen.Group("hpBar").Pin(Align::UpperCenter, {400, 30}, {0, 444});
  // Made before the red bar, so it lies behind it and shows only where the red leaves it
  // uncovered.
  auto& follower = root.BarFill("follower", Color::Hex(0xffe9c2)).Add<HPBarImageFollower>();
  auto& bar = root.Add<HPBarImage>();
  // One picture serves both components, as the bar of one and the origin of the other. Replace it
  // in both or in neither.
  bar.bar = follower.origin = root.Panel("bar", "UI/bar_fill").Fill(3).Tint(Theme::kRed);
  bar.follower = &follower;
  panel.hpBar = &bar;
  root.Picture("heart", "Icons/icon_hp").Pin(Align::MiddleLeft, {48, 48}, {-22, 0});

  const Ui heals = root.Group("heals");
  for (int i = 0; i < kHealTexts; ++i) {
    panel.txts_hpAdd.push_back(heals.Label("txt_hpAdd").Tint(Theme::kGreen).Hidden());
  }
}

/// What every slot has: a picture that a tap explains, and seconds in the corner.
struct SlotFace {
  Ui plate, icon, seconds;
};

// Expects a slot that is already on its node, since the tap is bound to that object. Whatever a
// caller adds to the plate later lies above the seconds, so both callers bring the seconds to the
// front again at the end.
template <class Slot>
SlotFace MakeSlotFace(Ui cell, Slot& slot, const char* seconds_name) {
  const Ui plate = cell.Panel("btn", "UI/plate").Size(kSlot, kSlot).OnClick(slot, &Slot::OnClick);
  const Ui icon = plate.Picture("img_icon").Fill(7);
  const Ui seconds =
      plate.Label(seconds_name, "", Theme::kTinyText).Fill({3, 3, 5, 3}).Aligned(Align::LowerRight).OneLine();
  return {plate, icon, seconds};
}

/// The spell or the thrown weapon: shaded while it cools down, with its boons running outwards beneath it.
template <class Slot>
Slot& MakeWeaponSlot(Ui row, std::string name, Align inner_corner) {
  const Ui cell = row.Group(std::move(name)).Size(kSlotCell.x, kSlotCell.y);
  auto& slot = cell.Add<Slot>();
  const SlotFace face = MakeSlotFace(cell, slot, "txt_cooldown");
  slot.img_icon = face.icon;
  slot.txt_cooldown = face.seconds;
  slot.fill_cool = face.plate.Panel("fill_cool", "UI/round").Fill(3).Tint(Theme::kWell.WithAlpha(0.55f));
  slot.fill_cool->fill_from = Image::FillFrom::Bottom;
  // The seconds were made before the shade, which would otherwise darken them.
  face.seconds.node().SetAsLastSibling();

  // The row is 276 wide and its cell only 72. Pinned by the corner nearest the other weapon, it
  // spills away from that weapon: the spell's to the left, the thrown weapon's to the right. It
  // starts at 66 + 6 = 72, just below the slot.
  const Ui icons = cell.Group("tr_icons").Pin(inner_corner, {kBoonIcons * 46, 44}, {5, kSlot + 6}).Row(2, inner_corner);
  slot.tr_icons = icons;
  for (int i = 0; i < kBoonIcons; ++i) {
    const Ui place = icons.Panel("boon", "UI/round").Size(44, 44).Tint(Theme::kWell.WithAlpha(0.6f)).Hidden();
    auto& boon = place.Add<HeroBoonIcons>();
    boon.icon = place.Picture("icon").Fill({5, 1, 5, 9});
    boon.txt = place.Label("txt", "", Theme::kTinyText).At(-1, 24, 46, 22).OneLine();
  }
  return slot;
}

/// A god, an artifact or a spirit. It is seen only while one is active, and a ring runs down with its time.
template <class Slot>
Slot& MakeTimedSlot(Ui row, std::string name, Color ring) {
  // The component sits on this outer node, which stays active, and shows or hides the inner `go`.
  // With `go` hidden the outer row is empty and shrinks, so the neighbours close up.
  const Ui root = row.Group(std::move(name)).Row(0);
  auto& slot = root.Add<Slot>();
  const Ui cell = root.Group("go").Size(kSlotCell.x, kSlotCell.y).Hidden();
  const SlotFace face = MakeSlotFace(cell, slot, "txt_remain");
  PopsIn(face.plate);
  slot.go = cell;
  slot.img_icon = face.icon;
  slot.txt_remain = face.seconds;
  face.plate.Panel("rim", "UI/frame").Fill(1).Tint(ring);
  slot.fill_remain = face.plate.Panel("fill_remain", "UI/round").Fill(4).Tint(ring.WithAlpha(0.4f));
  // Unlike the weapon's shade, this fill goes under the picture. The plate is 66 wide, the fill 58
  // and the picture 52, so a band of 3 is left uncovered on each side.
  slot.fill_remain->node()->SetAsFirstSibling();
  slot.fill_remain->fill_from = Image::FillFrom::Bottom;
  face.seconds.node().SetAsLastSibling();
  return slot;
}

void BuildSlots(Ui screen, MainScenePanel& panel) {
  // The three rows join without a gap on a screen 1280 wide: the blessings end at 424 + 144 = 568,
  // the weapons reach from 568 to 712, and the spirits begin at 712. The outer rows are aligned
  // towards the weapons, so a lone active slot stands next to them.
  const Ui weapons = screen.Group("weapons").Pin(Align::UpperCenter, {2 * kSlotCell.x, kSlot}, {0, 488}).Row(0);
  panel.skill_slot = &MakeWeaponSlot<SpellSlot>(weapons, "skill_slot", Align::UpperRight);
  panel.thrown_slot = &MakeWeaponSlot<ThrownSlot>(weapons, "thrown_slot", Align::UpperLeft);

  const Ui blessings = screen.Group("blessings").At(424, 488, 2 * kSlotCell.x, kSlot).Row(0, Align::MiddleRight);
  panel.god_slots = &MakeTimedSlot<GodSlot>(blessings, "god_slots", Theme::kGold);
  panel.artifact_slots = &MakeTimedSlot<ArtifactSlot>(blessings, "artifact_slots", Color::Hex(0xc98bff));

  const Ui spirits = screen.Group("spirit_slots").At(712, 488, 4 * kSlotCell.x, kSlot).Row(0, Align::MiddleLeft);
  // The row is 4 * 72 = 288 wide, so it has room for a MaxCount of up to four.
  for (int i = 0; i < SpiritData::MaxCount; ++i) {
    auto& slot = MakeTimedSlot<SpiritSlot>(spirits, Format("spirit{0}", i), Theme::kBlue);
    slot.index = i;
    // Hung on `go`, so it comes and goes with the slot. It is 50 wide, and 11 on each side centres
    // it in the cell of 72.
    slot.fill_hp = Ui(*slot.go).Group("health").At(11, -6, kSlot - 16, 16).BarFill("fill_hp", Theme::kGreen);
    panel.spirit_slots.push_back(&slot);
  }
  panel.txt_buffs = screen.Label("txt_buffs", "", Theme::kTinyText).At(14, 192, 290, 48);
}

}  // namespace

// Meant to run once for a panel: the healing texts and spirit slots are appended to its lists, not
// replaced.
void BuildHeroStatus(Ui screen, MainScenePanel& panel) {
  BuildGainLines(screen, panel);
  BuildHealthBar(screen, panel);
  BuildSlots(screen, panel);
}
