#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// How one run of the game is set up.
struct Options {
  /// Empty for the player's usual folder.
  std::string data_dir;
  /// The hosted backend; empty for the one in the settings, or else the built-in one.
  std::string server_url;
  int width = 1280, height = 720;
  /// Unset for what the player chose last.
  std::optional<bool> fullscreen;
  bool editor = false;
  bool headless = false;
  /// With a seed, the same inputs give the same game.
  std::optional<uint64_t> seed;
};

/// Walks through a command line. Both functions throw `std::invalid_argument` for a missing or malformed value.
class Arguments {
 public:
  Arguments(int argc, char** argv) : words_(argv + 1, argv + argc) {}

  bool done() const { return next_ == words_.size(); }
  std::string Take();
  /// Takes `option` and its value into `options` if it is one of the game's own.
  bool TakeGameOption(const std::string& option, Options& options);

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};
