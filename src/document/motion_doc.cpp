#include "document/motion_doc.h"

#include <algorithm>

#include "animation/frame_editing.h"
#include "animation/interpolation.h"
#include "animation/key_editing.h"
#include "document/command_table.h"
#include "document/step_names.h"
#include "document/web_export_command.h"
#include "geometry/bounds.h"
#include "viewport/camera.h"

namespace qv {

MotionDoc::MotionDoc(UserInteraction& ui) : MotionDoc(ui, nullptr) {}

MotionDoc::MotionDoc(UserInteraction& ui, Scene& scene) : MotionDoc(ui, &scene) {}

MotionDoc::MotionDoc(UserInteraction& ui, Scene* borrowed)
    : ui_(ui),
      ownedScene_(borrowed ? nullptr : std::make_unique<Scene>()),
      scene_(borrowed ? *borrowed : *ownedScene_) {
  InstallWebExporter(*this);
  RestartHistory(true);
}

void MotionDoc::AddView(DocumentView* view) {
  if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void MotionDoc::RemoveView(DocumentView* view) { std::erase(views_, view); }

void MotionDoc::UpdateAllViews(Change changes) {
  // The camera is put in front of a newly followed model before anyone draws: drawing only reads.
  ApplyFollowReset(scene_, editor_);
  // A view may detach itself while being notified: walk a copy.
  const std::vector<DocumentView*> views = views_;
  for (DocumentView* view : views) view->OnUpdate(*this, changes);
}

std::string MotionDoc::Title() const { return path_.empty() ? kUntitledTitle : path_; }

void MotionDoc::OnAddKey(bool allModels) {
  StepScope step(*this, CommandName(allModels ? CommandId::kAddKeyAll : CommandId::kAddKeySelected));
  AddKey(scene_, editor_, allModels, scene_.m_currentFrame);
  UpdateAllViews(Change::kPoses);
  SetModifiedFlag();
}

void MotionDoc::OnDeleteKey(bool allModels) {
  StepScope step(*this, CommandName(allModels ? CommandId::kDeleteKeyAll : CommandId::kDeleteKeySelected));
  DeleteKey(scene_, editor_, allModels, scene_.m_currentFrame);
  UpdateAllViews(Change::kPoses);
  SetModifiedFlag();
}

void MotionDoc::OnKeyFrameDialog() {
  StepScope step(*this, CommandName(CommandId::kKeyFrameDialog));
  // A signed comparison: the no-selection value passes, and the operations then do nothing.
  if (editor_.m_selectedModel >= static_cast<int32_t>(scene_.m_models.size())) return;
  auto choice = ui_.AskKeyFrame({scene_.m_currentFrame, KeyFrameChoice::kAddSelected});
  if (!choice) return;
  switch (choice->action) {
    case KeyFrameChoice::kAddSelected: AddKey(scene_, editor_, false, choice->frame); break;
    case KeyFrameChoice::kAddAll: AddKey(scene_, editor_, true, choice->frame); break;
    case KeyFrameChoice::kDeleteSelected: DeleteKey(scene_, editor_, false, choice->frame); break;
    case KeyFrameChoice::kDeleteAll: DeleteKey(scene_, editor_, true, choice->frame); break;
    default: break;
  }
  RecomputeAllFrames(scene_);
  UpdateAllViews(Change::kPoses);
  SetModifiedFlag();
}

void MotionDoc::OnInsertFrames() {
  StepScope step(*this, CommandName(CommandId::kInsertFrames));
  auto answer = ui_.AskInsertFrames(scene_.m_currentFrame, 1);
  if (!answer) return;
  if (!InsertFrames(scene_, answer->first, answer->second)) {
    // Within the frame range but beyond what the scene may hold: said as such.
    const bool inRange = answer->first >= 0 && answer->first <= scene_.m_lastFrame && answer->second >= 0 &&
                         answer->second <= kMaxLastFrame - scene_.m_lastFrame;
    ui_.ShowMessage(inRange ? kTooManyPosesMessage : kFrameOutOfRangeMessage);
    return;
  }
  UpdateAllViews(Change::kFrames);
  SetModifiedFlag();
}

void MotionDoc::OnDeleteFrames() {
  StepScope step(*this, CommandName(CommandId::kDeleteFrames));
  auto answer = ui_.AskDeleteFrames(scene_.m_currentFrame, scene_.m_currentFrame);
  if (!answer) return;
  if (!DeleteFrames(scene_, answer->first, answer->second)) {
    ui_.ShowMessage(kFrameOutOfRangeMessage);
    return;
  }
  UpdateAllViews(Change::kFrames);
  SetModifiedFlag();
}

void MotionDoc::OnCopyAllFrames() {
  if (!CopyAllFrames(scene_, editor_)) ui_.ShowMessage(kSelectModelMessage);
}

void MotionDoc::OnPasteAllFrames() {
  StepScope step(*this, CommandName(CommandId::kPasteAllFrames));
  if (!PasteAllFrames(scene_, editor_)) {
    ui_.ShowMessage(kSelectModelMessage);
    return;
  }
  UpdateAllViews(Change::kPoses);
}

void MotionDoc::OnCopyCurrentPose() { CopyCurrentPose(scene_, editor_); }

void MotionDoc::OnPasteCurrentPose() {
  StepScope step(*this, CommandName(CommandId::kPasteCurrentPose));
  PasteCurrentPose(scene_, editor_);
  UpdateAllViews(Change::kPoses);
}

void MotionDoc::OnNextKey() {
  RecomputeAllFrames(scene_);
  NextKey(scene_, editor_);
  UpdateAllViews(Change::kCurrentFrame);
}

void MotionDoc::OnPreviousKey() {
  RecomputeAllFrames(scene_);
  PreviousKey(scene_, editor_);
  UpdateAllViews(Change::kCurrentFrame);
}

void MotionDoc::OnUndo() {
  if (stepDepth_ > 0 || !keepsHistory_) return;
  // A change made since the last step without being one stays redoable with it.
  if (std::string bytes = StoredBytes(); bytes != history_.CurrentBytes()) history_.Rebase(std::move(bytes), modified_);
  if (!history_.CanUndo()) return;
  const History::Target target = history_.Undo();
  LoadState(target.bytes, target.place);
  modified_ = !history_.AtSavedState();
  UpdateAllViews(kRestored);
}

void MotionDoc::OnRedo() {
  if (stepDepth_ > 0 || !history_.CanRedo()) return;
  const History::Target target = history_.Redo();
  LoadState(target.bytes, target.place);
  modified_ = !history_.AtSavedState();
  UpdateAllViews(kRestored);
}

void MotionDoc::OnToggleHermite() {
  StepScope step(*this, CommandName(CommandId::kHermite));
  scene_.m_hermite = !scene_.m_hermite;
  RecomputeAllFrames(scene_);
}

void MotionDoc::OnTransformMode(TransformMode mode) {
  if (mode < 0 || mode > 2) return;
  editor_.m_transformMode = mode;
  UpdateAllViews(Change::kTransformMode);
}

void MotionDoc::OnMouseMode(MouseMode mode) {
  if (mode == kMouseCamera) {
    m_mouseMode = kMouseCamera;
    editor_.m_selectedModel = kNoModel;  // the camera mode lets go of the selection
  } else if (mode == kMouseAnimation) {
    m_mouseMode = kMouseAnimation;
  } else {
    return;
  }
  UpdateAllViews(Change::kSelection);
}

bool MotionDoc::SetLastFrame(int32_t n) {
  StepScope step(*this, kLastFrameStepName);
  if (!ApplyLastFrame(scene_, n)) {
    if (n >= 0 && n <= kMaxLastFrame) ui_.ShowMessage(kTooManyPosesMessage);
    return false;
  }
  UpdateAllViews(Change::kLastFrame);
  SetModifiedFlag();
  return true;
}

}  // namespace qv
