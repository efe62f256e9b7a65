#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/sprite.h"

struct AudioClip;

/// Everything that is loaded by path. What is returned lives for the whole run; a path that names nothing gives null,
/// silently.
namespace Resources {

/// "Enemies-assets/slime0". Its texture is read when it is first drawn.
const Sprite* LoadSprite(std::string_view path);
/// The sprites directly in a folder, by name.
std::vector<const Sprite*> LoadSprites(std::string_view folder);

/// "SFX/touch" or "Music/…", without the file ending.
const AudioClip* LoadClip(std::string_view path);
std::vector<const AudioClip*> LoadClips(std::string_view folder);

void RegisterTemplate(const std::string& path, Recipe recipe);
const Template* LoadTemplate(std::string_view path);
/// Every registered path, sorted.
std::vector<std::string> TemplatePaths();

/// Knows "MaterialRoundedRect".
std::optional<Material> LoadMaterial(std::string_view name);

/// Frees textures that were not drawn lately and spare heap memory; they come back when needed.
void UnloadUnused();

}  // namespace Resources
