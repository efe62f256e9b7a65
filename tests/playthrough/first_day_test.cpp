#include "tests/support/game_test.h"
#include "tools/playtest/players.h"

namespace {

class FirstDay : public GameTest, public testing::WithParamInterface<const char*> {};

// The fixture fails on a logged error, a missing picture or text, and a text that does not fit.
TEST_P(FirstDay, FromTheLogoThroughEveryWindowToARestart) {
  options.language = GetParam();
  Start();
  PlayAsBot(*game, 600);
  const Json played = Driver::Record();
  EXPECT_EQ(played["tut"].AsInt(), -1);
  EXPECT_GE(played["stageHigh"].AsInt(), 3);
  EXPECT_GT(played["lv_soul"].AsInt(), 10);

  // A boon that comes up in between is picked for us after a while.
  for (const std::string window :
       {"stat", "power", "equip", "artifacts", "gods", "spirits", "summon", "stages", "shop", "passes", "quests",
        "attendance", "mailbox", "timeReward", "ads", "ranks", "chat", "settings"}) {
    for (const std::string& button : {"btn_" + window, std::string("title/btn_close")}) {
      int patience = 60;
      while (!game->TryTap(button) && --patience > 0) game->Wait(1);
      ASSERT_GT(patience, 0) << button << " of " << window;
      game->Wait(0.3);
      EXPECT_EQ(Driver::ProblemList(), std::vector<std::string>{}) << window;
    }
  }

  const Json left = Driver::Record();
  const Json back = Restart("start\nrecord\n").at(1)["record"];
  for (const char* field : {"nick", "tut", "stageHigh", "lv_soul", "gem", "rune", "ticket", "att"}) {
    EXPECT_EQ(back[field].Write(), left[field].Write()) << field;
  }
  for (const char* field : {"stat_soul", "equip_inv", "equip_lvs", "god_inv", "art_inv"}) {
    EXPECT_EQ(back["hero"][field].Write(), left["hero"][field].Write()) << field;
  }
}

INSTANTIATE_TEST_SUITE_P(In, FirstDay, testing::Values("English", "Korean", "Japanese"),
                         [](const auto& info) { return info.param; });

}  // namespace
