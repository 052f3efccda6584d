#include "export/export_matrix_pass.h"

#include <algorithm>
#include <vector>

#include "animation/pose_matrix.h"

namespace qv {

ExportMatrices MakeExportMatrices(const Scene& scene, float scale) {
  const std::vector<Model>& models = scene.m_models;
  const size_t animations = scene.m_animationNames.size();
  const size_t modelCount = models.size();
  ExportMatrices matrices(modelCount);
  for (ModelExportMatrices& lists : matrices) ResizeExportMatrixLists(lists, animations);
  std::vector<Matrix4> stack;
  for (size_t a = 0; a < animations; ++a) {
    size_t frames = 0;
    for (size_t m = 0; m < modelCount; ++m) {
      const size_t length = TrackLength(models[m], a);
      ResizeExportMatrices(matrices[m], a, length);
      frames = std::max(frames, length);
    }
    for (size_t k = 0; k < frames; ++k) {
      stack.assign(1, Matrix4::Identity());
      for (const WalkStep& step : scene.m_hierarchyWalk) {
        // A step naming no model (a walk older than the model list) is passed over.
        const bool named = step.model >= 0 && static_cast<size_t>(step.model) < modelCount;
        switch (step.kind) {
          case kWalkStart: stack.back() = Matrix4::Identity(); break;
          case kWalkEnter: {
            if (!named) break;
            const Model& model = models[step.model];
            const Matrix4 local = PoseModelMatrix(PoseAt(model, a, k), model.m_origin * scale);
            const Matrix4 top = stack.back();
            stack.push_back(local * top);
            break;
          }
          case kWalkLeave: {
            if (!named) break;
            if (k < TrackLength(models[step.model], a)) SetExportMatrix(matrices[step.model], a, k, stack.back());
            if (stack.size() > 1) stack.pop_back();
            break;
          }
          default: break;
        }
      }
    }
  }
  return matrices;
}

Matrix4 WrittenExportMatrix(const ModelExportMatrices& matrices, size_t animation, size_t frame) {
  if (animation < matrices.size()) {
    const auto& list = matrices[animation];
    if (!list.empty()) {
      if (const auto& m = list[std::min(frame, list.size() - 1)]) return *m;
    }
  }
  return Matrix4::Identity();
}

size_t WrittenFrameCount(const Scene& scene, size_t animation) {
  return scene.m_models.empty() ? 0 : TrackLength(scene.m_models[0], animation);
}

}  // namespace qv
