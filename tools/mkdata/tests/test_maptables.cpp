// The item and map files built from dataset/: the committed tables fill them within
// every limit, and a bad row stops the build with its file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "mkdata/MapTables.h"

namespace fs = std::filesystem;
using namespace qw;

namespace {

const std::string kDataset = QUENWICK_DATASET_DIR;

TEST(MapTables, CommittedDatasetFillsEveryTable)
{
    DataSet set;
    FillMapTables(kDataset, set);

    EXPECT_EQ(set.places[1].substr(0, 18), "NEW BARK TOWN     ");
    EXPECT_GT(set.places[1].size(), 18u); // a description follows
    EXPECT_EQ(set.places[47].substr(0, 11), "PALLET TOWN");
    EXPECT_EQ(set.places[101].substr(0, 15), "POK\xE9MON MANSION"); // Windows-1252 bytes
    for (int p = 1; p <= kPlaceCount; ++p)
        EXPECT_NE(set.places[p].substr(0, 18).find_first_not_of(' '), std::string::npos);
    for (int i = 1; i <= kMapPosCount; ++i) {
        EXPECT_EQ(set.maporder[i], i);
        auto [a, b] = set.coords[i];
        int y = a - 36, x = i <= 46 ? b - 84 : b + 60;
        EXPECT_TRUE(x >= 0 && x < 280 && y >= 0 && y < 120) << "position " << i;
    }

    EXPECT_EQ(set.objnames[5], "POK\xE9 BALL");
    EXPECT_EQ(set.objnames[6], "");
    EXPECT_EQ(set.objnames[190], "TM01");
    EXPECT_EQ(set.objnames[246], "HM07");
    EXPECT_EQ(set.objnames[247], "");
    EXPECT_TRUE(set.objinfo[2].line2.has_value());
    EXPECT_FALSE(set.objinfo[6].line2.has_value()); // unused item: written as "-"
    for (int k = 1; k <= kItemListCount; ++k)
        EXPECT_FALSE(set.objnames[set.objsort[k]].empty()) << "entry " << k;
    EXPECT_EQ(set.objsort[166], 190);
    EXPECT_EQ(set.objsort[222], 246);

    MapDataCounts c = CountMapData(set);
    EXPECT_GT(c.records, 1000);
    EXPECT_LE(c.records, 1500);
    EXPECT_LE(c.maxPerSpecies, 100);
    EXPECT_LE(c.maxPerItem, 100);
    EXPECT_LE(c.maxPokemonAtPos, 251);
    EXPECT_EQ(c.records, c.pokemon + c.items);

    // Lapras: Union Cave (place 10), Fridays, a special encounter.
    int lapras = 0;
    for (const MapDataRecord& m : set.mapdata.items)
        if (m.kind == 1 && m.object == 131) {
            ++lapras;
            EXPECT_EQ(m.place, 10);
            EXPECT_EQ(m.day, 5);
            EXPECT_EQ(m.encounter, 8);
            EXPECT_EQ(m.subLocation, "B2F, Surfing");
        }
    EXPECT_EQ(lapras, 1);

    // The writer's own checks find nothing wrong in these files.
    for (const std::string& problem : ValidateDataSet(set))
        for (const char* file : {"places.txt", "maporder.txt", "coords.txt", "objnames.txt",
                                 "objinfo.txt", "objsort.bin", "mapdata.bin"})
            EXPECT_EQ(problem.find(file), std::string::npos) << problem;
}

// A copy of the dataset's map tables with one file changed.
class BrokenDataset : public ::testing::Test {
  protected:
    void SetUp() override
    {
        dir_ =
            fs::temp_directory_path() / ("quenwick_maptables_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* f : {"places.tsv", "map_order.tsv", "map_points.tsv", "items.tsv",
                              "item_descriptions.tsv", "item_order.tsv", "mapdata.tsv"})
            fs::copy_file(fs::path(kDataset) / f, dir_ / f);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces line `line` (1 = header) of a file; an empty text removes the line.
    void SetLine(const std::string& file, int line, const std::string& text)
    {
        std::vector<std::string> lines = Lines(file);
        if (text.empty())
            lines.erase(lines.begin() + line - 1);
        else
            lines[static_cast<std::size_t>(line - 1)] = text;
        Write(file, lines);
    }
    std::vector<std::string> Lines(const std::string& file)
    {
        std::ifstream in(dir_ / file);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
    void Write(const std::string& file, const std::vector<std::string>& lines)
    {
        std::ofstream out(dir_ / file, std::ios::trunc);
        for (const std::string& l : lines)
            out << l << "\n";
    }
    std::string Error()
    {
        DataSet set;
        try {
            FillMapTables(dir_.string(), set);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
    fs::path dir_;
};

TEST_F(BrokenDataset, BadRowsNameTheirFileAndLine)
{
    struct Case {
        const char* file;
        int line;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"places.tsv", 3, "2\tA NAME OF NINETEEN!\tdesc",
         "dataset/places.tsv:3: name is 19 characters"},
        {"places.tsv", 3, "2\t   \tdesc", "dataset/places.tsv:3: a place needs a name"},
        {"places.tsv", 3, "2\tROUTE \xE2\x82\xAC\xE2\x99\xA5\tdesc",
         "dataset/places.tsv:3: name: character U+2665"},
        {"places.tsv", 3, "", "dataset/places.tsv: 102 rows, expected 103"},
        {"map_order.tsv", 2, "1\t104", "dataset/map_order.tsv:2: place 104 is out of range"},
        {"map_points.tsv", 47, "46\t50\t364", "dataset/map_points.tsv:47: b 364 is out of range"},
        {"map_points.tsv", 48, "47\t50\t220", "dataset/map_points.tsv:48: b 220 is out of range"},
        {"map_points.tsv", 2, "1\t160\t100", "dataset/map_points.tsv:2: a 160 is out of range"},
        {"items.tsv", 3, "2\tMASTER BALL",
         "dataset/items.tsv:3: the name MASTER BALL is used twice"},
        {"items.tsv", 3, "2\tTHIRTEEN CHAR", "dataset/items.tsv:3: name is 13 characters"},
        {"item_descriptions.tsv", 3, "2\tBall for catching\t-ish",
         "dataset/item_descriptions.tsv:3: line2 may not begin"},
        {"item_descriptions.tsv", 3, "2\tBall for catching\t",
         "dataset/item_descriptions.tsv:3: a named item needs two"},
        {"item_order.tsv", 3, "2\tAMULET COIN",
         "dataset/item_order.tsv:3: the item AMULET COIN is listed twice"},
        {"item_order.tsv", 3, "2\tNO SUCH",
         "dataset/item_order.tsv:3: no item is named \"NO SUCH\""},
        {"mapdata.tsv", 2, "1\tSurfing\tpokemon\t252\t0\t7\tX",
         "dataset/mapdata.tsv:2: object 252 is out of range"},
        {"mapdata.tsv", 2, "1\tSurfing\tpokemon\t72\t8\t7\tX",
         "dataset/mapdata.tsv:2: day 8 is out of range"},
        {"mapdata.tsv", 2, "1\tSurfing\tpokemon\t72\t0\t12\tX",
         "dataset/mapdata.tsv:2: code 12 is out of range"},
        {"mapdata.tsv", 2, "1\tSurfing\tegg\t72\t0\t7\tX",
         "dataset/mapdata.tsv:2: kind must be pokemon or item"},
        {"mapdata.tsv", 2, "1\tSurfing\titem\tNO SUCH\t0\t0\tX",
         "dataset/mapdata.tsv:2: no item is named"},
        {"mapdata.tsv", 2, "1\tA sub-location of 31 characters\tpokemon\t72\t0\t7\tX",
         "dataset/mapdata.tsv:2: sublocation is 31 characters"},
    };
    for (const Case& c : cases) {
        SetUp();
        SetLine(c.file, c.line, c.text);
        EXPECT_NE(Error().find(c.message), std::string::npos)
            << c.file << ":" << c.line << " " << c.text << " -> " << Error();
    }
}

TEST_F(BrokenDataset, MapdataLimitsAreChecked)
{
    std::vector<std::string> base = Lines("mapdata.tsv");
    auto withRows = [&](int n, const std::string& row) {
        std::vector<std::string> lines = {base[0]};
        for (int i = 0; i < n; ++i)
            lines.push_back(row);
        Write("mapdata.tsv", lines);
        return Error();
    };
    EXPECT_EQ(withRows(100, "10\tGrass\tpokemon\t129\t0\t7\tX"), "");
    EXPECT_NE(withRows(101, "10\tGrass\tpokemon\t129\t0\t7\tX").find("species 129 has 101 records"),
              std::string::npos);
    EXPECT_NE(withRows(101, "10\tGrass\titem\tPOTION\t0\t0\tX").find("item 18 has 101 records"),
              std::string::npos);
    EXPECT_NE(withRows(1501, "96\tGrass\tpokemon\t129\t0\t7\tX").find("1501 records, at most 1500"),
              std::string::npos);

    // 252 Pokemon records at one map position (100 species at most each).
    std::vector<std::string> lines = {base[0]};
    for (int i = 0; i < 252; ++i)
        lines.push_back("10\tGrass\tpokemon\t" + std::to_string(1 + i % 3) + "\t0\t7\tX");
    Write("mapdata.tsv", lines);
    EXPECT_NE(Error().find("map position 10 has 252 records"), std::string::npos) << Error();
    // Records at a place off the map count for no position.
    for (std::string& l : lines)
        if (l.rfind("10\t", 0) == 0)
            l.replace(0, 2, "96");
    Write("mapdata.tsv", lines);
    EXPECT_EQ(Error(), "");
}

} // namespace
