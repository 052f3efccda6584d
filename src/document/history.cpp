#include "document/history.h"

#include <utility>

namespace qv {

void History::Reset(std::string bytes, const EditorPlace& place, bool saved) {
  states_.clear();
  byteSize_ = bytes.size();
  states_.push_back({std::move(bytes), {}, place, place});
  current_ = 0;
  saved_ = saved ? std::optional<size_t>(0) : std::nullopt;
}

void History::Rebase(std::string bytes, bool differsFromFile) {
  State& state = states_[current_];
  byteSize_ = byteSize_ - state.bytes.size() + bytes.size();
  state.bytes = std::move(bytes);
  if (differsFromFile && saved_ == current_) saved_.reset();
  while (byteSize_ > byteLimit_ && current_ > 0) DropOldest();
}

void History::Push(std::string name, std::string bytes, const EditorPlace& before, const EditorPlace& after) {
  while (states_.size() > current_ + 1) {
    byteSize_ -= states_.back().bytes.size();
    states_.pop_back();
  }
  if (saved_ && *saved_ > current_) saved_.reset();  // the saved state could only be redone to
  byteSize_ += bytes.size();
  states_.push_back({std::move(bytes), std::move(name), before, after});
  ++current_;
  while (byteSize_ > byteLimit_ && current_ > 0) DropOldest();
}

void History::SetByteLimit(size_t bytes) {
  byteLimit_ = bytes;
  while (byteSize_ > byteLimit_ && current_ > 0) DropOldest();
}

void History::DropOldest() {
  byteSize_ -= states_.front().bytes.size();
  states_.pop_front();
  --current_;
  if (saved_) saved_ = *saved_ > 0 ? std::optional<size_t>(*saved_ - 1) : std::nullopt;
  // The oldest state is where undoing stops: it is reached by no step.
  states_.front().name.clear();
}

const std::string& History::UndoName() const {
  static const std::string none;
  return CanUndo() ? states_[current_].name : none;
}

const std::string& History::RedoName() const {
  static const std::string none;
  return CanRedo() ? states_[current_ + 1].name : none;
}

History::Target History::Undo() {
  const EditorPlace where = states_[current_].before;
  --current_;
  return {states_[current_].bytes, where};
}

History::Target History::Redo() {
  ++current_;
  return {states_[current_].bytes, states_[current_].after};
}

}  // namespace qv
