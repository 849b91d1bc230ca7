#include "ui/Fonts.h"

namespace qw {

QFont LucidaConsole(int pixelSize, bool bold)
{
    QFont f("Lucida Console");
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace qw
