#pragma once
// What one drawing shows besides the document itself. The viewport shows the editor's choices;
// a still image or a movie frame states its own, so drawing it never changes the scene (nothing
// to put back, nothing left changed when a drawing fails half-way).
#include <cstdint>

#include "scene/scene.h"

namespace qv {

struct ShownFrame {
  int32_t animation = 0;
  int32_t frame = 0;
  int32_t selectedModel = kNoModel;  // its box outline and handle, and the model the camera follows
  int32_t transformMode = kTransformMove;  // which handle
  uint32_t backgroundColor = kDefaultBackgroundColor;
  bool followModel = false;  // the camera looks at the selection's pivot
};

// The frame, selection, handle and background the editor shows now.
inline ShownFrame EditorShownFrame(const Scene& scene, const EditorState& editor) {
  return {scene.m_currentAnimation, scene.m_currentFrame,   editor.m_selectedModel,
          editor.m_transformMode,   scene.m_backgroundColor, editor.m_followModel};
}

// The scene's current frame with nothing selected: stills, movies and pages of a document.
inline ShownFrame UneditedShownFrame(const Scene& scene) {
  ShownFrame shown;
  shown.animation = scene.m_currentAnimation;
  shown.frame = scene.m_currentFrame;
  shown.backgroundColor = scene.m_backgroundColor;
  return shown;
}

// The shown selection's model, or null when it names none.
inline Model* ShownSelection(Scene& scene, const ShownFrame& shown) {
  const int32_t i = shown.selectedModel;
  return i >= 0 && i < static_cast<int32_t>(scene.m_models.size()) ? &scene.m_models[i] : nullptr;
}
inline const Model* ShownSelection(const Scene& scene, const ShownFrame& shown) {
  return ShownSelection(const_cast<Scene&>(scene), shown);
}

}  // namespace qv
