#pragma once
// Pose: one pose of a track (and the camera pose).
#include <cstdint>

#include "scene/vector3.h"

namespace qv {

struct Pose {
  Vector3 m_position{0, 0, 0};
  Vector3 m_rotation{0, 0, 0};  // degrees about x, y, z
  Vector3 m_scale{1, 1, 1};
  int32_t m_key = 0;  // 1: key frame, 0: filled by interpolation

  void Serialize(Archive& ar);

  // Copies position, rotation and scale, keeping this pose's key flag.
  void CopyPoseFrom(const Pose& o) {
    m_position = o.m_position;
    m_rotation = o.m_rotation;
    m_scale = o.m_scale;
  }
  bool operator==(const Pose& o) const = default;
};
// Tracks are read and written in bulk as packed 40-byte records.
static_assert(sizeof(Pose) == 40);

inline Pose IdentityPose() { return Pose{}; }

}  // namespace qv
