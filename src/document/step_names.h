#pragma once
// Names of the history's steps that no command of the table names. They are shown in the undo and
// redo items' texts with the command names, and translated in the same context.
#include "scene/interface_text.h"

namespace qv {

inline constexpr const char* kReparentStepName = QV_TRANSLATE_NOOP("Commands", "親子関係の変更");
inline constexpr const char* kLastFrameStepName = QV_TRANSLATE_NOOP("Commands", "最終ﾌﾚｰﾑの変更");
inline constexpr const char* kFrameRateStepName = QV_TRANSLATE_NOOP("Commands", "ﾌﾚｰﾑﾚｰﾄの変更");
inline constexpr const char* kMaterialStepName = QV_TRANSLATE_NOOP("Commands", "材質の変更");

}  // namespace qv
