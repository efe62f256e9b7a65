#pragma once

#include "content/kit/ui.h"

void RegisterPrompts();
void RegisterPopups();
void RegisterToasts();
void RegisterFlavour();
void RegisterFloatings();

void BuildScreenSaver(Node& scene);
/// The line of news and tips on the main screen; `box` is 370 px wide.
void BuildTicker(Ui box);
