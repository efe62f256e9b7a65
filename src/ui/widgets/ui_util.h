#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"

struct Sprite;

/// The icon lookup for resource kinds, and small aids for windows.
class UIUtil : public SceneSingleton<UIUtil> {
 public:
  /// The game time of the last counted press, and the presses counted since the last answer.
  double deltaClick = 0;
  int clickCount = 0;

  static const Sprite* GetIcon(const std::string& kind);

  /// Thousands as A, millions as B and billions as C, with three decimals.
  static std::string AlphabetIntegerType(double d);
  /// Green above zero and red below.
  static std::string Colorize(int v, bool isPercent);
  static void Colorize_UIChildren(const Node* parent, Color color);
  static std::string SpriteTag(const std::string& name);
  static std::string PriceTag(const std::string& kind);

  /// Both fade their items in and out one after another, and then run `cb`.
  static Routine Co_FadeAllChild(Ref<Node> parent, float on, float delay, float off, Action cb);
  static Routine Co_Prologue(std::vector<std::string> texts, float on, float delay, float off, Action cb);

  /// Call it at each press: 0.3 s later `cb` gets 1 for a single press, or 2 for more.
  void CheckClickOrDoubleClick(std::function<void(int)> cb);
};

/// Marks the main canvas.
class IamCanvas : public Component {
 public:
  static inline Ref<IamCanvas> inst;

  void Awake() override { inst = this; }
};
