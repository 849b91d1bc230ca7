#pragma once
// Icons for the pixel-art button pictures: drawn without smoothing at every size and
// desktop scale (QIcon's own engine smooths a picture it must scale).
#include <QIcon>
#include <QImage>
#include <vector>

namespace qw {

struct PixelIconPicture {
    QImage image;
    QIcon::Mode mode = QIcon::Normal;
    QIcon::State state = QIcon::Off;
};

// A mode or state without a picture of its own shows the normal one of its state
// (or of Off); the disabled look without a picture is the style's, as for any icon.
QIcon PixelIcon(std::vector<PixelIconPicture> pictures);
inline QIcon PixelIcon(const QImage& picture)
{
    return PixelIcon(std::vector<PixelIconPicture>{{picture}});
}

} // namespace qw
