// Undo and redo over every edit a user makes: one step per action, and back to exactly the
// document that was, byte for byte as saving writes it.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "document/command_table.h"
#include "document/control_bar_model.h"
#include "document/material_list.h"
#include "document/model_tree.h"
#include "document/motion_doc.h"
#include "platform/font_catalog.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qv {
namespace {

using testing::FileBytes;
using testing::ScratchFolder;

const std::string kMqoDir = std::string(QV_TEST_DATA_DIR) + "/mqo/";

// The frame dialogs answer what a test puts in.
class AnsweringInteraction : public SilentInteraction {
 public:
  std::optional<std::pair<int32_t, int32_t>> AskInsertFrames(int32_t, int32_t) override { return insert; }
  std::optional<std::pair<int32_t, int32_t>> AskDeleteFrames(int32_t, int32_t) override { return remove; }
  std::optional<KeyFrameChoice> AskKeyFrame(const KeyFrameChoice&) override { return key; }
  std::optional<std::pair<int32_t, int32_t>> insert{{5, 10}}, remove{{3, 8}};
  std::optional<KeyFrameChoice> key{KeyFrameChoice{20, KeyFrameChoice::kAddAll}};
};

// A real document: two imported files (one textured; several models and materials), saved and opened
// again, with the panes a window has.
class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      SilentInteraction ui;
      MotionDoc maker(ui);
      ModelTreeModel tree(maker);
      ASSERT_TRUE(tree.AddModel(kMqoDir + "texture.mqo"));
      ASSERT_TRUE(tree.AddModel(kMqoDir + "autocsg_sample.mqo"));
      ASSERT_GE(maker.scene().m_models.size(), 2u);
      ASSERT_GE(maker.scene().m_materials.size(), 2u);
      // Something to paste and to delete: model 0 moves at frame 5 and holds a key there.
      maker.scene().m_models[0].m_tracks[0][5].m_position = {40, 0, 0};
      maker.scene().m_models[0].m_tracks[0][5].m_key = 1;
      ASSERT_TRUE(maker.DoStore(original_));
    }
    ASSERT_TRUE(doc_.OnOpenDocument(original_));
    ASSERT_FALSE(doc_.history().CanUndo());
  }

  std::string Saved() {
    const std::string path = temp_.Path("now.qvlogo");
    EXPECT_TRUE(doc_.DoStore(path));
    return FileBytes(path);
  }

  ScratchFolder temp_{"qv undo"};
  const std::string original_ = temp_.Path("logo.qvlogo");
  AnsweringInteraction ui_;
  MotionDoc doc_{ui_};
  ModelTreeModel tree_{doc_};
  MaterialListModel materials_{doc_};
  ControlBarModel bar_{doc_};
};

struct EditCase {
  const char* name;
  std::function<void(UndoTest&, MotionDoc&, ModelTreeModel&, MaterialListModel&, ControlBarModel&)> prepare;
  std::function<void(UndoTest&, MotionDoc&, ModelTreeModel&, MaterialListModel&, ControlBarModel&)> edit;
};

using Doc = MotionDoc;
using Tree = ModelTreeModel;
using Materials = MaterialListModel;
using Bar = ControlBarModel;

void SelectFirstModel(UndoTest&, Doc& doc, Tree& tree, Materials&, Bar&) {
  tree.Click(tree.RowOfModel(0));
  doc.scene().m_currentFrame = 12;
}

const EditCase kEdits[] = {
    {"add a key", SelectFirstModel, [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnAddKey(false); }},
    {"add a key to all", SelectFirstModel, [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnAddKey(true); }},
    {"delete a key",
     [](UndoTest& t, Doc& d, Tree& tree, Materials& m, Bar& b) {
       SelectFirstModel(t, d, tree, m, b);
       d.scene().m_currentFrame = 5;
     },
     [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnDeleteKey(false); }},
    {"the key frame dialog", SelectFirstModel, [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnKeyFrameDialog(); }},
    {"insert frames", SelectFirstModel, [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnInsertFrames(); }},
    {"delete frames", SelectFirstModel, [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnDeleteFrames(); }},
    {"paste all frames",
     [](UndoTest& t, Doc& d, Tree& tree, Materials& m, Bar& b) {
       SelectFirstModel(t, d, tree, m, b);
       d.OnCopyAllFrames();
       tree.Click(tree.RowOfModel(1));
     },
     [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnPasteAllFrames(); }},
    {"paste the pose",
     [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) {
       d.scene().m_currentFrame = 5;
       d.OnCopyCurrentPose();
       d.scene().m_currentFrame = 30;
     },
     [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnPasteCurrentPose(); }},
    {"interpolation", nullptr, [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnToggleHermite(); }},
    {"the settings dialog", nullptr,
     [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnSettingsDialogClosed(SettingsDialogValues{1024, 768, 35, 30}); }},
    {"the background colour", nullptr, [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.SetBackgroundColor(0x00123456); }},
    {"import", nullptr,
     [](UndoTest&, Doc&, Tree& tree, Materials&, Bar&) { ASSERT_TRUE(tree.AddModel(kMqoDir + "mirrored_multiple_axes.mqo")); }},
    {"a dropped .mqo", nullptr,
     [](UndoTest&, Doc& d, Tree&, Materials&, Bar&) { d.OnDropFiles({kMqoDir + "mirrored_multiple_axes.mqo"}); }},
    {"delete a model", SelectFirstModel, [](UndoTest&, Doc&, Tree& tree, Materials&, Bar&) { tree.DeleteSelected(); }},
    {"rename a model", SelectFirstModel,
     [](UndoTest&, Doc&, Tree& tree, Materials&, Bar&) {
       tree.BeginRename();
       ASSERT_TRUE(tree.EndRename("新しい名前"));
     }},
    {"hide a model", SelectFirstModel, [](UndoTest&, Doc&, Tree& tree, Materials&, Bar&) { tree.ToggleShown(); }},
    {"a new parent", nullptr,
     [](UndoTest&, Doc&, Tree& tree, Materials&, Bar&) {
       ASSERT_TRUE(tree.Drop(tree.RowOfModel(1), tree.RowOfModel(0), false));
     }},
    {"a material's colour", nullptr,
     [](UndoTest&, Doc&, Tree&, Materials& m, Bar&) {
       m.Select(0);
       m.OnColorDialogClosed(SwatchColor{10, 200, 30});
     }},
    {"rename a material", nullptr,
     [](UndoTest&, Doc&, Tree&, Materials& m, Bar&) {
       m.Select(0);
       m.BeginRename();
       ASSERT_TRUE(m.EndRename("金属"));
     }},
    {"delete a material", nullptr,
     [](UndoTest&, Doc&, Tree&, Materials& m, Bar&) {
       m.Select(0);
       m.DeleteSelected();
     }},
    {"the material dialog with a texture", nullptr,
     [](UndoTest&, Doc&, Tree&, Materials& m, Bar&) {
       m.Select(1);
       MaterialDialogValues values = *m.DialogPreset();
       values.texture = "texture.png";
       values.red = 0.25f;
       m.ApplyDialog(values);
     }},
    {"typed values", SelectFirstModel,
     [](UndoTest&, Doc&, Tree&, Materials&, Bar& bar) {
       bar.xText = "12.5";
       bar.yText = "-3";
       bar.zText = "7";
       bar.CommitXYZ();
     }},
    {"the last frame", nullptr,
     [](UndoTest&, Doc&, Tree&, Materials&, Bar& bar) {
       bar.lastFrameText = "90";
       bar.CommitLastFrame();
     }},
    {"the frame rate", nullptr, [](UndoTest&, Doc&, Tree&, Materials&, Bar& bar) { bar.OnFrameRateChosen("60"); }},
};

TEST_F(UndoTest, EveryEditIsOneStepThatUndoesToTheBytesThatWere) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(doc_.OnOpenDocument(original_));
    if (c.prepare) c.prepare(*this, doc_, tree_, materials_, bar_);
    const std::string before = Saved();
    const int32_t selected = doc_.editor().m_selectedModel, frame = doc_.scene().m_currentFrame;
    const size_t states = doc_.history().StateCount();

    c.edit(*this, doc_, tree_, materials_, bar_);
    ASSERT_EQ(doc_.history().StateCount(), states + 1) << "one step";
    EXPECT_TRUE(doc_.IsModified());
    const std::string edited = Saved();
    ASSERT_NE(edited, before);

    doc_.OnUndo();
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(doc_.editor().m_selectedModel, selected);
    EXPECT_EQ(doc_.scene().m_currentFrame, frame);
    doc_.OnRedo();
    EXPECT_EQ(Saved(), edited);
  }
}

// A key's pose changed at frame 10, the current frame moved on to 20: undo goes back to frame 10
// with the old pose, redo brings the new one.
TEST_F(UndoTest, UndoingAPoseGoesBackToItsFrame) {
  tree_.Click(tree_.RowOfModel(0));
  doc_.scene().m_currentFrame = 10;
  doc_.OnAddKey(false);
  const Pose old = doc_.scene().m_models[0].m_tracks[0][10];
  bar_.xText = "100";
  bar_.yText = "0";
  bar_.zText = "0";
  bar_.CommitXYZ();
  doc_.OnNextFrame();
  doc_.scene().m_currentFrame = 20;
  doc_.OnUndo();
  EXPECT_EQ(doc_.scene().m_currentFrame, 10);
  EXPECT_EQ(doc_.editor().m_selectedModel, 0);
  EXPECT_EQ(doc_.scene().m_models[0].m_tracks[0][10], old);
  doc_.OnRedo();
  EXPECT_EQ(doc_.scene().m_models[0].m_tracks[0][10].m_position, Vector3(100, 0, 0));
}

TEST_F(UndoTest, TheModifiedMarkFollowsTheSavedState) {
  doc_.SetBackgroundColor(0x00FF0000);
  doc_.SetBackgroundColor(0x0000FF00);
  ASSERT_TRUE(doc_.IsModified());
  doc_.OnUndo();
  doc_.OnUndo();
  EXPECT_FALSE(doc_.IsModified());  // back at the file as it was opened
  doc_.OnRedo();
  EXPECT_TRUE(doc_.IsModified());
  ASSERT_TRUE(doc_.DoStore(original_));
  EXPECT_FALSE(doc_.IsModified());
  doc_.OnUndo();
  EXPECT_TRUE(doc_.IsModified());
  doc_.OnRedo();
  EXPECT_FALSE(doc_.IsModified());
}

// The camera and the shading switch change without steps: undo and redo leave them alone.
TEST_F(UndoTest, TheCameraAndTheShadingStayThroughUndoAndRedo) {
  const uint32_t background = doc_.scene().m_backgroundColor;
  doc_.scene().m_cameras[0].m_position = {5, 5, -1000};
  doc_.SetBackgroundColor(0x00FF0000);
  doc_.scene().m_cameras[0].m_position = {1, 2, -900};  // the camera moved
  doc_.OnToggleSmoothShading();
  doc_.OnUndo();
  EXPECT_EQ(doc_.scene().m_backgroundColor, background);
  EXPECT_EQ(doc_.scene().m_cameras[0].m_position, Vector3(1, 2, -900));
  EXPECT_EQ(doc_.scene().m_smoothShading, 0);
  doc_.OnRedo();
  EXPECT_EQ(doc_.scene().m_backgroundColor, 0x00FF0000u);
  EXPECT_EQ(doc_.scene().m_cameras[0].m_position, Vector3(1, 2, -900));
}

TEST_F(UndoTest, NewAndOpenStartAHistoryOfTheirOwn) {
  doc_.SetBackgroundColor(0x00FF0000);
  ASSERT_TRUE(doc_.OnOpenDocument(original_));
  EXPECT_FALSE(doc_.history().CanUndo());
  doc_.SetBackgroundColor(0x00FF0000);
  doc_.SetModifiedFlag(false);
  ASSERT_TRUE(doc_.OnNewDocument());
  EXPECT_FALSE(doc_.history().CanUndo());
  EXPECT_FALSE(doc_.history().CanRedo());
}

TEST_F(UndoTest, CommandsOfTheTableAreStepsNamedAfterThem) {
  struct NoHost : CommandHost {
    FrameState bars;
    FrameState& frameState() override { return bars; }
    void ShowBars() override {}
    void OpenCreateTextDialog() override {}
    void OpenSettingsDialog() override {}
    void ChooseBackgroundColor() override {}
    void AddModel() override {}
    void Exit() override {}
    void ShowHelp() override {}
    void ShowAbout() override {}
    void Unregister() override {}
  } host;
  tree_.Click(tree_.RowOfModel(0));
  ASSERT_TRUE(RunCommand(CommandId::kAddKeyAll, doc_, host));
  EXPECT_EQ(doc_.history().UndoName(), CommandName(CommandId::kAddKeyAll));
  const auto label = HistoryLabelOf(CommandId::kUndo, doc_);
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->stepName, CommandName(CommandId::kAddKeyAll));
  ASSERT_TRUE(RunCommand(CommandId::kUndo, doc_, host));
  EXPECT_FALSE(HistoryLabelOf(CommandId::kUndo, doc_).has_value());
  EXPECT_EQ(HistoryLabelOf(CommandId::kRedo, doc_)->stepName, CommandName(CommandId::kAddKeyAll));
  // Navigation is no step.
  ASSERT_TRUE(RunCommand(CommandId::kNextFrame, doc_, host));
  EXPECT_TRUE(doc_.history().CanRedo());
}

TEST_F(UndoTest, ANewTextIsOneStep) {
  if (!IsFamilyInstalled("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans is not installed";
  const std::string before = Saved();
  TextParameters text;
  text.fontName = "DejaVu Sans";
  text.text = "Logo";
  ASSERT_TRUE(doc_.CreateText(text));
  doc_.OnUndo();
  EXPECT_EQ(Saved(), before);
}

// A long session of random edits, undos and redos: the history stays within its bound and the
// document ends as the edits that were not undone make it.
TEST_F(UndoTest, ALongSessionStaysWithinTheBoundAndEndsAsAReplay) {
  const size_t limit = 12 * doc_.history().ByteSize();  // a dozen states of this document
  doc_.SetHistoryLimit(limit);
  // Each edit changes the document and depends only on it and its argument, so replaying the
  // kept ones gives the same bytes.
  const std::function<void(Doc&, int)> edits[] = {
      [](Doc& d, int n) { d.SetBackgroundColor(d.scene().m_backgroundColor ^ uint32_t(1 + n)); },
      [](Doc& d, int n) {
        d.editor().m_selectedModel = n % 2;
        d.scene().m_currentFrame = 1 + n % 60;
        const bool key = d.scene().m_models[n % 2].m_tracks[0][1 + n % 60].m_key == 1;
        key ? d.OnDeleteKey(false) : d.OnAddKey(false);
      },
      [](Doc& d, int n) {
        d.editor().m_selectedModel = n % 2;
        d.RunStep("move", [&] { d.scene().m_models[n % 2].m_tracks[0][n % 60].m_position.x += float(1 + n); });
      },
      [](Doc& d, int) { d.OnToggleHermite(); },
  };
  std::mt19937 random(7);
  std::vector<std::pair<int, int>> kept, undone;  // (edit, argument)
  for (int i = 0; i < 1000; ++i) {
    const int action = int(random() % 10);
    if (action < 6) {
      const std::pair<int, int> edit{int(random() % 4), int(random() % 1000)};
      edits[edit.first](doc_, edit.second);
      kept.push_back(edit);
      undone.clear();
    } else if (action < 9 && doc_.history().CanUndo()) {
      doc_.OnUndo();
      undone.push_back(kept.back());
      kept.pop_back();
    } else if (doc_.history().CanRedo()) {
      doc_.OnRedo();
      kept.push_back(undone.back());
      undone.pop_back();
    }
    ASSERT_LE(doc_.history().ByteSize(), limit);
  }
  const std::string session = Saved();

  SilentInteraction ui;
  MotionDoc replay(ui);
  ASSERT_TRUE(replay.OnOpenDocument(original_));
  for (const auto& [edit, argument] : kept) edits[edit](replay, argument);
  const std::string path = temp_.Path("replay.qvlogo");
  ASSERT_TRUE(replay.DoStore(path));
  EXPECT_EQ(FileBytes(path), session);
}

}  // namespace
}  // namespace qv
