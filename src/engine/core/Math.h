// Points, rectangles, colours and 2D transforms. Lengths are canvas units and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace market {

// Does the arithmetic for placing things in a plane: vectors work component by component,
// rectangles are held as two corners, and an Affine carries points and rectangles from one
// coordinate system into another. Rect and Affine are built on Vec2, whose product of two vectors
// is also taken per component and is neither dot nor cross. Apart from += and -=, operations leave
// their operands alone and return new values.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::hypot(x, y); }
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr bool operator==(const Insets&) const = default;
};

struct Rect {
  Vec2 min, max;

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // The point at the given fractions of the width and height, from the bottom left.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // Also true when the corners are swapped, as in the default uv of a Sprite.
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr float Area() const { return Empty() ? 0 : Width() * Height(); }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Rectangles that merely touch do not overlap, although Contains counts the edges as inside.
  constexpr bool Overlaps(const Rect& r) const { return !Intersection(r).Empty(); }
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  // Rectangles that lie apart give swapped corners, which Empty recognises: 0 to 1 and 2 to 3 give
  // min 2 and max 1.
  constexpr Rect Intersection(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)}, {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  constexpr Rect Union(const Rect& r) const {
    return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)}, {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // 0xFF8000 gives red 255 / 255 = 1, green 128 / 255, about 0.5, and blue 0.
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Not a number counts as 0.
constexpr float Clamp01(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }

// Exact at both ends, and not clamped.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales first, then turns anticlockwise, then moves. 90 degrees with scale (2, 1) gives xAxis
  // (0, 2) and yAxis (-1, 0), up to rounding.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  // The right-hand transform acts first. Its axes are directions and take no offset, while its
  // origin is a point and does.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  // The upright box around the transformed rectangle.
  Rect operator*(const Rect& r) const {
    const Vec2 centre = *this * r.Center(), half = r.Size() / 2;
    // The absolute values give the furthest reach of the corners: a 4 by 2 rectangle turned by 90
    // degrees has half (2, 1) and reach (1, 2).
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {centre - reach, centre + reach};
  }

  // The signed factor by which areas grow, negative for a mirrored transform.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A transform of scale 0 has no inverse; it then maps everything to the origin.
  constexpr Affine Inverse() const {
    const float d = Determinant();
    if (d == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
    // This needs the finished inverse axes. Scale 2 with origin (10, 0) inverts to scale 0.5 with
    // origin (-5, 0), so x = 10 goes back to 0.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace market
