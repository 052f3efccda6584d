#pragma once
// SceneRenderer: draws the scene at the current frame of the current animation through a
// RenderDevice: background, models with their materials and textures, the selected model's box
// outline, the ground grid, then (over a cleared depth buffer) the transform handle of the
// selected model. It also keeps what picking needs from the last frame: view, projection and
// the matrices the handle parts were drawn with.
//
// The renderer only reads the scene. Its GPU copies of the scene's data are its own, made on
// demand: a model's vertex array (m_meshVertices) becomes a vertex buffer and a material's
// decoded image (m_image) a texture the first time they are drawn. Each copy is remembered with
// the model or material object and the data it was made from, so copied or moved models and
// rebuilt arrays get fresh buffers instead of someone else's, and copies of objects that are gone
// are released after the next frame. Whoever rebuilds vertex arrays in place without changing
// their size should call RebuildModelBuffers (or ReleaseModelBuffer).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "scene/interface_text.h"
#include "scene/scene.h"
#include "viewport/matrix_stack.h"
#include "viewport/render_device.h"
#include "viewport/shown_frame.h"

namespace qv {

// "Resizing failed."
inline constexpr const char* kResizeFailedMessage = QV_TRANSLATE_NOOP("Messages", "リサイズに失敗しました。");

inline constexpr int kInitialBackBufferWidth = 800;
inline constexpr int kInitialBackBufferHeight = 600;
inline constexpr int kGridLineCount = 45;

class SceneRenderer {
 public:
  // Without an editor nothing is selected: no box outline, no handle, no following.
  explicit SceneRenderer(const Scene& scene, const EditorState* editor = nullptr) : m_scene(scene), m_editor(editor) {}
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Takes the device (not owned; it must outlive ReleaseDevice), sets up light 0 and builds the
  // fixed grid and handle buffers. 0, or -1 when the buffers could not be created.
  int InitDevice(RenderDevice* device);
  bool HasDevice() const { return m_device != nullptr; }

  // One frame as shown: its pose, selection, handle and background. Nothing without a device.
  void RenderFrame(const ShownFrame& shown);
  // One frame as the editor shows the scene now.
  void RenderFrame() { RenderFrame(EditorShown()); }

  // Ignored unless both are at least 1. Resets the device to the new size and draws a frame;
  // false when the reset failed (show kResizeFailedMessage; the next size change tries again).
  bool ResizeViewport(int width, int height, const ShownFrame& shown);
  bool ResizeViewport(int width, int height) { return ResizeViewport(width, height, EditorShown()); }

  // Releases the fixed buffers and every buffer and texture made on the device (the scene's
  // decoded images stay), and forgets the device.
  void ReleaseDevice();
  // Releases every model's vertex buffer and every material's texture.
  void ReleaseSceneResources();
  // Forgets every model's vertex buffer (made again when drawn): after vertex arrays were
  // rebuilt in place.
  void ReleaseModelBuffers();
  // Forgets one model's vertex buffer (made again when it is next drawn).
  void ReleaseModelBuffer(const Model& model);
  // Forgets one material's texture (made again from m_image when it is next drawn).
  void ReleaseMaterialTexture(const Material& material);

  const Scene& DrawnScene() const { return m_scene; }
  // The world matrix model `index` was last drawn with (picking casts its rays through it), or
  // the identity for a model not drawn.
  const Matrix4& WorldMatrixOf(size_t index) const;
  // The vertex buffer (texture) made for a model (material), 0 when there is none yet.
  uint32_t BufferOf(const Model& model) const;
  uint32_t TextureOf(const Material& material) const;

  // Grid, axes, the selected model's box outline and its handle. Off, only the models are drawn
  // (pictures to compare with other renderers).
  bool m_drawGuides = true;

  // State of the last frame, read by picking and by the web export (m_inverseView).
  RenderDevice* m_device = nullptr;
  float m_viewportWidth = 0;
  float m_viewportHeight = 0;
  DirectionalLight m_light;
  Matrix4 m_view;
  Matrix4 m_inverseView;
  Matrix4 m_projection;
  Vector3 m_lightDirection;
  Vector3 m_followTarget;  // the followed selection's pivot, kept while it is hidden
  MatrixStack m_matrixStack;

  uint32_t m_gridBuffer = 0;
  uint32_t m_moveGizmoBuffer = 0;
  uint32_t m_ringBufferX = 0;
  uint32_t m_ringBufferY = 0;
  uint32_t m_ringBufferZ = 0;
  uint32_t m_centreCubeBuffer = 0;
  uint32_t m_scaleGizmoBuffer = 0;

  Matrix4 m_gizmoMatrix;
  Matrix4 m_ringMatrixX;
  Matrix4 m_ringMatrixY;
  Matrix4 m_ringMatrixZ;

  // The back-buffer size a failed present falls back to (the creation size).
  int m_resetWidth = kInitialBackBufferWidth;
  int m_resetHeight = kInitialBackBufferHeight;

 private:
  void ReleaseDeviceCopies();
  void SetFrameStates();
  void DrawWalk(const ShownFrame& shown);
  void DrawBoxOutline(const Model& model, const Matrix4& world);
  void DrawModel(const Model& model, size_t index, const Matrix4& world);
  void DrawGrid();
  void SetGridStates();  // the states the grid is drawn with, which the next frame inherits
  void DrawHandle(MatrixStack& stack, const Model& model, const ShownFrame& shown);
  uint32_t ModelBuffer(const Model& model);
  uint32_t MaterialTexture(const Material& material);
  // Releases the copies of models and materials that are no longer in the scene.
  void ReleaseCopiesOfGoneObjects();
  ShownFrame EditorShown() const;

  const Scene& m_scene;
  const EditorState* m_editor;

  // Each copy made here, by the object it was made for, with the data it was made from.
  struct ModelCopy {
    uint32_t buffer;
    const void* data;
    size_t vertexCount;
  };
  struct TextureCopy {
    uint32_t texture;
    const void* data;
    int width, height;
  };
  std::unordered_map<const Model*, ModelCopy> m_modelBuffers;
  std::unordered_map<const Material*, TextureCopy> m_textures;
  std::vector<Matrix4> m_worldMatrices;  // by model index, of the last frame
};

}  // namespace qv
