#include <atomic>
#include <cmath>
#include <list>
#include <random>
#include <thread>

#include "tools/load/load.h"
#include "tools/load/server_process.h"

namespace load {
namespace {

using namespace std::chrono_literals;

constexpr int kRecords = 20'000;
constexpr int kServerCounts[] = {1, 2, 4};
/// The 99th percentile of a save that a rate must keep to count, in milliseconds.
constexpr double kMostMilliseconds = 20;
constexpr auto kStep = 3s;
constexpr double kFirstRate = 200;
constexpr double kRateStep = 1.25;
constexpr double kMostRate = 40'000;
constexpr int kSaversPerServer = 32;

/// Offers `rate` saves a second for `kStep`, each player always to the same server, and gives their 99th percentile,
/// timed from when each was due. Infinite if one failed.
double Offer(const std::vector<int>& ports, const std::vector<Player>& players, double rate) {
  Waits saves;
  std::atomic<bool> failed = false;
  int servers = ports.size();
  int savers = kSaversPerServer * servers;
  int total = rate * std::chrono::duration<double>(kStep).count();
  Clock::time_point start = Clock::now() + 100ms;
  {
    std::vector<std::jthread> threads;
    for (int saver = 0; saver < savers; ++saver) {
      // Save `save` goes to player `save % players.size()`, who talks to server `save % servers`.
      threads.emplace_back([&, saver] {
        Wire wire(ports[saver % servers]);
        std::mt19937_64 random(saver);
        for (int save = saver; save < total && !failed; save += savers) {
          const Player& player = players[save % players.size()];
          std::string record = Record(player.uid, random()).Write();
          Clock::time_point due = start + std::chrono::microseconds(static_cast<int64_t>(save * 1e6 / rate));
          std::this_thread::sleep_until(due);
          try {
            wire.Call(player, "user-save", {{"data", record}});
          } catch (const std::exception& error) {
            std::fprintf(stderr, "load: a save failed: %.80s\n", error.what());
            failed = true;
          }
          saves.AddSince(due);
        }
      });
    }
  }
  return failed ? INFINITY : saves.At(0.99);
}

struct Reach {
  double rate = 0;
  double milliseconds = 0;
};

/// The highest rate of those tried whose 99th percentile stays within bounds. A rate that misses is tried once more,
/// since others may be using the machine.
Reach Search(const std::vector<int>& ports, const std::vector<Player>& players) {
  // The servers' first saves are slower, as they prepare their statements.
  Offer(ports, players, kFirstRate / 2);
  Reach reach;
  for (double rate = kFirstRate; rate <= kMostRate; rate *= kRateStep) {
    double milliseconds = Offer(ports, players, rate);
    if (milliseconds > kMostMilliseconds) milliseconds = std::min(milliseconds, Offer(ports, players, rate));
    std::printf("  %6.0f saves a second: 99%% %8.1f ms\n", rate, milliseconds);
    std::fflush(stdout);
    if (milliseconds > kMostMilliseconds) break;
    reach = {rate, milliseconds};
  }
  return reach;
}

}  // namespace

void RunScale(const std::string& database, const std::vector<std::string>& programs) {
  std::vector<Player> players = Populate(database, kRecords, kRecords);
  std::vector<std::vector<Reach>> reaches(programs.size());
  for (int count : kServerCounts) {
    // Each program in turn at each count, so that both see the same machine.
    for (size_t program = 0; program < programs.size(); ++program) {
      std::printf("%d server(s) of %s\n", count, programs[program].c_str());
      std::list<ServerProcess> servers;
      std::vector<int> ports;
      for (int i = 0; i < count; ++i) {
        ports.push_back(PortOf(
            servers
                .emplace_back(std::vector<std::string>{"--db", database, "--listen", "127.0.0.1:0"}, programs[program])
                .ReadUrl()));
      }
      reaches[program].push_back(Search(ports, players));
    }
  }
  std::printf("\nsaves a second within a 99th percentile of %.0f ms, on one PostgreSQL\n", kMostMilliseconds);
  for (size_t program = 0; program < programs.size(); ++program) {
    std::printf("%s\n", programs[program].c_str());
    for (size_t i = 0; i < std::size(kServerCounts); ++i) {
      const Reach& reach = reaches[program][i];
      std::printf("  %d server(s): %6.0f saves a second (99%% %5.1f ms), %.2f times one server\n", kServerCounts[i],
                  reach.rate, reach.milliseconds,
                  reaches[program][0].rate > 0 ? reach.rate / reaches[program][0].rate : 0);
    }
  }
}

}  // namespace load
