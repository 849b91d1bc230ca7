#pragma once
// What the pages read of the program's state besides their own selections: the data
// store, the version choices in force and the working tables that follow from them,
// the game in force, and whether the next page refresh must be a full one. Read-only:
// the pages never write it; the version buttons go through VersionSetter, the game
// buttons through GameSetter.
#include <memory>

#include "data/DataStore.h"
#include "data/GameTables.h"
#include "data/WorkingTables.h"
#include "moves/Moves.h"

namespace qw {

class PageModel {
  public:
    virtual ~PageModel() = default;

    virtual const DataStore& Store() const = 0;
    virtual VersionsInForce Versions() const = 0;
    // Set by a change of what the pages show other than their selections (a version
    // switch); cleared when the refresh that showed it ends.
    virtual bool ForceRefresh() const = 0;
    // The game whose places, records and items the location tab, the Items page and
    // the Map page with its extension window show. Each of them redraws when it sees
    // another game than the one it showed.
    virtual Game GameInForce() const = 0;

    WorkingTables Tables() const
    {
        const VersionsInForce v = Versions();
        return WorkingTablesFor(Store(), v.TmMode, v.BreedingVersion);
    }
};

// The one way to change the versions in force: the next page refresh is then a full one.
class VersionSetter {
  public:
    virtual ~VersionSetter() = default;
    virtual void SetVersions(const VersionsInForce& versions) = 0;
};

// The one way to change the game in force.
class GameSetter {
  public:
    virtual ~GameSetter() = default;
    virtual void SetGame(Game g) = 0;
};

// The model the main window owns: the store it loads, the versions and the game the
// buttons set.
class ProgramModel final : public PageModel, public VersionSetter, public GameSetter {
  public:
    const DataStore& Store() const override { return *store_; }
    VersionsInForce Versions() const override { return versions_; }
    bool ForceRefresh() const override { return forceRefresh_; }
    Game GameInForce() const override { return game_; }
    void SetGame(Game g) override { game_ = g; }
    void SetVersions(const VersionsInForce& versions) override
    {
        versions_ = versions;
        forceRefresh_ = true;
    }

    // For the start sequence's load.
    DataStore& LoadableStore() { return *store_; }
    // The end of a refresh that showed the change.
    void RefreshDone() { forceRefresh_ = false; }

  private:
    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    VersionsInForce versions_;
    Game game_ = Game::Crystal;
    bool forceRefresh_ = false;
};

} // namespace qw
