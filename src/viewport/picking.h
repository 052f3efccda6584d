#pragma once
// Picking in the viewport by ray casting, with the matrices the last drawn frame left: the
// camera's view and projection, the back-buffer size, the handle matrices and every drawn
// model's world matrix.
#include <optional>

#include "scene/model.h"
#include "viewport/scene_renderer.h"

namespace qv {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // not normalised: distances along it compare across objects
};

// The ray through client pixel (x, y) in the local space of an object drawn with world matrix W.
Ray ScreenRay(const SceneRenderer& renderer, int x, int y, const Matrix4& world);

// The handle part under the pixel for the transform mode's handle: 0, 1, 2 for the X, Y, Z part,
// 3 for the centre cube, -1 for none.
int PickHandle(const SceneRenderer& renderer, int32_t transformMode, int x, int y);

// The distance to the first face of the model (in face order) that the pixel's ray hits, the
// model drawn with the world matrix `world`; nothing when no face is hit.
std::optional<float> PickModel(const SceneRenderer& renderer, const Model& model, const Matrix4& world, int x, int y);

// With a valid selection, a handle part under the pixel is grabbed (m_axisLock) and true is
// returned. Otherwise the nearest visible model under the pixel becomes the selection with the
// centre locked (3) and its box outline rebuilt. False when nothing was hit: the selection
// stays.
bool PickAt(Scene& scene, EditorState& editor, const SceneRenderer& renderer, int x, int y);

}  // namespace qv
