/*
 * Reads the command line, then builds the game, loads its first scene and runs the display loop
 * until it ends.
 */
#include <cstdio>
#include <stdexcept>

#include "app/game_process.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

constexpr char kUsage[] =
    "usage: farstride [options]\n"
    "  --data DIR        keep the player's files here, not in $XDG_DATA_HOME/farstride\n"
    "  --server URL      play on a hosted backend\n"
    "  --size 1280x720   the window's size at launch\n"
    "  --fullscreen      start on the whole screen, whatever was chosen last\n"
    "  --windowed        start in a window, whatever was chosen last\n"
    "  --editor          the development mode\n"
    "  --verbose         print the whole log, not only warnings and errors\n"
    "In the game, F11 or Alt+Enter switches between the whole screen and a window, and the choice is kept.\n";

}  // namespace

// The try block spans the whole function, so bad options and a failed start both end as one line
// on stderr and exit code 1. The game is already destroyed when that line is printed.
int main(int argc, char** argv) try {
  Options options;
  Debug::SetPrintLevel(Debug::Level::Warning);
  for (Arguments arguments(argc, argv); !arguments.done();) {
    const std::string option = arguments.Take();
    if (option == "--verbose") {
      Debug::SetPrintLevel(Debug::Level::Info);
    } else if (!arguments.TakeGameOption(option, options)) {
      // Help that was asked for goes to stdout with code 0; an unknown option gets the same text
      // on stderr with code 2.
      std::fputs(kUsage, option == "--help" ? stdout : stderr);
      return option == "--help" ? 0 : 2;
    }
  }
  // Its destructor runs as `main` returns and waits there for the last save.
  GameProcess game(options);
  game.Launch();
  Display::Run();
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "farstride: %s\n", failure.what());
  return 1;
}
