#pragma once
// EditorState: what the editor keeps beside the document while it is open and never stores: the
// selection, the mouse tools' modes, the clipboards and the camera the viewport last showed (the
// undo history is the document's: document/history.h). Saving writes the Scene alone, so none of this can leak into a file, and a copy of
// the scene (a movie drawn on a thread of its own) starts without any of it.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "scene/matrix4.h"
#include "scene/model.h"
#include "scene/pose.h"

namespace qv {

class Scene;

// What dragging a model's handle does, and what dragging in the viewport moves.
enum TransformMode : int32_t { kTransformMove = 0, kTransformRotate = 1, kTransformScale = 2 };
enum MouseMode : int32_t { kMouseCamera = 0, kMouseModel = 1, kMouseAnimation = 2 };

struct EditorState {
  int32_t m_selectedModel = kNoModel;
  int32_t m_selectedMaterial = -1;

  // The axes the mouse may change (the control bar's check boxes) and the handle part grabbed.
  int32_t m_axisEnabledX = 1;
  int32_t m_axisEnabledY = 0;
  int32_t m_axisEnabledZ = 0;
  int32_t m_axisLock = -1;  // -1 none, 0 X, 1 Y, 2 Z, 3 centre
  int32_t m_transformMode = kTransformMove;  // a TransformMode

  bool m_followModel = false;
  // The selection the camera was last put in front of while following (-1: none yet).
  int32_t m_lastFollowedModel = -1;

  // Copy all frames: the selected model's track. Copy pose: each model's pose, by model id, so
  // that pasting gives every model its own.
  std::vector<Pose> m_frameClipboard;
  std::unordered_map<int32_t, Pose> m_poseClipboards;

  // The inverse view matrix the viewport last drew with: the web export starts its camera there.
  // Empty until a viewport has drawn.
  std::optional<Matrix4> m_shownInverseView;

  // What a new document starts with: no grab, no following. The selection is set by whoever
  // replaces the document.
  void Reset();

  bool HasValidSelection(const Scene& scene) const;
  Model* SelectedModel(Scene& scene) const;
};

}  // namespace qv
