/*
 * Prepares a scratch folder with game tables and a path for the database, and offers helpers that
 * write player records and chat lines as JSON text. StoreTest runs a suite's tests once per store:
 * the constructor first sets the SQLite path, then SetUp replaces it when the parameter asks for
 * PostgreSQL.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/json.h"
#include "server/service/operator_commands.h"

/// A scratch folder with small game tables, and an empty SQLite store.
class ScratchTest : public testing::Test {
 protected:
  ScratchTest() {
    folder = testing::TempDir() + "farstride-XXXXXX";
    // mkdtemp replaces the X's inside `folder` itself, so from here on `folder` is the real path.
    std::filesystem::create_directory(std::string(mkdtemp(folder.data())) + "/tables");
    for (const char* table : {"weapon", "helm", "gods", "artifacts", "races"}) {
      std::ofstream(folder + "/tables/" + table + ".json") << R"({"0": {"id": 0}, "1": {"id": 1}, "2": {"id": 2}})";
    }
    database = folder + "/backend.db";
  }
  ~ScratchTest() override { std::filesystem::remove_all(folder); }

  // Reads `database` at the time of the call, so after SetUp the command works on the same store
  // as the test.
  std::string Operator(std::vector<std::string> words) { return server::RunOperatorCommand({database, folder}, words); }

  static std::string Record(const std::string& nick, int stage = 0, int mmr = 100) {
    Json hero = Json::Object({{"equip_now", Json::Array({0, 0, 0, 7})}});
    return Json::Object({{"nick", nick}, {"device", "my-phone"}, {"stageHigh", stage}, {"mmr", mmr}, {"hero", hero}})
        .Write();
  }

  static std::string Line(const std::string& nick, const std::string& text) {
    return Json::Object({{"n", nick}, {"m", text}, {"h", 7}}).Write();
  }

  std::string folder;
  std::string database;
};

/// Runs on SQLite, and on PostgreSQL under tools/with-postgres.
class StoreTest : public ScratchTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() != "Postgres") return;
    const char* url = std::getenv("FARSTRIDE_TEST_POSTGRES");
    if (!url) GTEST_SKIP() << "run under tools/with-postgres";
    static int count = 0;
    // The process id keeps parallel test processes apart, and the counter keeps apart the tests
    // within one process, as in `test_4321_2`.
    std::string name = "test_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    server::Database(url).Run("CREATE DATABASE " + name);
    // Keeps the URL up to and including its last slash and puts the new database's name after it.
    database = std::string(url, std::strrchr(url, '/') + 1) + name;
  }
};

// The parameter doubles as the suffix of the test's name, and SetUp compares it with "Postgres",
// so the two spellings must match.
#define TEST_ON_BOTH_STORES(Suite)                                           \
  INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values("Sqlite", "Postgres"), \
                           [](const auto& test) { return test.param; })
