// A bounded load run on loopback: "load FILE|postgresql://..." fills an empty database with 100,000 players, starts a
// server on it, connects 5,000 of them, and for 20 seconds saves, chats, and asks for ranks and matches.

#include <arpa/inet.h>

#include <sys/epoll.h>
#include <sys/resource.h>

#include <algorithm>

#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "platform/http.h"
#include "server/store/accounts.h"
#include "server/store/players.h"
#include "tools/load/server_process.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRecords = 100'000;
constexpr int kConnected = 5000;
constexpr int kSavesPerSecond = 500;
constexpr int kSeconds = 20;
constexpr int kSavers = 50;

struct Player {
  std::string uid;
  std::string token;
};

/// The lengths of one kind of wait. Any thread may add to it.
class Waits {
 public:
  void AddSince(Clock::time_point start) {
    std::lock_guard lock(mutex_);
    milliseconds_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }

  void Print(const char* what) {
    std::sort(milliseconds_.begin(), milliseconds_.end());
    auto at = [&](double share) { return milliseconds_.at(share * (milliseconds_.size() - 1)); };
    std::printf("%-22s %6zu times: median %6.1f ms, 99%% %6.1f ms, longest %6.1f ms\n", what, milliseconds_.size(),
                at(0.5), at(0.99), at(1));
  }

 private:
  std::mutex mutex_;
  std::vector<double> milliseconds_;
};

/// A blocking connection that speaks just enough HTTP, so that the load costs less than serving it.
class Wire {
 public:
  explicit Wire(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect");
    }
  }
  Wire(const Wire&) = delete;
  ~Wire() { close(socket_); }

  int descriptor() const { return socket_; }

  void Post(const Player& player, const std::string& function, const Fields& fields) {
    std::string form = EncodeForm(fields);
    std::string request = "POST /" + function + "/ HTTP/1.1\r\nAuthorization: " + player.token +
                          "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
    if (send(socket_, request.data(), request.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("cannot send");
  }

  std::string Read() {
    char data[16384];
    ssize_t size = recv(socket_, data, sizeof data, 0);
    if (size <= 0) throw std::runtime_error("the server hung up");
    return std::string(data, size);
  }

  void Call(const Player& player, const std::string& function, const Fields& fields) {
    Post(player, function, fields);
    std::string answer = Read();
    if (!answer.starts_with("HTTP/1.1 200")) throw std::runtime_error(answer);
    size_t length = answer.find("\r\n\r\n") + 4 + std::stoul(answer.substr(answer.find("Content-Length:") + 15));
    while (answer.size() < length) answer += Read();
  }

 private:
  int socket_;
};

/// About as long as a real one, 3 KB.
Json Record(const std::string& uid, uint64_t dice) {
  Json hero;
  for (int list = 0; list < 14; ++list) {
    Json& levels = hero.Set("list" + std::to_string(list), Json::Array());
    for (int i = 0; i < 71; ++i) levels.Push(10 + i);
  }
  return Json::Object({{"nick", uid}, {"stageHigh", dice % 500}, {"mmr", 50 + dice / 500 % 1000}, {"hero", hero}});
}

std::vector<Player> Populate(const std::string& database) {
  server::Database db(database);
  if (db.Text("SELECT uid FROM accounts LIMIT 1")) throw std::runtime_error("the database must be empty");
  std::mt19937_64 random(1);
  server::Accounts accounts(db, random);
  int64_t now = DateTime::UtcNow().ToEpochMs();
  std::vector<Player> players;
  for (int first = 0; first < kRecords; first += 1000) {
    db.Transact([&] {
      for (int i = first; i < first + 1000; ++i) {
        std::string uid = accounts.Create();
        server::players::Save(db, uid, Record(uid, random()), now - i);
        if (i < kConnected) players.push_back({uid, accounts.MakeToken(server::Accounts::TokenKind::Id, uid, now)});
      }
    });
    // Otherwise the plans made for empty tables would be kept.
    if (first == 0) db.Run("ANALYZE");
  }
  return players;
}

/// Sends a chat line every two seconds, and times how long each takes to reach the last of `streams`.
void Chat(int port, const std::vector<Player>& players, std::deque<Wire>& streams, Waits& waits) {
  int poller = epoll_create1(0);
  for (Wire& stream : streams) {
    epoll_event event{EPOLLIN, {&stream}};
    epoll_ctl(poller, EPOLL_CTL_ADD, stream.descriptor(), &event);
  }
  Wire wire(port);
  std::vector<epoll_event> events(256);
  auto read_some = [&] {
    int lines = 0;
    for (int i = epoll_wait(poller, events.data(), events.size(), 10) - 1; i >= 0; --i) {
      lines += static_cast<Wire*>(events[i].data.ptr)->Read().find("Hail!") != std::string::npos;
    }
    return lines;
  };
  for (int line = 0; line < kSeconds / 2; ++line) {
    Clock::time_point start = Clock::now();
    wire.Call(players[line], "db-push",
              {{"path", "chat/global"}, {"value", Json::Object({{"n", players[line].uid}, {"m", "Hail!"}}).Write()}});
    for (int reached = 0; reached < kConnected; reached += read_some()) {
      if (Clock::now() > start + 10s) throw std::runtime_error("a chat line was lost");
    }
    waits.AddSince(start);
    while (Clock::now() < start + 2s) read_some();
  }
  close(poller);
}

void Run(const std::string& database) {
  std::vector<Player> players = Populate(database);
  ServerProcess process({"--db", database, "--listen", "127.0.0.1:0"});
  std::string url = process.ReadUrl();
  int port = std::stoi(url.substr(url.rfind(':') + 1));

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
      wire.Call(players[i], "user-findMatch", {{"mmr", std::to_string(50 + 2 * i)}});
      matches.AddSince(start);
    }
  }
  {
    std::vector<std::jthread> savers;
    Clock::time_point start = Clock::now() + 100ms;
    for (int saver = 0; saver < kSavers; ++saver) {
      savers.emplace_back([&, saver] {
        Wire wire(port);
        std::mt19937_64 random(saver);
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
  std::ifstream status("/proc/" + std::to_string(process.pid()) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) std::printf("server's peak memory   %6ld MB\n", std::stol(line.substr(6)) / 1024);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: load FILE|postgresql://...   (an empty database; a file grows to 450 MB)\n", stderr);
    return 2;
  }
  rlimit files;
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  try {
    Run(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "load: %s\n", error.what());
    return 1;
  }
}
