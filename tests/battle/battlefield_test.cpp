/*
 * Runs whole stages frame by frame and checks what the player would see: scenery that is recycled
 * out of view, blows and shots that land, floating texts and clouds. `StartEmpty` silences the
 * spawners and the hero's own fire, so that a test decides which foes and shots there are.
 * `SpawnSturdy` then puts in foes whose loss of health can be measured. The cloud tests build
 * their own small cloud area under the world node instead.
 */
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/skill_object.h"
#include "battle/indicators/floating_text.h"
#include "battle/stage/stage.h"
#include "battle/weapons/spell_object.h"
#include "battle/weapons/thrown_weapon.h"
#include "battle/world/background_props.h"
#include "battle/world/grounds.h"
#include "battle/world/world_clouds.h"
#include "game/tables/game_data.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "tests/support/game_test.h"

namespace {

class BattlefieldTest : public GameTest {
 protected:
  /// Starts a stage in which nothing spawns and the hero's weapons wait to be fired.
  Stage& StartEmpty() {
    // Tests call this once for each case in a loop; the game is started the first time and later
    // calls just set the stage again.
    if (!game) Start();
    Stage& stage = *Stage::inst();
    stage.SetMode(StageMode::Normal, 0);
    stage.co_spawnEnemy.Stop();
    stage.co_spawnItem.Stop();
    stage.hero->spell->cool_remain = stage.hero->thrown->cool_remain = 1000;
    return stage;
  }

  /// One that is too tough to die in a test, and never dodges.
  static Enemy& SpawnSturdy(float x, UnitType type) {
    // Picked before the spawn, because the spawn takes the first hidden enemy and it is hidden no
    // longer afterwards.
    Enemy& enemy = *FirstHidden(Stage::inst()->enemies);
    Stage::inst()->SpawnEnemy(x, 0, type);
    enemy.StopAllRoutines();
    // Both get the same value, so that `hp_cur < stat.hp` later means that a hit has landed.
    enemy.hp_cur = enemy.stat.hp = 10000;
    enemy.stat.df.eva = 0;
    return enemy;
  }
};

TEST_F(BattlefieldTest, EverySpeciesHasItsBullet) {
  Start();
  for (const Race& race : GameData::meta().raceArr) {
    // A species without a bullet passes; a bullet that is named must load.
    EXPECT_TRUE(race.bullet.empty() || Resources::LoadTemplate("Skill-assets/" + race.bullet)) << race.nick;
  }
}

TEST_F(BattlefieldTest, NoGroundOrSceneryComesOrGoesInView) {
  // The second round starts from far away, as every stage after the first does.
  for (const float speed : {2 * Hero::DefSpeed, Hero::DefSpeed}) {
    Stage& stage = StartEmpty();
    stage.hero->rigid->velocity.x = speed;
    game->Wait(0.4);
    std::map<const SpriteRenderer*, Rect> before;
    for (int frame = 0; frame < 1200; ++frame) {
      game->Step();
      // The view is centred on the camera and runs 1.6 to each side, so it must be worked out
      // again in each frame.
      const Rect view{Camera::main()->node()->position().x - 1.6f, -1, 3.2f, 2};
      for (float x = view.x; x <= view.max().x; x += 0.1f) {
        // Samples the ground every 0.1 along the view, just below zero height; a gap between tiles
        // leaves a sample that no tile covers.
        const auto covers = [x](const SpriteRenderer* tile) { return tile->bounds().Contains({x, -0.05f}); };
        ASSERT_TRUE(std::ranges::any_of(stage.bg_ground->sprites, covers)) << frame;
      }
      for (const BackgroundProps* layer : {stage.bg_distant, stage.bg_close, stage.bg_closer}) {
        for (const SpriteRenderer* prop : layer->sprites) {
          const Rect now = prop->bounds(), old = std::exchange(before[prop], now);
          // A step of more than 0.5 in one frame is a prop being put elsewhere, not drifting.
          // Neither the place it left nor the new one may be in view. Frame 0 is left out because
          // `before` still holds empty rectangles.
          const bool was_moved = frame > 0 && std::abs(now.x - old.x) > 0.5f;
          ASSERT_FALSE(was_moved && (view.Overlaps(now) || view.Overlaps(old))) << frame;
        }
      }
    }
  }
}

TEST_F(BattlefieldTest, TheHeroKeepsTradingBlowsAndPassesThroughNothing) {
  for (const UnitType type : {UnitType::Zako0, UnitType::Zako1, UnitType::Boss, UnitType::Trap, UnitType::Meteo}) {
    Stage& stage = StartEmpty();
    Enemy& enemy = SpawnSturdy(1, type);
    for (int second = 0; second < 6; ++second) {
      const BigNumber before = enemy.hp_cur;
      // Healed each second, so that he lives through all six and the enemy has to lose health in
      // every one of them.
      stage.hero->hp_cur = stage.hero->stat.hp;
      game->Wait(1);
      EXPECT_LT(enemy.hp_cur, before) << enemy.node()->name;
      EXPECT_LT(stage.hero->position().x, enemy.position().x) << enemy.node()->name;
    }
  }
}

TEST_F(BattlefieldTest, ShotsHitABossOrMeteorNextToTheHero) {
  for (const UnitType type : {UnitType::Boss, UnitType::Meteo}) {
    Stage& stage = StartEmpty();
    stage.hero->StopToRun();
    Enemy& enemy = SpawnSturdy(0.4f, type);
    enemy.StopToRun();
    // Fires by hand, since the cooldowns hold the weapons back, and compares with the health just
    // before the shot. That way each of the three shots below is judged by itself.
    const auto hurts = [&](HeroWeapon* weapon) {
      const BigNumber before = enemy.hp_cur;
      weapon->Shot();
      game->Wait(0.3);
      return enemy.hp_cur < before;
    };
    EXPECT_TRUE(hurts(stage.hero->thrown));
    EXPECT_TRUE(hurts(stage.hero->spell));
    stage.hero->spell->method = SpellMethod::Flat;
    EXPECT_TRUE(hurts(stage.hero->spell));
  }
}

TEST_F(BattlefieldTest, ASwingOrAStraightShotIsSpentOnOneFoeAndNotOnAFriend) {
  for (const char* bullet : {"Skill-assets/slash", "Skill-assets/fireball"}) {
    Stage& stage = StartEmpty();
    stage.hero->StopToRun();
    SkillObject::Shoot(*Resources::LoadTemplate(bullet), {.atk = 50}, {0.1f, 0.1f}, 5, Unit::EnemyTag);
    game->Wait(0.05);
    // Two foes in the same spot meet the shot together, so only its being spent can spare one of
    // them.
    const Enemy &first = SpawnSturdy(0.33f, UnitType::Rock), &second = SpawnSturdy(0.33f, UnitType::Rock);
    game->Wait(0.5);
    // Unequal truth values mean that exactly one of the two was hurt; both or neither fails.
    EXPECT_NE(first.hp_cur < first.stat.hp, second.hp_cur < second.stat.hp) << bullet;
    EXPECT_EQ(stage.tr_bullets->child_count(), 0) << bullet;
  }
}

TEST_F(BattlefieldTest, AReusedFloatingTextGetsItsFullTime) {
  StartEmpty();
  const auto show_all = [] {
    for (int i = 0; i < FloatingText::poolSize; ++i) FloatingText::Show("1", {}, Colors::kWhite, 20, 0.35f);
  };
  // As many texts as the pool holds, so the second round has to take over texts already 0.5 s old.
  // The checks put a text's life between 0.6 and 0.8 s. At the first check 1.1 s have passed since
  // the first round, so a countdown left from it would have hidden the text.
  show_all();
  game->Wait(0.5);
  show_all();
  game->Wait(0.6);
  EXPECT_TRUE(FloatingText::GetLatest()->node()->active());
  game->Wait(0.2);
  EXPECT_FALSE(FloatingText::GetLatest()->node()->active());
}

TEST_F(BattlefieldTest, ACloudThatLeavesItsAreaComesBackOnTheOtherSide) {
  Start();
  // Still air, so that only the wrap moves the cloud.
  Node& area = Scene::Find("World")->AddChild("clouds", [](Node& node) {
    node.Add<WorldClouds>();
    node.AddChild("cloud").Add<SpriteRenderer>();
  });
  const WorldClouds& clouds = *area.Get<WorldClouds>();
  ASSERT_EQ(clouds.count, 1);
  Node& cloud = *clouds.trs.front();
  // The landing place does not depend on the overshoot: 40.2 and -40.5 both end 39.9 from the
  // middle on the other side. The other coordinate is mirrored as well, as 12 becomes -12.
  const struct {
    Vec2 from, to;
  } cases[] = {{{40.2f, 12}, {-39.9f, -12}}, {{10, 70.3f}, {-10, -69.9f}}, {{-40.5f, -71}, {39.9f, 69.9f}}};
  for (const auto& c : cases) {
    cloud.SetLocalPosition(c.from);
    game->Step();
    EXPECT_NEAR(cloud.local_position().x, c.to.x, 1e-4f) << c.from.x;
    EXPECT_NEAR(cloud.local_position().y, c.to.y, 1e-4f) << c.from.x;
  }
}

TEST_F(BattlefieldTest, ACloudFadesBeforeItLeavesThroughTheTopOrBottomAndAfterItComesBack) {
  Start();
  Node& area = Scene::Find("World")->AddChild("clouds", [](Node& node) {
    auto& clouds = node.Add<WorldClouds>();
    clouds.H = 10;
    clouds.fadeTime = 2;
    clouds.tint = Color{1, 1, 1, 0.5f};
    node.AddChild("cloud").Add<SpriteRenderer>();
  });
  WorldClouds& clouds = *area.Get<WorldClouds>();
  Node& cloud = *clouds.trs.front();
  const SpriteRenderer& renderer = *clouds.rens.front();
  // At one unit a second, the distance to the edge is also the seconds left before it.
  clouds.vel.front() = {0, 1};
  cloud.SetLocalPosition({0, 0});
  game->Step();
  EXPECT_FLOAT_EQ(renderer.color().a, 0.5f);
  // A second from the top edge: half of its fading time.
  cloud.SetLocalPosition({0, 9});
  game->Step();
  // Half of the tint's own alpha of 0.5, not half of full opacity.
  EXPECT_NEAR(renderer.color().a, 0.25f, 0.01f);
  // Through the edge, and back in at the bottom in still air: unseen at first, then coming in.
  cloud.SetLocalPosition({0, 9.999f});
  game->Step();
  EXPECT_LT(cloud.local_position().y, -9);
  EXPECT_LT(renderer.color().a, 0.01f);
  game->Wait(1);
  // One second of the two has passed since the return, which again gives half of 0.5.
  EXPECT_NEAR(renderer.color().a, 0.25f, 0.01f);
}

}  // namespace
