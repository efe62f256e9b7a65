#include "content/content.h"

#include "content/pieces.h"
#include "platform/scene.h"

namespace {

/// Creation hooks, and later the windows' `Init`, run in the order of this tree.
void BuildMainScene(Node& scene) {
  BuildManagers(scene);
  BuildBattlefield(scene);
  BuildInterface(scene, [](Ui windows) {
    BuildMainScreen(windows);
    BuildSettingsWindow(windows);
    BuildCollectionWindows(windows);
    BuildGrowthWindows(windows);
    BuildStageWindows(windows);
    BuildShopWindows(windows);
    BuildRewardWindows(windows);
    BuildSocialWindows(windows);
  });
}

}  // namespace

void RegisterContent() {
  RegisterStartup();
  RegisterDialogs();
  RegisterBattle();
  RegisterStageTemplates();
  RegisterRewardTemplates();
  Scene::Register("stage", BuildMainScene);
}
