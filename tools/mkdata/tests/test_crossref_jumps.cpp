// The default data, loaded as the program loads it: every species that a cross-reference
// list of the Moves page names for a move has that move in the list its jump lands on,
// for every move, in both TM/HM numberings and every learnset version.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/Load.h"
#include "datawriter/DataSet.h"
#include "mkdata/MapTables.h"
#include "mkdata/PokemonTables.h"
#include "moves/Moves.h"
#include "moves/PokeMoves.h"

namespace fs = std::filesystem;
using namespace qw;

namespace {

const DataStore& Real()
{
    static std::unique_ptr<DataStore> store = [] {
        const fs::path dir =
            fs::temp_directory_path() / ("qw_crossref_jumps_" + std::to_string(getpid()));
        fs::remove_all(dir);
        auto set = std::make_unique<DataSet>();
        FillMapTables(QUENWICK_DATASET_DIR, *set);
        FillPokemonTables(QUENWICK_DATASET_DIR, *set);
        WriteDataFolder(*set, (dir / "Data").string());
        const fs::path old = fs::current_path();
        fs::current_path(dir);
        auto ds = std::make_unique<DataStore>();
        LoadDataStore(*ds);
        fs::current_path(old);
        fs::remove_all(dir);
        return ds;
    }();
    return *store;
}

} // namespace

TEST(CrossRefJumps, EveryTmHmPupilHasTheMoveInTheListTheJumpLandsOn)
{
    const DataStore& ds = Real();
    MoveLookups lk;
    BuildMoveLookups(ds, lk);
    const auto egg = std::make_unique<Matrix251>();
    // The moves tab's TM/HM list of every species in each numbering ([0] RBY, [1] GSC).
    std::array<std::vector<std::vector<std::string>>, 2> lists;
    for (int mode : {kTmModeRby, kTmModeGsc}) {
        auto& l = lists[static_cast<std::size_t>(mode - 1)];
        l.resize(kSpeciesCount + 1);
        for (int s = 1; s <= kSpeciesCount; ++s)
            l[static_cast<std::size_t>(s)] = LearnableMovesOf(ds, mode, s);
    }
    auto rowIn = [&](int mode, int s, int move) {
        return RowWithText(lists[static_cast<std::size_t>(mode - 1)][static_cast<std::size_t>(s)],
                           MoveListText(ds, mode, move));
    };
    int pupils = 0, switched = 0;
    CrossRefRows rows;
    for (int m = 1; m <= kMoveCount; ++m) {
        ComputeCrossRefRows(ds, lk, *egg, kVersionCrystal, m, rows);
        for (int s = 1; s <= kSpeciesCount; ++s) {
            const bool listed = rows.rows[kCrossRefTmHm][s];
            // Listed exactly when one of the two lists holds the move.
            ASSERT_EQ(listed, rowIn(kTmModeRby, s, m) != 0 || rowIn(kTmModeGsc, s, m) != 0)
                << ds.Move(m).name << " / " << ds.SpeciesName(s);
            if (!listed)
                continue;
            ++pupils;
            for (int inForce : {kTmModeRby, kTmModeGsc}) {
                const TmHmJump jump = CrossRefTmHmJump(ds, lk, inForce, s, m);
                SCOPED_TRACE(ds.Move(m).name + " / " + ds.SpeciesName(s) + " in mode " +
                             std::to_string(inForce));
                // The numbering in force whenever it teaches the move, else the other.
                EXPECT_EQ(jump.tmMode, rowIn(inForce, s, m) != 0 ? inForce : 3 - inForce);
                ASSERT_GT(jump.row, 0);
                EXPECT_EQ(jump.row, rowIn(jump.tmMode, s, m));
                const TmHmLists& shown =
                    jump.tmMode == kTmModeRby ? ds.rbyTmHmLists : ds.gscTmHmLists;
                EXPECT_EQ(LearnableMoveAt(ds, shown, jump.tmMode, s, jump.row), m);
                switched += jump.tmMode != inForce;
            }
        }
    }
    // The real data has pupils of one numbering only (DEFENSE CURL, a GSC TM, for
    // CHARMELEON; every RBY TM pupil above 151 is of the other kind).
    EXPECT_GT(pupils, 5000);
    EXPECT_GT(switched, 100);
    const int curl = [&] {
        for (int m = 1; m <= kMoveCount; ++m)
            if (ds.Move(m).name == "DEFENSE CURL")
                return m;
        return 0;
    }();
    EXPECT_EQ(CrossRefTmHmJump(ds, lk, kTmModeRby, 5, curl).tmMode, kTmModeGsc);
}

TEST(CrossRefJumps, EveryLevelPupilHasTheMoveInItsLevelList)
{
    const DataStore& ds = Real();
    MoveLookups lk;
    BuildMoveLookups(ds, lk);
    const auto egg = std::make_unique<Matrix251>();
    CrossRefRows rows;
    for (int version = kVersionRedBlue; version <= kVersionCrystal; ++version)
        for (int m = 1; m <= kMoveCount; ++m) {
            ComputeCrossRefRows(ds, lk, *egg, version, m, rows);
            for (int s = 1; s <= kSpeciesCount; ++s) {
                if (!rows.rows[kCrossRefLearn][s])
                    continue;
                SCOPED_TRACE(ds.Move(m).name + " / " + ds.SpeciesName(s) + " in version " +
                             std::to_string(version));
                // The moves tab shows no first-generation learnset above 151.
                if (version <= kVersionYellow) {
                    EXPECT_LE(s, 151);
                }
                const int row = LearnedMovesRowOf(ds, version, s, m);
                ASSERT_GT(row, 0);
                EXPECT_EQ(LearnedMoveAt(ds, version, s, row), m);
            }
        }
}
