#pragma once
// The viewport's mouse: button, motion and wheel events in client pixels become selection,
// handle grabs, pose changes of the selected model at the current frame and camera moves.
// The window toolkit only forwards its events here; capture, redraw, the control bar fields and
// the document's mouse mode, change notices and modified flag are reached through ViewportHost.
#include <cstdint>

#include "scene/scene.h"
#include "scene/changes.h"
#include "scene/vector3.h"
#include "viewport/scene_renderer.h"

namespace qv {

enum class MouseButton { kLeft, kMiddle, kRight };

// Buttons and modifier keys held during a motion event.
struct MouseKeys {
  bool left = false;
  bool middle = false;
  bool right = false;
  bool control = false;
};

class ViewportHost {
 public:
  virtual ~ViewportHost() = default;
  virtual void CaptureMouse() {}
  virtual void ReleaseMouse() {}
  // Invalidate the viewport without erasing; the next paint draws the new state.
  virtual void Redraw() {}
  // The control bar's X, Y, Z fields.
  virtual void ShowValues(const Vector3& values) { (void)values; }
  virtual int32_t MouseMode() const = 0;
  virtual void SetMouseMode(int32_t mode) = 0;
  // Tells every view of the document what changed.
  virtual void NotifyViews(Change changes) { (void)changes; }
  virtual void SetModified() {}
  // A drag that changes poses begins and ends: whatever it changes is one step of the history.
  virtual void BeginDragStep() {}
  virtual void EndDragStep() {}
};

// What the control bar shows for the selected model's pose, or for the camera without a
// selection.
enum class ShownKind { kPosition, kRotation, kScale };
Vector3 ShownValue(Scene& scene, const EditorState& editor, ShownKind kind);

class ViewportMouse {
 public:
  // Picks through what `renderer` last drew of `scene`; edits the scene and the editor's state.
  ViewportMouse(Scene& scene, EditorState& editor, const SceneRenderer& renderer, ViewportHost& host)
      : m_scene(scene), m_editor(editor), m_renderer(renderer), m_host(host) {}

  void OnButtonDown(MouseButton button, int x, int y);
  void OnButtonUp(MouseButton button, int x, int y);
  void OnMouseMove(int x, int y, const MouseKeys& keys);
  // `delta` is the signed wheel distance, 120 per notch.
  void OnWheel(int delta);

  int32_t m_leftDown = 0;
  int32_t m_middleDown = 0;
  int32_t m_rightDown = 0;
  int32_t m_lastX = 0;
  int32_t m_lastY = 0;
  float m_dx = 0;
  float m_dy = 0;

 private:
  void Manipulate(Scene& scene);
  bool AnyButtonDown() const { return m_leftDown || m_middleDown || m_rightDown; }

  Scene& m_scene;
  EditorState& m_editor;
  const SceneRenderer& m_renderer;
  bool m_inDragStep = false;
  ViewportHost& m_host;
};

}  // namespace qv
