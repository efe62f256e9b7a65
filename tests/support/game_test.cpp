/*
 * Launches the game's driver on a data folder, and can replay commands in a separate playtest
 * process on the same folder to see what was saved. The main function starts this same program
 * again for each test, because the game's state lasts as long as its process. A child recognises
 * its task by a filter that names a single test, and runs it directly.
 */
#include "tests/support/game_test.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "platform/format.h"
#include "platform/log.h"

GameTest::~GameTest() {
  // The game goes first, while its data folder still exists. `folder_` is empty when the test
  // supplied its own folder, which then stays.
  game.reset();
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

Driver& GameTest::Launch() {
  // A second launch finds data_dir already set and so continues on the same data.
  if (options.game.data_dir.empty()) {
    folder_ = testing::TempDir() + "farstride-XXXXXX";
    options.game.data_dir = mkdtemp(folder_.data());
  }
  game = std::make_unique<Driver>(options);
  return *game;
}

Driver& GameTest::Start(std::string_view record) {
  options.record = Json::Parse(record);
  Launch().Start();
  return *game;
}

std::vector<Json> GameTest::Restart(const std::string& commands, const std::string& arguments) {
  // Read before the game quits and passed on, so that the new process starts at the same moment of
  // game time.
  const std::string now = DateTime::Now().ToString("yyyy-MM-ddTHH:mm:ss");
  game.reset();
  return PlayApart(options.game.data_dir, commands, Format("--now {0} {1}", now, arguments));
}

std::vector<Json> GameTest::PlayApart(const std::string& folder, const std::string& commands,
                                      const std::string& arguments) {
  std::ofstream(folder + "/commands") << commands << '\n';
  const std::string line =
      Format("'{0}' --quiet --data '{1}' {2} <'{1}/commands' >'{1}/answers'", PLAYTEST, folder, arguments);
  EXPECT_EQ(std::system(line.c_str()), 0);

  std::vector<Json> answers;
  std::ifstream output(folder + "/answers");
  for (std::string answer; std::getline(output, answer);) {
    // An answer that is not ok fails the test but is still returned, so positions keep matching
    // the commands.
    EXPECT_TRUE(answers.emplace_back(Json::Parse(answer))["ok"].AsBool()) << answer;
  }
  return answers;
}

void GameTest::TearDown() {
  // After Restart, or if the test launched nothing, there is no game and the list is not examined.
  if (game) EXPECT_THAT(Driver::ProblemList(), testing::IsEmpty());
}

namespace {

bool PassesAlone(char* program, const std::string& test) {
  std::string filter = "--gtest_filter=" + test, brief = "--gtest_brief=1";
  char* arguments[] = {program, filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  // A status of 0 means a normal exit with code 0, so a crash or a signal counts as failed too.
  return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

/// The game keeps state for the life of its process, so every test gets a process of its own. Name one test in full
/// with
/// --gtest_filter, or give the beginning of some names as a plain argument.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Debug::SetPrintLevel(Debug::Level::Warning);
  // The default filter is `*`, which leads to the loop below. A full name has neither `*` nor `:`,
  // so a child runs its test here and does not spawn again.
  if (GTEST_FLAG_GET(list_tests) || GTEST_FLAG_GET(filter).find_first_of("*:") == std::string::npos) {
    return RUN_ALL_TESTS();
  }
  int passed = 0, failed = 0;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int k = 0; k < suite.total_test_count(); ++k) {
      const std::string test = Format("{0}.{1}", suite.name(), suite.GetTestInfo(k)->name());
      // InitGoogleMock has removed its own flags from argv, so what is left at argv[1] is the
      // beginning of a name, such as `Dialogs.The`.
      if (argc > 1 && !test.starts_with(argv[1])) continue;
      ++(PassesAlone(argv[0], test) ? passed : failed);
    }
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed > 0;
}
