#pragma once

#include <algorithm>
#include <cmath>

namespace lyrabee {

inline constexpr float kPi = 3.14159265358979F;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// Not clamped: `t` outside 0..1 overshoots, as some eases want.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }

/// A point, an offset or a size.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  template <class X, class Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  float Length() const { return std::hypot(x, y); }
  /// The same direction with length 1; zero stays zero.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// Steps from `from` to `to` by at most `max_step`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float max_step) {
  return Distance(from, to) <= max_step ? to : from + (to - from).Normalized() * max_step;
}

/// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }

  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  constexpr Rect Intersection(const Rect& other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
  /// The smallest rectangle around both; an empty one adds nothing.
  constexpr Rect Union(const Rect& other) const {
    if (Empty() || other.Empty()) return Empty() ? other : *this;
    return Between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr bool operator==(const Insets&) const = default;
};

/// A 2D transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine Scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
  /// Turns the x axis towards the y axis.
  static Affine Rotation(float degrees);

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyToOffset(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  /// The upright rectangle around the transformed corners.
  Rect Bounds(const Rect& rect) const;

  constexpr float Determinant() const { return a * d - b * c; }
  /// The identity when the transform flattens space and so has no inverse.
  Affine Inverse() const;

  /// `(p * q).Apply(v)` applies `q` first.
  constexpr Affine operator*(const Affine& q) const {
    return {a * q.a + c * q.b, b * q.a + d * q.b,        a * q.c + c * q.d,
            b * q.c + d * q.d, a * q.tx + c * q.ty + tx, b * q.tx + d * q.ty + ty};
  }
  constexpr bool operator==(const Affine&) const = default;
};

/// Every screen is laid out at this size and letterboxed into the window.
inline constexpr Vec2 kDesignSize{1920, 1080};

}  // namespace lyrabee
