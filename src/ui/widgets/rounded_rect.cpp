/*
 * Builds a rounded rectangle from up to three quads, added from back to front: shadow, body and
 * border. Size, corner radius and border thickness travel to the shader in the extra texture
 * coordinates of each vertex. `GetUVValues` turns the fill amount into a part of the unit square,
 * which cuts the body and its picture alike.
 */
#include "ui/widgets/rounded_rect.h"

#include <array>

#include "platform/resources.h"

namespace {

// The corners go round the box from its minimum; the triangles and the texture coordinates in
// `PopulateMesh` rely on this order.
std::array<Vec2, 4> CornersOf(Rect box) { return {box.min(), {box.x, box.max().y}, box.max(), {box.max().x, box.y}}; }

}  // namespace

void RoundedRect::Awake() { material = Resources::LoadMaterial("MaterialRoundedRect").value(); }

void RoundedRect::DefaultValues() {
  // Assigning through the base resets the looks alone and leaves the image's own fields as they
  // are.
  static_cast<RoundedRectLook&>(*this) = {};
  Awake();
}

Rect RoundedRect::GetUVValues() const {
  switch (fillStyle) {
    case FillStyle::HorizontalForward: return {0, 0, fill(), 1};
    // A fill of 0.25 gives {0.75, 0, 0.25, 1}, the right quarter.
    case FillStyle::HorizontalBackwards: return {1 - fill(), 0, fill(), 1};
    case FillStyle::VerticalForward: return {0, 0, 1, fill()};
    case FillStyle::VerticalBackwards: return {0, 1 - fill(), 1, fill()};
    case FillStyle::None: break;
  }
  return {0, 0, 1, 1};
}

Rect RoundedRect::GetVertexPositions(Rect rect) const { return rect.Part(GetUVValues()); }

bool RoundedRect::PopulateMesh(UiMesh& mesh) const {
  const Rect whole = node()->rect()->box(), body = GetVertexPositions(whole);
  const std::array<Vec2, 4> uvs = CornersOf(GetUVValues());
  const auto add_layer = [&](Rect box, float z, Color tint, Vec4 mark, std::array<Vec3, 4> normals = {}) {
    // Indices count from the vertices already present: a second layer starts at 4 and adds the
    // triangles 4, 5, 6 and 6, 7, 4.
    const int first = static_cast<int>(mesh.vertices.size());
    for (const int corner : {0, 1, 2, 2, 3, 0}) mesh.triangles.push_back(first + corner);
    for (int i = 0; i < 4; ++i) {
      mesh.vertices.push_back({.position = {CornersOf(box)[i].x, CornersOf(box)[i].y, z},
                               .normal = normals[i],
                               .color = tint,
                               .uv0 = {uvs[i].x, uvs[i].y},
                               .uv1 = {whole.width, whole.height},
                               .uv2 = {roundedValue, enableBorder ? borderThickness : 0},
                               .uv3 = mark});
    }
  };

  mesh = {};
  if (enableShadow) {
    const Rect shadow = body.Grown(manualShadowScale ? shadowScale : shadowBlur / 2);
    add_layer(Affine{.origin = shadowOffset}.Bounds(shadow), shadowBlur, shadowColor, {0, 1});
  }
  add_layer(body, 0, fillColor * color(), {}, {{{1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}});
  if (enableBorder) add_layer(body, applySpriteToBorder ? 1 : 0, borderColor * color(), {1, 0});
  return true;
}

bool RoundedRect::HitTest(Vec2 point) const {
  const Rect box = node()->rect()->box();
  // How far the point lies beyond the centre of its corner's circle, on each axis.
  const Vec2 beyond{std::abs(point.x - box.center().x) - (box.width / 2 - roundedValue),
                    std::abs(point.y - box.center().y) - (box.height / 2 - roundedValue)};
  // Only the corners are cut. In a box of 100 by 60 with radius 10, a point 45 and 25 from the
  // centre lies (5, 5) beyond, about 7.1 long, and hits; one at 49 and 29 lies (9, 9) beyond,
  // about 12.7, and misses.
  return beyond.x <= 0 || beyond.y <= 0 || beyond.Length() < roundedValue;
}
