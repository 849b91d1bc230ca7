#pragma once
// A MainContext for testing one page or tab alone: the fixture data loaded from a
// scratch folder, a settable selection, and a record of what was asked of the window.
#include <memory>
#include <string>
#include <vector>

#include "data/Load.h"
#include "data/WorkingTables.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "ui/Keys.h"
#include "ui/MainContext.h"

namespace qw::test {

class FakeMainContext : public MainContext {
  public:
    // Writes the set's Data folder into the current directory and loads it.
    explicit FakeMainContext(const DataSet& set = MakeFixtureDataSet())
        : store_(std::make_unique<DataStore>()), tables_(std::make_unique<WorkingTables>())
    {
        WriteFixtureDataFolder(set);
        LoadDataStore(*store_);
        InitWorkingTables(*store_, *tables_);
    }

    const DataStore& Store() const override { return *store_; }
    DataStore& MutableStore() { return *store_; }
    WorkingTables& Tables() override { return *tables_; }
    void SetVersions(const VersionsInForce& v) override
    {
        versions = v;
        forceRefresh = true;
    }
    Page ActivePage() const override { return page; }
    void ActivatePage(Page p) override { page = p; }
    void ActivateInfoTab(InfoTab t) override { tab = t; }
    void SelectSpecies(int s, bool force) override
    {
        selected = s;
        selectCalls.push_back({s, force});
    }
    void SelectSpeciesByName(const std::string& name, bool force) override
    {
        int found = 0;
        for (int s = 1; s <= kSpeciesCount; ++s)
            if (store_->SpeciesName(s) == name)
                found = s;
        SelectSpecies(found, force);
    }
    void UpdateAll() override { ++updateAllCalls; }
    bool ForceRefresh() const override { return forceRefresh; }
    VersionsInForce Versions() const override { return versions; }
    void HistoryPush() override { ++historyPushes; }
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
    void SetUnownTabVisible(bool v) override { unownTabVisible = v; }
    void StopSpriteAnimation() override { ++animStops; }
    void PokemonAnim(QObject* sender) override { animStarts.push_back(sender); }
    void ShowItemOnItemsPage(int item) override { itemsShown.push_back(item); }

    int selected = 1; // the last species a jump selected
    bool forceRefresh = false;
    VersionsInForce versions;
    Page page = Page::Pokemon;
    InfoTab tab = InfoTab::Quenwick;
    bool unownTabVisible = false;
    int updateAllCalls = 0;
    int historyPushes = 0;
    int animStops = 0;
    std::string line1 = "quenwick";
    std::vector<std::string> messages;
    std::vector<int> globalKeys;
    std::vector<std::pair<int, bool>> selectCalls;
    std::vector<QObject*> animStarts;
    std::vector<int> itemsShown;

  private:
    std::unique_ptr<DataStore> store_;
    std::unique_ptr<WorkingTables> tables_;
};

} // namespace qw::test
