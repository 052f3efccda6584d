#pragma once
// The document's side of the viewport mouse: mouse mode, change notices, the modified flag and
// the drag's step of the history go to MotionDoc. The desktop view derives from it to add capture, redraw and the control bar.
#include "document/command_table.h"
#include "document/motion_doc.h"
#include "viewport/viewport_mouse.h"

namespace qv {

class DocumentMouseHost : public ViewportHost {
 public:
  explicit DocumentMouseHost(MotionDoc& document) : m_document(document) {}

  int32_t MouseMode() const override { return m_document.m_mouseMode; }
  void SetMouseMode(int32_t mode) override { m_document.m_mouseMode = static_cast<qv::MouseMode>(mode); }
  void NotifyViews(Change changes) override { m_document.UpdateAllViews(changes); }
  void SetModified() override { m_document.SetModifiedFlag(true); }
  // A drag is named by what it does: moving, rotating or scaling.
  void BeginDragStep() override { m_document.BeginStep(TransformStepName(m_document.editor().m_transformMode)); }
  void EndDragStep() override { m_document.EndStep(); }

 protected:
  MotionDoc& m_document;
};

}  // namespace qv
