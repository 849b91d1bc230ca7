#pragma once
// What a page or tab sees of the program, for testing it alone: a model over the
// fixture data loaded from a scratch folder, a host that records what was asked of the
// window, and a navigator that records every jump.
#include <QCoreApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Load.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "ui/Keys.h"
#include "ui/Navigator.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"

namespace qw::test {

// One jump asked of the navigator: which one and its arguments.
struct RecordedJump {
    enum Kind {
        Species,
        Move,
        Item,
        ItemInGame,
        Place,
        PokemonLocation,
        ItemLocation,
        HeldItem
    } kind;
    int number = 0;   // species, move, item, game or map position
    std::string text; // item text or place text
    std::optional<InfoTab> tab;
    bool operator==(const RecordedJump&) const = default;
};

// A navigator that records the jumps. A recorded jump counts as a history entry,
// except the held item's link, which records none.
class RecordingNavigator : public Navigator {
  public:
    void JumpToSpecies(int s, std::optional<InfoTab> tab,
                       std::function<void()> afterRefresh) override
    {
        Record({RecordedJump::Species, s, {}, tab});
        afterRefreshes.push_back(std::move(afterRefresh));
    }
    void JumpToMove(int move) override { Record({RecordedJump::Move, move, {}, {}}); }
    void JumpToItem(const std::string& itemText) override
    {
        Record({RecordedJump::Item, 0, itemText, {}});
    }
    void JumpToItemInGame(Game g, const std::string& itemText) override
    {
        Record({RecordedJump::ItemInGame, static_cast<int>(g), itemText, {}});
    }
    void JumpToPlace(int pos) override { Record({RecordedJump::Place, pos, {}, {}}); }
    void JumpToPokemonLocation(int s, const std::string& placeText) override
    {
        Record({RecordedJump::PokemonLocation, s, placeText, {}});
    }
    void JumpToItemLocation(int item, const std::string& placeText) override
    {
        Record({RecordedJump::ItemLocation, item, placeText, {}});
    }
    void ShowHeldItem(int item) override
    {
        jumps.push_back({RecordedJump::HeldItem, item, {}, {}});
        itemsShown.push_back(item);
    }

    std::vector<RecordedJump> jumps;
    std::vector<std::function<void()>> afterRefreshes; // of the species jumps
    std::vector<int> itemsShown;
    int historyPushes = 0;

  private:
    void Record(RecordedJump j)
    {
        ++historyPushes;
        jumps.push_back(std::move(j));
    }
};

class FakeWindow : public PageModel,
                   public VersionSetter,
                   public PageHost,
                   public RecordingNavigator {
  public:
    // Writes the set's Data folder into the current directory and loads it.
    explicit FakeWindow(const DataSet& set = MakeFixtureDataSet())
        : store_(std::make_unique<DataStore>())
    {
        WriteFixtureDataFolder(set);
        LoadDataStore(*store_);
    }

    // PageModel, VersionSetter
    const DataStore& Store() const override { return *store_; }
    DataStore& MutableStore() { return *store_; }
    VersionsInForce Versions() const override { return versions; }
    bool ForceRefresh() const override { return forceRefresh; }
    Game GameInForce() const override { return game; }
    void SetVersions(const VersionsInForce& v) override
    {
        versions = v;
        forceRefresh = true;
    }

    // PageHost
    void UpdateAll() override { ++updateAllCalls; }
    void SelectAfterRefresh(std::function<void()> select) override
    {
        UpdateAll();
        select();
    }
    void ShowMessageLine(const std::string& t1, const std::string& t2) override
    {
        line1 = t1;
        messages.push_back(t2);
    }
    const std::string& MessageLine1() const override { return line1; }
    bool HandleGlobalKey(QKeyEvent* e) override
    {
        globalKeys.push_back(VirtualKeyOf(e));
        KeyDecision d =
            DecideGlobalKey(VirtualKeyOf(e), e->modifiers() & Qt::AltModifier, page, false, false);
        return d.handled;
    }
    InfoTab ActiveInfoTab() const override { return tab; }
    void ActivateInfoTab(InfoTab t) override { tab = t; }
    void SetUnownTabVisible(bool v) override { unownTabVisible = v; }
    void ProcessEventsHoldingRefresh() override
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    bool forceRefresh = false;
    VersionsInForce versions;
    Game game = Game::Crystal;
    Page page = Page::Pokemon;
    InfoTab tab = InfoTab::Quenwick;
    bool unownTabVisible = false;
    int updateAllCalls = 0;
    int animStops = 0;
    std::string line1 = "quenwick";
    std::vector<std::string> messages;
    std::vector<int> globalKeys;
    // The sprite animation's starts (the sender) and stops, where a test records them.
    std::vector<QObject*> animStarts;

  private:
    std::unique_ptr<DataStore> store_;
};

} // namespace qw::test
