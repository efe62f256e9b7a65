#pragma once

#include <gmock/gmock.h>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/problems.h"
#include "tests/support/engine_test.h"

/// A test with one canvas, on which an interface pixel is a screen pixel.
class WidgetTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle = kCanvasSize / 2;

  WidgetTest() {
    Problems::Clear();
    canvas.Add<Canvas>();
  }

  /// In the middle of its parent.
  static Node& AddBox(Node& parent, Vec2 size, std::string name = "box") {
    Node& node = parent.AddChild(std::move(name));
    RectTransform::Of(node).SetSize(size);
    return node;
  }
  static Text& AddText(Node& parent, Vec2 size, std::string_view words) {
    auto& text = AddBox(parent, size, "txt").Add<Text>();
    text.SetFontSize(20);
    text.SetText(words);
    return text;
  }

  Node& canvas = Scene::root().AddChild("canvas");
};
