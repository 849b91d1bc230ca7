#pragma once
// Qt keys in the virtual-key codes the program's key rules speak (shell/MainLogic.h).
class QKeyEvent;

namespace qw {

// Virtual-key code of a Qt key (kVkReturn, kVkEscape, kVkLeft, kVkF1 ...; 0 for others).
int VirtualKeyOf(const QKeyEvent* e);

} // namespace qw
