#pragma once
// The controls of the main window: names, captions, hints and positions. The window
// class holds a MainFormView and wires the handlers; nothing here decides behaviour.
#include <QImage>
#include <QLabel>
#include <QToolButton>

#include "ui/WrapTabBar.h"

class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class QProgressBar;
class QTabBar;
class QTabWidget;

namespace qw {

// An image control: shows a QImage stretched to its own size without smoothing, and
// reports a left click (press and release inside it).
class ImageLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ImageLabel(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    void clearImage();
    const QImage& image() const { return image_; }

  Q_SIGNALS:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void showStretched();
    QImage image_;
    bool pressed_ = false;
};

// Hot tracking for a tab bar: the caption under the mouse takes the hot-track colour.
// The tracker is owned by the bar.
void InstallHotTracking(QTabBar* bar);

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

// Creates every control as a child of client (a 688 x 477 client area) at its place,
// with the Pokemon page and the encyclopedia tab current and UnownTab hidden. The
// client's own size, caption and window flags are left to the window.
void BuildMainFormView(QWidget* client, MainFormView& view);

} // namespace qw
