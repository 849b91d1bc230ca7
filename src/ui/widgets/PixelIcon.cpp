#include "ui/widgets/PixelIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/Style.h"

namespace qw {
namespace {

class PixelIconEngine : public QIconEngine {
  public:
    explicit PixelIconEngine(std::vector<PixelIconPicture> pictures)
        : pictures_(std::move(pictures))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect.topLeft(), Stretched(rect.size(), dpr, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Stretched(size, 1.0, mode, state);
    }
    // Qt 6.4 asks for the size in device pixels and sets the pixmap's ratio itself.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal /*scale*/) override
    {
        return Stretched(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        const PixelIconPicture* p = Find(mode, state);
        return p ? QList<QSize>{p->image.size()} : QList<QSize>{};
    }
    QIconEngine* clone() const override { return new PixelIconEngine(pictures_); }
    bool isNull() override { return pictures_.empty(); }

  private:
    const PixelIconPicture* Exact(QIcon::Mode mode, QIcon::State state) const
    {
        for (const PixelIconPicture& p : pictures_)
            if (p.mode == mode && p.state == state && !p.image.isNull())
                return &p;
        return nullptr;
    }
    const PixelIconPicture* Find(QIcon::Mode mode, QIcon::State state) const
    {
        if (const PixelIconPicture* p = Exact(mode, state))
            return p;
        if (const PixelIconPicture* p = Exact(QIcon::Normal, state))
            return p;
        return Exact(QIcon::Normal, QIcon::Off);
    }
    QPixmap Stretched(const QSize& size, qreal dpr, QIcon::Mode mode, QIcon::State state) const
    {
        const PixelIconPicture* p = Find(mode, state);
        if (!p)
            return QPixmap();
        QPixmap pm = StretchPixmap(p->image, size, dpr);
        if (mode == QIcon::Disabled && p->mode != QIcon::Disabled) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &opt);
        }
        return pm;
    }

    std::vector<PixelIconPicture> pictures_;
};

} // namespace

QIcon PixelIcon(std::vector<PixelIconPicture> pictures)
{
    return QIcon(new PixelIconEngine(std::move(pictures)));
}

} // namespace qw
