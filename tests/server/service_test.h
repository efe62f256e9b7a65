/*
 * Turns form fields into jobs, runs them through one Service in batches, and hands back the reply
 * as a response, a status or parsed JSON. Signing in yields the uid and token that a player's
 * later requests carry. The jobs share one ticket counter and one hand-moved clock, so their order
 * and times are the same in each run.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/service/service.h"
#include "server/store/players.h"
#include "tests/server/store_test.h"

namespace server {

/// Players and an operator at one service, each request served at once. The clock is `now`, which moves only when
/// a test moves it.
class ServiceTest : public StoreTest {
 protected:
  struct Player {
    std::string uid;
    std::string token;
  };

  Job JobOf(const Player& player, const std::string& name, const Fields& fields) {
    return {++ticket, {name, EncodeForm(fields), player.token, address, now}};
  }

  std::vector<Reply> Process(std::vector<Job> jobs) {
    // Made on the first batch and not in the constructor, because SetUp may still point `database`
    // at another store, and a test may first set `limits` or `password_threads`.
    if (!service) {
      service.emplace(ServiceOptions{.database = database,
                                     .asset_dir = folder,
                                     .seed = 1,
                                     .on_failure = [this](const std::string& why) { failures.push_back(why); },
                                     .limits = limits,
                                     .password_threads = password_threads});
    }
    return service->Process(jobs);
  }

  HttpResponse Ask(const Player& player, const std::string& name, const Fields& fields = {}) {
    return Process({JobOf(player, name, fields)})[0].response;
  }

  Json Read(const Player& player, const std::string& name, const Fields& fields = {}) {
    HttpResponse response = Ask(player, name, fields);
    // A status other than 200 is recorded as a failure but does not stop the test; the body is
    // parsed all the same.
    EXPECT_EQ(response.status, 200) << name << ": " << response.body;
    return Json::Parse(response.body);
  }

  Json Get(const Player& player, const std::string& path) { return Read(player, "db-get", {{"path", path}}); }
  int Save(const Player& player, const std::string& record) {
    return Ask(player, "user-save", {{"data", record}}).status;
  }
  int Say(const Player& player, const std::string& line) {
    return Ask(player, "db-push", {{"path", "chat/global"}, {"value", line}}).status;
  }

  Player SignIn(const std::string& device) {
    now += 2000;
    // The secret depends on `device` alone, so signing in again under the same name presents the
    // same secret.
    Json answer = Read({}, "auth-device", {{"secret", device + std::string(32, '#')}});
    return {answer["uid"].AsString(), answer["token"].AsString()};
  }

  Player Join(const std::string& nick, int stage = 0, int mmr = 100) {
    Player player = SignIn(nick);
    EXPECT_EQ(Save(player, Record(nick, stage, mmr)), 200);
    return player;
  }

  /// Where the requests come from.
  std::string address = "203.0.113.9";
  Limits limits;
  int password_threads = 0;
  std::vector<std::string> failures;
  std::optional<Service> service;
  int64_t now = 1'800'000'000'000;
  Ticket ticket = 0;
};
}  // namespace server
