/*
 * Declares two builders that each take the `Ui` they build into.
 */
#pragma once

#include "content/kit/ui.h"

void BuildStageList(Ui windows);
void BuildResultWindow(Ui windows);
