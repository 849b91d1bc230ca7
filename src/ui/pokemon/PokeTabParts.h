#pragma once
// Small controls and helpers shared by the evolutions, breeding, misc and Unown tabs:
// a label with a fixed line pitch, a list box that reports keys and keyboard selection
// changes, the sunken picture panel with its "Image not available..." caption, and the
// jump helpers.
#include <QLabel>

#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ListBox.h"
#include <QListWidget>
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

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int pitch_;
};

// A list box with fixed item heights. keyDown sees every key first and swallows it by
// returning true; keyboardSelectionChanged runs after a key has moved the selection
// (never for a change made by code or by the mouse).
class TabListBox : public QListWidget {
  public:
    TabListBox(QWidget* parent, int itemHeight);
    // Replaces the items without any signal; nothing is selected afterwards.
    void SetItems(const std::vector<std::string>& texts);
    // Selects the 1-based position (0: none) without any signal.
    void SelectPosition(int position);
    // 1-based position of the selected item, 0 when none.
    int SelectedPosition() const;
    std::string SelectedText() const;

    std::function<bool(QKeyEvent*)> keyDown;
    std::function<void()> keyboardSelectionChanged;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int itemHeight_;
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
