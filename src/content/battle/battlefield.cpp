/*
 * Builds the battle scene and wires it together: camera, canvas for floating texts, two heroes
 * with a god each, pools of hidden objects, hit sparks and scenery. BuildBattlefield works in an
 * order that its later steps rely on, since the canvas needs the camera that it projects through,
 * and a god needs its hero. RegisterBattle is a separate entry that ties template names to
 * builders for objects made by name. What the pools hold is fixed by the constants at the top.
 */
#include "battle/camera/camera_work.h"
#include "battle/effects/appearing.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/item_object.h"
#include "battle/fighters/skill_object.h"
#include "battle/fighters/spirit.h"
#include "battle/indicators/floating_text.h"
#include "battle/stage/stage.h"
#include "battle/weapons/spell_object.h"
#include "battle/weapons/thrown_weapon.h"
#include "content/battle/parts.h"
#include "content/pieces.h"
#include "foundation/vector_ex.h"
#include "meta/gods/goddess.h"
#include "platform/resources.h"
#include "ui/widgets/moving_ui_canvas.h"

namespace {

/// The last group to spawn may be three strong, and the boss comes on top.
constexpr int kEnemies = Stage::Max_Enemy + 3 + 1;
/// Nine from the spawner, and a card from every rock.
constexpr int kPickups = 9 + kEnemies;
/// A card lasts at most twenty minutes. These are what two heroes keep in the air with all that they can draw by then.
constexpr int kSpellShots = 160, kThrownCopies = 112;
constexpr int kSkills = 4;

/// Keeps a widget of the floating-text canvas over a node of the world.
class OverNode : public Component {
 public:
  OverNode(Node* target, Vec2 offset) : target_(target), offset_(offset) {}

  // Waits for LateUpdate so that movement made in Update during the same frame is already in the
  // target's position; otherwise the widget could trail one frame behind.
  void LateUpdate() override {
    const MovingUICanvas& texts = *MovingUICanvas::inst();
    // The offset is added in world units before the projection, so the gap on screen changes with
    // the camera's zoom.
    node()->SetPosition(VectorEx::WorldToUISpace(texts.canvas, target_->position() + offset_, texts.cam));
  }

 private:
  Ref<Node> target_;
  Vec2 offset_;
};

// Fills a pool under a parent of its own, named with an added "s". The list is gathered by type
// from the finished tree and not inside the loop, so `build` has to put exactly one T into each
// member for the list to match `size`.
template <class T>
std::vector<Ref<T>> BuildPool(Node& parent, const std::string& name, int size, void (*build)(Node&)) {
  Node& pool = parent.AddChild(name + "s");
  for (int i = 0; i < size; ++i) {
    Node& member = pool.AddChild(name);
    build(member);
    // Hidden once it is complete, because being inactive is what marks a member as free to be
    // taken.
    member.SetActive(false);
  }
  return pool.GetAllInChildren<T>();
}

CameraWork& BuildCamera(Node& scene) {
  Node& node = AddAt(scene, "Camera", {0.75f, 0.1f});
  auto& work = node.Add<CameraWork>();
  work.cam = &node.Add<Camera>();
  work.isFollowingObject = true;
  // Quick enough to come from the start of a stage to the hero while the screen is still black.
  work.spd_followingTarget = 6;
  work.zero = {0.75f, 0.1f, 0};
  return work;
}

template <class T>
T* AddHero(Node& scene, std::string name, bool faces_left) {
  Node& root = scene.AddChild(std::move(name));
  T& hero = root.Add<T>();
  BuildHero(root, hero, faces_left);
  return &hero;
}

// Splits a god over two trees: its figure stands in the world under `scene`, while its speech
// bubble lies on the floating-text canvas. OverNode links them by holding the bubble 0.2 units
// above the god's root. The bubble begins hidden and without text.
Goddess* AddGod(Node& scene, Ui texts, const std::string& name, HeroParent* hero, bool faces_left) {
  Node& root = scene.AddChild(name);
  auto& god = root.Add<Goddess>();
  god.hero = hero;
  BuildGod(root, god, faces_left);
  const Ui bubble = texts.Panel(name + "_blah", "UI/pill").Size(240, 38).Hidden();
  bubble.Add<OverNode>(&root, Vec2{0, 0.2f});
  god.tr_blah = bubble;
  god.txt_blah = bubble.Label("txt_blah", "", Theme::kSmallText).OneLine();
  return &god;
}

Ui BuildFloatingTexts(Node& scene, Camera* camera) {
  const Ui root = Ui::OnCanvas(scene.AddChild("MovingUICanvas"), Layer::kFloatingTexts);
  auto& texts = root.Add<MovingUICanvas>();
  texts.canvas = root;
  // These texts lie over the battle and are just for reading, so the canvas stays out of input
  // handling.
  texts.canvas->takes_input = false;
  texts.cam = camera;
  return root;
}

Ui FloatingLabel(Ui parent) {
  const Ui label = parent.Label("txt").OneLine();
  label.Get<Text>().overflow = Text::Overflow::Spill;
  return label;
}

void BuildFloatingText(Node& node) {
  const Ui root = Ui(node).Size(200, 56);
  const Ui label = FloatingLabel(root);
  // The shrink sits on the label and not on the root, so it leaves the root's own scale alone.
  auto& slam = label.Add<ShrinkOnEnable>();
  slam.startingScale = 1.7f;
  slam.duration = 0.6f;
  root.Add<FloatingText>().txt = label;
}

void BuildFloatingIcon(Node& node) {
  const Ui root = Ui(node).Size(140, 36);
  auto& floating = root.Add<FloatingUI>();
  floating.speed = 0.35f;
  floating.icon = root.Picture("icon").Pin(Align::MiddleLeft, {36, 36});
  // The inset of 40 clears the icon's 36 units and leaves a gap of 4 before the text.
  floating.txt = FloatingLabel(root).Fill({40, 0, 0, 0}).Left();
}

}  // namespace

void RegisterBattle() {
  // The same builder also fills the enemy pool and the rune's pool in BuildBattlefield, so a
  // change to it reaches enemies made either way.
  Resources::RegisterTemplate("Prefabs/enemy", BuildEnemy);
  Resources::RegisterTemplate(Spirit::kTemplate, BuildSpirit);
  Resources::RegisterTemplate("PrefabLibrary/floating_text", BuildFloatingText);
  Resources::RegisterTemplate("PrefabLibrary/floating_ui", BuildFloatingIcon);
  RegisterBullets();
  RegisterStatusEffects();
}

void BuildBattlefield(Node& scene) {
  CameraWork& camera = BuildCamera(scene);
  const Ui texts = BuildFloatingTexts(scene, camera.cam);

  Node& field = scene.AddChild("Stage");
  auto& stage = field.Add<Stage>();
  stage.hero = AddHero<Hero>(field, "Hero", false);
  stage.eHero = AddHero<HeroEnemy>(field, "HeroEnemy", true);
  stage.god = AddGod(field, texts, "god", stage.hero, false);
  stage.eGod = AddGod(field, texts, "eGod", stage.eHero, true);
  // The second hero and its god are fully wired but begin inactive. The stage keeps its references
  // to them, so they can be shown later without being built again.
  stage.eHero->node()->SetActive(false);
  stage.eGod->node()->SetActive(false);
  camera.target = stage.hero->node();

  stage.enemies = BuildPool<Enemy>(field, "monster", kEnemies, BuildEnemy);
  // The rune is an ordinary enemy by construction. A pool of one gives it the same hidden start as
  // the others, and `front()` relies on that one member being there.
  stage.rune = BuildPool<Enemy>(field, "rune", 1, BuildEnemy).front();
  stage.items = BuildPool<ItemObject>(field, "item", kPickups, BuildPickup);
  stage.spells = BuildPool<SpellObject>(field, "shot", kSpellShots, BuildSpellShot);
  stage.throwing = BuildPool<ThrownWeapon>(field, "throw", kThrownCopies, BuildThrownCopy);
  stage.skills = BuildPool<SkillObject>(field, "skill", kSkills, BuildSkill);
  stage.tr_obejcts = &field.AddChild("objects");
  stage.tr_bullets = &field.AddChild("bullets");
  BuildHitSparks(field, stage);
  // Comes last, when the stage already has its heroes, pools and sparks.
  BuildScenery(scene, stage, *camera.node());
}
