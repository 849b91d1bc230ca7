#pragma once
// The program's list box: one selected entry that no click takes away, selections by
// code that scroll into view, and hooks for the keys.
#include <QHash>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/TextFit.h"

namespace qw {

// The 1-based position of a list box's first selected entry; 0 when the list is
// empty or nothing is selected.
int SelectedPosition(const QListWidget* list);

// A single-selection list box for the lists that always have a selection: a click
// never clears it (a Ctrl+click on the selected entry keeps it, a click below the last
// entry changes nothing); only the program clears it (SelectPosition(0)). Only the
// left button selects: a press of any other button gives the list the focus and
// nothing else, and no drag with it selects. keyDown sees
// every key first and swallows it by returning true; keyboardSelectionChanged runs
// after a key has moved the selection (never for a change made by code or the mouse).
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    // itemHeight: the fixed height of the entries SetItems makes (0: the font's).
    explicit ListBox(QWidget* parent = nullptr, int itemHeight = 0);
    void SetItemHeight(int itemHeight) { itemHeight_ = itemHeight; }
    // Whether the entries draw their texts with the ink of all of them centred in the
    // row (clear of the focus frame where the row allows it), and SetItems makes them
    // higher than itemHeight only where the glyphs still need it at a desktop scale.
    void SetFitsGlyphs(bool on);
    bool FitsGlyphs() const { return fitsGlyphs_; }
    // The texts SetItems last put in the list.
    const QStringList& Texts() const { return texts_; }
    // The ink of those texts in a font as drawn (fm its metrics), measured once per font
    // until SetItems changes the texts.
    TextInk TextsInk(const QFont& drawn, const QFontMetrics& fm) const;
    // Replaces the items without any signal and shows the first one at the top; nothing
    // is selected afterwards.
    void SetItems(const std::vector<std::string>& texts);
    // Selects the 1-based position (0 or out of range: none) without any signal and
    // scrolls it into view.
    void SelectPosition(int position);
    // The same for a position the list has; 0 or a position past the list leaves the
    // selection as it is.
    void SelectIfListed(int position)
    {
        if (position >= 1 && position <= count())
            SelectPosition(position);
    }
    // 1-based position of the selected item, 0 when none.
    int SelectedPosition() const;
    std::string SelectedText() const;

    std::function<bool(QKeyEvent*)> keyDown;
    std::function<void()> keyboardSelectionChanged;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    int itemHeight_;
    bool fitsGlyphs_ = false;
    QStringList texts_;
    mutable QHash<QString, TextInk> textsInk_; // by the font's key
};

} // namespace qw
