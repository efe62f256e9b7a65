/*
 * Keeps the enabled cameras of the world in a list, and turns points between the world, a camera's
 * view and the screen's pixels. `ToView` makes the view in which the camera's box spans -1 to 1
 * both ways; `WorldToScreen` and `ScreenToWorld` pass through it in opposite directions.
 */
#include "platform/render.h"

namespace {

std::vector<Camera*> world_cameras;

}  // namespace

// Of the world cameras still enabled, the one enabled first; null when there is none.
Camera* Camera::main() { return world_cameras.empty() ? nullptr : world_cameras.front(); }

void Camera::OnEnable() {
  if (!is_ui) world_cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(world_cameras, this); }

Rect Camera::PixelBox() const {
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  return Affine{{screen.x, 0}, {0, screen.y}}.Bounds(viewport);
}

Vec2 Camera::pixel_size() const { return PixelBox().size(); }
float Camera::aspect() const { return pixel_size().x / pixel_size().y; }

Affine Camera::ToView() const {
  // With `size` 5 and an aspect of 2, a point (10, 5) from an unturned camera lands at (1, 1).
  const Affine zoom{{1 / (size * aspect()), 0}, {0, 1 / size}};
  if (is_ui) return zoom;
  const float angle = -node()->rotation();
  const Affine turn{Mathf::Rotate({1, 0}, angle), Mathf::Rotate({0, 1}, angle)};
  return zoom * turn * Affine{.origin = -node()->position()};
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return PixelBox().center() + ToView().Point(world) * pixel_size() / 2; }
Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return ToView().InversePoint(ScreenToViewport(screen) * 2 - Vec2{1, 1});
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
  const Rect box = PixelBox();
  return {(screen.x - box.x) / box.width, (screen.y - box.y) / box.height};
}
