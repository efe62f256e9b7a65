/*
 * Declares the two builders of the quests window and the path of its row template.
 */
#pragma once

#include "content/kit/ui.h"

inline constexpr char kQuestRowPath[] = "PrefabLibrary/quest_item";

void BuildQuestRow(Ui row);
void BuildQuestsWindow(Ui windows);
