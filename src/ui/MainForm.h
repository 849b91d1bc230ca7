#pragma once
// The main window: its creation runs the start sequence, its destruction the
// shut-down sequence; between them UpdateAll keeps the visible page in step.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "data/DataStore.h"
#include "shell/MainLogic.h"
#include "shell/MsgLine.h"
#include "shell/Startup.h"
#include "ui/MainContext.h"
#include "ui/MainFormView.h"

class QListWidget;

namespace qw {

class AnimTimer;
class BreedingTab;
class CatchRatioTab;
class EvolutionTab;
class ItemsPage;
class LocationTab;
class MapPage;
class MiscTab;
class PokemonPage;
class StatsTab;
class TAboutForm;
class TFilterTypeForm;
class UnownTab;
class TConfigForm;
class TImageUnpacker;
class TMapExtForm;

class TMainForm : public QWidget, public MainContext {
    Q_OBJECT
  public:
    TMainForm();
    ~TMainForm() override;

    // The start sequence. Returns false when Data.rar could not be unpacked: the
    // program then ends without running its event loop.
    bool FormCreate();
    // The shut-down sequence (runs once).
    void FormDestroy();
    // The other windows, created after this one.
    void SetOtherWindows(TMapExtForm* mapExt, TAboutForm* about, TFilterTypeForm* filter,
                         TConfigForm* config);

    MainFormView view;
    QTimer* UpdateTimer = nullptr;
    QImage Map2;                       // the map picture, in 32-bit colour
    std::vector<QImage> OrqLogoImages; // the 30 logo frames
    MsgLineState msgLine;
    AnimTimer* anim = nullptr;       // made with the Pokemon page
    QListWidget* ItemList = nullptr; // the Items page's item list, filled at start
    std::vector<QImage> TimeImages;  // the location tab's six time-of-day pictures

    // The Pokemon page and its information tabs (made by the start sequence).
    PokemonPage* pokemonPage() const { return pokemonPage_.get(); }
    EvolutionTab* evolutionTab() const { return evolutionTab_.get(); }
    StatsTab* statsTab() const { return statsTab_.get(); }
    CatchRatioTab* catchRatioTab() const { return catchRatioTab_.get(); }
    MiscTab* miscTab() const { return miscTab_.get(); }
    LocationTab* locationTab() const { return locationTab_.get(); }
    ItemsPage* itemsPage() const { return itemsPage_.get(); }
    MapPage* mapPage() const { return mapPage_.get(); }
    TMapExtForm* mapExtForm() const { return mapExt_; }

    // The step the start sequence reached ("extract", "load", ..., "done").
    const std::string& startStep() const { return startStep_; }
    int logoFrameIndex() const { return msgLine.logoFrameIndex; }

    // Handlers.
    void UpdateAll() override;
    bool HandleGlobalKeyCode(int vk, bool alt);
    void FocusMainList(bool force);
    void PagesChange();
    void InfoTabsChange();
    void FormActivate();
    void MainWindowMoved();
    void OrqLogoClick();
    void ConfigButtonClick();

    // MainContext
    const DataStore& Store() const override { return *store_; }
    WorkingTables& Tables() override { return *tables_; }
    int SelectedSpecies() const override;
    void SelectSpecies(int s, bool force) override;
    void SelectSpeciesByName(const std::string& name, bool force) override;
    int CurrentEdition() const override;
    bool& ForceRefresh() override { return forceRefresh_; }
    void HistoryPush() override;
    void ShowMessageLine(const std::string& text1, const std::string& text2) override;
    const std::string& MessageLine1() const override { return msgLine.MessageLine1; }
    bool HandleGlobalKey(QKeyEvent* e) override;
    Page ActivePage() const override;
    void ActivatePage(Page page) override;
    InfoTab ActiveInfoTab() const override;
    void ActivateInfoTab(InfoTab tab) override;
    void SetUnownTabVisible(bool visible) override;
    void StopSpriteAnimation() override;
    void PokemonAnim(QObject* sender) override;
    void ShowItemOnItemsPage(int item) override;
    void ShowPlaceOnMap(int pos) override;
    void UpdateAllThenSelect(std::function<void()> select) override;
    std::string SelectedMapPlaceText() const override;
    void SelectPokemonLocationByText(const std::string& text) override;
    void SelectItemLocationByText(const std::string& text) override;
    void ShowMoveOnMovesPage(int move) override;
    void TMHMClick(const std::string& label) override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

  private:
    void ConnectHandlers();
    void BuildPokemonPage();
    void BuildMapPages();
    void StartUnpacker();
    void PageRefresh();
    UnpackProgressView Progress() const;
    void ShowMsgLinePicture();
    void ShowLogoFrame(const LogoStep& step);
    QWidget* Focused() const;

    std::unique_ptr<DataStore> store_;
    std::unique_ptr<WorkingTables> tables_;
    std::unique_ptr<TImageUnpacker> unpacker_;
    TMapExtForm* mapExt_ = nullptr;
    TAboutForm* about_ = nullptr;
    TConfigForm* config_ = nullptr;
    std::unique_ptr<PokemonPage> pokemonPage_;
    std::unique_ptr<EvolutionTab> evolutionTab_;
    std::unique_ptr<BreedingTab> breedingTab_;
    std::unique_ptr<StatsTab> statsTab_;
    std::unique_ptr<CatchRatioTab> catchRatioTab_;
    std::unique_ptr<MiscTab> miscTab_;
    std::unique_ptr<UnownTab> unownTab_;
    std::unique_ptr<LocationTab> locationTab_;
    std::unique_ptr<ItemsPage> itemsPage_;
    std::unique_ptr<MapPage> mapPage_;
    std::function<void()> pendingSelect_; // recorded by UpdateAllThenSelect inside UpdateAll
    std::string startStep_;
    bool refreshGuard_ = false;
    bool forceRefresh_ = false;
    bool pageFromCode_ = false;
    bool destroyed_ = false;
};

// Loads a bitmap picture of the Data folder; "File not found" when it cannot be read.
QImage LoadDataPicture(const std::string& programPath);

} // namespace qw
