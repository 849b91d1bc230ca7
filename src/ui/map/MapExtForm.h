#pragma once
// The map extension window: a narrow tool window beside the main window, shown exactly
// while the Map page is, that lists the Pokemon and items of the chosen place. A click
// on an entry jumps to that Pokemon's location tab or that item's page with the same
// place chosen there. The user cannot move, resize or close it; while it shows, the
// main window stands half its width further left.
#include <QPoint>
#include <QWidget>
#include <functional>

#include "map/Map.h"
#include "ui/Navigator.h"
#include "ui/PageHost.h"

class QLabel;

namespace qw {

class ListBox;

class TMapExtForm : public QWidget {
    Q_OBJECT
  public:
    // mainWindow is the transient parent; pages is its page control, whose top the
    // window's top follows.
    TMapExtForm(PageHost& host, Navigator& nav, QWidget* mainWindow, QWidget* pages);

    // Replaces the two lists with what a place holds.
    void SetContents(const PlaceContents& contents);
    const PlaceContents& Contents() const { return contents_; }

    // Where the window stands beside the main window (its frame's top left).
    QPoint BesideMainPosition() const;
    void PlaceBesideMain();

    // The handlers of the two lists (entry at the selected position; none: nothing).
    void MapPokemonListClick();
    void MapItemListClick();

    // The mouse pointer, read and moved through a seam: moving it does nothing on the
    // offscreen platform or on Wayland, so tests give their own.
    struct PointerSeam {
        std::function<QPoint()> get;
        std::function<void(QPoint)> set;
    };
    static void SetPointerSeam(PointerSeam seam);
    // The list text of the place chosen on the Map page (set by the window).
    std::function<std::string()> SelectedPlaceText;

    // How far the main window was shifted left for this showing (0 while hidden).
    int AppliedShift() const { return shift_; }

    QLabel* MoveType = nullptr;
    ListBox* MapPokemonList = nullptr;
    QLabel* Label1 = nullptr;
    ListBox* MapItemList = nullptr;

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void FormShow();
    void FormHide();
    void ShiftMainAndPointer(int dx);

    PageHost& host_;
    Navigator& nav_;
    QWidget* main_;
    QWidget* pages_;
    PlaceContents contents_;
    int shift_ = 0;
    bool placing_ = false;
    int corrections_ = 0; // re-placements in a row that the window manager undid
};

} // namespace qw
