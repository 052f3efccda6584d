#pragma once
// The pose of a model that drawing and picking use: an animation's track at a frame. The editor
// draws and picks at the scene's current animation and frame; stills and movies name their own
// frame and leave the scene as it is.
#include "scene/model.h"
#include "scene/scene.h"

namespace qv {

namespace detail {
// One lookup for a model and a const model: the pose is as const as the model.
template <typename ModelType>
auto* PoseIn(ModelType& model, int32_t animation, int32_t frame) {
  using PosePointer = decltype(&model.m_tracks[0][0]);
  if (animation < 0 || animation >= static_cast<int32_t>(model.m_tracks.size())) return PosePointer{};
  auto& track = model.m_tracks[static_cast<size_t>(animation)];
  if (frame < 0 || frame >= static_cast<int32_t>(track.size())) return PosePointer{};
  return &track[static_cast<size_t>(frame)];
}
}  // namespace detail

// Null when the model has no such track or frame (a model whose tracks were not fitted yet):
// it is then drawn and picked with the identity pose and cannot be manipulated.
inline Pose* PoseAt(Model& model, int32_t animation, int32_t frame) { return detail::PoseIn(model, animation, frame); }
inline const Pose* PoseAt(const Model& model, int32_t animation, int32_t frame) {
  return detail::PoseIn(model, animation, frame);
}

inline const Pose& PoseOrIdentity(const Model& model, int32_t animation, int32_t frame) {
  static const Pose identity;
  const Pose* pose = PoseAt(model, animation, frame);
  return pose ? *pose : identity;
}

inline Pose* CurrentPoseOf(const Scene& scene, Model& model) {
  return PoseAt(model, scene.m_currentAnimation, scene.m_currentFrame);
}

}  // namespace qv
