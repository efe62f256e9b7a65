/*
 * Declares the chat window's builder, which BuildSocialWindows calls after the ranking.
 */
#pragma once

#include "content/kit/ui.h"

void BuildChatWindow(Ui windows);
