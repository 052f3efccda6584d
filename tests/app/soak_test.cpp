// A long session in the real window, run on request (scripts/soak.sh, label "soak"): the same
// cycle over and over on a 20-model document — open, play, scrub, edit, save, export a web page
// and a .glb, close — for QV_SOAK_SECONDS (600 by default). Resident memory after each cycle must
// stay within 10 % of what it was after the first (caches fill on the first), and the last cycles
// must not take longer than the early ones. Each cycle's figures are printed.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "document/command_ids.h"
#include "document/motion_doc.h"
#include "geometry/text_model.h"
#include "platform/font_catalog.h"
#include "support/desktop/desktop_test.h"
#include "support/desktop/modal_dialogs.h"
#include "support/desktop/window_gestures.h"
#include "ui/control_bar_widget.h"
#include "ui/main_window.h"

using qv::CommandId;
using namespace qv::testing;

namespace {

constexpr int kModels = 20;
constexpr int kLastFrame = 90;

// Resident set size of this process in kB.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Twenty text models, each moving between two keys, saved through the window.
bool MakeDocument(qv::ui::MainWindow& window, const QString& path) {
  qv::MotionDoc& document = window.document();
  const std::pair<const char*, const char*> words[] = {
      {"DejaVu Sans", "Logo"}, {"IPAGothic", "ロゴ"}, {"DejaVu Sans", "Soak"}, {"IPAGothic", "動画"}, {"IPAGothic", "Quorvel"}};
  for (int i = 0; i < kModels; ++i) {
    qv::TextParameters text;
    text.fontName = words[i % 5].first;
    text.text = words[i % 5].second;
    text.subdivisions = 3;
    if (!document.CreateText(text)) return false;
  }
  qv::Scene& scene = document.scene();
  if (!document.SetLastFrame(kLastFrame)) return false;
  for (int i = 0; i < kModels; ++i) {
    document.editor().m_selectedModel = i;
    scene.m_currentFrame = 0;
    scene.m_models[i].m_tracks[0][0].m_position = {float(i % 5) * 150.0f - 300.0f, float(i / 5) * 100.0f - 150.0f, 0};
    document.OnAddKey(false);
    scene.m_currentFrame = kLastFrame;
    scene.m_models[i].m_tracks[0][kLastFrame].m_rotation = {0, 3.14f, 0};
    document.OnAddKey(false);
  }
  scene.m_currentFrame = 0;
  return document.DoStore(path.toStdString());
}

// Answers the "written" box of a file export by closing it.
void CloseNextExportBox() {
  qv::test::AnswerNextModal([](QWidget* modal) {
    if (modal->objectName() != QLatin1String("exportWritten")) return false;
    static_cast<QMessageBox*>(modal)->button(QMessageBox::Close)->click();
    return true;
  });
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT
 private slots:
  void aLongSessionHoldsSteady() {
    if (!qv::IsFamilyInstalled("DejaVu Sans") || !qv::IsFamilyInstalled("IPAGothic"))
      QSKIP("DejaVu Sans and IPAGothic are needed");
    const int seconds = qEnvironmentVariableIsSet("QV_SOAK_SECONDS") ? qEnvironmentVariableIntValue("QV_SOAK_SECONDS") : 600;
    const QString folder = TestFolder() + "/soak";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/Twenty.qvlogo";

    qv::ui::MainWindow window;
    window.resize(1100, 850);
    QVERIFY(ShowAndWait(window));
    QVERIFY(MakeDocument(window, path));
    QVERIFY(QFile::exists(path));
    window.document().SetModifiedFlag(false);
    window.RunCommand(CommandId::kNew);
    QVERIFY(window.document().scene().m_models.empty());
    qv::Scene& scene = window.document().scene();

    std::vector<long> residentKb;
    std::vector<double> cycleMs;
    QElapsedTimer session;
    session.start();
    for (int cycle = 0; cycle < 3 || session.elapsed() < seconds * 1000LL; ++cycle) {
      QElapsedTimer timer;
      timer.start();

      qv::test::AnswerNextOpenDialog(path);
      window.RunCommand(CommandId::kOpen);
      QCOMPARE(scene.m_models.size(), size_t(kModels));
      QVERIFY(WaitForViewportFrame(window));

      ClickToolbarButton(window, CommandId::kPlay);
      QTRY_VERIFY_WITH_TIMEOUT(scene.m_currentFrame >= 15, 10000);
      ClickToolbarButton(window, CommandId::kStop);

      for (int frame : {10, 45, 80, 30, kLastFrame, 0}) {
        TypeIntoField(window.controlBar()->currentFrameField(), QString::number(frame));
        QCOMPARE(scene.m_currentFrame, frame);
        QVERIFY(WaitForViewportFrame(window));
      }

      // Edit: drag one model at frame 30 and key it.
      TypeIntoField(window.controlBar()->currentFrameField(), "30");
      window.document().OnMouseMode(qv::kMouseAnimation);
      window.document().editor().m_selectedModel = cycle % kModels;
      window.document().UpdateAllViews(qv::Change::kSelection);
      QVERIFY(WaitForViewportFrame(window));
      DragViewport(window, HandleCentreOnScreen(window), QPoint(cycle % 2 ? 15 : -15, 0));
      ClickToolbarButton(window, CommandId::kAddKeySelected);
      QVERIFY(window.document().IsModified());

      window.RunCommand(CommandId::kSave);
      QVERIFY(!window.document().IsModified());

      QVERIFY(QDir(folder + "/web").removeRecursively() && QDir().mkpath(folder + "/web"));
      QFile::remove(folder + "/Twenty.glb");
      qv::test::AnswerNextSaveDialog(folder + "/web/Twenty.html", 1);
      qv::test::AnswerNextMessageBox(QMessageBox::No);  // no browser
      window.RunCommand(CommandId::kSaveAs);
      QVERIFY(QFile::exists(folder + "/web/webgl/Model_Twenty.js"));
      qv::test::AnswerNextSaveDialog(folder + "/Twenty.glb", 0);
      CloseNextExportBox();
      window.RunCommand(CommandId::kSaveAs);
      QVERIFY(QFile::exists(folder + "/Twenty.glb"));
      QCOMPARE(qv::test::WaitingAnswers(), 0);

      // A web export marks the document changed: closing asks, and the answer keeps the file.
      qv::test::AnswerNextMessageBox(QMessageBox::No);
      window.RunCommand(CommandId::kNew);
      QVERIFY(scene.m_models.empty());
      QCoreApplication::processEvents();

      cycleMs.push_back(double(timer.elapsed()));
      // Heap pages freed but kept by the allocator are handed back first: what stays resident is
      // what the program holds (both figures are printed).
      const long beforeTrim = ResidentKb();
      malloc_trim(0);
      residentKb.push_back(ResidentKb());
      qInfo("cycle %d: %.0f ms, resident %ld kB (%ld kB before the allocator trimmed)", cycle + 1, cycleMs.back(),
            residentKb.back(), beforeTrim);
    }

    const long first = residentKb.front();
    const long peak = *std::max_element(residentKb.begin() + 1, residentKb.end());
    const int n = int(cycleMs.size());
    const int third = std::max(1, (n - 1) / 3);
    // The first cycle warms caches (shaders, fonts): compare from the second on.
    const double early = Median({cycleMs.begin() + 1, cycleMs.begin() + 1 + third});
    const double late = Median({cycleMs.end() - third, cycleMs.end()});
    qInfo("%d cycles in %.0f s; resident after the first %ld kB, highest after %ld kB (%+.1f %%); "
          "median cycle early %.0f ms, late %.0f ms",
          n, session.elapsed() / 1000.0, first, peak, 100.0 * (peak - first) / first, early, late);
    QVERIFY2(peak <= first * 1.10, "resident memory grew by more than 10 % after the first cycle");
    QVERIFY2(late <= early * 1.25, "the late cycles are slower than the early ones");
  }
};

QV_DESKTOP_TEST_MAIN(SoakTest)
#include "soak_test.moc"
