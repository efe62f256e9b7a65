/*
 * Assembles the node trees of enemies, spirits and pickups, and fills the fields through which
 * their components reach one another. Each builder gets a root, adds the main component to it and
 * hangs pictures, bobs and effects beneath. An enemy carries two pictures, one for monsters and
 * one for props, and its figure is measured anew when the node is enabled, because a pooled enemy
 * may return with another look.
 */
#include "battle/animation/simple_animation.h"
#include "battle/effects/appearing.h"
#include "battle/effects/idle_motion.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/item_object.h"
#include "battle/fighters/spirit.h"
#include "battle/indicators/hp_bars.h"
#include "content/battle/figure.h"
#include "content/battle/parts.h"
#include "content/kit/theme.h"

namespace {

/// Refits a pooled enemy whenever it comes back as something else.
class EnemyFigure : public Figure {
 public:
  Ref<Enemy> enemy;

  void OnEnable() override {
    // The type and the sprite have to be set before the node is enabled, since the fit is taken at
    // that moment.
    const Sprite* sprite = (enemy->IsMonster() ? enemy->spr_enemy : enemy->spr_prop)->sprite();
    // With no sprite there is nothing to measure, and the earlier fit stays.
    if (!sprite) return;
    // The height is what rises above the pivot, not the whole picture. A sprite 0.4 high with its
    // pivot 0.1 above the lower edge counts as 0.3, which puts the health bar at 0.335.
    const Vec2 size{sprite->size.x, sprite->bounds().max().y};
    Fit(size);
    enemy->hpBar->node()->SetLocalPosition({0, size.y + 0.035f});
  }

  void LateUpdate() override {
    Figure::LateUpdate();
    // Decided again each frame, because an enemy can die while it stays enabled and then has to
    // change its drawing order.
    const bool is_shaded = enemy->didDied || enemy->type == UnitType::Boss;
    enemy->spr_enemy->sorting_order = is_shaded ? Order::kShadedMonsters : Order::kMonsters;
    enemy->spr_prop->sorting_order = is_shaded ? Order::kShadedMonsters : Order::kPickups;
  }
};

HPBarSprite* BuildHealthBar(Node& root) {
  Node& node = root.AddChild("hpBar");
  AddPicture(node, "FX/bar_back", Order::kBars, Shader::Unlit);
  const auto strip = [&](const char* name, Color color) -> SpriteRenderer& {
    SpriteRenderer& picture = AddPicture(node.AddChild(name), "FX/bar_fill", Order::kBars, Shader::Unlit);
    // Half the picture's width to the left, so -0.1 for a strip 0.2 wide. With the pivot on its
    // left edge, a strip is then centred on the bar and shrinks towards the left.
    picture.node()->SetLocalPosition({-picture.sprite()->size.x / 2, 0});
    picture.SetColor(color);
    return picture;
  };
  auto& bar = node.Add<HPBarSprite>();
  bar.follower = &strip("follower", Color::Hex(0xffe9c2)).node()->Add<HPBarSpriteFollower>();
  bar.fill = &strip("fill", Theme::kRed);
  // Gives the bar and the follower the same node, which is why the fill strip has to exist by now.
  bar.tr_fill = bar.follower->target = bar.fill->node();
  return &bar;
}

FloatingObject* AddBob(Node& picture, float range) {
  auto& bob = picture.Add<FloatingObject>();
  bob.RANGE = range;
  bob.PERIOD = 0.22f;
  return &bob;
}

}  // namespace

void BuildEnemy(Node& root) {
  auto& enemy = root.Add<Enemy>();
  auto& figure = root.Add<EnemyFigure>();
  figure.enemy = &enemy;
  figure.Build(enemy);

  Node& picture = root.AddChild("spr_enemy");
  enemy.spr_enemy = &AddPicture(picture, "", Order::kMonsters);
  enemy.anim_enemy = &picture.Add<SimpleAnimationLoop>();
  enemy.floating = AddBob(picture, 0.018f);
  enemy.spr_prop = &AddPicture(root.AddChild("spr_prop"), "", Order::kPickups);
  enemy.sprites = {enemy.spr_enemy, enemy.spr_prop};
  enemy.hpBar = BuildHealthBar(root);
}

void BuildSpirit(Node& root) {
  auto& spirit = root.Add<Spirit>();
  auto& figure = root.Add<Figure>();
  figure.Build(spirit);
  // A fixed size: unlike an enemy's figure, this one is not measured again from the sprite when it
  // is enabled.
  figure.Fit({0.2f, 0.22f});

  // Species are drawn facing left, and a little larger than suits a companion.
  Node& facing = root.AddChild("facing");
  // The mirroring has a node of its own, so that the bob and the expansion on the picture below
  // cannot overwrite it.
  facing.SetLocalScale({-0.85f, 0.85f});
  Node& picture = facing.AddChild("spr");
  spirit.spr = &AddPicture(picture, "", Order::kMonsters, Shader::Spirit);
  spirit.mat_default = spirit.mat_spirit;
  spirit.sprites = {spirit.spr};
  spirit.anim = &picture.Add<SimpleAnimationLoop>();
  spirit.floating = AddBob(picture, 0.018f);
  picture.Add<ExpandOnEnable>().duration = 0.3f;

  ParticleSystem& wisps = AddParticles(AddAt(root, "wisps", {0, 0.1f}), "FX/flame", Color::Hex(0xa8f0ff, 0.6f));
  Stream(wisps, 9);
  wisps.sorting_order = Order::kGlows;
  wisps.area = {0.14f, 0.14f};
  wisps.spread = 10;
  wisps.start_speed = 0.2f;
}

void BuildPickup(Node& root) {
  auto& item = root.Add<ItemObject>();
  Node& hover = AddAt(root, "hover", {0, 0.025f});
  Node& picture = hover.AddChild("spr");
  item.spr = &AddPicture(picture, "", Order::kPickups, Shader::Unlit);
  AddBob(picture, 0.014f);
  // The shadow hangs from the root and stays on the ground while the picture bobs. The light and
  // the glitter hang from the picture and move with it.
  AddPicture(AddAt(root, "shadow", {0, -0.004f}, 0.5f), "FX/shadow", Order::kShadows);

  item.light2d = &AddAt(picture, "light2d", {0, 0.08f});
  auto& glow = item.light2d->Add<Light2D>();
  glow.color = Theme::kGold;
  glow.intensity = 0.9f;
  glow.radius = 0.22f;
  glow.sorting_order = Order::kGlows;
  item.light2d->Add<IdleScaler>().range = 0.15f;
  ParticleSystem& glitter = AddParticles(*item.light2d, "FX/spark", Color::Hex(0xfff3b0));
  Stream(glitter, 10);
  glitter.area = {0.18f, 0.18f};
  glitter.spread = 20;
  glitter.start_speed = 0.2f;
}
