#pragma once

class Node;

/// The scene that the drawing peers are measured on: this many 32 px sprites that bounce about a 1280 × 720 view.
inline constexpr int kDrifters = 2000;

/// Adds `count` of them under `parent`, always at the same places. A camera of the usual size sees them all.
void AddDrifters(Node& parent, int count);
