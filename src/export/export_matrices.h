#pragma once
// The export's per-animation, per-frame matrices of the models, and the poses they are made of.
#include <cstddef>
#include <optional>
#include <vector>

#include "scene/matrix4.h"
#include "scene/model.h"

namespace qv {

// The export's per-animation, per-frame matrices of one model; entries not set yet are empty.
// Scratch of the export run that made them, never part of the model.
using ModelExportMatrices = std::vector<std::vector<std::optional<Matrix4>>>;
// Every model's, by model index.
using ExportMatrices = std::vector<ModelExportMatrices>;

// Resizes to `animations` lists (surplus lists and their matrices go).
void ResizeExportMatrixLists(ModelExportMatrices& matrices, size_t animations);
// Resizes list `animation` to `frames` entries; false when there is no such list.
bool ResizeExportMatrices(ModelExportMatrices& matrices, size_t animation, size_t frames);
// Stores a copy of `matrix` at (animation, frame), replacing any previous one; false (nothing
// stored) when the entry does not exist.
bool SetExportMatrix(ModelExportMatrices& matrices, size_t animation, size_t frame, const Matrix4& matrix);
// The stored matrix, or null when the entry does not exist or has not been set.
const Matrix4* ExportMatrix(const ModelExportMatrices& matrices, size_t animation, size_t frame);

// Poses the model's track of `animation` holds (0 when it has no such track).
size_t TrackLength(const Model& model, size_t animation);
// The pose a model shows at a frame: past the end of a short track its last pose holds; without a
// track it stands at the identity.
Pose PoseAt(const Model& model, size_t animation, size_t frame);

}  // namespace qv
