/*
 * Builds the logo scene and the prologue scene, and registers them under "init" and "title"
 * together with the four start-up templates. Registering only passes the builder functions on, so
 * `RegisterStartup` has to run before a scene or template is requested by name. Both scenes start
 * from `DarkScreen`, then add their controlling component and hand it the widgets it works with.
 */
#include "content/pieces.h"
#include "content/startup/startup.h"
#include "foundation/string_ex.h"
#include "game/startup/init_scene.h"
#include "game/startup/prologue.h"
#include "game/startup/startup_failure.h"
#include "platform/resources.h"
#include "platform/utf8.h"

using StringEx::L;

namespace {

constexpr Color kNight = Color::Hex(0x14102a);

Ui DarkScreen(Node& scene, const std::string& name) {
  scene.AddChild("SceneSetting").Add<SceneSetting>();
  const Ui screen = Ui::OnCanvas(scene.AddChild(name), Layer::kWindows);
  screen.Solid("night", kNight);
  return screen;
}

void BuildLogoScene(Node& scene) {
  // Only this scene adds the player. The player outlives it, so building one in the prologue scene
  // too would add a second `User`.
  BuildPlayer(scene);
  const Ui screen = DarkScreen(scene, "InitScene");
  screen.Add<InitScene>().logo = screen.Picture("logo", "Title/studio").Size(640, 260);
}

void BuildPrologueScene(Node& scene) {
  const Ui screen = DarkScreen(scene, "Prologue");
  auto& prologue = screen.Add<Prologue>();
  prologue.prologueText = L("prologue");

  // All of it waits unseen, so that a returning player gets no flash of it.
  const Ui stage = screen.Group("story");
  stage.Picture("art", "Title/art").Tint(Color::Hex(0x5a5488));
  stage.Label("txt_hint", L("prologue_hint"), Theme::kSmallText)
      .Pin(Align::LowerCenter, {800, 30}, {0, 22})
      .Tint(Theme::kMuted);
  const Ui lines =
      stage.Group("prologue").Pin(Align::UpperCenter, {1160, 280}, {0, 16}).Column(10, Align::MiddleCenter);
  // One label for each line of the text, so "A\nB\nC" gives line0, line1 and line2, with line2 in
  // gold. The labels start empty, while the full text stays in `prologueText`.
  const std::vector<std::string> texts = Utf8::Split(prologue.prologueText, '\n');
  for (size_t i = 0; i < texts.size(); ++i) {
    const Ui line = lines.Label(Format("line{0}", i), "", 30).OneLine();
    if (i + 1 == texts.size()) line.Tint(Theme::kGold);
  }
  prologue.prologue = lines;
  prologue.go_story = stage.Hidden();
}

}  // namespace

void RegisterStartup() {
  Scene::Register("init", BuildLogoScene);
  Scene::Register("title", BuildPrologueScene);
  Resources::RegisterTemplate("PrefabLibrary/title", BuildTitle);
  Resources::RegisterTemplate("PrefabLibrary/term_pn", BuildTerms);
  Resources::RegisterTemplate(std::string(StartupFailure::templatePath), BuildStartupFailure);
  Resources::RegisterTemplate("PrefabLibrary/AdCard", BuildAdCard);
}
