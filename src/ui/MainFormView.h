#pragma once
// The controls of the main window: names, captions, hints and positions. The window
// class holds a MainFormView and wires the handlers; nothing here decides behaviour.
#include <QImage>
#include <QLabel>
#include <QSize>
#include <QToolButton>
#include <array>

#include "ui/widgets/GlyphButton.h"
#include "ui/widgets/HotTracking.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/WrapTabBar.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QFrame;
class QMenu;
class QProgressBar;
class QTabBar;
class QTabWidget;

namespace qw {

struct MainFormView {
    // Banner with the message line; the caption shows until the first picture.
    QFrame* Banner = nullptr;
    QLabel* BannerCaption = nullptr; // "Gotta catch'em all !"
    ImageLabel* MsgLineImg = nullptr;

    // Never shown: the value holders of the picture unpacker.
    QFrame* ImgUnpPanel = nullptr;
    QLabel* UnpackProgressLbl = nullptr;
    QProgressBar* ImgUnpBar = nullptr;

    // The logo; a click on either image is OrqLogoClick (ImageLabel::clicked).
    QFrame* OrqLogoPanel = nullptr;
    ImageLabel* OrqCurFrame = nullptr;
    ImageLabel* OrqCurBG = nullptr;

    GlyphButton* BackButton = nullptr;
    GlyphButton* ForwardButton = nullptr;
    QToolButton* ConfigButton = nullptr;

    // The game in force: flat buttons of one radio group on the page tabs' row, left of
    // the Back button, tags 1..6 (Red, Blue, Yellow, Gold, Silver, Crystal); Crystal
    // pressed at start. Shown while a view that depends on the game is showing.
    QButtonGroup* GameGroup = nullptr;
    std::array<QToolButton*, 6> GameBtn{}; // GameRedBtn .. GameCrystalBtn

    QTabWidget* Pages = nullptr;
    QWidget* PokemonPage = nullptr;
    QWidget* MovesPage = nullptr;
    QWidget* ItemsPage = nullptr;
    QWidget* MapPage = nullptr;

    // The information tabs of the Pokemon page, in tab order.
    MultiRowTabWidget* InfoTabs = nullptr;
    QWidget* QuenwickTab = nullptr;
    QWidget* EvolutionTab = nullptr;
    QWidget* PokeMovesTab = nullptr;
    QWidget* StatsTab = nullptr;
    QWidget* LocationTab = nullptr;
    QWidget* BreedingTab = nullptr;
    QWidget* EggMovesTab = nullptr;
    QWidget* CatchRatioTab = nullptr;
    QWidget* MiscTab = nullptr;
    QWidget* UnownTab = nullptr;
    QWidget* TabSheet1 = nullptr;

    // Popup menus (not shown until a handler pops them up).
    QMenu* PokeFilterMenu = nullptr;
    QActionGroup* PokeFilterGroup = nullptr;
    QAction* PokeNoFilter = nullptr;
    QAction* PokeFilterByType = nullptr;
    QMenu* BreedingMovesMenu = nullptr;
    QAction* GotoMove = nullptr;
    QAction* GoToMoveFinder = nullptr;
};

// The main window's client area.
inline constexpr QSize kMainClientSize(688, 477);

// Creates every control as a child of client (a kMainClientSize client area) at its place,
// with the Pokemon page and the encyclopedia tab current and UnownTab hidden. The
// client's own size, caption and window flags are left to the window.
void BuildMainFormView(QWidget* client, MainFormView& view);

} // namespace qw
