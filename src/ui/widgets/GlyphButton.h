#pragma once
#include <QImage>
#include <QToolButton>

namespace qw {

// The three states a button glyph is drawn in.
enum class GlyphState { Up, Disabled, Down };

// The arrow glyphs of the Back and Forward buttons (our own drawing, 11 x 10 pixels on a
// transparent ground).
QImage NavigationGlyph(bool forward, GlyphState state);

// A small button that shows one of its three glyphs: Disabled while disabled, Down
// while pressed (one pixel lower and to the right), Up otherwise.
class GlyphButton : public QToolButton {
    Q_OBJECT
  public:
    explicit GlyphButton(QWidget* parent = nullptr);
    void setGlyphs(const QImage& up, const QImage& disabled, const QImage& down);
    const QImage& glyph(GlyphState state) const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QImage glyphs_[3];
};

} // namespace qw
