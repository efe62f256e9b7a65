/*
 * Builds a driver from the command line, then answers each non-blank line of standard input with
 * one line of JSON until the input ends. A command that fails is answered like any other and the
 * loop goes on, while bad options or a failed launch end the process with code 1 and a message on
 * standard error.
 */
#include <iostream>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/log.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/driver.h"

namespace {

template <class T>
T Required(std::optional<T> value, const std::string& complaint) {
  if (!value) throw std::invalid_argument(complaint);
  return *value;
}

DriverOptions ReadOptions(Arguments arguments) {
  DriverOptions options;
  while (!arguments.done()) {
    const std::string option = arguments.Take();
    if (option == "--seed") {
      options.game.seed = Required(ParseInt64(arguments.Take()), "--seed takes a whole number");
    } else if (option == "--now") {
      options.now = Required(DateTime::Parse(arguments.Take()), "--now takes a time such as 2027-03-01T12:00:00");
    } else if (option == "--language") {
      options.language = arguments.Take();
    } else if (option == "--record") {
      options.record = Json::Parse(Required(Files::Read(arguments.Take()), "--record takes a readable file"));
    } else if (option == "--quiet") {
      Debug::SetPrintLevel(Debug::Level::Warning);
    } else if (!arguments.TakeGameOption(option, options.game)) {
      // Reached only when neither the branches above nor the game's own options know the name.
      throw std::invalid_argument("There is no option " + option + "; see docs/playtest.md");
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) try {
  Driver driver(ReadOptions({argc, argv}));
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer, so a caller must not wait for one. std::endl flushes, which lets
    // a caller on a pipe read each answer before sending the next line.
    if (line.find_first_not_of(" \t\r") != line.npos) std::cout << RunCommand(driver, line).Write() << std::endl;
  }
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "playtest: " << failure.what() << '\n';
  return 1;
}
