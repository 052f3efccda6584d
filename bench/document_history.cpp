// The undo history's cost: one step (a pose moved: the document stored before and after) and one
// undo (the state before loaded back, its geometry rebuilt), on a 100-character text and on the
// largest .mqo file of the shared corpus; and the memory one step keeps (bytes_per_step).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "corpus_files.h"
#include "document/model_tree.h"
#include "document/motion_doc.h"
#include "platform/font_catalog.h"

namespace {

namespace fs = std::filesystem;
using namespace qv;

using qv::bench::LargestCorpusFile;

// Fills `doc` with the document of the benchmark's argument: 0 the text, 1 the corpus file.
bool MakeDocument(MotionDoc& doc, int64_t which, benchmark::State& state) {
  if (which == 0) {
    if (!IsFamilyInstalled("DejaVu Sans")) {
      state.SkipWithError("DejaVu Sans is not installed");
      return false;
    }
    TextParameters text;
    text.fontName = "DejaVu Sans";
    for (int i = 0; i < 100; ++i) text.text += char('A' + i % 26);
    doc.CreateText(text);
  } else {
    const std::string path = LargestCorpusFile();
    ModelTreeModel tree(doc);
    if (path.empty() || !tree.AddModel(path)) {
      state.SkipWithError("no input file (shared corpus missing)");
      return false;
    }
    state.SetLabel(fs::path(path).filename().string());
  }
  doc.RestartHistory(true);
  doc.editor().m_selectedModel = 0;
  doc.SetHistoryLimit(size_t(1) << 40);  // every step kept: the figure is per step
  return true;
}

void BM_Step(benchmark::State& state) {
  SilentInteraction ui;
  MotionDoc doc(ui);
  doc.m_loadTexturesOnOpen = false;
  if (!MakeDocument(doc, state.range(0), state)) return;
  Pose& pose = doc.scene().m_models[0].m_tracks[0][10];
  for (auto _ : state) doc.RunStep("move", [&] { pose.m_position.x += 1; });
  state.counters["bytes_per_step"] = double(doc.history().ByteSize()) / double(doc.history().StateCount());
}

void BM_Undo(benchmark::State& state) {
  SilentInteraction ui;
  MotionDoc doc(ui);
  doc.m_loadTexturesOnOpen = false;
  if (!MakeDocument(doc, state.range(0), state)) return;
  doc.RunStep("fps", [&] { doc.scene().m_fps = 12; });
  for (auto _ : state) {
    doc.OnUndo();
    state.PauseTiming();
    doc.OnRedo();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_Step)->Arg(0)->Arg(1)->ArgName("corpus")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo)->Arg(0)->Arg(1)->ArgName("corpus")->Unit(benchmark::kMillisecond);
