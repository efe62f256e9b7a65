#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

struct Vec2 {
  float x = 0, y = 0;

  float SqrLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SqrLength()); }
  /// Zero for a vector too short to have a direction.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 1e-5f ? *this / length : Vec2{};
  }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
  constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
  constexpr Vec2 operator*(Vec2 b) const { return {x * b.x, y * b.y}; }
  constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
  constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
  constexpr Vec2& operator*=(float f) { return *this = *this * f; }
  bool operator==(const Vec2&) const = default;
};

/// The world is flat; the third axis is kept for the few values that carry one.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
  constexpr Vec3 operator-(Vec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
  constexpr Vec3 operator*(float f) const { return {x * f, y * f, z * f}; }
  bool operator==(const Vec3&) const = default;
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vec4&) const = default;
};

/// Channels from 0 to 1, with straight alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
}  // namespace Colors

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  constexpr bool Overlaps(Rect b) const {
    return x < b.x + b.width && b.x < x + width && y < b.y + b.height && b.y < y + height;
  }
  /// Of no size when they do not overlap.
  constexpr Rect Intersection(Rect b) const {
    const Vec2 low{std::max(x, b.x), std::max(y, b.y)};
    return {low.x, low.y, std::max(0.0f, std::min(max().x, b.max().x) - low.x),
            std::max(0.0f, std::min(max().y, b.max().y) - low.y)};
  }
  /// The part given in fractions of this box.
  constexpr Rect Part(Rect part) const {
    return {x + part.x * width, y + part.y * height, part.width * width, part.height * height};
  }
  constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  bool operator==(const Rect&) const = default;
};

/// Scales, turns and moves points of the plane.
struct Affine {
  Vec2 x_axis{1, 0}, y_axis{0, 1}, origin;

  constexpr Vec2 Vector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.x_axis), Vector(inner.y_axis), Point(inner.origin)};
  }
  /// The point that `Point` takes to `p`; zero when the plane was squashed flat.
  Vec2 InversePoint(Vec2 p) const;
  /// The upright box round a transformed box.
  Rect Bounds(Rect box) const {
    const Vec2 across = x_axis * box.width, up = y_axis * box.height;
    const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vec2 corner = Point(box.center()) - size / 2;
    return {corner.x, corner.y, size.x, size.y};
  }
  bool operator==(const Affine&) const = default;
};

namespace Mathf {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;

/// Also turns not-a-number into 0.
constexpr float Clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

/// Not clamped: `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// Turned anticlockwise.
Vec2 Rotate(Vec2 v, float degrees);

/// Stops exactly on the target.
Vec2 MoveTowards(Vec2 from, Vec2 to, float max_step);

/// One step of a critically damped spring that reaches the target in about `smooth_time` seconds.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smooth_time, float max_speed, float delta_time);

}  // namespace Mathf
