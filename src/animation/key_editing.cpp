#include "animation/key_editing.h"

#include "animation/interpolation.h"
#include "scene/scene.h"

namespace qv {

namespace {

// The pose at `frame` of the model's current track, or null where the track is too short.
Pose* CurrentTrackPose(const Scene& scene, Model& model, int32_t frame) {
  const int32_t animation = scene.m_currentAnimation;
  if (animation < 0 || animation >= static_cast<int32_t>(model.m_tracks.size())) return nullptr;
  Track& track = model.m_tracks[animation];
  if (frame < 0 || frame >= static_cast<int32_t>(track.size())) return nullptr;
  return &track[frame];
}

template <typename Change>
void ForConcernedModels(Scene& scene, const EditorState& editor, bool allModels, Change change) {
  if (!editor.HasValidSelection(scene)) return;
  if (!allModels) {
    change(editor.m_selectedModel);
    return;
  }
  for (int32_t i = 0; i < static_cast<int32_t>(scene.m_models.size()); ++i) change(i);
}

void StepToKey(Scene& scene, const EditorState& editor, int32_t step) {
  if (!editor.HasValidSelection(scene) || scene.m_lastFrame < 0) return;
  Model& model = scene.m_models[editor.m_selectedModel];
  const int32_t frames = scene.m_lastFrame + 1;
  int32_t frame = scene.m_currentFrame;
  for (int32_t i = 0; i < frames; ++i) {
    frame = ((frame + step) % frames + frames) % frames;
    if (const Pose* pose = CurrentTrackPose(scene, model, frame); pose && pose->m_key == 1) {
      scene.m_currentFrame = frame;
      return;
    }
  }
}

}  // namespace

void AddKey(Scene& scene, const EditorState& editor, bool allModels, int32_t k) {
  if (k != scene.m_currentFrame && (k < 0 || k > scene.m_lastFrame)) return;
  ForConcernedModels(scene, editor, allModels, [&](int32_t index) {
    Model& model = scene.m_models[index];
    Pose* pose = CurrentTrackPose(scene, model, k);
    if (!pose) return;
    if (k != scene.m_currentFrame) {
      // Adding a key at another frame freezes the current pose there.
      if (const Pose* current = CurrentTrackPose(scene, model, scene.m_currentFrame)) pose->CopyPoseFrom(*current);
    }
    pose->m_key = 1;
    InterpolateModel(model, scene.m_hermite);
  });
}

void DeleteKey(Scene& scene, const EditorState& editor, bool allModels, int32_t k) {
  if (k <= 0 || k > scene.m_lastFrame) return;
  ForConcernedModels(scene, editor, allModels, [&](int32_t index) {
    Model& model = scene.m_models[index];
    Pose* pose = CurrentTrackPose(scene, model, k);
    if (!pose) return;
    pose->m_key = 0;
    InterpolateModel(model, scene.m_hermite);
  });
}

void CopyCurrentPose(Scene& scene, EditorState& editor) {
  for (Model& model : scene.m_models)
    if (const Pose* pose = CurrentTrackPose(scene, model, scene.m_currentFrame))
      editor.m_poseClipboards[model.m_id] = *pose;
}

void PasteCurrentPose(Scene& scene, const EditorState& editor) {
  // A model that copied nothing gets the identity pose, as an empty clipboard always gave.
  static const Pose kNothingCopied;
  for (Model& model : scene.m_models)
    if (Pose* pose = CurrentTrackPose(scene, model, scene.m_currentFrame)) {
      const auto copied = editor.m_poseClipboards.find(model.m_id);
      *pose = copied != editor.m_poseClipboards.end() ? copied->second : kNothingCopied;
    }
}

void NextKey(Scene& scene, const EditorState& editor) { StepToKey(scene, editor, +1); }
void PreviousKey(Scene& scene, const EditorState& editor) { StepToKey(scene, editor, -1); }

}  // namespace qv
