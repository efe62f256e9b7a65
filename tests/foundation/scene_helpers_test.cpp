/*
 * Checks how shared scene objects come to exist and get reused. Singletons are made on demand or
 * found in the scene, set up once and remade after destruction; pools hand out nodes by turns;
 * list helpers copy a first row. The tests run on the EngineTest scene, where destruction and
 * scene changes take effect as frames run.
 */
#include "foundation/object_pools.h"
#include "foundation/poolable_component.h"
#include "foundation/singleton.h"
#include "foundation/transform_ex.h"
#include "platform/resources.h"
#include "tests/support/engine_test.h"

namespace {

// Passes itself to Base, so the singleton type is the counter itself and inits tells how often
// setup ran.
template <template <class> class Base>
struct Counting : Base<Counting<Base>> {
  static constexpr std::string_view templatePath = "Test/Counting";
  int inits = 0;
  void Init() override {
    Base<Counting>::Init();
    ++inits;
  }
};

using Keeper = Counting<PersistentSingleton>;
using Popup = Counting<TemplateSingleton>;

struct Manager : SceneSingleton<Manager> {};
struct Pathless : TemplateSingleton<Pathless> {};
struct Spark : PoolableComponent<Spark> {};

struct EarlyCaller : Component {
  void Awake() override { Keeper::inst(); }
};

using SceneHelpers = EngineTest;

TEST_F(SceneHelpers, ASingletonIsMadeOnceAndAgainAfterItsEnd) {
  const Ref<Manager> first = Manager::inst();
  EXPECT_TRUE(first->didInit);
  EXPECT_TRUE(first->node()->name.ends_with("Manager"));
  Manager& second = Spawn<Manager>();
  // A second copy in the scene is left without setup and does not displace the first.
  EXPECT_FALSE(second.didInit);
  EXPECT_EQ(Manager::inst(), first);

  first->node()->Destroy();
  second.node()->Destroy();
  RunFrames(1);
  EXPECT_EQ(Manager::existing(), nullptr);
  EXPECT_TRUE(Manager::inst()->didInit);
}

TEST_F(SceneHelpers, APersistentSingletonAskedForBeforeItsHookIsStillSetUpAndKept) {
  Scene::Register("first", [](Node& root) {
    // The caller comes before the keeper, so its Awake asks for a Keeper whose own hook has not
    // run. The single init counted below shows that the later hook does not repeat the setup.
    root.AddChild("caller").Add<EarlyCaller>();
    root.AddChild("keeper").Add<Keeper>();
  });
  Scene::Register("second", [](Node&) {});
  for (const char* scene : {"first", "second"}) {
    Scene::Load(scene);
    RunFrames(2);
  }
  ASSERT_NE(Keeper::existing(), nullptr);
  EXPECT_EQ(Keeper::inst()->node()->name, "keeper");
  EXPECT_EQ(Keeper::inst()->inits, 1);
}

TEST_F(SceneHelpers, ATemplateSingletonIsSetUpEvenWhenBuiltHidden) {
  Resources::RegisterTemplate("Test/Counting", [](Node& node) {
    node.Add<Popup>();
    node.SetActive(false);
  });
  EXPECT_EQ(Popup::instance()->inits, 1);
  Popup::instance()->node()->SetActive(true);
  EXPECT_EQ(Popup::instance()->inits, 1);
  EXPECT_EQ(Popup::instance()->node()->name, "Counting");
  EXPECT_EQ(Pathless::instance(), nullptr);
}

TEST_F(SceneHelpers, ARingReusesItsOldest) {
  Spark::Pool(2, nullptr);
  Spark* first = Spark::Get();
  EXPECT_NE(Spark::Get(), first);
  EXPECT_EQ(Spark::Get(), first);
  EXPECT_EQ(Spark::GetLatest(), first);
  EXPECT_TRUE(first->node()->active());
}

TEST_F(SceneHelpers, ANamedPoolGrowsOnlyWhenItsNextObjectIsInUse) {
  Resources::RegisterTemplate("Test/Puff", [](Node&) {});
  Node& parent = Scene::root().AddChild("puffs");
  ObjectPools::Make("puff", "Test/Puff", 3, &parent);
  // Hiding puff_0 frees it. The next calls give puff_1, puff_2 and the freed puff_0; then puff_1
  // is up again but still in use, so the pool grows and gives puff_3.
  ObjectPools::Get("puff")->SetActive(false);
  for (const char* name : {"puff_1", "puff_2", "puff_0", "puff_3"}) EXPECT_EQ(ObjectPools::Get("puff")->name, name);
  EXPECT_EQ(parent.child_count(), 8);

  ObjectPools::Make("broken", "Test/Missing", 3, &parent);
  EXPECT_EQ(ObjectPools::Get("broken"), nullptr);
  EXPECT_EQ(ObjectPools::Get("unknown"), nullptr);
  // The pools are static and would outlive this test's nodes.
  ObjectPools::pools.clear();
}

TEST_F(SceneHelpers, AListGetsEnoughRowsAndHidesThemAll) {
  Node& list = Scene::root().AddChild("list");
  // An empty list has no row to copy.
  EXPECT_THROW(TransformEx::Pool(&list, 1), std::out_of_range);
  list.AddChild("row", [](Node& row) { row.Add<Spark>(); });
  EXPECT_EQ(TransformEx::Pool<Spark>(&list, 4).back()->node(), &list.child(3));
  list.child(3).SetActive(true);
  // Rows beyond the two asked for stay in the list, hidden, including row 3 that was just shown.
  EXPECT_EQ(TransformEx::Pool<Spark>(&list, 2).size(), 2u);
  EXPECT_EQ(list.child_count(), 4);
  EXPECT_FALSE(list.child(3).active());
}

}  // namespace
