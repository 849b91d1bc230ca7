// Round trip of every data file through the writers and the load sequence, the
// reading conventions, and the errors of bad files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "data/Load.h"
#include "data/Paths.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"

using namespace qw;
using qw::test::ReadFileBytes;
using qw::test::WriteFileBytes;

namespace {

std::unique_ptr<DataStore> Load()
{
    auto ds = std::make_unique<DataStore>();
    LoadDataStore(*ds);
    return ds;
}

std::string LoadError()
{
    auto ds = std::make_unique<DataStore>();
    try {
        LoadDataStore(*ds);
    } catch (const QuenwickError& e) {
        return e.what();
    }
    return "no error";
}

class DataStoreTest : public ::testing::Test {
  protected:
    test::ScopedWorkDir dir;
    DataSet set = test::MakeFixtureDataSet();
    void Write() { test::WriteFixtureDataFolder(set); }
};

} // namespace

TEST_F(DataStoreTest, RoundTripOfEveryTable)
{
    Write();
    auto ds = Load();
    for (int s = 1; s <= kSpeciesCount; ++s) {
        for (int e = 1; e <= kEditionCount; ++e)
            for (int l = 1; l <= 6; ++l)
                EXPECT_EQ(ds->EncyclopediaLine(e, s, l),
                          e <= 2 && s > 151 ? "" : set.encyclopedia[e][s][l - 1]);
        EXPECT_EQ(ds->pgendata[s], set.pgendata[s]);
        EXPECT_EQ(ds->types[s], set.types[s]);
        EXPECT_EQ(ds->stats[s], set.stats[s]);
        EXPECT_EQ(ds->heldobj[s], set.heldobj[s]);
        EXPECT_EQ(ds->moveTut[s], set.moveTut[s]);
        EXPECT_EQ(ds->JapaneseName(s), set.jnames[s]);
        EXPECT_EQ(ds->RbySpecial(s), s <= 151 ? set.rbyspc[s] : 0);
        EXPECT_EQ(ds->EvolutionCount(s), static_cast<int>(set.evol[s].size()));
        for (std::size_t i = 0; i < set.evol[s].size(); ++i)
            EXPECT_EQ(ds->EvolutionEntryOf(s, static_cast<int>(i) + 1), set.evol[s][i]);
        for (int v = 1; v <= kVersionCount; ++v)
            EXPECT_EQ(ds->LearnsetOf(v, s), set.learnsets[v][s]);
    }
    EXPECT_EQ(ds->pokeconv, set.pokeconv);
    EXPECT_EQ(ds->sort, set.sort);
    EXPECT_EQ(ds->gender, set.gender);
    EXPECT_EQ(ds->catchRate, set.catchRate);
    EXPECT_EQ(ds->evolfrom, set.evolfrom);
    EXPECT_EQ(ds->moves, set.moves);
    EXPECT_EQ(ds->gscTmHmLists, set.gscTmHmLists);
    EXPECT_EQ(ds->movesort, set.movesort);
    EXPECT_EQ(ds->rbymoves, set.rbymoves);
    EXPECT_EQ(ds->rbyTmHm, set.rbyTmHm);
    EXPECT_EQ(ds->rbyMvLrn, set.rbyMvLrn);
    EXPECT_EQ(ds->brdmvsGs, set.brdmvsGs);
    EXPECT_EQ(ds->brdmvsC, set.brdmvsC);
    EXPECT_EQ(ds->brdpoke, set.brdpoke);
    EXPECT_EQ(ds->unown, set.unown);
    EXPECT_EQ(ds->places, set.places);
    EXPECT_EQ(ds->objnames, set.objnames);
    EXPECT_EQ(ds->objsort, set.objsort);
    EXPECT_EQ(ds->mapdata, set.mapdata);
    for (int i = 1; i <= kMapPosCount; ++i)
        EXPECT_EQ(ds->PlaceAtMapPos(i), set.maporder[i]);
    for (auto& [name, text] : set.effects) {
        int m = 0;
        for (int k = 1; k <= kMoveCount; ++k)
            if (set.moves[k].name == name)
                m = k;
        EXPECT_EQ(ds->moveEffectText[m], text);
    }
    EXPECT_EQ(ds->SpeciesName(29), "NIDORAN F");
    EXPECT_EQ(ds->SpeciesName(32), "NIDORAN M");
    EXPECT_TRUE(ValidateDataSet(set).empty()) << ValidateDataSet(set).front();
}

TEST_F(DataStoreTest, ReadingConventions)
{
    set.names[5] = std::string("ABCDEFG") + char(12);
    set.names[6] = "ABCDEFGHIJ";
    set.moves[12].name = set.moves[11].name; // of two moves of one name, the later
    set.effects = {{set.moves[3].name + "   ", "first"},
                   {set.moves[3].name, "second"},
                   {set.moves[4].name, "only"},
                   {set.moves[11].name, "the later move"}};
    set.objinfo[1] = {"Line one", std::string("-"), ""};
    set.objinfo[1].line2.reset();
    set.objinfo[2] = {"Two", std::string("Second"), "ignored"};
    set.objinfo[3] = {"Three", std::string(""), "ignored too"};
    set.objinfo[4] = {"A description longer than twenty", std::string("Another one that is long"),
                      "x"};
    set.objnames[7] = "FIFTEEN CHARSXX";
    set.rbyMvLrn[9] = TmHmRow{};
    set.rbyMvLrn[9][1] = set.rbyMvLrn[9][3] = set.rbyMvLrn[9][57] = 1;
    set.places[8] = "EIGHTLET          ";
    set.places[9] = "NINE              With text";
    set.maporder[7] = 99;
    set.maporder[40] = 99;
    set.coords[46] = {50, 100};
    set.coords[47] = {50, 100};
    Write();
    auto ds = Load();
    EXPECT_EQ(ds->SpeciesName(5), "ABCDEFG F");
    EXPECT_EQ(ds->SpeciesName(6), "ABCDEFGHIJ");
    EXPECT_EQ(ds->moveEffectText[3], "second");
    EXPECT_EQ(ds->moveEffectText[4], "only");
    EXPECT_EQ(ds->moveEffectText[5], "");
    EXPECT_EQ(ds->moveEffectText[11], "");
    EXPECT_EQ(ds->moveEffectText[12], "the later move");
    EXPECT_EQ(ds->ItemDescriptionLines(1), std::make_pair(std::string("Line one"), std::string()));
    EXPECT_EQ(ds->ItemDescriptionLines(2).second, "Second");
    EXPECT_EQ(ds->ItemDescriptionLines(3).second, "");
    EXPECT_EQ(ds->ItemDescriptionLines(4).first, "A description longer");
    EXPECT_EQ(ds->ItemDescriptionLines(4).first.size(), 20u);
    EXPECT_EQ(ds->ItemDescriptionLines(5).first, set.objinfo[5].line1); // still in step
    EXPECT_EQ(ds->NameOfItem(7), "FIFTEEN CHAR");
    std::vector<int> row;
    for (int j = 1; j <= 5; ++j)
        row.push_back(ds->rbyTmHmLists[9][j]);
    EXPECT_EQ(row, (std::vector<int>{1, 3, 57, 0, 0}));
    for (int s = 152; s <= kSpeciesCount; ++s)
        EXPECT_EQ(ds->rbyTmHmLists[s], TmHmRow{});
    EXPECT_EQ(ds->PlaceTitle(8), "EIGHTLET");
    EXPECT_EQ(ds->PlaceListText(8).size(), 18u);
    EXPECT_EQ(ds->PlaceDescription(8), "");
    EXPECT_EQ(ds->PlaceDescription(9), "With text");
    EXPECT_EQ(ds->MapPosOfPlace(99), 40);
    EXPECT_EQ(ds->MapPosOfPlace(7), 0);
    EXPECT_EQ(ds->PlaceByName("NINE             "), 0); // 17 characters
    EXPECT_EQ(ds->PlaceByName(ds->PlaceListText(9)), 9);
    EXPECT_EQ(ds->MapPoint(46), (MapPointXY{16, 14}));
    EXPECT_EQ(ds->MapPoint(47), (MapPointXY{160, 14}));
}

TEST_F(DataStoreTest, TwoPlacesWithTheSameListTextResolveToTheLater)
{
    set.places[20] = "SAME NAME         first";
    set.places[30] = "SAME NAME         second";
    Write();
    EXPECT_EQ(Load()->PlaceByName("SAME NAME         "), 30);
}

TEST_F(DataStoreTest, EvolutionByteStream)
{
    Write();
    // species 1: 2 entries (stone, then happiness); species 2: level 16, no condition;
    // species 3: trade without item; the rest none. Trailing bytes are ignored.
    std::string bytes = {2, 7, 4, 2, 8, 2, 1, 9, 1, 16, 0, 1, 10, 3, 0};
    bytes += std::string(248, '\0');
    bytes += "extra";
    WriteFileBytes("Data/evol.bin", bytes);
    auto ds = Load();
    EXPECT_EQ(ds->EvolutionEntryOf(1, 1), (EvolutionEntry{7, 4, 2, 0}));
    EXPECT_EQ(ds->EvolutionEntryOf(1, 2), (EvolutionEntry{8, 2, 0, 0}));
    EXPECT_EQ(ds->EvolutionEntryOf(1, 3), EvolutionEntry{});
    EXPECT_EQ(ds->EvolutionEntryOf(2, 1), (EvolutionEntry{9, 1, 16, 0}));
    EXPECT_EQ(ds->EvolutionEntryOf(3, 1), (EvolutionEntry{10, 3, 0, 0}));
    EXPECT_EQ(ds->EvolutionCount(4), 0);
    EXPECT_THROW(ds->EvolutionEntryOf(1, 11), QuenwickError);
}

TEST_F(DataStoreTest, EveryFileMissingOrShortFailsWithItsMessage)
{
    Write();
    int count = 0;
    const char* const* files = LoadOrderFileNames(&count);
    ASSERT_EQ(count, 40);
    for (int i = 0; i < count; ++i) {
        std::string path = ToFsPath(std::string("Data\\") + files[i]);
        std::string original = ReadFileBytes(path);
        std::filesystem::remove(path);
        EXPECT_EQ(LoadError(), "File not found") << files[i];
        std::string shorter = original;
        bool text = std::string(files[i]).ends_with(".txt") && std::string(files[i]) != "names.txt";
        if (text) {
            // drop the last line
            shorter.pop_back(); // '\n'
            shorter.resize(shorter.rfind('\n') + 1);
        } else {
            shorter.pop_back();
        }
        WriteFileBytes(path, shorter);
        EXPECT_EQ(LoadError(), "Read beyond end of file") << files[i];
        WriteFileBytes(path, original);
    }
    EXPECT_EQ(LoadError(), "no error");
}

TEST_F(DataStoreTest, ErrorStopsTheSequenceAtThatFile)
{
    Write();
    std::filesystem::remove("Data/stats.bin");
    auto ds = std::make_unique<DataStore>();
    EXPECT_THROW(LoadDataStore(*ds), QuenwickError);
    EXPECT_EQ(ds->SpeciesName(1), set.names[1]); // before
    EXPECT_EQ(ds->places[1], set.places[1]);     // before
    EXPECT_EQ(ds->BaseStat(1, 0), 0);            // the failing file
    EXPECT_EQ(ds->NameOfItem(1), "");            // after
}

TEST_F(DataStoreTest, BadValues)
{
    struct Case {
        const char* what;
        std::function<void(DataSet&)> change;
        std::function<void()> patch; // applied to the written files
        const char* message;
    };
    auto patchLine = [](const char* file, int line, const std::string& text) {
        return [=] {
            std::string path = std::string("Data/") + file;
            std::string s = ReadFileBytes(path);
            std::size_t at = 0;
            for (int i = 1; i < line; ++i)
                at = s.find('\n', at) + 1;
            std::size_t end = s.find('\n', at);
            s.replace(at, end - at, text + "\r");
            WriteFileBytes(path, s);
        };
    };
    const std::vector<Case> cases = {
        {"names record of zeros", nullptr,
         [] {
             std::string s = ReadFileBytes("Data/names.txt");
             std::fill(s.begin() + 20, s.begin() + 30, '\0');
             WriteFileBytes("Data/names.txt", s);
         },
         "Range check error"},
        {"effects name matches nothing",
         [](DataSet& d) {
             d.effects.push_back({"NO SUCH MOVE", "x"});
         },
         nullptr, "Range check error"},
        {"effects name differs in case",
         [](DataSet& d) {
             std::string n = d.moves[1].name;
             n[1] = static_cast<char>(std::tolower(n[1]));
             d.effects.push_back({n, "x"});
         },
         nullptr, "Range check error"},
        {"effects empty name",
         [](DataSet& d) {
             d.effects.push_back({"", "x"});
         },
         nullptr, "Range check error"},
        {"evol method 7",
         [](DataSet& d) {
             d.evol[1] = {{2, 7, 0, 0}};
         },
         nullptr, "Range check error"},
        {"evol eleven entries",
         [](DataSet& d) {
             d.evol[250] = std::vector<EvolutionEntry>(11, {1, 2, 0, 0});
         },
         nullptr, "Range check error"},
        {"coords below zero",
         [](DataSet& d) {
             d.coords[3] = {10, 100};
         },
         nullptr, "Integer overflow"},
        {"coords above 65535",
         [](DataSet& d) {
             d.coords[60] = {100, 65500};
         },
         nullptr, "Integer overflow"},
        {"coords not a number", nullptr, patchLine("coords.txt", 5, "12 x"),
         "Invalid numeric input"},
        {"coords one number", nullptr, patchLine("coords.txt", 5, "120"), "Invalid numeric input"},
        {"maporder not a number", nullptr, patchLine("maporder.txt", 2, "abc"),
         "Invalid numeric input"},
        {"maporder number glued to text", nullptr, patchLine("maporder.txt", 2, "12abc"),
         "Invalid numeric input"},
        {"maporder above a byte", nullptr, patchLine("maporder.txt", 2, "300"),
         "Range check error"},
    };
    for (const Case& c : cases) {
        DataSet d = set;
        if (c.change)
            c.change(d);
        std::filesystem::remove_all("Data");
        test::WriteFixtureDataFolder(d);
        if (c.patch)
            c.patch();
        EXPECT_EQ(LoadError(), c.message) << c.what;
    }
}

// A counted text is a length byte and a field of fixed capacity. A length above the
// capacity keeps the field's characters and never reads past it, wherever the record
// stands in its file; an unused map record is skipped whatever its bytes hold.
TEST_F(DataStoreTest, OverLongCountedTextsKeepTheirFieldAndUnusedMapRecordsAreSkipped)
{
    Write();
    auto patch = [](const char* file, std::size_t offset, const std::string& bytes) {
        std::string path = std::string("Data/") + file;
        std::string s = ReadFileBytes(path);
        s.replace(offset, bytes.size(), bytes);
        WriteFileBytes(path, s);
    };
    // A length byte followed by capacity letters, each case its own letter.
    auto field = [](int length, int capacity, char letter) {
        return std::string(1, static_cast<char>(length)) + std::string(capacity, letter);
    };
    constexpr std::size_t kPgen = 25, kMove = 61, kMap = 36;
    struct Case {
        const char* what;
        const char* file;
        std::size_t offset; // of the length byte
        int length;
        int capacity;
        std::function<std::string(const DataStore&)> text;
    };
    const std::vector<Case> cases = {
        {"description length 21", "pgendata.db", kPgen * 4, 21, 20,
         [](const DataStore& d) { return d.Description(5); }},
        {"description length 255, last record", "pgendata.db", kPgen * 250, 255, 20,
         [](const DataStore& d) { return d.Description(251); }},
        {"move name length 13", "moves.bin", kMove * 2, 13, 12,
         [](const DataStore& d) { return d.Move(3).name; }},
        {"second description length 255, last record", "moves.bin", kMove * 250 + 34, 255, 20,
         [](const DataStore& d) { return d.Move(251).desc2; }},
        {"sub-location length 31", "mapdata.bin", kMap * 3 + 1, 31, 30,
         [](const DataStore& d) { return d.MapRecord(4).subLocation; }},
    };
    char letter = 'A';
    for (const Case& c : cases)
        patch(c.file, c.offset, field(c.length, c.capacity, letter++));
    // The last record of mapdata.bin in use, with a length of 255.
    patch("mapdata.bin", kMap * 1499,
          std::string("\x05") + field(255, 30, 'Z') + std::string("\x07\x00\x01\x03", 4));
    // An unused record (kind 0) full of bytes that would be refused in a used one.
    std::string junk(kMap, '\xFF');
    junk[34] = 0;
    patch("mapdata.bin", kMap * 1400, junk);

    auto ds = Load();
    letter = 'A';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text(*ds), std::string(c.capacity, letter++));
    }
    EXPECT_EQ(ds->Move(3).desc1, set.moves[3].desc1); // the next field is read as before
    EXPECT_EQ(ds->MapRecord(1500).subLocation, std::string(30, 'Z'));
    EXPECT_EQ(ds->MapRecord(1500).object, 7);
    EXPECT_EQ(ds->MapRecord(1500).kind, 1);
    EXPECT_EQ(ds->MapRecord(1401), MapDataRecord{});
}

// Every file 600 MB longer than its layout (a sparse tail of zero bytes) loads as
// before: byte files are read only as far as their layout reaches and text files up
// to kTextFileLimit. effects.txt, read to its end, then meets the tail's line and
// fails with its own error. A data file that is no regular file is not found, and a
// FIFO is never waited on.
TEST_F(DataStoreTest, FilesAreReadOnlyAsFarAsTheirLayoutAndMustBeRegular)
{
    Write();
    int count = 0;
    const char* const* files = LoadOrderFileNames(&count);
    for (int i = 0; i < count; ++i)
        if (std::string(files[i]) != "effects.txt") {
            const std::string path = ToFsPath(std::string("Data\\") + files[i]);
            std::filesystem::resize_file(path, std::filesystem::file_size(path) + (600u << 20));
        }
    EXPECT_EQ(LoadError(), "no error");
    const std::string effects = ReadFileBytes("Data/effects.txt");
    std::filesystem::resize_file("Data/effects.txt", effects.size() + (600u << 20));
    EXPECT_EQ(LoadError(), "Range check error");
    std::filesystem::remove_all("Data");
    Write();

    struct Case {
        const char* what;
        const char* file;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a FIFO", "names.txt",
         [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", "stats.bin",
         [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a text file's folder", "jnames.txt",
         [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a device", "mapdata.bin",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = std::string("Data/") + c.file;
        const std::string original = ReadFileBytes(path);
        std::filesystem::remove(path);
        c.make(path);
        EXPECT_EQ(LoadError(), "File not found");
        std::filesystem::remove(path);
        WriteFileBytes(path, original);
    }
    EXPECT_EQ(LoadError(), "no error");
}

TEST(DataVocabulary, NamesAndPaths)
{
    EXPECT_EQ(SpeciesPicturePath(3, 7), "Data\\Silver\\~~~~0007.bmp");
    EXPECT_EQ(TypeName(10), "Flying");
    EXPECT_EQ(TypeName(17), "Steel");
    EXPECT_THROW(TypeName(18), QuenwickError);
    EXPECT_EQ(EditionSpeciesCount(2), 151);
    EXPECT_EQ(EditionSpeciesCount(5), 251);
    EXPECT_EQ(DayName(7), "Sunday");
    EXPECT_EQ(ZeroPaddedNumber(7, 2), "07");
    EXPECT_EQ(ZeroPaddedNumber(123, 2), "123");
    EXPECT_EQ(ZeroPaddedNumber(25, 4), "0025");
    EXPECT_EQ(ZeroPaddedNumber(-5, 3), "0-5");
    EXPECT_EQ(ZeroPaddedNumber(5, 0), "5");
    EXPECT_EQ(ErrorBoxText("File not found"), "File not found.");
    EXPECT_EQ(ErrorBoxText("Done."), "Done.");
}
