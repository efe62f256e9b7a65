#pragma once

#include "platform/node.h"

/// Adds the player, who outlives the first scene, set up from the settings.
void BuildPlayer(Node& scene);

// The templates.
void BuildTitle(Node& root);
void BuildTerms(Node& root);
void BuildStartupFailure(Node& root);
void BuildAdCard(Node& root);
