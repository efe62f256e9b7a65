/*
 * Measures one server under mixed work while 5,000 event streams stay open. Ranks and matches are
 * timed first, one request at a time; then 50 threads save on a fixed schedule while the main
 * thread sends chat lines and reads the streams. The savers are joined before anything is printed,
 * and the server must still run when its memory is read.
 */
#include <sys/epoll.h>

#include <deque>
#include <random>
#include <thread>

#include "tools/load/load.h"
#include "tools/load/server_process.h"

namespace load {
namespace {

using namespace std::chrono_literals;

constexpr int kRecords = 100'000;
constexpr int kConnected = 5000;
constexpr int kSavesPerSecond = 500;
constexpr int kSeconds = 20;
// Together they make 10,000 saves, so each has 200 to do, one every 100 ms.
constexpr int kSavers = 50;

/// Sends a chat line every two seconds, and times how long each takes to reach the last of `streams`.
void Chat(int port, const std::vector<Player>& players, std::deque<Wire>& streams, Waits& waits) {
  int poller = epoll_create1(0);
  for (Wire& stream : streams) {
    // The poller keeps the address of the Wire, which holds because a deque does not move its
    // elements as it grows at the end.
    epoll_event event{EPOLLIN, {&stream}};
    epoll_ctl(poller, EPOLL_CTL_ADD, stream.descriptor(), &event);
  }
  Wire wire(port);
  std::vector<epoll_event> events(256);
  auto read_some = [&] {
    int lines = 0;
    // No event, or an error, makes the index negative and skips the loop. Streams beyond the 256
    // that fit are reported again by the next call.
    for (int i = epoll_wait(poller, events.data(), events.size(), 10) - 1; i >= 0; --i) {
      lines += static_cast<Wire*>(events[i].data.ptr)->Read().find("Hail!") != std::string::npos;
    }
    return lines;
  };
  for (int line = 0; line < kSeconds / 2; ++line) {
    Clock::time_point start = Clock::now();
    wire.Call(players[line], "db-push",
              {{"path", "chat/global"}, {"value", Json::Object({{"n", players[line].uid}, {"m", "Hail!"}}).Write()}});
    // The count starts anew for each line, so one line must reach everyone before the next is
    // sent.
    for (int reached = 0; reached < kConnected; reached += read_some()) {
      if (Clock::now() > start + 10s) throw std::runtime_error("a chat line was lost");
    }
    // The rest of the two seconds goes on emptying the streams, so that nothing piles up in them
    // before the next line.
    waits.AddSince(start);
    while (Clock::now() < start + 2s) read_some();
  }
  close(poller);
}

}  // namespace

void RunMixed(const std::string& database) {
  std::vector<Player> players = Populate(database, kRecords, kConnected);
  // Port 0 lets the system choose a free one, which is then read from the address that the server
  // prints.
  ServerProcess process({"--db", database, "--listen", "127.0.0.1:0"});
  int port = PortOf(process.ReadUrl());

  std::deque<Wire> streams;
  for (const Player& player : players) {
    Json watches = Json::Array({Json::Object({{"id", 1}, {"path", "chat/global"}, {"limit", 30}}),
                                Json::Object({{"id", 2}, {"path", "push"}, {"limit", 0}}),
                                Json::Object({{"id", 3}, {"path", "mutes/" + player.uid}}),
                                Json::Object({{"id", 4}, {"path", "users/" + player.uid}})});
    streams.emplace_back(port).Post(player, "listen", {{"watches", watches.Write()}});
    streams.back().Read();
  }

  Waits saves, lines, ranks, matches;
  {
    Wire wire(port);
    for (int i = 0; i < 500; ++i) {
      Clock::time_point start = Clock::now();
      wire.Call(players[i], "db-get", {{"path", "ranks/" + players[i].uid}});
      ranks.AddSince(start);
      start = Clock::now();
      // Spreads the searches from 50 to 1048, about the range that Record gives the players.
      wire.Call(players[i], "user-findMatch", {{"mmr", std::to_string(50 + 2 * i)}});
      matches.AddSince(start);
    }
  }
  {
    // Before the savers, which read it until they have ended.
    Clock::time_point start = Clock::now() + 100ms;
    std::vector<std::jthread> savers;
    for (int saver = 0; saver < kSavers; ++saver) {
      savers.emplace_back([&, saver] {
        Wire wire(port);
        std::mt19937_64 random(saver);
        // Saver 7 takes saves 7, 57, 107 and so on, due 14, 114 and 214 ms after the start. Player
        // 7 comes up again at save 5007, which is also saver 7's, so no player has two saves under
        // way at once.
        for (int save = saver; save < kSavesPerSecond * kSeconds; save += kSavers) {
          const Player& player = players[save % kConnected];
          std::string record = Record(player.uid, random()).Write();
          // Timed from when it was due, so that a server that falls behind cannot hide it.
          Clock::time_point due = start + save * 1000000us / kSavesPerSecond;
          std::this_thread::sleep_until(due);
          wire.Call(player, "user-save", {{"data", record}});
          saves.AddSince(due);
        }
      });
    }
    Chat(port, players, streams, lines);
  }

  saves.Print("save");
  lines.Print("chat line to everyone");
  ranks.Print("rank");
  matches.Print("match");
  std::printf("server's peak memory   %6ld MB\n", PeakMegabytes(process.pid()));
}

}  // namespace load
