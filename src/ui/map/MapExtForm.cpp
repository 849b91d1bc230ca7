#include "ui/map/MapExtForm.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include "data/Text.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/WindowHints.h"
#include "ui/map/MapImage.h"
#include "ui/widgets/KeyRule.h"
#include "ui/widgets/ListBox.h"

namespace qw {

namespace {

TMapExtForm::PointerSeam& Pointer()
{
    static TMapExtForm::PointerSeam seam{[] { return QCursor::pos(); },
                                         [](QPoint p) { QCursor::setPos(p); }};
    return seam;
}

constexpr int kClientWidth = 161;
constexpr int kClientHeight = 374;
// Re-placements in a row after which a window manager that keeps moving the window
// elsewhere is left alone.
constexpr int kMaxCorrections = 3;
constexpr int kFramedDelayMs = 100;

ListBox* MakeList(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* list = new ListBox(parent, 15);
    list->setObjectName(name);
    list->setGeometry(x, y, w, h);
    list->setFont(FixedFont(15, true));
    list->setCursor(Qt::PointingHandCursor);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

} // namespace

void TMapExtForm::SetPointerSeam(PointerSeam seam)
{
    Pointer() = std::move(seam);
}

TMapExtForm::TMapExtForm(PageHost& host, Navigator& nav, QWidget* mainWindow, QWidget* pages)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host_(host),
      nav_(nav), main_(mainWindow), pages_(pages)
{
    setObjectName("MapExtForm");
    setWindowTitle(QStringLiteral("Map extension"));
    setFixedSize(kClientWidth, kClientHeight);

    const QFont caption = FixedFont(16, true);
    MoveType = new QLabel(QStringLiteral("Pokemon:"), this);
    MoveType->setObjectName("MoveType");
    MoveType->setFont(caption);
    MoveType->setAlignment(Qt::AlignCenter);
    MoveType->setGeometry(0, 0, kClientWidth, 18);
    MapPokemonList = MakeList(this, "MapPokemonList", 0, 18, kClientWidth, 153);
    Label1 = new QLabel(QStringLiteral("Items:"), this);
    Label1->setObjectName("Label1");
    Label1->setFont(caption);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, 177, kClientWidth, 18);
    MapItemList = MakeList(this, "MapItemList", 8, kClientHeight - 177, 145, 177);

    connect(MapPokemonList, &QListWidget::itemClicked, this,
            [this] { Guarded([this] { MapPokemonListClick(); }); });
    connect(MapItemList, &QListWidget::itemClicked, this,
            [this] { Guarded([this] { MapItemListClick(); }); });
    // Minimised and restored with the main window, and following its moves.
    main_->installEventFilter(this);
    for (ListBox* list : {MapPokemonList, MapItemList})
        list->installEventFilter(new KeyDownFilter(
            this, [this](QKeyEvent* e) { return ProgramKeyOutcome(host_.HandleGlobalKey(e), e); }));
}

void TMapExtForm::SetContents(const PlaceContents& contents)
{
    contents_ = contents;
    MapPokemonList->SetItems(contents_.pokemonTexts);
    MapItemList->SetItems(contents_.items);
}

QPoint TMapExtForm::BesideMainPosition() const
{
    const QRect frame = main_->frameGeometry();
    const int pagesTop = pages_ ? pages_->mapTo(main_, QPoint(0, 0)).y() : 0;
    return {frame.left() + frame.width() + 1,
            frame.top() + (frame.height() - main_->height()) + pagesTop + 1};
}

void TMapExtForm::PlaceBesideMain()
{
    const QPoint target = BesideMainPosition();
    if (pos() == target)
        return;
    placing_ = true;
    move(target);
    placing_ = false;
}

void TMapExtForm::ShiftMainAndPointer(int dx)
{
    main_->move(main_->pos() + QPoint(dx, 0));
    const PointerSeam& p = Pointer();
    if (p.get && p.set)
        p.set(p.get() + QPoint(dx, 0));
}

void TMapExtForm::FormShow()
{
    main_->activateWindow();
    shift_ = width() / 2;
    ShiftMainAndPointer(-shift_);
    corrections_ = 0;
    PlaceBesideMain();
    main_->activateWindow();
    // A window manager frames the window only once it is mapped: until then its frame
    // is unknown and the place is that of its client area. Place it again once framed.
    QTimer::singleShot(kFramedDelayMs, this, [this] {
        if (isVisible())
            PlaceBesideMain();
    });
}

void TMapExtForm::FormHide()
{
    ShiftMainAndPointer(shift_);
    shift_ = 0;
}

void TMapExtForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous()) {
        // Before the window is mapped: a caption and a border, no buttons (a toolbar's
        // type for the window managers that draw buttons whatever the Motif hints say).
        // It stands for the whole program's group rather than for the main window alone,
        // so that a window manager that minimises a window with everything it stands for
        // (the window it is transient for) can minimise it alone, which changeEvent
        // undoes.
        if (QWindow* handle = windowHandle())
            handle->setTransientParent(nullptr);
        SetToolbarWindowType(this);
        SetMotifHints(this, CaptionAndBorderOnly());
    }
    // A restore of the minimized main window shows this window again on its own: only
    // a showing the program asked for shifts the main window.
    if (!e->spontaneous() && shift_ == 0)
        Guarded([this] { FormShow(); });
}

void TMapExtForm::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (!e->spontaneous() && shift_ != 0)
        Guarded([this] { FormHide(); });
}

void TMapExtForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // A minimise request of this window does nothing; while the main window is minimised
    // (the user minimised the program) it stays so and comes back with the main window.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized() && !main_->isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
    });
}

bool TMapExtForm::eventFilter(QObject* watched, QEvent* e)
{
    // The main window moved: this one follows it.
    if (watched == main_ && e->type() == QEvent::Move && isVisible())
        Guarded([this] { PlaceBesideMain(); });
    if (watched == main_ && e->type() == QEvent::WindowStateChange && isVisible()) {
        if (main_->isMinimized() && !isMinimized())
            setWindowState(windowState() | Qt::WindowMinimized);
        else if (!main_->isMinimized() && isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    return QWidget::eventFilter(watched, e);
}

void TMapExtForm::closeEvent(QCloseEvent* e)
{
    e->ignore(); // only the program hides this window
}

void TMapExtForm::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (placing_ || !isVisible())
        return;
    if (pos() == BesideMainPosition()) {
        corrections_ = 0;
        return;
    }
    // Moved by the user or the window manager: back beside the main window, unless the
    // window manager keeps undoing it.
    if (corrections_ >= kMaxCorrections)
        return;
    ++corrections_;
    PlaceBesideMain();
}

void TMapExtForm::MapPokemonListClick()
{
    const int k = SelectedPosition(MapPokemonList);
    if (k == 0)
        return;
    CheckRange(k, 1, static_cast<long long>(contents_.species.size()));
    const int s = contents_.species[static_cast<std::size_t>(k - 1)];
    const std::string place = SelectedPlaceText ? SelectedPlaceText() : std::string();
    nav_.JumpToPokemonLocation(s, place);
    MapPokemonList->SelectPosition(0); // so that clicking it again later works
}

void TMapExtForm::MapItemListClick()
{
    const int k = SelectedPosition(MapItemList);
    if (k == 0)
        return;
    CheckRange(k, 1, static_cast<long long>(contents_.itemNos.size()));
    const int item = contents_.itemNos[static_cast<std::size_t>(k - 1)];
    const std::string place = SelectedPlaceText ? SelectedPlaceText() : std::string();
    nav_.JumpToItemLocation(item, place);
    MapItemList->SelectPosition(0);
}

} // namespace qw
