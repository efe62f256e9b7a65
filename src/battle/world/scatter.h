#pragma once

#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/sprite.h"

// Components that strew their node's children over an area. Widths and heights are measured from the middle, a radius
// goes before them, and chances are percentages.

/// Strews glows, each stretched at random.
class LightDisposer : public Component {
 public:
  float radius = 0, w = 40, h = 70;
  float scaleMin = 1, scaleMax = 1;

  void Randomize(int chance);
  void HideAll();
};

/// Base of those whose decorations are turned to the camera at the start.
class Decorations : public Component {
 public:
  float width = 0, height = 0;

  void Start() override;
};

/// Keeps decorations of one tag apart. Each has its collider on its first child.
class RandomDisposer : public Decorations {
 public:
  float radius = 0;
  /// One that still overlaps after this many tries is hidden; with 0 they may overlap.
  int max_try = 10;
  std::string layerMask = "NavGround";
  /// How many found no place the last time.
  int cnt_notDisposed = 0;

  void Randomize(int chance);
  void DisposeRandomly(Node* t) const;
  bool IsOverlapped(const Collider* c) const;

 private:
  bool FindPlace(Node* decoration) const;
};

/// Gives each decoration one of its sprites.
class RandomSpriteSpreader : public Decorations {
 public:
  float chance = 0;
  int defSortingOrder = 0;
  std::vector<const Sprite*> sprites;

  void Spread();
  void HideAll();
};

/// Gathers the decorations in groves.
class RandomTrees : public Decorations {
 public:
  /// There are always fewer groves than the maximum.
  int COLONY_CNT_MAX = 13, COLONY_CNT_MIN = 5;
  /// The radius of a grove.
  float ROOMY = 1.75f;

  void Randomize(int chance);
  void Colorize(Color color);
};
