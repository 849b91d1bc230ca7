#pragma once
// Fonts of the program: "Lucida Console" where installed, else a fixed-pitch fallback;
// sizes in pixels.
#include <QFont>

namespace qw {

QFont LucidaConsole(int pixelSize, bool bold = false);

} // namespace qw
