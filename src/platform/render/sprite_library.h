#pragma once

#include <string_view>

#include "platform/render/texture.h"

/// Pictures are baked larger than a 720p screen shows them, so that 1080p is sharp: baked pixels for each pixel of a
/// 720p screen.
inline constexpr float kBakeScale = 1.5f;

/// A sprite's own pixels, cut from its page; empty when there is no such sprite.
Textures::Bitmap CutOutSprite(std::string_view path);
