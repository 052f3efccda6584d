#pragma once
// Three-float vector and texture coordinate pair of the scene.
#include <cmath>

namespace qv {

class Archive;

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  void Serialize(Archive& ar);

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3& o) const = default;
};
static_assert(sizeof(Vector3) == 12, "Vector3 is read and written as three packed floats");

constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct TexCoord {
  float u = 0.0f;
  float v = 0.0f;
  void Serialize(Archive& ar);
  constexpr bool operator==(const TexCoord& o) const = default;
};
static_assert(sizeof(TexCoord) == 8);

// Degrees to radians, with the single-precision factor used everywhere in the scene.
constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace qv
