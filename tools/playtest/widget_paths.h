#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "platform/node.h"

/// A path is steps joined by "/". A step matches an active node's name or the class of a component on it, at any depth
/// below the step before. All matches, in tree order.
std::vector<Node*> MatchPath(std::string_view path);

/// The names from the top of the scene down to a node.
std::string PathOf(const Node& node);

/// The active widgets at and under a node, each with its path, classes, box, and text or state.
void ListWidgets(const Node& node, Json& widgets);

/// Between the pixels of a shot, counted from the top left, and those of the screen.
Vec2 FlipY(Vec2 pixel);
