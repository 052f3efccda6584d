#pragma once
// Key frames of the current animation: marking, unmarking, the pose clipboard, key navigation.
#include <cstdint>

namespace qv {

class Scene;
struct EditorState;

// Makes frame k a key of the selected model (or of every model when `allModels`),
// re-interpolating each changed model. At a frame other than the current one the
// current pose is copied there first. Nothing happens without a valid selection or with k out
// of 0..m_lastFrame.
void AddKey(Scene& scene, const EditorState& editor, bool allModels, int32_t k);
// Unmarks key k (never frame 0); same models and interpolation as AddKey.
void DeleteKey(Scene& scene, const EditorState& editor, bool allModels, int32_t k);

// Every model's pose at the current frame to its own pose clipboard, and back.
void CopyCurrentPose(Scene& scene, EditorState& editor);
void PasteCurrentPose(Scene& scene, const EditorState& editor);

// Moves the current frame to the selected model's next (previous) key, wrapping around the
// track; after one full round without finding another key the current frame stays.
void NextKey(Scene& scene, const EditorState& editor);
void PreviousKey(Scene& scene, const EditorState& editor);

}  // namespace qv
