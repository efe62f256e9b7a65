#pragma once

#include <string_view>

#include "platform/render/texture.h"

/// A sprite's own pixels, cut from its page; empty when there is no such sprite.
Textures::Bitmap CutOutSprite(std::string_view path);
