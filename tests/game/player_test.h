/*
 * Gives each test its own data folder, a log of what the game wrote, and access to the backend's
 * database beside the running game.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/player/user.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/problems.h"
#include "server/service/operator_commands.h"
#include "tests/support/game_test.h"

/// Plays the game with a hand on its data folder and its backend.
class PlayerTest : public GameTest {
 protected:
  PlayerTest() {
    // mkdtemp writes the chosen name over the X characters, so it needs a string it may change.
    std::string folder = testing::TempDir() + "farstride-XXXXXX";
    options.game.data_dir = mkdtemp(folder.data());
    Debug::SetListener([this](const Debug::Line& line) { log.push_back(line.text); });
  }
  ~PlayerTest() override {
    // The listener holds this and must go before log does. The game ends next, since its files lie
    // in the folder removed last.
    Debug::SetListener({});
    game.reset();
    std::filesystem::remove_all(options.game.data_dir);
  }

  std::string PathOf(const std::string& file) const { return options.game.data_dir + '/' + file; }
  // The temporary stream closes at the end of the statement, so the text is on disk on return.
  void WriteFile(const std::string& file, const std::string& text) const { std::ofstream(PathOf(file)) << text; }

  /// Runs an operator's command on the built-in backend.
  std::string Operate(const std::vector<std::string>& words) const {
    return server::RunOperatorCommand({.database = PathOf("backend.db"), .asset_dir = Assets::Root()}, words);
  }
  // Needs a loaded user, whose id names the stored record.
  Json StoredRecord() const { return Json::Parse(Operate({"get", "users/" + User::data()->id})); }

  int TimesLogged(std::string_view part) const {
    // Counts lines, not occurrences, over the whole test so far.
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const auto& line) { return line.find(part) != line.npos; }));
  }

  std::vector<std::string> log;
};
