#pragma once

#include "content/kit/ui.h"

// What the scenes are put together from, by the folder that holds it.

// startup/
/// The scenes "init" and "title", and the templates of the title overlay, the terms panel and the ad card.
void RegisterStartup();
/// The managers of the main scene: game, tables, backend, network, sound, ads and notifications.
void BuildManagers(Node& scene);

// dialogs/
void RegisterDialogs();
/// Adds the UI manager "UM" with its canvas and the overlays round it. `fill` adds the screen and the windows.
void BuildInterface(Node& scene, const std::function<void(Ui)>& fill);
void BuildSettingsWindow(Ui windows);

// battle/
void RegisterBattle();
/// The camera, the world, the stage and its fighters.
void BuildBattlefield(Node& scene);

// main_screen/
void BuildMainScreen(Ui windows);
/// Stats, profile and boons.
void BuildGrowthWindows(Ui windows);

// collections/
/// Equipment, artifacts, gods, spirits, summons and the box reveal.
void BuildCollectionWindows(Ui windows);

// stages/
void RegisterStageTemplates();
/// The stage list and the result.
void BuildStageWindows(Ui windows);

// shop/
/// Dresses and wires "btn_ads", which the main screen has placed: 68 x 68, with nothing on it yet.
void BuildAdsButton(Ui button);
/// The shop, the passes and the ad offers.
void BuildShopWindows(Ui windows);

// rewards/
void RegisterRewardTemplates();
/// Fills the place under the profile on the main screen, 290 x 84.
void BuildGuideQuest(Ui box);
/// Quests, attendance, mailbox and online reward.
void BuildRewardWindows(Ui windows);

// social/
/// The leaderboards and the chat.
void BuildSocialWindows(Ui windows);
