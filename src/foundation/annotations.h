#pragma once

#include <string>

#include "platform/component.h"

// Notes for whoever inspects a scene. They have no effect while the game runs.

/// Marks run-time state that is not to be edited by hand.
struct ImmutableAttribute {
  bool isEnabled = true;
};

enum class HelpBoxType { None, Info, Warning, Error };

struct HelpBoxAttribute {
  std::string text;
  std::string docsUrl;
  HelpBoxType type = HelpBoxType::None;
};

class MyNote : public Component {
 public:
  std::string note;
};
