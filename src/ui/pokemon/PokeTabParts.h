#pragma once
// Small controls and helpers shared by the evolutions, breeding, misc and Unown tabs:
// a label with a fixed line pitch, the sunken picture panel with its "Image not available..."
// caption, and the jump helpers.
#include <QLabel>

#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ListBox.h"
#include <functional>
#include <string>
#include <vector>

class QFrame;

namespace qw {

class ImageLabel;

namespace poketab {

// A word-wrapped label whose lines lie a fixed pitch apart (the layout's 16 pixels for
// a 16-pixel font), whatever the line spacing of the fixed-pitch font found; text()
// stays the plain caption. Lines start at the top; the horizontal alignment is the
// label's.
class WrapLabel : public QLabel {
  public:
    WrapLabel(const QString& text, QWidget* parent, int linePitch);
    // The lines the text wraps into at the label's width, and the baseline of line i.
    QStringList Lines() const;
    int Baseline(int line) const;
    // The lowest row of ink of its lines at a desktop scale, in device pixels from its
    // top (-1: no ink).
    int LowestInk(double scale) const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int pitch_;
};

// Sets a label's text and fits its size to it (the labels grow with their text).
void SetFittedText(QLabel* label, const std::string& ansiText);

// A sunken panel w x h whose caption shows while its picture is hidden or empty; the
// picture fills it inside the bevel.
struct PicturePanel {
    QFrame* panel = nullptr;
    ImageLabel* image = nullptr;
};
PicturePanel MakePicturePanel(QWidget* parent, const char* panelName, const char* imageName, int x,
                              int y, int w, int h);

// Gives the focus to the window's Pokemon list (the control named "PokemonList").
void FocusPokemonList(QWidget* anyWidgetOfTheWindow);

} // namespace poketab
} // namespace qw
