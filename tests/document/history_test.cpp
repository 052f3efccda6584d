#include "document/history.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

EditorPlace AtFrame(int32_t frame) {
  EditorPlace place;
  place.currentFrame = frame;
  return place;
}

TEST(History, UndoGoesToTheStateBeforeWithTheEditorWhereTheStepBegan) {
  History history;
  history.Reset("A", AtFrame(0), true);
  history.Push("one", "B", AtFrame(10), AtFrame(11));
  history.Push("two", "C", AtFrame(20), AtFrame(21));
  EXPECT_EQ(history.UndoName(), "two");

  History::Target back = history.Undo();
  EXPECT_EQ(back.bytes, "B");
  EXPECT_EQ(back.place, AtFrame(20));
  EXPECT_EQ(history.UndoName(), "one");
  EXPECT_EQ(history.RedoName(), "two");

  const History::Target forward = history.Redo();
  EXPECT_EQ(forward.bytes, "C");
  EXPECT_EQ(forward.place, AtFrame(21));

  history.Undo();
  history.Undo();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.AtSavedState());
  // A new step drops what could have been redone.
  history.Push("three", "D", AtFrame(0), AtFrame(1));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.StateCount(), 2u);
  EXPECT_EQ(history.ByteSize(), 2u);
}

TEST(History, TheOldestStatesGoFirstAndTheSavedOneIsForgottenWithThem) {
  History history(10);
  history.Reset("aaaa", {}, true);
  history.Push("1", "bbbb", {}, {});
  EXPECT_EQ(history.StateCount(), 2u);
  history.Push("2", "cccc", {}, {});  // 12 bytes: "aaaa" goes
  EXPECT_EQ(history.StateCount(), 2u);
  EXPECT_EQ(history.ByteSize(), 8u);
  history.Undo();
  EXPECT_FALSE(history.CanUndo());  // the oldest state left is where undoing stops
  EXPECT_EQ(history.CurrentBytes(), "bbbb");
  EXPECT_FALSE(history.AtSavedState());  // the saved state was dropped
  history.Redo();

  // One state bigger than the limit is still kept: it is the document.
  history.Push("3", std::string(50, 'd'), {}, {});
  EXPECT_EQ(history.StateCount(), 1u);
  EXPECT_EQ(history.CurrentBytes(), std::string(50, 'd'));
}

TEST(History, ARebaseKeepsTheSavedMarkOnlyWhileTheFileStillHoldsTheState) {
  History history;
  history.Reset("A", {}, true);
  history.Rebase("A'", false);  // a change the file does not hold apart (the camera)
  EXPECT_TRUE(history.AtSavedState());
  history.Rebase("A''", true);
  EXPECT_FALSE(history.AtSavedState());
  history.MarkSaved();
  history.Push("x", "B", {}, {});
  EXPECT_FALSE(history.AtSavedState());
  history.Undo();
  EXPECT_TRUE(history.AtSavedState());
  EXPECT_EQ(history.CurrentBytes(), "A''");
}

}  // namespace
}  // namespace qv
