#pragma once

#include "platform/component.h"

// Places kept for achievements and a longer tutorial, which the game does not have yet.

struct DataAchievement {};
class AchievementItem : public Component {};
class TutorialMng : public Component {};
