#include "export/export_matrices.h"

#include <algorithm>

#include "animation/pose_matrix.h"

namespace qv {

void ResizeExportMatrixLists(ModelExportMatrices& matrices, size_t animations) { matrices.resize(animations); }

bool ResizeExportMatrices(ModelExportMatrices& matrices, size_t animation, size_t frames) {
  if (animation >= matrices.size()) return false;
  matrices[animation].resize(frames);
  return true;
}

bool SetExportMatrix(ModelExportMatrices& matrices, size_t animation, size_t frame, const Matrix4& matrix) {
  if (animation >= matrices.size()) return false;
  auto& list = matrices[animation];
  if (frame >= list.size()) return false;
  list[frame] = matrix;
  return true;
}

const Matrix4* ExportMatrix(const ModelExportMatrices& matrices, size_t animation, size_t frame) {
  if (animation >= matrices.size()) return nullptr;
  const auto& list = matrices[animation];
  return frame < list.size() && list[frame] ? &*list[frame] : nullptr;
}

size_t TrackLength(const Model& model, size_t animation) {
  return animation < model.m_tracks.size() ? model.m_tracks[animation].size() : 0;
}

Pose PoseAt(const Model& model, size_t animation, size_t frame) {
  const size_t length = TrackLength(model, animation);
  if (length == 0) return IdentityPose();
  return model.m_tracks[animation][std::min(frame, length - 1)];
}

}  // namespace qv
