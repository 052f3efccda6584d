#include "scene/editor_state.h"

#include "scene/scene.h"

namespace qv {

void EditorState::Reset() {
  m_axisLock = -1;
  m_followModel = false;
}

bool EditorState::HasValidSelection(const Scene& scene) const {
  return m_selectedModel >= 0 && m_selectedModel < static_cast<int32_t>(scene.m_models.size());
}

Model* EditorState::SelectedModel(Scene& scene) const {
  return HasValidSelection(scene) ? &scene.m_models[m_selectedModel] : nullptr;
}

}  // namespace qv
