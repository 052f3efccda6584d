#pragma once
// Scene: everything a document holds and saves, and where its timeline stands (the current
// frame and animation, which the tracks' in-betweens and every edit of a pose refer to).
// What the editor keeps beside it (selection, modes, clipboards, history) is EditorState; what a
// view keeps to draw it (GPU copies, matrices) belongs to that view.
#include <cstdint>
#include <string>
#include <vector>

#include "scene/material.h"
#include "scene/matrix4.h"
#include "scene/model.h"
#include "scene/pose.h"
#include "scene/editor_state.h"

namespace qv {

// Kinds of the hierarchy walk's steps.
enum WalkStepKind : int32_t { kWalkStart = 0, kWalkEnter = 1, kWalkLeave = 2, kWalkEnd = 3 };

struct WalkStep {
  int32_t kind = 0;
  int32_t model = 0;
  bool operator==(const WalkStep&) const = default;
};

inline constexpr uint32_t kDefaultBackgroundColor = 0x005A411E;  // 0x00BBGGRR (scene/bgr_color.h)
inline constexpr const char* kDefaultAnimationName = "Animation_0";

class Scene {
 public:
  int32_t m_canvasWidth = 800;
  int32_t m_canvasHeight = 600;
  float m_fieldOfView = 20.0f;
  uint32_t m_backgroundColor = kDefaultBackgroundColor;
  std::vector<Pose> m_cameras;
  bool m_hermite = true;
  float m_version = 2.7f;
  std::vector<Material> m_materials;
  std::vector<WalkStep> m_hierarchyWalk;
  std::vector<Model> m_models;
  std::vector<std::string> m_animationNames;
  int32_t m_nextModelId = 5;
  int32_t m_nextMaterialId = 0;
  int32_t m_smoothShading = 1;

  // The timeline: frame rate (stored in the document), where the scene stands and how many
  // frames the current animation has. A track of the current animation holds m_lastFrame + 1
  // poses. Drawing, picking, the control bar and the export read the pose at
  // (m_currentAnimation, m_currentFrame).
  float m_fps = 30.0f;
  int32_t m_currentFrame = 0;
  int32_t m_lastFrame = 60;
  int32_t m_previousLastFrame = 60;
  int32_t m_currentAnimation = 0;
  int32_t m_animationCount = 1;

  Scene();

  // The new-scene state. Leaves m_fps and the frame range alone.
  void Reset();
  void ResetCamera();
  // m_parentName of every model from its m_parent.
  void RefreshParentNames();
  std::string ParentNameOf(int32_t index) const;
  void RenumberMaterials();
  // The id of a new model and the number of a new material, counting on from the stored
  // counters. A damaged file may leave a counter at the largest int32: the models (materials)
  // are then numbered afresh from their index, which keeps them distinct without overflowing.
  int32_t TakeModelId();
  int32_t TakeMaterialNumber();
};

Pose DefaultCameraPose();

}  // namespace qv
