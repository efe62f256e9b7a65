#pragma once

#include <cstdint>
#include <optional>

#include "platform/sprite.h"

struct UiMesh;

/// A picture on the graphics card that the engine paints itself: the glyph pages.
namespace Textures {
/// Starts out clear and lives for the whole run. Usable before there is a drawing context.
Texture* Create(int width, int height);
/// Premultiplied RGBA, top row first. Texture coordinates run from (0, 0) at the top left.
void Write(Texture* texture, int x, int y, int width, int height, const uint8_t* rgba);
}  // namespace Textures

/// Gathers quads, in the world units of the camera being drawn, into as few draw calls as their textures allow.
class Batch {
 public:
  struct Corner {
    Vec2 position, uv;
    Color color;
  };

  /// Corners go round from the bottom left: bottom left, top left, top right, bottom right. Without a texture the quad
  /// is plain colour, which never costs a draw call.
  void Quad(Texture* texture, const Corner (&corners)[4], const Material& material);
  /// A whole sprite stretched over `box` of the space `to_world`.
  void Picture(const Sprite& sprite, const Affine& to_world, Rect box, Color color, const Material& material);
  /// A custom mesh for `Shader::RoundedRect`.
  void Mesh(const UiMesh& mesh, const Sprite* sprite, const Affine& to_world, float alpha);

  /// In world units; none for the whole view.
  void SetClip(std::optional<Rect> clip);
};
