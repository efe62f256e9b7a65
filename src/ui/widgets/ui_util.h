#pragma once

#include <string>

#include "foundation/singleton.h"

struct Sprite;

class UIUtil : public SceneSingleton<UIUtil> {
 public:
  /// The icon of a resource kind.
  static const Sprite* GetIcon(const std::string& kind);
};
