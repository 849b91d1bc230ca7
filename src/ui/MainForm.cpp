#include "ui/MainForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <utility>

#include "data/Errors.h"
#include "data/GameTables.h"
#include "data/Paths.h"
#include "data/Text.h"
#include "map/Map.h"
#include "shell/PictureFile.h"
#include "ui/Dialogs.h"
#include "ui/Keys.h"
#include "ui/Style.h"
#include "ui/WindowHints.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/ConfigForm.h"
#include "ui/items/ItemsPage.h"
#include "ui/map/MapExtForm.h"
#include "ui/map/MapPage.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/pokemon/PokemonAssembly.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ListBox.h"

namespace qw {
QImage LoadDataPicture(const std::string& programPath)
{
    QImage img;
    if (ReadPictureFile(programPath, img) != PictureRead::Loaded)
        Fail(kFileNotFound);
    return img;
}

TMainForm::TMainForm()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint)
{
    setObjectName("MainForm");
    setWindowTitle("Quenwick");
    setFixedSize(kMainClientSize);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() -
             QPoint(kMainClientSize.width() / 2, kMainClientSize.height() / 2));
    BuildMainFormView(this, view_);

    updateTimer_ = new QTimer(this);
    updateTimer_->setObjectName("UpdateTimer");
    updateTimer_->setInterval(50);

    ConnectHandlers();
    life_ = std::make_unique<StartShutdown>(StartShutdownSteps());
}

TMainForm::~TMainForm()
{
    FormDestroy();
    mapPage_.reset();
    itemsPage_.reset();
}

void TMainForm::SetOtherWindows(TMapExtForm* mapExt, TAboutForm* about, TConfigForm* config)
{
    mapExt_ = mapExt;
    ConnectMapExtension();
    about_ = about;
    config_ = config;
}

void TMainForm::ConnectMapExtension()
{
    if (!mapExt_ || !mapPage_)
        return;
    mapPage_->SetContentsSink([this](const PlaceContents& c) { mapExt_->SetContents(c); });
    mapExt_->SelectedPlaceText = [this] { return mapPage_->SelectedPlaceText(); };
}

namespace {

// Shows the controls just made on a sheet: Qt does not show a new child of a widget on
// screen by itself. The ones made hidden stay hidden.
void ShowNewControls(QWidget* sheet)
{
    for (QWidget* c : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && !c->testAttribute(Qt::WA_WState_ExplicitShowHide))
            c->show();
}

} // namespace

ItemsPage* TMainForm::itemsPage()
{
    if (pagesPrepared_ && !itemsBuilt_) {
        itemsBuilt_ = true; // an error while building is shown once, not on every ask
        itemsPage_ = std::make_unique<ItemsPage>(model_, *this, *this, view_.ItemsPage, mapPicture_,
                                                 pagesGame_);
        ShowNewControls(view_.ItemsPage);
    }
    return itemsPage_.get();
}

MapPage* TMainForm::mapPage()
{
    if (pagesPrepared_ && !mapBuilt_) {
        mapBuilt_ = true;
        mapPage_ = std::make_unique<MapPage>(model_, *this, view_.MapPage, mapPicture_, pagesGame_);
        ShowNewControls(view_.MapPage);
        ConnectMapExtension();
    }
    return mapPage_.get();
}

void TMainForm::BuildShownPage()
{
    if (ActivePage() == Page::Items)
        itemsPage();
    else if (ActivePage() == Page::Map)
        mapPage();
}

PokemonPage* TMainForm::pokemonPage() const
{
    return pokemon_ ? &pokemon_->page : nullptr;
}

AnimTimer* TMainForm::anim() const
{
    return pokemon_ ? &pokemon_->anim : nullptr;
}

LocationTab* TMainForm::locationTab() const
{
    return pokemon_ ? &pokemon_->location : nullptr;
}

void TMainForm::ConnectHandlers()
{
    connect(updateTimer_, &QTimer::timeout, this, [this] { Guarded([this] { UpdateAll(); }); });
    connect(view_.Pages, &QTabWidget::currentChanged, this, [this] {
        Guarded([this] { BuildShownPage(); });
        if (!pageFromCode_)
            Guarded([this] { PagesChange(); });
    });
    connect(view_.InfoTabs, &MultiRowTabWidget::currentChanged, this, [this] {
        if (!pageFromCode_)
            Guarded([this] { InfoTabsChange(); });
    });
    for (ImageLabel* logo : {view_.OrqCurFrame, view_.OrqCurBG})
        connect(logo, &ImageLabel::clicked, this, [this] { Guarded([this] { OrqLogoClick(); }); });
    connect(view_.ConfigButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { ConfigButtonClick(); }); });
    connect(view_.GameGroup, &QButtonGroup::idClicked, this,
            [this](int tag) { Guarded([this, tag] { GameBtnClick(tag); }); });
    connect(view_.BackButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { HistoryBack(); }); });
    connect(view_.ForwardButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { HistoryForward(); }); });
}

namespace {
const char kMapPicturePath[] = "Data\\Map2.bmp";
} // namespace

bool TMainForm::FormCreate(EarlyExtraction* early)
{
    early_ = early;
    const bool started = life_->Start(early);
    early_ = nullptr;
    return started;
}

std::vector<std::string> TMainForm::StartPictures()
{
    std::vector<std::string> pictures{kMapPicturePath};
    for (int i = 0; i < kLogoFrameCount; ++i)
        pictures.push_back(Banner::LogoFramePath(i));
    return pictures;
}

QImage TMainForm::StartPicture(const std::string& programPath)
{
    QImage picture;
    if (early_ && early_->TakePicture(programPath, picture))
        return picture;
    return LoadDataPicture(programPath);
}

void TMainForm::FormDestroy()
{
    life_->ShutDown();
}

StartShutdown::Window TMainForm::StartShutdownSteps()
{
    StartShutdown::Window w{this, &banner_, &model_.LoadableStore(), {}, {}};
    w.steps = {
        {"map", nullptr, [this] { mapPicture_ = MapPictureFrom(StartPicture(kMapPicturePath)); }},
        {"logo", nullptr,
         [this] { banner_.LoadLogo([this](const std::string& p) { return StartPicture(p); }); }},
        {"lists", "Initializing...",
         [this] {
             ActivatePage(Page::Pokemon);
             ActivateInfoTab(InfoTab::Quenwick);
             pokemon_ = std::make_unique<PokemonAssembly>(model_, *this, *this, view_, mapPicture_);
             moves_ = std::make_unique<MovesAssembly>(model_, model_, *this, *this, view_);
             moves_->RegisterTabs(pokemon_->page);
             moves_->FillMoveListAtStart();
             PrepareItemsAndMapPages();
             // A game without tables of its own cannot be chosen.
             for (Game g : kAllGames)
                 view_.GameBtn[static_cast<std::size_t>(static_cast<int>(g) - 1)]->setEnabled(
                     HasOwnTables(model_.Store(), g));
             ShowGameButtons();
             moves_->PrepareMoveFinder(); // FamilyHasEggMoves reads the Crystal working copy
         }},
        {"timers", nullptr,
         [this] {
             updateTimer_->start();
             pokemon_->anim.PrepareAnimTimer();
             ShowMessageLine("quenwick", kReadyText);
             banner_.ShowLogoFrame({0, LogoImage::OrqCurFrame});
         }},
    };
    w.stopTimers = [this] {
        updateTimer_->stop();
        if (pokemon_)
            pokemon_->anim.StopAnimTimer();
    };
    return w;
}

void TMainForm::ShowMessageLine(const std::string& text1, const std::string& text2)
{
    banner_.ShowMessageLine(text1, text2);
}

void TMainForm::PageRefresh()
{
    // The active page's refresh; it compares its inputs with what it showed last.
    if (ActivePage() == Page::Pokemon && pokemon_)
        pokemon_->Refresh();
    else if (ActivePage() == Page::Moves && moves_)
        moves_->Refresh();
    else if (ActivePage() == Page::Items && itemsPage_)
        itemsPage_->Refresh();
    else if (ActivePage() == Page::Map && mapPage_)
        mapPage_->RefreshMapPage();
}

void TMainForm::UpdateAll()
{
    ScopedGuard guard(refreshGuard_);
    if (!guard.acquired())
        return;
    QApplication::processEvents();
    PageRefresh();
    if (afterRefresh_) {
        // A handler asked to select something in what this refresh rebuilt.
        const std::function<void()> select = std::exchange(afterRefresh_, nullptr);
        select();
        PageRefresh();
    }
    model_.RefreshDone();
    FocusMainList(false);
    banner_.TickLogoAndUnpacking();
    if (ActivePage() == Page::Pokemon && pokemon_)
        pokemon_->page.RefreshShownTab();
    if (banner_.AgeMessage()) {
        // The search's message is gone: the list takes the focus back from its box.
        if (ActivePage() == Page::Pokemon && pokemon_ && Focused() == pokemon_->page.PokeQSearchBox)
            pokemon_->page.PokemonList->setFocus();
    }
}

QWidget* TMainForm::Focused() const
{
    return QApplication::focusWidget();
}

void TMainForm::FocusMainList(bool force)
{
    QWidget* f = Focused();
    std::string target = FocusMainListTarget(force, ActivePage(), ActiveInfoTab(),
                                             f ? f->objectName().toStdString() : std::string());
    if (target.empty())
        return;
    if (f && f->objectName().toStdString() == target)
        return;
    if (auto* w = findChild<QWidget*>(QString::fromStdString(target)))
        if (w->isVisible() && w->isEnabled())
            w->setFocus();
}

bool TMainForm::HandleGlobalKey(QKeyEvent* e)
{
    return HandleGlobalKeyCode(VirtualKeyOf(e), e->modifiers() & Qt::AltModifier);
}

bool TMainForm::HandleGlobalKeyCode(int vk, bool alt)
{
    KeyDecision d = DecideGlobalKey(vk, alt, ActivePage(), view_.BackButton->isEnabled(),
                                    view_.ForwardButton->isEnabled());
    switch (d.action) {
    case KeyAction::StartAnimation:
        StartSpriteAnimation();
        break;
    case KeyAction::CloseMainWindow:
        close();
        break;
    case KeyAction::Back:
        view_.BackButton->click();
        break;
    case KeyAction::Forward:
        view_.ForwardButton->click();
        break;
    case KeyAction::ActivatePage:
        ActivatePage(d.page);
        break;
    case KeyAction::ActivateInfoTab:
        ActivateInfoTab(d.tab);
        break;
    case KeyAction::SelectCrossRefTab:
        if (moves_)
            moves_->page()->SelectCrossRefTab(d.crossRefTab);
        break;
    case KeyAction::None:
        break;
    }
    if (d.runPagesChange)
        PagesChange();
    return d.handled;
}

void TMainForm::PagesChange()
{
    ShowMapExtensionWithMapPage();
    if (ActivePage() == Page::Pokemon && ActiveInfoTab() == InfoTab::Quenwick)
        StartSpriteAnimation();
}

void TMainForm::InfoTabsChange()
{
    ShowGameButtons();
    if (ActiveInfoTab() == InfoTab::Unown && pokemon_)
        pokemon_->unown.UnownList->setFocus();
    if (ActiveInfoTab() == InfoTab::Quenwick)
        StartSpriteAnimation();
}

void TMainForm::FormActivate()
{
    FocusMainList(true);
}

void TMainForm::OrqLogoClick()
{
    if (about_)
        ExecModal(about_);
}

void TMainForm::ConfigButtonClick()
{
    if (config_)
        ExecModal(config_);
}

void TMainForm::GameBtnClick(int tag)
{
    const Game g = GameFromNumber(tag);
    if (g == model_.GameInForce())
        return;
    HistoryPush();
    SetGameInForce(g);
    UpdateAll();
}

void TMainForm::SetGameInForce(Game g)
{
    model_.SetGame(g);
    view_.GameBtn[static_cast<std::size_t>(static_cast<int>(g) - 1)]->setChecked(true);
}

void TMainForm::ShowGameButtons()
{
    const Page page = ActivePage();
    const bool shown = page == Page::Items || page == Page::Map ||
                       (page == Page::Pokemon && ActiveInfoTab() == InfoTab::Location);
    for (QToolButton* b : view_.GameBtn)
        if (b->isVisibleTo(this) != shown)
            b->setVisible(shown);
}

int TMainForm::SelectedSpecies() const
{
    return pokemon_ ? pokemon_->page.SelectedSpecies() : 0;
}

void TMainForm::SelectSpecies(int s, bool force)
{
    if (pokemon_)
        pokemon_->page.SelectSpecies(s, force);
}

int TMainForm::CurrentEdition() const
{
    return pokemon_ ? pokemon_->page.CurrentEdition() : kEditionCrystal;
}

Page TMainForm::ActivePage() const
{
    return static_cast<Page>(view_.Pages->currentIndex());
}

void TMainForm::ActivatePage(Page page)
{
    {
        ScopedGuard fromCode(pageFromCode_);
        view_.Pages->setCurrentIndex(static_cast<int>(page));
    }
    ShowMapExtensionWithMapPage();
}

QWidget* TMainForm::MainListOf(Page page) const
{
    switch (page) {
    case Page::Pokemon:
        return pokemon_ ? pokemon_->page.PokemonList : nullptr;
    case Page::Moves:
        return moves_ ? moves_->page()->MoveList : nullptr;
    case Page::Items:
        return itemsPage_ ? itemsPage_->ItemList : nullptr;
    case Page::Map:
        return mapPage_ ? mapPage_->MapPlaces : nullptr;
    }
    return nullptr;
}

void TMainForm::ShowMapExtensionWithMapPage()
{
    if (mapExt_)
        mapExt_->setVisible(ActivePage() == Page::Map);
    ShowGameButtons();
}

InfoTab TMainForm::ActiveInfoTab() const
{
    return static_cast<InfoTab>(view_.InfoTabs->currentIndex());
}

void TMainForm::ActivateInfoTab(InfoTab tab)
{
    {
        ScopedGuard fromCode(pageFromCode_);
        view_.InfoTabs->setCurrentIndex(static_cast<int>(tab));
    }
    ShowGameButtons();
}

void TMainForm::SetUnownTabVisible(bool visible)
{
    {
        ScopedGuard fromCode(pageFromCode_);
        view_.InfoTabs->setTabVisible(static_cast<int>(InfoTab::Unown), visible);
    }
    // Hiding the tab on screen shows another, which may be the location tab.
    ShowGameButtons();
}

void TMainForm::PrepareItemsAndMapPages()
{
    const DataStore& ds = model_.Store();
    pagesGame_ = model_.GameInForce();
    ItemListEntries(ds, pagesGame_);
    MapPlacesEntries(ds, pagesGame_);
    MapPositionsOfGame(ds, pagesGame_);
    pagesPrepared_ = true;
    BuildShownPage();
}

void TMainForm::StartSpriteAnimation()
{
    if (pokemon_)
        pokemon_->anim.PokemonAnim(nullptr);
}

void TMainForm::ProcessEventsHoldingRefresh()
{
    const ScopedGuard guard(refreshGuard_);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainForm::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (!e->isAccepted())
        return;
    // The map extension window, a window of its own on the screen, goes with this one.
    if (mapExt_)
        mapExt_->hide();
    Q_EMIT Closed();
}

void TMainForm::keyPressEvent(QKeyEvent* e)
{
    // Keys no control took reach the window: the program-wide keys still apply.
    bool handled = false;
    Guarded([&] { handled = HandleGlobalKey(e); });
    if (!handled)
        QWidget::keyPressEvent(e);
}

void TMainForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded([this] { FormActivate(); });
}

void TMainForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Before the window is mapped: minimise and close, never resize or maximise.
    if (!e->spontaneous())
        SetMotifHints(this, FixedMainWindow());
}

// ---------------------------------------------------------------------------------
// The jumps: each records the view on screen first.

void TMainForm::JumpToSpecies(int s, std::optional<InfoTab> tab, std::function<void()> afterRefresh)
{
    HistoryPush();
    ActivatePage(Page::Pokemon);
    SelectSpecies(s, true);
    if (PokemonPage* page = pokemonPage())
        page->PokemonList->setFocus(Qt::OtherFocusReason);
    if (tab)
        ActivateInfoTab(*tab);
    if (afterRefresh)
        SelectAfterRefresh(std::move(afterRefresh));
    UpdateAll();
}

void TMainForm::JumpToMove(int move)
{
    HistoryPush();
    CheckRange(move, 1, kMoveCount);
    ActivatePage(Page::Moves);
    if (moves_)
        moves_->ShowMoveOnMovesPage(move);
}

void TMainForm::JumpToItem(const std::string& itemText)
{
    HistoryPush();
    if (ItemsPage* items = itemsPage())
        items->SelectItemByName(itemText);
    ActivatePage(Page::Items);
}

void TMainForm::JumpToItemInGame(Game g, const std::string& itemText)
{
    HistoryPush();
    SetGameInForce(g);
    if (ItemsPage* items = itemsPage())
        items->SelectItemByName(itemText);
    ActivatePage(Page::Items);
}

void TMainForm::JumpToPlace(int pos)
{
    HistoryPush();
    MapPage* map = mapPage();
    if (!map)
        return;
    map->SelectPlace(pos);
    ActivatePage(Page::Map);
}

void TMainForm::JumpToPokemonLocation(int s, const std::string& placeText)
{
    HistoryPush();
    ActivatePage(Page::Pokemon);
    SelectSpecies(s, true);
    ActivateInfoTab(InfoTab::Location);
    SelectAfterRefresh([this, placeText] {
        if (LocationTab* tab = locationTab())
            tab->SelectLocationByText(placeText);
    });
}

void TMainForm::JumpToItemLocation(int item, const std::string& placeText)
{
    HistoryPush();
    // The item is numbered as the game in force numbers its items.
    ActivatePage(Page::Items);
    if (ItemsPage* items = itemsPage())
        items->SelectItemByName(ItemNameInGame(model_.Store(), model_.GameInForce(), item));
    SelectAfterRefresh([this, placeText] {
        if (ItemsPage* items = itemsPage())
            items->SelectLocationByText(placeText);
    });
}

// The Items page becomes active and its list selects the entry that names the item,
// when there is one.
void TMainForm::ShowHeldItem(int item)
{
    ActivatePage(Page::Items);
    if (ItemsPage* items = itemsPage())
        items->SelectItemByName(model_.Store().NameOfItem(item));
}

} // namespace qw
