#pragma once
// The two left panes of the main window: the model tree (top) and the material list (bottom).
// Each follows the document's changes and forwards the user's gestures to it.
class QWidget;

namespace qv {
class MotionDoc;
}

namespace qv::ui {

QWidget* CreateModelTreePane(MotionDoc& document, QWidget* parent);
QWidget* CreateMaterialListPane(MotionDoc& document, QWidget* parent);

}  // namespace qv::ui
