/*
 * Hands out the words of the command line one by one and turns the game's own options into fields
 * of `Options`.
 */
#include "app/options.h"

#include <stdexcept>

#include "platform/format.h"

std::string Arguments::Take() {
  // The last word taken is the option that lacks its value, as in a line that ends with "--data".
  if (done()) throw std::invalid_argument(words_.back() + " needs a value");
  return words_[next_++];
}

bool Arguments::TakeGameOption(const std::string& option, Options& options) {
  if (option == "--data") {
    options.data_dir = Take();
  } else if (option == "--server") {
    options.server_url = Take();
  } else if (option == "--fullscreen" || option == "--windowed") {
    options.fullscreen = option == "--fullscreen";
  } else if (option == "--editor") {
    options.editor = true;
  } else if (option == "--size") {
    const std::string size = Take();
    const size_t cross = size.find('x');
    // A part that is no number, or a missing "x", becomes 0 and so fails the range check below.
    options.width = ParseInt(size.substr(0, cross)).value_or(0);
    options.height = cross == size.npos ? 0 : ParseInt(size.substr(cross + 1)).value_or(0);
    if (options.width < 320 || options.height < 180 || options.width > 8192 || options.height > 8192) {
      throw std::invalid_argument("--size takes a width and a height such as 1280x720");
    }
  } else {
    return false;
  }
  return true;
}
