#include "battle/effects/idle_motion.h"
#include "battle/fighters/hero.h"
#include "battle/stage/stage.h"
#include "battle/world/back_manager.h"
#include "battle/world/background_props.h"
#include "battle/world/grounds.h"
#include "battle/world/world_clouds.h"
#include "content/battle/parts.h"
#include "content/kit/ui.h"

namespace {

/// What drifts through the air of a biome, and how its clouds look.
struct Climate {
  std::string_view biome, sprite;
  Color color;
  /// The direction of the drift, in degrees, and the number made each second.
  float direction, rate;
  /// Clear where there is no open sky.
  Color clouds;
};

constexpr Climate kClimates[] = {
    {"plain", "FX/leaf", Color::Hex(0xb8ec7a), -130, 4, Color::Hex(0xffffff, 0.9f)},
    {"gold", "FX/spark", Color::Hex(0xfff0a0), 90, 12, Color::Hex(0xfff6d8, 0.8f)},
    {"soul", "FX/flame", Color::Hex(0x9fe8ff, 0.7f), 90, 8, Color::Hex(0x8fa8e8, 0.35f)},
    {"forest", "FX/leaf", Color::Hex(0x8fd06a), -110, 10, Colors::kClear},
    {"desert", "FX/dot", Color::Hex(0xffe3a8, 0.45f), 185, 10, Color::Hex(0xffffff, 0.6f)},
    {"barren", "FX/leaf", Color::Hex(0xb98a5a), -160, 4, Color::Hex(0xffd8c4, 0.6f)},
    {"volcano", "FX/spark", Color::Hex(0xffa040), 100, 18, Color::Hex(0x4a2030, 0.6f)},
    {"snow", "FX/snow", Colors::kWhite, -105, 32, Color::Hex(0xffffff, 0.7f)},
    {"rocky", "FX/dot", Color::Hex(0xffffff, 0.3f), 190, 6, Color::Hex(0xffffff, 0.85f)},
    {"crystal", "FX/spark", Color::Hex(0xffe0ff), 90, 14, Color::Hex(0xf4d0ff, 0.45f)},
    {"dungeon", "FX/dot", Color::Hex(0xffd9a0, 0.25f), 90, 6, Colors::kClear},
    {"cave", "FX/spark", Color::Hex(0x9dffe0, 0.8f), 80, 8, Colors::kClear},
    {"lake", "FX/bubble", Color::Hex(0xffffff, 0.7f), 90, 6, Color::Hex(0xfff0fa, 0.75f)},
    {"rot", "FX/smoke", Color::Hex(0xd98f80, 0.45f), 100, 8, Color::Hex(0x6a3450, 0.55f)},
    {"poison", "FX/bubble", Color::Hex(0xb6ff7a, 0.8f), 90, 10, Color::Hex(0xa8d890, 0.3f)},
};

/// Suits the clouds and the air to whichever backdrop is shown.
class Weather : public Component {
 public:
  Ref<WorldClouds> clouds;

  void Update() override {
    const BackManager& back = *BackManager::inst();
    if (std::exchange(backdrop_, back.bg->sprite()) == back.bg->sprite()) return;
    for (const Climate& climate : kClimates) {
      if (climate.biome == backdrop_->name) Apply(climate, *back.ptc_air);
    }
  }

 private:
  void Apply(const Climate& climate, ParticleSystem& air) const {
    clouds->node()->SetActive(climate.clouds.a > 0);
    for (SpriteRenderer* cloud : clouds->rens) cloud->SetColor(climate.clouds);
    air.sprite = SceneSprite(climate.sprite);
    air.start_color = climate.color;
    air.direction = climate.direction;
    air.rate = climate.rate;
    air.spin = climate.direction < 0 ? 120 : 0;
  }

  const Sprite* backdrop_ = nullptr;
};

WorldClouds& BuildClouds(Node& camera) {
  // The area is counted in whole numbers, so it is shrunk to tenths of a unit: 4.6 wide and 0.4 high.
  Node& band = AddAt(camera, "WorldClouds", {0, 0.56f}, 0.1f);
  auto& clouds = band.Add<WorldClouds>();
  clouds.W = 23;
  clouds.H = 2;
  clouds.SPD_MIN = 0.5f;
  clouds.SPD_MAX = 0.9f;
  clouds.SCALE_MIN = 7;
  clouds.SCALE_MAX = 12;
  for (int i = 0; i < 6; ++i) {
    AddPicture(band.AddChild("cloud"), "", Order::kClouds, Shader::Unlit);
  }
  return clouds;
}

ParticleSystem* BuildMotes(Node& camera, std::string name, float height, float size) {
  // Ahead of the view, since they stay behind in the world as the camera moves on.
  ParticleSystem& motes = AddParticles(AddAt(camera, std::move(name), {1.5f, height / 2 - 0.1f}), "FX/dot", {});
  Stream(motes, 10);
  motes.area = {6, height};
  motes.spread = 25;
  motes.start_size = size;
  motes.end_size = 1;
  motes.start_speed = 0.22f;
  motes.lifetime = 3.5f;
  motes.fade_in = 0.2f;
  motes.sorting_order = Order::kGlows;
  return &motes;
}

void BuildSky(Node& camera) {
  Node& sky = camera.AddChild("BackManager");
  auto& back = sky.Add<BackManager>();
  back.bg = &AddPicture(sky.AddChild("bg"), "", Order::kBackdrop, Shader::Unlit);
  back.ptc_air = BuildMotes(sky, "ptc_air", 1.1f, 0.048f);
  // A pale base, so that the dust reads as light in the air and not as specks of the biome's colour.
  back.dustBaseColor = {0.5f, 0.45f, 0.4f, 1};
  back.ptc_dust = BuildMotes(sky, "ptc_dust", 0.4f, 0.016f);
  sky.Add<Weather>().clouds = &BuildClouds(sky);
}

struct PropLayer {
  const char* name;
  int order, count;
  float parallax, scale, opacity;
};

BackgroundProps* BuildProps(Node& world, const PropLayer& look, Node* hero, Node& camera) {
  // A prop is recycled after some 8 units, so that is the stretch which a layer's props share out.
  const float spacing = 8 / static_cast<float>(look.count);
  Node& node = AddAt(world, look.name, {0, -0.012f});
  auto& layer = node.Add<BackgroundProps>();
  layer.tr_hero = hero;
  layer.tr_cw = &camera;
  layer.parallaxEffect = look.parallax;
  layer.minDist = spacing * 0.55f;
  layer.avgDist = spacing * 0.9f;
  for (int i = 0; i < look.count; ++i) {
    AddPicture(AddAt(node, "prop", {}, look.scale), "", look.order).SetColor(Colors::kWhite.WithAlpha(look.opacity));
  }
  return &layer;
}

Grounds* BuildGround(Node& world, Node* hero) {
  Node& strip = world.AddChild("bg_ground");
  auto& ground = strip.Add<Grounds>();
  ground.hero = hero;
  ground.tileWidth = 0.4f;
  // The most that fit within 3 units either side of the hero; with more, the ends would swap places for ever.
  for (int i = 0; i < 15; ++i) {
    Node& tile = strip.AddChild("tile");
    AddPicture(tile, "", Order::kGround);
    auto& bob = tile.Add<FloatingObject>();
    bob.RANGE = 0.007f;
    bob.PERIOD = 0.5f;
    auto& glow = tile.Add<Light2D>();
    glow.intensity = 0.06f;
    glow.sorting_order = Order::kGroundGlow;
    bob.SetEnabled(false);
    glow.SetEnabled(false);
  }
  return &ground;
}

}  // namespace

void BuildScenery(Node& scene, Stage& stage, Node& camera) {
  Node& world = scene.AddChild("World");
  Node* hero = stage.hero->node();
  stage.globalLight = &world.AddChild("globalLight").Add<Light2D>();
  stage.globalLight->is_global = true;
  stage.globalLight->intensity = 0.25f;
  BuildSky(camera);
  stage.bg_distant = BuildProps(world, {"bg_distant", Order::kDistantProps, 14, 0.3f, 0.42f, 0.45f}, hero, camera);
  stage.bg_close = BuildProps(world, {"bg_close", Order::kCloseProps, 8, 0.55f, 0.68f, 1}, hero, camera);
  stage.bg_closer = BuildProps(world, {"bg_closer", Order::kCloserProps, 5, 0.85f, 1.05f, 1}, hero, camera);
  stage.bg_ground = BuildGround(world, hero);
}
