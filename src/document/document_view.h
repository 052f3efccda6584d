#pragma once
#include <cstdint>

#include "scene/changes.h"

namespace qv {

class MotionDoc;

// A view of the document: the viewport, the model tree, the material list, the control bar,
// the command line's printer, a test's recorder. Views read whatever they need from the scene.
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void OnUpdate(MotionDoc& document, Change changes) = 0;
  // The scene's models or materials are about to be replaced: drop GPU buffers and textures made
  // from them.
  virtual void OnReleaseResources(MotionDoc& /*document*/) {}
  // A step was kept, undone or redone: undo and redo have something else to name.
  virtual void OnHistoryChanged(MotionDoc& /*document*/) {}
};

}  // namespace qv
