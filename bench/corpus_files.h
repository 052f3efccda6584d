#pragma once
// The shared corpus of real .mqo files, for benchmarks that measure on the biggest of them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace qv::bench {

// The path of the largest .mqo file under the shared corpus; empty when the corpus is absent.
inline std::string LargestCorpusFile() {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(QV_SHARED_DIR) / "corpus" / "mqo";
  std::string best;
  uintmax_t bestSize = 0;
  std::error_code error;
  if (!fs::is_directory(root, error)) return best;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.path().extension() == ".mqo" && entry.file_size() > bestSize) {
      bestSize = entry.file_size();
      best = entry.path().string();
    }
  return best;
}

}  // namespace qv::bench
