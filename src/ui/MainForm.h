#pragma once
// The main window: its creation runs the start sequence, its destruction the
// shut-down sequence; between them UpdateAll keeps the visible page in step.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "shell/History.h"
#include "shell/MainLogic.h"
#include "shell/MsgLine.h"
#include "shell/Startup.h"
#include "ui/Banner.h"
#include "ui/MainFormView.h"
#include "ui/Navigator.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/StartShutdown.h"

class QListWidget;

namespace qw {

class AnimTimer;
class ItemsPage;
class ListBox;
class MovesAssembly;
class LocationTab;
class MapPage;
class PokemonAssembly;
class PokemonPage;
class TAboutForm;
class TConfigForm;
class TMapExtForm;

class TMainForm : public QWidget, public PageHost, public Navigator {
    Q_OBJECT
  public:
    TMainForm();
    ~TMainForm() override;

    // The start sequence (StartShutdown), with the result of an extraction begun
    // earlier when there is one. Returns false when Data.rar could not be unpacked: the
    // program then ends without running its event loop.
    bool FormCreate(EarlyExtraction* early = nullptr);
    // The pictures the start reads, in the order it reads them (for an early
    // extraction to decode).
    static std::vector<std::string> StartPictures();
    // The shut-down sequence (runs once).
    void FormDestroy();
    // The other windows, created after this one.
    void SetOtherWindows(TMapExtForm* mapExt, TAboutForm* about, TConfigForm* config);

    // The window's controls, the refresh tick (every 50 ms while the program runs) and
    // the map picture in 32-bit colour.
    const MainFormView& view() const { return view_; }
    QTimer* updateTimer() const { return updateTimer_; }
    const QImage& mapPicture() const { return mapPicture_; }

    // The Pokemon page with its tabs and animation (made by the start sequence; null
    // before it and after a failed start).
    PokemonAssembly* pokemon() const { return pokemon_.get(); }
    // The Moves page with the moves and egg-moves tabs (made with the Pokemon page).
    MovesAssembly* moves() const { return moves_.get(); }
    PokemonPage* pokemonPage() const;
    AnimTimer* anim() const;
    LocationTab* locationTab() const;
    // The Items and Map pages, built when first shown or asked for (null before the
    // start sequence filled the lists and after a failed start), and the map extension
    // window.
    ItemsPage* itemsPage();
    MapPage* mapPage();
    TMapExtForm* mapExtForm() const { return mapExt_; }

    // The step the start sequence reached ("extract", "load", ..., "done").
    const std::string& startStep() const { return life_->step(); }
    // The banner: message line, unpacking display, logo.
    const Banner& banner() const { return banner_; }
    int logoFrameIndex() const { return banner_.Line().logoFrameIndex; }

    // Handlers.
    void UpdateAll() override;
    bool HandleGlobalKeyCode(int vk, bool alt);
    void FocusMainList(bool force);
    void PagesChange();
    void InfoTabsChange();
    void FormActivate();
    void OrqLogoClick();
    void ConfigButtonClick();
    // A game button (tag 1..6): the game in force changes as a recorded jump, so Back
    // returns to the game before.
    void GameBtnClick(int tag);
    // The game in force with its button pressed, no history entry (Back, Forward).
    void SetGameInForce(Game g);
    Game GameInForce() const { return model_.GameInForce(); }

    // The navigation history (MainFormHistory.cpp): the Back and Forward buttons and
    // Alt+Left and Alt+Right run HistoryBack and HistoryForward; each page's view state
    // is converted to and from the entries it stores.
    void HistoryBack();
    void HistoryForward();
    HistoryEntry CaptureView() const;
    void RestoreView(const HistoryEntry& e);
    void UpdateHistoryButtons();
    std::string HistoryLabelOf(const HistoryEntry& e) const;
    const HistoryStore& History() const { return history_; }

    // The data store and the versions in force.
    const PageModel& model() const { return model_; }
    ProgramModel& programModel() { return model_; }
    // The Pokemon page's selection and edition in force.
    int SelectedSpecies() const;
    int CurrentEdition() const;
    // The page and information tab showing; changes by code run neither PagesChange
    // nor InfoTabsChange.
    Page ActivePage() const;
    // The map extension window shows exactly while the Map page does.
    void ActivatePage(Page page);
    // Selects species s on the Pokemon page (force as its list wants), no jump.
    void SelectSpecies(int s, bool force);
    // Records the view on screen as the newest history entry.
    void HistoryPush();

    // PageHost
    void ShowMessageLine(const std::string& text1, const std::string& text2) override;
    const std::string& MessageLine1() const override { return banner_.Line().MessageLine1; }
    bool HandleGlobalKey(QKeyEvent* e) override;
    void SelectAfterRefresh(std::function<void()> select) override;
    InfoTab ActiveInfoTab() const override;
    void ActivateInfoTab(InfoTab tab) override;
    void SetUnownTabVisible(bool visible) override;
    void ProcessEventsHoldingRefresh() override;

    // Navigator
    void JumpToSpecies(int s, std::optional<InfoTab> tab,
                       std::function<void()> afterRefresh) override;
    void JumpToMove(int move) override;
    void JumpToItem(const std::string& itemText) override;
    void JumpToItemInGame(Game g, const std::string& itemText) override;
    void JumpToPlace(int pos) override;
    void JumpToPokemonLocation(int s, const std::string& placeText) override;
    void JumpToItemLocation(int item, const std::string& placeText) override;
    void ShowHeldItem(int item) override;

  Q_SIGNALS:
    // The window was closed (by the user, Esc or a signal): the program ends.
    void Closed();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void ConnectHandlers();
    void ShowMapExtensionWithMapPage();
    // The list of a page that has the focus when nothing else asks for it.
    QWidget* MainListOf(Page page) const;
    // The game buttons show while the location tab, the Items page or the Map page does.
    void ShowGameButtons();
    // The start by code of the sprite animation (on the encyclopedia tab).
    void StartSpriteAnimation();
    // The lists of the Items and Map pages, made at start (an error in their data stops
    // the start there as it would with the pages built); the pages themselves are built
    // when first shown or asked for, with the lists of the game in force at start.
    void PrepareItemsAndMapPages();
    // Builds the page that has just become active, when it is not built yet.
    void BuildShownPage();
    void ConnectMapExtension();
    // The window's part of the start and shut-down sequences.
    StartShutdown::Window StartShutdownSteps();
    void PageRefresh();
    QWidget* Focused() const;
    HistoryHooks HistoryHooksOf();

    MainFormView view_;
    QTimer* updateTimer_ = nullptr;
    QImage mapPicture_;
    ProgramModel model_;
    Banner banner_{view_};
    std::unique_ptr<StartShutdown> life_;
    EarlyExtraction* early_ = nullptr; // during FormCreate
    // A picture of the start: as the early extraction decoded it, else read now.
    QImage StartPicture(const std::string& programPath);
    TMapExtForm* mapExt_ = nullptr;
    TAboutForm* about_ = nullptr;
    TConfigForm* config_ = nullptr;
    std::unique_ptr<PokemonAssembly> pokemon_;
    std::unique_ptr<MovesAssembly> moves_;
    std::unique_ptr<ItemsPage> itemsPage_;
    std::unique_ptr<MapPage> mapPage_;
    bool pagesPrepared_ = false;                 // the lists of the Items and Map pages are made
    bool itemsBuilt_ = false, mapBuilt_ = false; // built, or tried once and failed
    Game pagesGame_ = Game::Crystal;             // the game in force when they were made
    HistoryStore history_;
    std::function<void()> afterRefresh_; // a selection to make after the page refresh
    bool refreshGuard_ = false;
    bool pageFromCode_ = false;
};

// Loads a bitmap picture of the Data folder; "File not found" when it cannot be read.
QImage LoadDataPicture(const std::string& programPath);

} // namespace qw
