// A bounded abuse run on loopback: "abuse FOLDER|postgresql://... [SERVER]" starts farstride-server on a fresh world,
// an SQLite file in FOLDER or a new database on that PostgreSQL, for each abuse in turn, with one honest player saving
// steadily, and prints his saves' median and 99th percentile, the server's peak memory and whether the abuse was
// stopped. With SERVER, another build of the server runs the same abuses first, for comparison. Every abuse ends by
// itself, and all traffic stays on 127.0.0.0/8.

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/files.h"
#include "server/store/database.h"
#include "tools/load/abuse_runs.h"
#include "tools/load/older_build.h"
#include "tools/load/server_process.h"

namespace abuse {
namespace {

using namespace std::chrono_literals;

constexpr auto kSaveEvery = 50ms;
constexpr double kSaveBudget = 20;   ///< The 99th percentile that an honest save must keep, in milliseconds.
constexpr long kMemoryBudget = 300;  ///< In MB.

struct Abuse {
  const char* name;
  Outcome (*run)(int port, const World& world);
};

constexpr Abuse kAbuses[] = {
    {"none", Quiet},
    {"referral farm", ReferralFarm},
    {"password flood", PasswordFlood},
    {"chat and report flood", ChatAndReportFlood},
    {"idle readers", IdleReaders},
    {"stream opens", StreamOpens},
};

/// Saves the honest player's record until told to stop, and gives how long each save took from when it was due.
class HonestPlayer {
 public:
  HonestPlayer(int port, const Caller& caller)
      : thread_([this, port, caller] {
          auto client = std::make_unique<Client>(port, "127.0.0.1");
          std::string record = Record(caller.uid, 30).Write();
          for (Clock::time_point due = Clock::now(); !is_done_; due += kSaveEvery) {
            std::this_thread::sleep_until(due);
            HttpResponse answer = client->Call(caller, "user-save", {{"data", record}});
            double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - due).count();
            milliseconds_.push_back(answer.ok() ? milliseconds : kFailed);
            if (answer.status == 0) client = std::make_unique<Client>(port, "127.0.0.1");
            // A server that fell behind is not asked for more than it can answer.
            if (Clock::now() > due + kSaveEvery) due = Clock::now();
          }
        }) {}

  /// A save that failed, or that took more than the client's patience.
  static constexpr double kFailed = 99'999;

  /// The median and the 99th percentile; a failed save counts as `kFailed`.
  std::pair<double, double> Stop() {
    is_done_ = true;
    thread_.join();
    std::sort(milliseconds_.begin(), milliseconds_.end());
    auto at = [&](double share) { return milliseconds_.at(share * (milliseconds_.size() - 1)); };
    return {at(0.5), at(0.99)};
  }

 private:
  std::atomic<bool> is_done_ = false;
  std::vector<double> milliseconds_;
  std::thread thread_;
};

long PeakMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
  }
  return 0;
}

/// An empty database in the folder, or beside the PostgreSQL database that `place` names.
std::string FreshDatabase(const std::string& place) {
  if (!place.starts_with("postgres")) {
    std::string file = place + "/abuse.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
    return file;
  }
  static int count = 0;
  std::string name = "abuse_" + std::to_string(getpid()) + "_" + std::to_string(++count);
  server::Database(place).Run("CREATE DATABASE " + name);
  return place.substr(0, place.rfind('/') + 1) + name;
}

void Measure(const std::string& place, const std::string& server, const char* label, const Abuse& abuse) {
  std::string database = FreshDatabase(place);
  World world = MakeWorld(database, 59);
  ShapeFor(server, database);
  ServerProcess process({"--db", database, "--listen", "127.0.0.1:0", "--assets", Assets::Root()}, server);
  std::string url = process.ReadUrl();
  int port = std::stoi(url.substr(url.rfind(':') + 1));

  HonestPlayer honest(port, world.honest);
  Outcome outcome = abuse.run(port, world);
  auto [median, worst] = honest.Stop();
  long peak = PeakMegabytes(process.pid());
  // Whatever else it did, an abuse that slowed the honest player or swelled the server was not stopped.
  bool stopped = outcome.stopped && worst <= kSaveBudget && peak <= kMemoryBudget;
  const char* verdict = abuse.run == Quiet ? "" : stopped ? "yes" : "NO";
  std::printf("| %-21s | %-6s | %7.1f ms | %8.1f ms | %5ld MB | %-7s | %s |\n", abuse.name, label, median, worst, peak,
              verdict, outcome.what.c_str());
  std::fflush(stdout);
}

}  // namespace
}  // namespace abuse

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fputs(
        "usage: abuse FOLDER [SERVER|- [ABUSE]]   (FOLDER takes a scratch database; SERVER is a build to\n"
        "       compare; ABUSE picks the abuses whose names hold it)\n",
        stderr);
    return 2;
  }
  std::string other = argc > 2 && std::string(argv[2]) != "-" ? argv[2] : "";
  std::string only = argc > 3 ? argv[3] : "";
  rlimit files;
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  std::printf("| abuse                 | server | save, median | save, 99%%  | peak    | stopped | what it did |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  try {
    for (const abuse::Abuse& abuse : abuse::kAbuses) {
      if (std::string(abuse.name).find(only) == std::string::npos) continue;
      if (!other.empty()) abuse::Measure(argv[1], other, "other", abuse);
      abuse::Measure(argv[1], FARSTRIDE_SERVER, "this", abuse);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "abuse: %s\n", error.what());
    return 1;
  }
}
