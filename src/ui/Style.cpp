#include "ui/Style.h"

#include <QApplication>
#include <QImage>
#include <QSize>
#include <QStyleFactory>

namespace qw {

QPalette QuenwickPalette()
{
    const QColor face(kButtonFace);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QPalette p(black, face, QColor(kButtonLight), QColor(kButtonShadow), QColor(0xA0, 0xA0, 0xA0),
               black, white, white, face);
    p.setColor(QPalette::Shadow, QColor(kButtonDarkShadow));
    p.setColor(QPalette::Midlight, face);
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::Highlight, QColor(kHighlight));
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, black);
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
    p.setColor(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
    p.setColor(QPalette::PlaceholderText, QColor(kGrayText));
    // Inactive windows keep the active colours; only disabled texts turn grey.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        p.setColor(QPalette::Inactive, r, p.color(QPalette::Active, r));
        p.setColor(QPalette::Disabled, r, p.color(QPalette::Active, r));
    }
    for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, QColor(kGrayText));
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(kGrayText));
    return p;
}

QFont DefaultFont()
{
    QFont f(QString::fromLatin1(kSansFamily));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

QFont FixedFont(int pixelSize, bool bold)
{
    QFont f(QString::fromLatin1(kFixedFamily));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void ApplyQuenwickStyle(QApplication& app)
{
    // The classic style draws flat bevels in exactly the palette's colours (Fusion
    // lightens page backgrounds and shades buttons), so a page, a gauge's empty part
    // and a button share one face colour. Fusion stands in where it is missing.
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (style)
        app.setStyle(style);
    app.setPalette(QuenwickPalette());
    // A font asked for by its classic name gets the same face as its role.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QString::fromLatin1(kSansFamily));
    QFont::insertSubstitution(QStringLiteral("Lucida Console"), QString::fromLatin1(kFixedFamily));
    app.setFont(DefaultFont());
}

QPixmap StretchPixmap(const QImage& image, QSize size, qreal dpr)
{
    if (image.isNull() || size.isEmpty())
        return QPixmap();
    const QSize device = dpr == 1.0 ? size : (QSizeF(size) * dpr).toSize();
    QPixmap pm =
        QPixmap::fromImage(image.size() == device ? image
                                                  : image.scaled(device, Qt::IgnoreAspectRatio,
                                                                 Qt::FastTransformation));
    pm.setDevicePixelRatio(dpr);
    return pm;
}

} // namespace qw
