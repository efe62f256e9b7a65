// STAND-IN: each of these gives way to the real function once that is linked in. The file goes when all are there.
#include "content/pieces.h"

[[gnu::weak]] void RegisterStartup() {}
[[gnu::weak]] void BuildManagers(Node&) {}
[[gnu::weak]] void RegisterDialogs() {}
[[gnu::weak]] void BuildInterface(Node&, const std::function<void(Ui)>&) {}
[[gnu::weak]] void BuildSettingsWindow(Ui) {}
[[gnu::weak]] void RegisterBattle() {}
[[gnu::weak]] void BuildBattlefield(Node&) {}
[[gnu::weak]] void BuildMainScreen(Ui) {}
[[gnu::weak]] void BuildGrowthWindows(Ui) {}
[[gnu::weak]] void BuildCollectionWindows(Ui) {}
[[gnu::weak]] void RegisterStageTemplates() {}
[[gnu::weak]] void BuildStageWindows(Ui) {}
[[gnu::weak]] void BuildShopWindows(Ui) {}
[[gnu::weak]] void RegisterRewardTemplates() {}
[[gnu::weak]] void BuildRewardWindows(Ui) {}
[[gnu::weak]] void BuildSocialWindows(Ui) {}
[[gnu::weak]] void BuildGuideQuest(Ui) {}
[[gnu::weak]] void BuildAdsButton(Ui) {}
