/*
 * Finds how many saves a second 1, 2 and 4 servers sharing one database can take, for each server
 * program. Every round shapes the world for its program, starts the servers, saturates them and
 * ends them before the next round begins. The results are kept by program and count, and printed
 * at the end beside the program's own rate with one server.
 */
#include <atomic>
#include <list>
#include <random>
#include <thread>

#include "tools/load/load.h"
#include "tools/load/older_build.h"
#include "tools/load/server_process.h"

namespace load {
namespace {

using namespace std::chrono_literals;

constexpr int kRecords = 20'000;
// One server comes first, because the printed ratios divide by the first entry.
constexpr int kServerCounts[] = {1, 2, 4};
/// Each saves again as soon as the last is acknowledged, as a player would who saves without pause.
constexpr int kSaversPerServer = 8;
constexpr auto kWarmUp = 2s;
constexpr auto kTimed = 6s;

struct Reach {
  double rate = 0;
  double median = 0;
  double slowest = 0;  ///< The 99th percentile.
};

/// Saves as fast as the servers take them, each player always to the same server.
Reach Saturate(const std::vector<int>& ports, const std::vector<Player>& players) {
  Waits saves;
  // An exception must not leave a thread, so a failed save sets this flag, which stops all savers,
  // and Saturate throws once they are joined.
  std::atomic<bool> failed = false;
  int servers = ports.size();
  // A multiple of the number of servers, so that stepping by it keeps a saver on one server's
  // players. With 4 servers, saver 5 uses server 1 and takes players 5, 37, 69 and so on; 20,000
  // is a multiple of 32, so it comes round to player 5 again.
  int savers = kSaversPerServer * servers;
  Clock::time_point start = Clock::now() + kWarmUp;
  Clock::time_point end = start + kTimed;
  {
    std::vector<std::jthread> threads;
    for (int saver = 0; saver < savers; ++saver) {
      // Player `save % players.size()` talks to server `save % servers`.
      threads.emplace_back([&, saver] {
        Wire wire(ports[saver % servers]);
        std::mt19937_64 random(saver);
        for (size_t save = saver; !failed; save += savers) {
          const Player& player = players[save % players.size()];
          std::string record = Record(player.uid, random()).Write();
          Clock::time_point sent = Clock::now();
          if (sent > end) break;
          try {
            wire.Call(player, "user-save", {{"data", record}});
          } catch (const std::exception& error) {
            std::fprintf(stderr, "load: a save failed: %.80s\n", error.what());
            failed = true;
          }
          // Saves sent during the warm-up load the servers but are not counted. One sent just
          // before the end counts, even if its answer comes later.
          if (sent >= start) saves.AddSince(sent);
        }
      });
    }
  }
  if (failed) throw std::runtime_error("a save failed");
  // 12,000 saves counted in the 6 seconds make a rate of 2,000.
  return {saves.size() / std::chrono::duration<double>(kTimed).count(), saves.At(0.5), saves.At(0.99)};
}

}  // namespace

void RunScale(const std::string& database, const std::vector<std::string>& programs) {
  std::vector<Player> players = Populate(database, kRecords, kRecords);
  std::vector<std::vector<Reach>> reaches(programs.size());
  for (int count : kServerCounts) {
    // Each program in turn at each count, so that both see the same machine.
    for (size_t program = 0; program < programs.size(); ++program) {
      ShapeFor(programs[program], database);
      // A ServerProcess cannot be copied or moved, so it needs a container that builds it in place
      // and leaves it there.
      std::list<ServerProcess> servers;
      std::vector<int> ports;
      for (int i = 0; i < count; ++i) {
        std::vector<std::string> arguments = {"--db", database, "--listen", "127.0.0.1:0"};
        // Waits for each server to listen before starting the next.
        ports.push_back(PortOf(servers.emplace_back(arguments, programs[program]).ReadUrl()));
      }
      reaches[program].push_back(Saturate(ports, players));
    }
  }
  std::printf("saves a second on one PostgreSQL, with %d players saving without pause on each server\n",
              kSaversPerServer);
  for (size_t program = 0; program < programs.size(); ++program) {
    std::printf("%s\n", programs[program].c_str());
    for (size_t i = 0; i < std::size(kServerCounts); ++i) {
      const Reach& reach = reaches[program][i];
      std::printf("  %d server(s): %6.0f saves a second, %4.2f times one; a save's median %5.1f ms, 99%% %5.1f ms\n",
                  kServerCounts[i], reach.rate, reach.rate / reaches[program][0].rate, reach.median, reach.slowest);
    }
  }
}

}  // namespace load
