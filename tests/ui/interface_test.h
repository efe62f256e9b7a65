#pragma once

#include "platform/controls.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tests/meta/window_test.h"
#include "ui/windows/um.h"

/// Plays the dialogs and widgets that all windows share.
class InterfaceTest : public WindowTest {
 protected:
  static bool Shown(const std::string& path) { return Driver::Find(path) != nullptr; }

  /// A component on a new box in the middle of the screen. `wire` runs before its hooks.
  template <class T>
  static T& Place(std::function<void(T&)> wire = {}) {
    return *Scene::Find("Canvas")
                ->AddChild("placed",
                           [wire](Node& node) {
                             RectTransform::Of(node);
                             T& component = node.Add<T>();
                             if (wire) wire(component);
                           })
                .template Get<T>();
  }

  void Press(Key key) {
    Input::Feed::KeyDown(key);
    game->Step();
  }

  /// Types into the prompt that is open, and taps its OK.
  void Answer(const std::string& text) {
    game->Type(text);
    game->Tap("Common_InputField(Clone)/btn_ok");
  }
};
