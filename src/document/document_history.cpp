// MotionDoc's history: steps around the user's actions, and undo's loading of a state.
#include <unordered_map>
#include <utility>

#include "document/motion_doc.h"
#include "geometry/bounds.h"
#include "geometry/model_geometry.h"
#include "geometry/texture_loader.h"
#include "platform/byte_stream.h"
#include "scene/document_file.h"
#include "scene/hierarchy_walk.h"

namespace qv {

std::string MotionDoc::StoredBytes() {
  StringSink sink;
  Archive ar(sink);
  StoreScene(ar, scene_);
  ar.Close();
  return std::move(sink.bytes);
}

EditorPlace MotionDoc::CurrentPlace() const {
  return {editor_.m_selectedModel,     editor_.m_selectedMaterial, scene_.m_currentAnimation,
          scene_.m_currentFrame,       scene_.m_lastFrame,         scene_.m_previousLastFrame,
          scene_.m_animationCount};
}

void MotionDoc::RestartHistory(bool saved) {
  history_.Reset(keepsHistory_ ? StoredBytes() : std::string(), CurrentPlace(), saved);
}

void MotionDoc::BeginStep(std::string_view name) {
  if (stepDepth_++ > 0 || !keepsHistory_) return;
  stepName_ = name;
  stepStart_ = CurrentPlace();
  // A change since the last step that was none (the camera, the shading) belongs to the state
  // the step starts from, so undoing the step keeps it.
  if (std::string bytes = StoredBytes(); bytes != history_.CurrentBytes()) history_.Rebase(std::move(bytes), modified_);
}

void MotionDoc::EndStep() {
  if (stepDepth_ == 0 || --stepDepth_ > 0 || !keepsHistory_) return;
  std::string bytes = StoredBytes();
  if (bytes == history_.CurrentBytes()) return;  // nothing changed: no step
  history_.Push(std::move(stepName_), std::move(bytes), stepStart_, CurrentPlace());
  modified_ = true;
  for (DocumentView* view : std::vector<DocumentView*>(views_)) view->OnHistoryChanged(*this);
}

void MotionDoc::ReleaseViewCopies() {
  for (DocumentView* view : std::vector<DocumentView*>(views_)) view->OnReleaseResources(*this);
}

void MotionDoc::LoadState(const std::string& bytes, const EditorPlace& place) {
  // Decoded images are kept by texture name: undoing a colour change decodes nothing again.
  std::unordered_map<std::string, TextureImage> images;
  for (Material& material : scene_.m_materials)
    if (!material.m_image.empty()) images.try_emplace(material.m_texture, std::move(material.m_image));
  ReleaseViewCopies();
  // The camera and the shading switch are no steps: the state comes back around them.
  std::vector<Pose> cameras = std::move(scene_.m_cameras);
  const int32_t smoothShading = scene_.m_smoothShading;

  MemorySource source(bytes);
  Archive ar(source);
  LoadScene(ar, scene_);
  ar.Close();
  scene_.m_cameras = std::move(cameras);
  scene_.m_smoothShading = smoothShading;

  scene_.m_currentAnimation = place.currentAnimation;
  scene_.m_currentFrame = place.currentFrame;
  scene_.m_lastFrame = place.lastFrame;
  scene_.m_previousLastFrame = place.previousLastFrame;
  scene_.m_animationCount = place.animationCount;
  editor_.m_selectedModel = place.selectedModel;
  editor_.m_selectedMaterial = place.selectedMaterial;
  editor_.m_axisLock = -1;

  scene_.RefreshParentNames();
  UpdateLightingOfAllMaterials(scene_.m_materials);
  for (Model& model : scene_.m_models) RebuildModelGeometry(model, scene_.m_materials.size());
  RebuildHierarchyWalk(scene_);
  if (Model* model = editor_.SelectedModel(scene_)) BuildBoxOutline(*model);

  TextureLookup lookup = MakeTextureLookup(m_documentFolder);
  if (!m_programFolder.empty()) lookup.programFolder = m_programFolder;
  std::unordered_map<std::string, const TextureImage*> given;  // materials may share a texture
  for (Material& material : scene_.m_materials) {
    if (material.m_texture.empty()) continue;
    if (auto first = given.find(material.m_texture); first != given.end()) {
      material.m_image = *first->second;
    } else if (auto kept = images.find(material.m_texture); kept != images.end()) {
      material.m_image = std::move(kept->second);
    } else if (m_loadTexturesOnOpen) {
      LoadTexture(material, lookup, MessagesTo(ui_));
    }
    given.try_emplace(material.m_texture, &material.m_image);
  }
}

}  // namespace qv
