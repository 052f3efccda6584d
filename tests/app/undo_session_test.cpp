// Undo through the real window, as a new user tries it: delete a model in the tree, Ctrl+Z, save
// — the file is the one that was opened, byte for byte; Ctrl+Y and save — the model is gone again.
// The Edit menu and the toolbar's tip name the step, and the viewport shows the model again.
#include <QFile>
#include <QTreeWidget>

#include "document/command_ids.h"
#include "document/model_tree.h"
#include "document/motion_doc.h"
#include "scene/document_file.h"
#include "support/desktop/desktop_test.h"
#include "support/desktop/modal_dialogs.h"
#include "support/desktop/window_gestures.h"
#include "ui/main_window.h"
#include "ui/panes/model_tree_pane.h"
#include "ui/viewport_widget.h"

using qv::CommandId;
using namespace qv::testing;

namespace {

QByteArray FileContent(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A document of two imported meshes, saved where the test works.
QString MakeDocument(const QString& folder) {
  const QString path = folder + "/undo.qvlogo";
  qv::SilentInteraction ui;
  qv::MotionDoc doc(ui);
  qv::ModelTreeModel tree(doc);
  const std::string data = std::string(QV_TEST_DATA_DIR) + "/mqo/";
  // The texture beside the document, where opening it looks.
  QFile::remove(folder + "/texture.png");
  if (!QFile::copy(QString::fromStdString(data + "texture.png"), folder + "/texture.png")) return {};
  if (!tree.AddModel(data + "texture.mqo") || !tree.AddModel(data + "single_object_with_bvertex.mqo")) return {};
  return doc.DoStore(path.toStdString()) ? path : QString();
}

}  // namespace

class UndoSessionTest : public QObject {
  Q_OBJECT
 private slots:
  void aDeletedModelComesBackWithCtrlZAndGoesAgainWithCtrlY() {
    const QString path = MakeDocument(TestFolder());
    QVERIFY(!path.isEmpty());
    const QByteArray opened = FileContent(path);

    qv::ui::MainWindow window;
    window.resize(1100, 850);
    QVERIFY(ShowAndWait(window));
    QVERIFY(window.document().OnOpenDocument(path.toStdString()));
    QAction* undo = window.action(CommandId::kUndo);  // the Edit menu's item and the toolbar's button
    QVERIFY(undo);
    QVERIFY(!undo->isEnabled());

    // Delete the first model through the tree's own key.
    qv::ui::ModelTreePane* tree = window.modelTree();
    QTreeWidgetItem* first = tree->topLevelItem(0)->child(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(first).center());
    QCOMPARE(window.document().editor().m_selectedModel, 0);
    QVERIFY(WaitForViewportFrame(window));
    const QImage before = GrabWindow(window);  // the model selected, with its handle
    const size_t models = window.document().scene().m_models.size();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Delete, Qt::AltModifier);
    QCOMPARE(window.document().scene().m_models.size(), models - 1);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QString::fromUtf8("元に戻す: ﾓﾃﾞﾙ削除(&U)\tCtrl+Z"));
    QCOMPARE(undo->toolTip(), QString::fromUtf8("元に戻す: ﾓﾃﾞﾙ削除"));
    QVERIFY(WaitForViewportFrame(window));
    const QImage deleted = GrabWindow(window);
    const QRect view(window.viewport()->mapTo(&window, QPoint(0, 0)), window.viewport()->size());
    QVERIFY(ChangedPixels(before, deleted, view) > 100);

    // Ctrl+Z, Ctrl+S: the file as it was opened.
    window.viewport()->setFocus();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.document().scene().m_models.size(), models);
    QCOMPARE(window.document().editor().m_selectedModel, 0);
    QVERIFY(!window.document().IsModified());
    QCOMPARE(tree->topLevelItem(0)->childCount(), int(models));
    QVERIFY(WaitForViewportFrame(window));
    QVERIFY(ChangedPixels(before, GrabWindow(window), view) <= 10);  // the same picture again
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(FileContent(path), opened);

    // Ctrl+Y, Ctrl+S: gone again.
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(window.document().IsModified());
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    qv::Scene saved;
    QVERIFY(!qv::LoadDocumentFile(path.toStdString(), saved));
    QCOMPARE(saved.m_models.size(), models - 1);
    QVERIFY(FileContent(path) != opened);
  }
};

QV_DESKTOP_TEST_MAIN(UndoSessionTest)
#include "undo_session_test.moc"
