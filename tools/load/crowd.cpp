#include <poll.h>
#include <sys/epoll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <deque>
#include <thread>

#include "tools/load/load.h"
#include "tools/load/older_build.h"
#include "tools/load/server_process.h"

namespace load {
namespace {

using namespace std::chrono_literals;

/// Within a limit of 20,000 open files, with room for the server's own.
constexpr int kCrowd = 19'900;
constexpr int kLines = 10;
/// The crowd is split among processes, each within its own limit on open files.
constexpr int kReaders = 4;
constexpr auto kLongest = 10s;

int64_t Nanoseconds(Clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

void Tell(int pipe, int64_t first, int64_t second) {
  int64_t message[2] = {first, second};
  if (write(pipe, message, sizeof message) != sizeof message) _exit(1);
}

/// In a process of its own: opens a stream for each of `players` from `reader` on, `kReaders` apart, tells how many it
/// could open, and then tells when each line "Hail #N." has reached all of them. The steady clock is the system's.
[[noreturn]] void Read(int port, const std::vector<Player>& players, int reader, int pipe) {
  std::deque<Wire> streams;
  try {
    for (size_t i = reader; i < players.size(); i += kReaders) {
      Wire& stream = streams.emplace_back(port, 3s);
      Json watches = Json::Array({Json::Object({{"id", 1}, {"path", "chat/global"}, {"limit", 30}}),
                                  Json::Object({{"id", 2}, {"path", "mutes/" + players[i].uid}}),
                                  Json::Object({{"id", 3}, {"path", "users/" + players[i].uid}})});
      stream.Post(players[i], "listen", {{"watches", watches.Write()}});
      stream.Read();
    }
  } catch (const std::exception&) {
    // A server that cannot take them all is measured with those that it took.
    if (!streams.empty()) streams.pop_back();
  }
  Tell(pipe, -1, streams.size());
  int poller = epoll_create1(0);
  for (Wire& stream : streams) {
    epoll_event event{EPOLLIN, {&stream}};
    epoll_ctl(poller, EPOLL_CTL_ADD, stream.descriptor(), &event);
  }
  std::vector<size_t> reached(kLines);
  std::vector<epoll_event> events(256);
  for (int told = 0; told < kLines;) {
    int ready = epoll_wait(poller, events.data(), events.size(), 15'000);
    if (ready <= 0) {
      std::fprintf(stderr, "load: line %d reached %zu of %zu streams\n", told, reached[told], streams.size());
      _exit(1);
    }
    for (int i = 0; i < ready; ++i) {
      Wire& stream = *static_cast<Wire*>(events[i].data.ptr);
      std::string text;
      try {
        text = stream.Read();
      } catch (const std::runtime_error&) {
        epoll_ctl(poller, EPOLL_CTL_DEL, stream.descriptor(), nullptr);
      }
      for (size_t at = text.find("Hail #"); at != std::string::npos; at = text.find("Hail #", at + 1)) {
        int line = std::atoi(text.c_str() + at + 6);
        if (line < 0 || line >= kLines || ++reached[line] != streams.size()) continue;
        Tell(pipe, line, Nanoseconds(Clock::now()));
        ++told;
      }
    }
  }
  _exit(0);
}

/// Waits up to a second for a reader to tell something.
bool Ready(int pipe) {
  pollfd wait{pipe, POLLIN, 0};
  return poll(&wait, 1, 1000) == 1;
}

/// Waits for the next thing that a reader tells.
std::pair<int64_t, int64_t> Hear(int pipe) {
  pollfd wait{pipe, POLLIN, 0};
  int64_t message[2];
  if (poll(&wait, 1, std::chrono::milliseconds(kLongest).count()) != 1 ||
      read(pipe, message, sizeof message) != sizeof message) {
    throw std::runtime_error("a reader of the crowd fell silent: a chat line was lost");
  }
  return {message[0], message[1]};
}

}  // namespace

void RunCrowd(const std::string& database, const std::vector<std::string>& programs, const rlimit& files) {
  std::vector<Player> players = Populate(database, kCrowd, kCrowd);
  std::printf("%d players, each with a stream open; a chat line each second\n", kCrowd);
  for (const std::string& program : programs) {
    ShapeFor(program, database);
    ServerProcess process({"--db", database, "--listen", "127.0.0.1:0"}, program, files);
    int port = PortOf(process.ReadUrl());
    // Before the crowd, so that a server at its limit of open files still hears the lines.
    Wire wire(port);
    wire.Call(players[0], "ping", {});
    std::vector<int> pipes;
    std::vector<pid_t> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
      int ends[2];
      if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
      pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        Read(port, players, reader, ends[1]);
      }
      close(ends[1]);
      pipes.push_back(ends[0]);
      readers.push_back(pid);
    }
    int64_t connected = 0;
    for (int pipe : pipes) {
      // Keeps the connection for the lines from timing out meanwhile.
      for (auto deadline = Clock::now() + 120s; !Ready(pipe);) {
        if (Clock::now() > deadline) throw std::runtime_error("the crowd did not connect");
        wire.Call(players[0], "ping", {});
      }
      connected += Hear(pipe).second;
    }
    std::printf("%s\n  %ld players connected\n", program.c_str(), static_cast<long>(connected));
    std::fflush(stdout);

    Waits lines;
    for (int line = 0; line < kLines; ++line) {
      Clock::time_point start = Clock::now();
      Json text = Json::Object({{"n", players[line].uid}, {"m", "Hail #" + std::to_string(line) + "."}});
      wire.Call(players[line], "db-push", {{"path", "chat/global"}, {"value", text.Write()}});
      int64_t last = 0;
      for (int pipe : pipes) last = std::max(last, Hear(pipe).second);
      lines.Add(start, Clock::time_point(std::chrono::nanoseconds(last)));
      std::this_thread::sleep_until(start + 1s);
    }
    for (size_t i = 0; i < readers.size(); ++i) {
      waitpid(readers[i], nullptr, 0);
      close(pipes[i]);
    }
    lines.Print("  chat line to everyone");
    std::printf("  server's peak memory   %6ld MB\n", PeakMegabytes(process.pid()));
  }
}

}  // namespace load
