#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/playtest/driver.h"

/// A test that plays the real game inside its own process. It fails if the game has reported a problem by the end; a
/// test that provokes one clears the list.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override;

  /// Launches the game with `options`, and stops at the logo.
  Driver& Launch();
  /// Launches it with `record` merged over a new player's, and plays until the fight runs.
  Driver& Start(std::string_view record = "null");
  /// Quits, and gives the answers of a new process on the same data folder to these commands, one a line.
  std::vector<Json> Restart(const std::string& commands, const std::string& arguments = "");
  /// The same for any data folder, while this game runs on.
  static std::vector<Json> PlayApart(const std::string& folder, const std::string& commands,
                                     const std::string& arguments);

  void TearDown() override;

  DriverOptions options;
  std::unique_ptr<Driver> game;

 private:
  std::string folder_;
};
