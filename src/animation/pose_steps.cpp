#include "animation/pose_steps.h"

namespace qv {

void AddToRotation(Pose& pose, float dx, float dy, float dz) { pose.m_rotation += Vector3{dx, dy, dz}; }

void AddToScale(Pose& pose, float dx, float dy, float dz) {
  Vector3& s = pose.m_scale;
  s += Vector3{dx, dy, dz};
  if (s.x < kMinimumScale) s.x = kMinimumScale;
  if (s.y < kMinimumScale) s.y = kMinimumScale;
  if (s.z < kMinimumScale) s.z = kMinimumScale;
}

}  // namespace qv
