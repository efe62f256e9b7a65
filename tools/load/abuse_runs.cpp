#include "tools/load/abuse_runs.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace abuse {
namespace {

using namespace std::chrono_literals;

/// Runs `work(thread)` on `threads` threads until `seconds` have passed or `work` returns false.
void Together(int threads, std::chrono::seconds seconds, const std::function<bool(int)>& work) {
  Clock::time_point end = Clock::now() + seconds;
  std::vector<std::jthread> all;
  for (int thread = 0; thread < threads; ++thread) {
    all.emplace_back([&, thread] {
      try {
        while (Clock::now() < end && work(thread)) {
        }
      } catch (const std::exception&) {
        // Out of connections or ports: the abuse goes on with the other threads.
      }
    });
  }
}

std::string Address(int a, int b, int c) {
  return "127." + std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

/// The watches that cost the server most to answer.
std::string WidestWatches() {
  Json watches = Json::Array();
  for (int id = 1; id <= 16; ++id) watches.Push(Json::Object({{"id", id}, {"path", "chat/global"}, {"limit", 200}}));
  return watches.Write();
}

}  // namespace

Outcome Quiet(int, const World&) {
  std::this_thread::sleep_for(5s);
  return {"nothing", true};
}

Outcome ReferralFarm(int port, const World& world) {
  constexpr int kAttempts = 4000;
  std::atomic<int> attempts = 0, from_one = 0, from_many = 0, paid = 0;
  // Four threads from one address, twelve from a new network each time.
  Together(16, 15s, [&](int thread) {
    int attempt = attempts++;
    if (attempt >= kAttempts) return false;
    bool is_one = thread < 4;
    Client client(port, is_one ? Address(0, 0, 2) : Address(20 + attempt % 200, attempt / 200, 1));
    HttpResponse welcome = client.Call({}, "auth-anonymous", {});
    if (welcome.status != 200) return true;
    ++(is_one ? from_one : from_many);
    Json answer = Json::Parse(welcome.body);
    Caller farmed{answer["uid"].AsString(), answer["token"].AsString()};
    client.Call(farmed, "user-save", {{"data", Record(farmed.uid, 20).Write()}});
    paid += client.Call(farmed, "user-fillRecommender", {{"recommender", "Victim"}, {"user", farmed.uid}}).ok();
    return true;
  });
  Client look(port, Address(0, 0, 1));
  size_t mails = Json::Parse(look.Call(world.victim, "db-get", {{"path", "mails/" + world.victim.uid}}).body).Size();
  return {std::to_string(from_one) + " accounts from one address, " + std::to_string(from_many) +
              " from many; the victim got " + std::to_string(paid) + " rewards, " + std::to_string(mails) + " mails",
          from_one <= 10 && paid <= 10 && mails <= 100};
}

Outcome PasswordFlood(int port, const World& world) {
  constexpr int kClients = 32;
  std::atomic<int> made = 0, refused = 0, checked = 0;
  std::vector<std::unique_ptr<Client>> clients(kClients);
  std::vector<int> rounds(kClients);
  Together(kClients, 10s, [&](int thread) {
    if (!clients[thread]) clients[thread] = std::make_unique<Client>(port, Address(10, thread, 1));
    int round = rounds[thread]++;
    HttpResponse answer =
        round % 2
            ? clients[thread]->Call({}, "auth-email", {{"email", world.known_email}, {"password", "guess"}})
            : clients[thread]->Call({}, "auth-create",
                                    {{"email", std::to_string(thread) + "-" + std::to_string(round) + "@flood.org"},
                                     {"password", "12345678"}});
    if (answer.status == 0) clients[thread].reset();
    ++(answer.ok() ? made : answer.status == 401 ? checked : refused);
    return true;
  });
  return {std::to_string(made) + " accounts made, " + std::to_string(checked) + " wrong passwords checked, " +
              std::to_string(refused) + " refused",
          true};
}

Outcome ChatAndReportFlood(int port, const World& world) {
  std::atomic<int> turn = 0, lines = 0, reports = 0;
  std::vector<std::unique_ptr<Client>> clients(8);
  Together(8, 10s, [&](int thread) {
    if (!clients[thread]) clients[thread] = std::make_unique<Client>(port, Address(0, 0, 3));
    const Caller& caller = world.gathered[turn++ % world.gathered.size()];
    std::string line = Json::Object({{"n", caller.uid}, {"m", "Buy gems at example.org"}}).Write();
    lines += clients[thread]->Call(caller, "db-push", {{"path", "chat/global"}, {"value", line}}).ok();
    reports += clients[thread]->Call(caller, "etc-report", {{"kind", "crash"}, {"name", "noise"}}).ok();
    return true;
  });
  return {std::to_string(world.gathered.size()) + " accounts put " + std::to_string(lines) + " lines into the chat, " +
              std::to_string(reports) + " lines into the log",
          lines <= 100 && reports <= 500};
}

Outcome IdleReaders(int port, const World& world) {
  constexpr size_t kStreams = 1000;
  constexpr int kTokens = 10;
  std::deque<Client> streams;
  std::string watches = WidestWatches();
  // The server cuts a reader who takes nothing for 15 s.
  Clock::time_point end = Clock::now() + 14s;
  try {
    while (streams.size() < kStreams && Clock::now() < end - 3s) {
      streams.emplace_back(port, Address(0, 0, 4), 4096)
          .Send(world.gathered[streams.size() % kTokens], "listen", {{"watches", watches}});
    }
  } catch (const std::exception&) {
    // Out of descriptors: hold what is open.
  }
  std::this_thread::sleep_until(end);
  return {std::to_string(streams.size()) + " streams on " + std::to_string(kTokens) + " tokens never read", true};
}

Outcome StreamOpens(int port, const World& world) {
  std::atomic<int> opens = 0;
  std::atomic<size_t> bytes = 0;
  std::string watches = WidestWatches();
  size_t request = EncodeForm({{"watches", watches}}).size() + 100;
  // The last event of the last watch tells where to resume the full feed.
  std::string last = R"({"id":16,"key":")" + std::string(8, '0') + "1000\"}";
  Together(4, 10s, [&](int thread) {
    Client client(port, Address(0, 0, 5));
    client.Send(world.gathered[thread], "listen", {{"watches", watches}});
    bytes += client.ReadUntil(last);
    ++opens;
    return true;
  });
  size_t each = opens ? bytes / opens : 0;
  return {std::to_string(opens) + " opens of about " + std::to_string(request) + " bytes were answered with " +
              std::to_string(each / 1000) + " KB each",
          each <= 64 * 1000};
}

}  // namespace abuse
