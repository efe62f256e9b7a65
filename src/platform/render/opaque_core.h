#pragma once

#include "platform/sprite.h"

/// Gives the sprite its opaque core, from (0, 0) at the bottom left to (1, 1), and cuts each of its outlines round it
/// into the pieces drawn blended beside it. A core that would need a piece of more corners than a fan takes is left
/// out, and the sprite is drawn as before.
void SetCore(Sprite& sprite, Rect core);
