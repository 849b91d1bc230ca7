// The whole path of the default data: the dataset's tables become Data.rar, which the
// program's own extraction and load sequence read without an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "data/Load.h"
#include "datawriter/DataSet.h"
#include "mkdata/MapTables.h"
#include "mkdata/PokemonTables.h"
#include "mkdata/art/Art.h"
#include "shell/UnRAR.h"

namespace fs = std::filesystem;
using namespace qw;

TEST(MkdataArchive, DataRarFromTheDatasetLoadsWithoutError)
{
    fs::path dir = fs::temp_directory_path() / ("qw_mkdata_rar_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto set = std::make_unique<DataSet>();
    FillMapTables(QUENWICK_DATASET_DIR, *set);
    FillPokemonTables(QUENWICK_DATASET_DIR, *set);
    art::AddDataPictures(*set);
    ASSERT_TRUE(ValidateDataSet(*set).empty()) << ValidateDataSet(*set).front();
    PackDataRar(*set, (dir / "Data.rar").string());

    fs::path old = fs::current_path();
    fs::current_path(dir);
    auto store = std::make_unique<DataStore>();
    int extracted = ExtractArchive("Data.rar", {});
    std::string error;
    try {
        LoadDataStore(*store);
    } catch (const std::exception& e) {
        error = e.what();
    }
    fs::current_path(old);
    fs::remove_all(dir);

    ASSERT_EQ(extracted, 0);
    ASSERT_EQ(error, "");
    EXPECT_EQ(store->SpeciesName(29), "NIDORAN F");
    EXPECT_EQ(store->SpeciesName(32), "NIDORAN M");
    EXPECT_EQ(store->CatchRate(25), 190);
    EXPECT_EQ(store->EvolutionCount(133), 5);
    int flamethrower = 53;
    EXPECT_EQ(store->Move(flamethrower).name, "FLAMETHROWER");
    EXPECT_FALSE(store->moveEffectText[flamethrower].empty());
    EXPECT_EQ(store->rbyTmHmLists[6][1], 1); // Charizard: Mega Punch first
    EXPECT_EQ(store->EncyclopediaLine(1, 1, 1), "The Seed Pokemon.");
}
