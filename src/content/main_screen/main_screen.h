#pragma once

#include "content/kit/ui.h"

class MainScenePanel;

// The pieces of the main screen. The ground line is 400 px from the top, and the 150 px above it are left to the fight.

/// The stage's name, bars and buttons, and the duel banner.
void BuildStageHeader(Ui screen, MainScenePanel& panel);
/// The hero's health, his weapon and boon slots, and the gain lines.
void BuildHeroStatus(Ui screen, MainScenePanel& panel);
/// Every button that opens a window, with its badge.
void BuildMenus(Ui screen, MainScenePanel& panel);

void BuildStatWindow(Ui windows);
void BuildProfileWindow(Ui windows);
void BuildBoonWindow(Ui windows);
