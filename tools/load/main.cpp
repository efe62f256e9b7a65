// Bounded load runs on loopback, against servers of our own.
//   load FILE|postgresql://...    fills an empty database with 100,000 players, starts a server on it, connects 5,000
//                                 of them, and for 20 seconds saves, chats, and asks for ranks and matches.
//   load scale postgresql://... [SERVER...]
//                                 the saves a second that 1, 2 and 4 servers on one PostgreSQL take, within a 99th
//                                 percentile of 20 ms.
//   load crowd FILE|postgresql://... [SERVER...]
//                                 how long a chat line takes to reach 20,000 connected players.
// The last two measure each SERVER program in turn, so that another build can be measured beside this one.

#include <cstdio>
#include <stdexcept>

#include "server/hosted/file_limit.h"
#include "tools/load/load.h"

namespace {

constexpr char kUsage[] =
    "usage: load FILE|postgresql://...                     (an empty database; a file grows to 450 MB)\n"
    "       load scale postgresql://... [SERVER...]        (an empty database)\n"
    "       load crowd FILE|postgresql://... [SERVER...]   (an empty database)\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  bool is_mode = !words.empty() && (words[0] == "scale" || words[0] == "crowd");
  if (words.empty() || (!is_mode && words.size() != 1) || (is_mode && words.size() < 2)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<std::string> programs(words.begin() + std::min<size_t>(words.size(), 2), words.end());
  if (programs.empty()) programs.push_back(FARSTRIDE_SERVER);
  // Each player of a crowd takes a file here and one in the server. The servers start with the limit we were given.
  rlimit files = server::RaiseFileLimit();
  try {
    if (words[0] == "scale") {
      load::RunScale(words[1], programs);
    } else if (words[0] == "crowd") {
      load::RunCrowd(words[1], programs, files);
    } else {
      load::RunMixed(words[0]);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "load: %s\n", error.what());
    return 1;
  }
}
