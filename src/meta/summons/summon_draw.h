#pragma once

#include <vector>

class ItemSlot;
struct Sprite;

enum class SummonType { Equip, Artifact, God, Spirit };

/// One thing that a summon can give.
struct SummonItem {
  SummonType kind;
  /// The `EquipType`, or the id in its table.
  int id;

  /// Every item that can be drawn now. An item's place in this list is its key in the hourly bonus.
  static std::vector<SummonItem> All();

  const Sprite* Icon() const;
  void ShowIn(ItemSlot* slot, int count) const;
  void Give(int count) const;

  bool operator==(const SummonItem&) const = default;
};

/// A drawn item, not yet given.
struct SummonDraw {
  SummonItem item;
  int count;

  /// With no god available, equipment is drawn in its place.
  static SummonDraw Of(SummonType kind, int bet);
};
