#pragma once

#include "content/kit/ui.h"

void BuildPassesWindow(Ui windows);
/// After the main screen, whose ad button it mirrors.
void BuildAdsWindow(Ui windows);
