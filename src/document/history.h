#pragma once
// History: the states of a document that undo and redo go back and forth between. Each state is
// the document's stored form (the bytes saving writes) with where the editor stood, so undoing
// gives back exactly the document that was, whatever the step changed; a step is whatever one
// user action changed between two states. The oldest states are dropped while the history holds
// more bytes than its limit; the current state always stays.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "scene/model.h"

namespace qv {

// Where the editor stood, which the document's bytes do not hold: the selection and the
// timeline's position.
struct EditorPlace {
  int32_t selectedModel = kNoModel;
  int32_t selectedMaterial = -1;
  int32_t currentAnimation = 0;
  int32_t currentFrame = 0;
  int32_t lastFrame = 60;
  int32_t previousLastFrame = 60;
  int32_t animationCount = 1;
  bool operator==(const EditorPlace&) const = default;
};

class History {
 public:
  static constexpr size_t kDefaultByteLimit = size_t(256) << 20;

  explicit History(size_t byteLimit = kDefaultByteLimit) : byteLimit_(byteLimit) {}

  // Forgets every step: `bytes` becomes the only state, the saved one when `saved`.
  void Reset(std::string bytes, const EditorPlace& place, bool saved);
  // The document changed without a step (the camera moved, the shading was switched): the
  // current state takes its new bytes, so that no later undo takes the change back. When the
  // change made the document differ from its file, the file is no longer at any state.
  void Rebase(std::string bytes, bool differsFromFile);
  const std::string& CurrentBytes() const { return states_[current_].bytes; }

  // A step named `name` went from the current state to `bytes`; `before` is where the editor
  // stood when it began and `after` where it stands at its end. The steps that could be redone
  // are dropped.
  void Push(std::string name, std::string bytes, const EditorPlace& before, const EditorPlace& after);

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }
  // The name of the step the next undo (redo) takes back (does again); empty when there is none.
  const std::string& UndoName() const;
  const std::string& RedoName() const;

  // Where an undo or a redo goes: the document's bytes and where the editor stands.
  struct Target {
    const std::string& bytes;
    EditorPlace place;
  };
  // Steps back: the state before the newest step, with the editor where that step began.
  // Call only when CanUndo().
  Target Undo();
  // Steps forward: the state after the next step, with the editor where that step ended.
  // Call only when CanRedo().
  Target Redo();

  // The current state is what the file holds now.
  void MarkSaved() { saved_ = current_; }
  bool AtSavedState() const { return saved_ == current_; }

  // Drops the oldest states until the history holds at most `bytes` (the current state stays).
  void SetByteLimit(size_t bytes);
  size_t ByteSize() const { return byteSize_; }
  size_t StateCount() const { return states_.size(); }

 private:
  struct State {
    std::string bytes;
    // The step that led here from the state before; empty for the oldest state.
    std::string name;
    EditorPlace before;
    EditorPlace after;
  };
  void DropOldest();

  size_t byteLimit_;
  std::deque<State> states_{State{}};
  size_t current_ = 0;
  std::optional<size_t> saved_ = 0;
  size_t byteSize_ = 0;
};

}  // namespace qv
