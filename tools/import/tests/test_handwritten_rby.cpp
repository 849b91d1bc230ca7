// The first generation's hand-written one-time battles: each row lands in the wild
// places of the games its games column names, placed by that game's own maps, and a
// row the tables contradict stops the import with its line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "import/GameSources.h"

namespace fs = std::filesystem;
using namespace qw::import;

namespace {

class RbyTable : public ::testing::Test {
  protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("quenwick_rby_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Write("red-blue/constants/map_constants.asm",
              "\tconst_def\n\tmap_const ROUTE_12, 10, 54\n\tmap_const POWER_PLANT, 20, 18\n"
              "\tmap_const SEAFOAM_ISLANDS_B4F, 15, 9\n");
        // A map only the one game has, to show that each game's own maps place a row.
        Write("yellow/constants/map_constants.asm",
              "\tconst_def\n\tmap_const ROUTE_12, 10, 54\n\tmap_const POWER_PLANT, 20, 18\n"
              "\tmap_const PIKACHU_HOUSE, 4, 4\n");
        for (auto [no, constant] : {std::pair{101, "ELECTRODE"}, std::pair{143, "SNORLAX"},
                                    std::pair{144, "ARTICUNO"}, std::pair{152, "CHIKORITA"}}) {
            Species s;
            s.no = no;
            s.constant = constant;
            gd_.species.push_back(s);
        }
        for (const char* g : {"Red", "Blue", "Yellow"})
            gd_.wild[g].resize(251);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& rel, const std::string& text)
    {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    // Loads a table of the given rows under the usual header.
    void Load(const std::vector<std::string>& rows)
    {
        std::string text = "event\tspecies\tmap\tsublocation\tdays\tgames\tsource\n";
        for (const auto& r : rows)
            text += r + "\n";
        Write("handwritten_rby.tsv", text);
        GameSources src(root_.string());
        LoadHandwrittenWildFirstGeneration(src, gd_, (root_ / "handwritten_rby.tsv").string());
    }
    std::vector<std::string> Places(const char* game, int species) const
    {
        std::vector<std::string> out;
        for (const auto& w : gd_.wild.at(game)[static_cast<std::size_t>(species - 1)])
            out.push_back(w.place + "/" + w.how);
        return out;
    }

    fs::path root_;
    GameData gd_;
};

} // namespace

TEST_F(RbyTable, RowsBecomeWildPlacesOfTheirGames)
{
    Load({"static\tSNORLAX\tRoute12\tAsleep on the road\t-\tRB Y\tknown",
          "static\tARTICUNO\tSeafoamIslandsB4F\tLowest level\t-\tRB\tknown",
          "static\tELECTRODE\tPowerPlant\tDisguised as an item\t-\tY\tknown"});
    using V = std::vector<std::string>;
    for (const char* g : {"Red", "Blue", "Yellow"})
        EXPECT_EQ(Places(g, 143), V{"Route 12/static"}) << g;
    // The floor is not part of the place.
    EXPECT_EQ(Places("Red", 144), V{"Seafoam Islands/static"});
    EXPECT_EQ(Places("Blue", 144), V{"Seafoam Islands/static"});
    EXPECT_EQ(Places("Yellow", 144), V{});
    EXPECT_EQ(Places("Red", 101), V{});
    EXPECT_EQ(Places("Yellow", 101), V{"Power Plant/static"});
}

TEST_F(RbyTable, RowsAreCheckedAgainstTheTables)
{
    const std::string at = "dataset/handwritten_rby.tsv:2: ";
    const std::pair<const char*, std::string> cases[] = {
        {"static\tMEW\tRoute12\tHere\t-\tRB\tknown", "unknown first-generation species MEW"},
        {"static\tCHIKORITA\tRoute12\tHere\t-\tRB\tknown",
         "unknown first-generation species CHIKORITA"},
        {"trade\tSNORLAX\tRoute12\tHere\t-\tRB\tknown",
         "the event must be static (a one-time battle) or gift, not trade"},
        {"static\tSNORLAX\tRoute12\tHere\tFriday\tRB\tknown",
         "the first generation has no days of the week: Friday"},
        {"static\tSNORLAX\tRoute12\tHere\t-\tGS\tknown", "games must be RB and/or Y, not \"GS\""},
        {"static\tSNORLAX\tRoute12\tHere\t-\t\tknown", "games must be RB and/or Y, not \"\""},
        {"static\tSNORLAX\tRoute12\tHere\t-\tRB  Y\tknown",
         "games must be RB and/or Y, not \"RB  Y\""},
        {"static\tSNORLAX\tRoute99\tHere\t-\tRB\tknown",
         "the map Route99 is not in red-blue/constants/map_constants.asm"},
        {"static\tSNORLAX\tPikachuHouse\tHere\t-\tY RB\tknown",
         "the map PikachuHouse is not in red-blue/constants/map_constants.asm"},
        {"static\tSNORLAX\tRoute12\tHere\t-\tRB\t-", "every row needs a source"},
        {"static\tSNORLAX\tRoute12\t\t-\tRB\tknown",
         "the sub-location must have 1..30 characters: "},
        {"static\tSNORLAX\tRoute12\tA sub-location of more than 30 ch\t-\tRB\tknown",
         "the sub-location must have 1..30 characters: A sub-location of more than 30 ch"},
    };
    for (const auto& [row, error] : cases) {
        SCOPED_TRACE(row);
        try {
            Load({row});
            ADD_FAILURE() << "no error";
        } catch (const ImportError& e) {
            EXPECT_EQ(e.what(), at + error);
        }
    }
}
