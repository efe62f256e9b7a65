#pragma once

#include <string>

#include "foundation/big_number.h"
#include "platform/event.h"

class ItemSlot;
class Text;
struct HeroData;
struct Sprite;

/// What the collections have in common.
namespace Collections {

HeroData& hero();

/// Adds to a count in the record, stopping at the largest int.
void AddTo(int& count, int amount);
/// One draw's amount for a bet.
int DrawCount(float bet);
/// A plain slot with a picture, and the count in green when it is above 1, written by `form`.
void FillSlot(ItemSlot* slot, const Sprite* icon, int count, const char* form = "x{0}");

/// White while the player has enough, else red. Returns `enough`.
bool MarkShortage(Text& text, bool enough);
/// Notes the hero's power now; the action toasts how far it has risen since.
Action PowerToast();
/// "Owning Effect" and "Duration" at a level, for the pop-ups that show the next one.
std::string DescribeLevel(const std::string& owning_effect, int lv);

/// Sets the badges of the equipment, god, artifact and spirit windows.
void RefreshBadges();

}  // namespace Collections
