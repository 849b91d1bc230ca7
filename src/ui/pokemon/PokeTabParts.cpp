#include "ui/pokemon/PokeTabParts.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "data/Text.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/TextFit.h"

namespace qw::poketab {

WrapLabel::WrapLabel(const QString& text, QWidget* parent, int linePitch)
    : QLabel(text, parent), pitch_(linePitch)
{
    setWordWrap(true);
}

QStringList WrapLabel::Lines() const
{
    // Greedy word wrap: as many words on a line as its width holds; a word wider than
    // the label gets a line of its own.
    const QFontMetrics fm(font());
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    for (const QString& w : words) {
        const QString longer = line.isEmpty() ? w : line + QLatin1Char(' ') + w;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width()) {
            lines.push_back(line);
            line = w;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.push_back(line);
    return lines;
}

int WrapLabel::Baseline(int line) const
{
    // The glyph box centred on each line's pitch.
    const QFontMetrics fm(font());
    return line * pitch_ + (pitch_ + fm.ascent() - fm.descent()) / 2;
}

int WrapLabel::LowestInk(double scale) const
{
    const QFontMetrics fm(ScaledFont(font(), scale));
    const int pitch = static_cast<int>(std::lround(pitch_ * scale));
    const QStringList lines = Lines();
    int lowest = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QRect ink = fm.tightBoundingRect(lines[i]);
        if (!ink.isEmpty())
            lowest = std::max(lowest,
                              i * pitch + (pitch + fm.ascent() - fm.descent()) / 2 + ink.bottom());
    }
    return lowest;
}

void WrapLabel::paintEvent(QPaintEvent*)
{
    const QFontMetrics fm(font());
    const QStringList lines = Lines();
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < lines.size(); ++i) {
        const int w = fm.horizontalAdvance(lines[i]);
        int x = 0;
        if (alignment() & Qt::AlignHCenter)
            x = (width() - w) / 2;
        else if (alignment() & Qt::AlignRight)
            x = width() - w;
        p.drawText(QPoint(x, Baseline(i)), lines[i]);
    }
}

void SetFittedText(QLabel* label, const std::string& ansiText)
{
    label->setText(FromAnsi(ansiText));
    label->adjustSize();
}

PicturePanel MakePicturePanel(QWidget* parent, const char* panelName, const char* imageName, int x,
                              int y, int w, int h)
{
    PicturePanel p;
    p.panel = new QFrame(parent);
    p.panel->setObjectName(panelName);
    p.panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p.panel->setLineWidth(1);
    p.panel->setGeometry(x, y, w, h);
    auto* caption = new QLabel(QStringLiteral("Image not available..."), p.panel);
    caption->setObjectName(QString::fromLatin1(panelName) + QStringLiteral("Caption"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(1, 1, w - 2, h - 2);
    p.image = new ImageLabel(p.panel);
    p.image->setObjectName(imageName);
    p.image->setGeometry(3, 3, w - 6, h - 6);
    return p;
}

void FocusPokemonList(QWidget* anyWidgetOfTheWindow)
{
    if (auto* list =
            anyWidgetOfTheWindow->window()->findChild<QWidget*>(QStringLiteral("PokemonList")))
        list->setFocus(Qt::OtherFocusReason);
}

} // namespace qw::poketab
