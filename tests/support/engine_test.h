#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/scene.h"

/// A test that starts from an empty scene and leaves none behind.
class EngineTest : public testing::Test {
 protected:
  ~EngineTest() override { Engine::Reset(); }

  static void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step();
  }
  static void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

  /// A component on an active node of its own.
  template <class T>
  static T& Spawn(std::string name = "test") {
    return Scene::root().AddChild(std::move(name)).Add<T>();
  }
};
