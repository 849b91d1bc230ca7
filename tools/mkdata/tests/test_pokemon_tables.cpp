// The species and move files made from the committed dataset: spot checks against the
// games' facts, the derived tables' rules, and the limits mkdata enforces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "datawriter/DataSet.h"
#include "mkdata/MapTables.h"
#include "mkdata/PokemonTables.h"

namespace fs = std::filesystem;
using namespace qw;

namespace {

const DataSet& Real()
{
    static std::unique_ptr<DataSet> set = [] {
        auto s = std::make_unique<DataSet>();
        FillMapTables(QUENWICK_DATASET_DIR, *s);
        FillPokemonTables(QUENWICK_DATASET_DIR, *s);
        return s;
    }();
    return *set;
}

int Item(const std::string& name)
{
    for (int k = 1; k <= kItemCount; ++k)
        if (Real().objnames[k] == name)
            return k;
    return -1;
}

int MoveNo(const std::string& name)
{
    for (int m = 1; m <= kMoveCount; ++m)
        if (Real().moves[m].name == name)
            return m;
    return -1;
}

enum Sp {
    kPikachu = 25,
    kNidoranF = 29,
    kNidoqueen = 31,
    kNidoranM = 32,
    kNidoking = 34,
    kMagnemite = 81,
    kOnix = 95,
    kHitmonlee = 106,
    kHitmonchan = 107,
    kChansey = 113,
    kStaryu = 120,
    kJynx = 124,
    kDitto = 132,
    kEevee = 133,
    kMew = 151,
    kPichu = 172,
    kPolitoed = 186,
    kSteelix = 208,
    kTyrogue = 236,
    kHitmontop = 237
};

} // namespace

TEST(PokemonTables, SpotChecksAgainstTheGames)
{
    const DataSet& d = Real();
    EXPECT_EQ(d.stats[kPikachu], (std::array<Byte, 6>{35, 55, 30, 90, 50, 40}));
    EXPECT_EQ(d.catchRate[kPikachu], 190);
    EXPECT_EQ(d.types[kPikachu], (std::array<Byte, 2>{5, 0}));
    EXPECT_EQ(d.types[1], (std::array<Byte, 2>{4, 8}));
    EXPECT_EQ(d.gender[kPikachu], 4);
    EXPECT_EQ(d.gender[kChansey], 1);
    EXPECT_EQ(d.gender[kTyrogue], 7);
    EXPECT_EQ(d.gender[kMagnemite], 0);
    // Chansey's Lucky Egg is its rare item: "Seldom (8%)".
    EXPECT_EQ(d.heldobj[kChansey],
              (std::array<Byte, 3>{static_cast<Byte>(Item("LUCKY EGG")), 0, 0}));
    EXPECT_EQ(d.names[kNidoranF], std::string("NIDORAN\x0C"));
    EXPECT_EQ(d.names[kNidoranM], std::string("NIDORAN\x0B"));
    EXPECT_EQ(d.jnames[kNidoranF], "Nidoran F");
    EXPECT_EQ(d.pgendata[kPikachu].description, "MOUSE");
    EXPECT_EQ(d.pgendata[kPikachu].height, 104);
    EXPECT_EQ(d.pgendata[kPikachu].weight, 130);
    EXPECT_EQ(d.rbyspc[kPikachu], 1); // Special 50 = special attack 50
    EXPECT_EQ(d.rbyspc[kChansey], 2); // Special 105 = special defense 105
    EXPECT_EQ(d.unown[1], "ANGRY");
}

TEST(PokemonTables, HeldItemsGoToTheSlotOfTheirChance)
{
    // Slots: rare ("Seldom (8%)"), common ("Often (25%)"), always. An item the games list
    // in both slots is held about a quarter of the time in a wild battle. Snorlax and
    // Ho-Oh are met only in one-time battles that give them their first item: always.
    const DataSet& d = Real();
    struct Case {
        int species;
        const char* rare;
        const char* common;
        const char* always;
    } cases[] = {
        {kChansey, "LUCKY EGG", "", ""}, {35, "MOON STONE", "MYSTERYBERRY", ""}, // Clefairy
        {37, "", "BURNT BERRY", ""},     {143, "", "", "LEFTOVERS"},             // Vulpix, Snorlax
        {241, "", "MOOMOO MILK", ""},    {250, "", "", "SACRED ASH"},            // Miltank, Ho-Oh
        {kPikachu, "BERRY", "", ""},     {1, "", "", ""},
        {251, "MIRACLEBERRY", "", ""}, // Celebi: its one-time battle gives no item of its own
    };
    auto item = [](const char* name) { return *name ? static_cast<Byte>(Item(name)) : Byte{0}; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.species);
        EXPECT_EQ(d.heldobj[c.species],
                  (std::array<Byte, 3>{item(c.rare), item(c.common), item(c.always)}));
    }
    for (int s = 1; s <= kSpeciesCount; ++s)
        if (s != 143 && s != 250) {
            EXPECT_EQ(d.heldobj[s][2], 0) << "only Snorlax and Ho-Oh always hold an item: " << s;
        }
}

TEST(PokemonTables, EvolutionsOfEveryMethod)
{
    const DataSet& d = Real();
    // Tyrogue: level 20 by Attack against Defense.
    ASSERT_EQ(d.evol[kTyrogue].size(), 3u);
    EXPECT_EQ(d.evol[kTyrogue][0], (EvolutionEntry{kHitmonchan, 1, 20, 2}));
    EXPECT_EQ(d.evol[kTyrogue][1], (EvolutionEntry{kHitmonlee, 1, 20, 1}));
    EXPECT_EQ(d.evol[kTyrogue][2], (EvolutionEntry{kHitmontop, 1, 20, 3}));
    // Eevee: three stones and happiness by day and by night.
    std::vector<std::pair<int, int>> eevee;
    for (const auto& e : d.evol[kEevee])
        eevee.emplace_back(e.method, e.param1);
    EXPECT_EQ(eevee, (std::vector<std::pair<int, int>>{{4, 5}, {4, 3}, {4, 2}, {5, 0}, {6, 0}}));
    EXPECT_EQ(d.evol[kOnix][0],
              (EvolutionEntry{kSteelix, 3, static_cast<Byte>(Item("METAL COAT")), 0}));
    EXPECT_EQ(d.evol[64][0], (EvolutionEntry{65, 3, 0, 0})); // Kadabra: trade, no item
    EXPECT_EQ(d.evol[kPichu][0], (EvolutionEntry{kPikachu, 2, 0, 0}));
    for (int s = 1; s <= kSpeciesCount; ++s)
        for (const auto& e : d.evol[s])
            EXPECT_EQ(d.evolfrom[e.target], s);
    EXPECT_EQ(d.evolfrom[kPolitoed], 61);
    EXPECT_EQ(d.evolfrom[kPichu], 0);
}

TEST(PokemonTables, OrdersArePermutationsInTheirOrder)
{
    const DataSet& d = Real();
    for (int p = 1; p <= kSpeciesCount; ++p) {
        EXPECT_EQ(d.sort[1][p], p);
        EXPECT_EQ(d.sort[2][d.pokeconv[p]], p);
    }
    EXPECT_EQ(d.pokeconv[152], 1); // the new order starts with Chikorita
    auto decoded = [&](int s) {
        std::string n = d.names[s];
        std::string out;
        for (char c : n)
            out += c == '\x0B'   ? std::string(" M")
                   : c == '\x0C' ? std::string(" F")
                                 : std::string(1, c);
        return out;
    };
    for (int p = 2; p <= kSpeciesCount; ++p)
        EXPECT_LE(decoded(d.sort[3][p - 1]), decoded(d.sort[3][p]));
    for (int p = 2; p <= kMoveCount; ++p)
        EXPECT_LT(d.moves[d.movesort[p - 1]].name, d.moves[d.movesort[p]].name);
    EXPECT_TRUE(ValidateDataSet(d).empty()) << ValidateDataSet(d).front();
}

TEST(PokemonTables, MovesAndTmHm)
{
    const DataSet& d = Real();
    const MoveRecord& fireBlast = d.moves[MoveNo("FIRE BLAST")];
    EXPECT_EQ(fireBlast.type, 2);
    EXPECT_EQ(fireBlast.power, 120);
    EXPECT_EQ(fireBlast.pp, 5);
    EXPECT_EQ(fireBlast.accuracy, 85);
    EXPECT_EQ(fireBlast.effectChance, 10);
    EXPECT_EQ(fireBlast.gscTmHm, 38);
    EXPECT_EQ(d.moves[MoveNo("WATERFALL")].gscTmHm, 57);
    EXPECT_EQ(d.moves[MoveNo("THUNDERBOLT")].gscTmHm, 0); // a tutor move in Crystal
    EXPECT_EQ(d.moves[MoveNo("CURSE")].type, 0);
    EXPECT_EQ(d.rbymoves[165], 1);
    EXPECT_EQ(d.rbymoves[166], 0);
    EXPECT_EQ(d.rbyTmHm[1], MoveNo("MEGA PUNCH"));
    EXPECT_EQ(d.rbyTmHm[55], MoveNo("FLASH"));
    // Red/Blue and Yellow merged: Yellow's Charizard learns Fly; no flag beyond 55.
    EXPECT_EQ(d.rbyMvLrn[6][52], 1);
    for (int s = 1; s <= 151; ++s) {
        EXPECT_EQ(d.rbyMvLrn[s][56], 0);
        EXPECT_EQ(d.rbyMvLrn[s][57], 0);
    }
    // Tutor columns: Ice Beam, Thunderbolt, Flamethrower.
    EXPECT_EQ(d.moveTut[kPikachu], (std::array<Byte, 3>{0, 1, 0}));
    EXPECT_EQ(d.moveTut[kChansey], (std::array<Byte, 3>{1, 1, 1}));
    EXPECT_EQ(d.moveTut[kDitto], (std::array<Byte, 3>{0, 0, 0}));
    for (int s = 1; s <= kSpeciesCount; ++s)
        for (int i = 2; i <= kTmHmRowSize && d.gscTmHmLists[s][i]; ++i)
            EXPECT_LT(d.gscTmHmLists[s][i - 1], d.gscTmHmLists[s][i]);
    EXPECT_EQ(d.gscTmHmLists[kMew][57], 57); // Mew can be taught every TM and HM
    for (const auto& [name, text] : d.effects)
        EXPECT_NE(MoveNo(name), -1) << name;
}

TEST(PokemonTables, MovesWithoutAFixedPowerStoreZero)
{
    // The games write 1 for a power computed in battle; the program shows no power then.
    const DataSet& d = Real();
    for (const char* name : {"HORN DRILL", "COUNTER", "SEISMIC TOSS", "FISSURE", "NIGHT SHADE",
                             "PSYWAVE", "SUPER FANG", "FLAIL", "REVERSAL", "RETURN", "PRESENT",
                             "FRUSTRATION", "MAGNITUDE", "HIDDEN POWER", "MIRROR COAT"}) {
        SCOPED_TRACE(name);
        ASSERT_GT(MoveNo(name), 0);
        EXPECT_EQ(d.moves[MoveNo(name)].power, 0);
    }
    // Fixed damage is a power of its own kind, but the games give these a real figure.
    EXPECT_EQ(d.moves[MoveNo("SONICBOOM")].power, 20);
    EXPECT_EQ(d.moves[MoveNo("DRAGON RAGE")].power, 40);
    for (int m = 1; m <= kMoveCount; ++m)
        EXPECT_NE(d.moves[m].power, 1) << d.moves[m].name;
}

TEST(PokemonTables, LearnsetsAndEggMoves)
{
    const DataSet& d = Real();
    // Red/Blue's Pikachu starts with Thundershock and Growl from the base data.
    EXPECT_EQ(d.learnsets[1][kPikachu][1],
              (LearnPair{static_cast<Byte>(MoveNo("THUNDERSHOCK")), 1}));
    EXPECT_EQ(d.learnsets[1][kPikachu][2], (LearnPair{static_cast<Byte>(MoveNo("GROWL")), 1}));
    EXPECT_EQ(d.learnsets[4][kPikachu][1].level, 1);
    EXPECT_EQ(d.learnsets[1][200][1].move, 0); // no first-generation learnset for 200
    // Egg moves listed under Pichu are Pikachu's and Raichu's too.
    int reversal = MoveNo("REVERSAL");
    for (int s : {int{kPichu}, int{kPikachu}, 26}) {
        EXPECT_EQ(d.brdmvsGs(s, reversal), 1) << s;
        EXPECT_EQ(d.brdmvsC(s, reversal), 1) << s;
    }
    // Crystal dropped Staryu's egg moves; Gold/Silver have them.
    int gs = 0, c = 0;
    for (int m = 1; m <= kMoveCount; ++m) {
        gs += d.brdmvsGs(kStaryu, m);
        c += d.brdmvsC(kStaryu, m);
    }
    EXPECT_GT(gs, 0);
    EXPECT_EQ(c, 0);
}

TEST(PokemonTables, BreedingPartnersFollowTheRules)
{
    const DataSet& d = Real();
    struct Case {
        int a, b;
        Byte partners;
    } cases[] = {
        {kDitto, kPikachu, 1},     {kDitto, kDitto, 0},         {kDitto, kPichu, 0},
        {kDitto, kMagnemite, 1},   {kMagnemite, kMagnemite, 0}, {kMagnemite, 74, 0},
        {kNidoking, kNidoranF, 1}, {kNidoking, kNidoking, 0},   {kNidoking, kNidoqueen, 0},
        {kHitmonlee, kJynx, 1},    {kChansey, kChansey, 0},     {kPikachu, kPikachu, 1},
        {kPikachu, kPichu, 0},     {kTyrogue, kJynx, 0},        {kNidoranM, kNidoranF, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.brdpoke(c.a, c.b), c.partners) << c.a << " with " << c.b;
        EXPECT_EQ(d.brdpoke(c.b, c.a), c.partners) << c.b << " with " << c.a;
    }
    for (int c = 1; c <= kSpeciesCount; ++c)
        EXPECT_EQ(d.brdpoke(kPichu, c), 0);
}

namespace {

class ScratchDataset {
  public:
    ScratchDataset() : path_(fs::temp_directory_path() / ("qw_mkdata_" + std::to_string(getpid())))
    {
        fs::remove_all(path_);
        fs::copy(QUENWICK_DATASET_DIR, path_, fs::copy_options::recursive);
    }
    ~ScratchDataset() { fs::remove_all(path_); }
    std::string Path() const { return path_.string(); }
    void Edit(const std::string& file, const std::function<void(std::string&)>& edit) const
    {
        std::string text;
        {
            std::ifstream in(path_ / file, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            text = ss.str();
        }
        edit(text);
        std::ofstream(path_ / file, std::ios::binary | std::ios::trunc) << text;
    }

  private:
    fs::path path_;
};

void Replace(std::string& text, const std::string& from, const std::string& to)
{
    std::size_t p = text.find(from);
    ASSERT_NE(p, std::string::npos) << from;
    text.replace(p, from.size(), to);
}

} // namespace

TEST(PokemonTables, LimitsAreCheckedWithFileLineAndValue)
{
    struct Case {
        const char* file;
        std::function<void(std::string&)> edit;
        const char* message;
    } cases[] = {
        {"pokemon.tsv", [](std::string& t) { Replace(t, "\tBULBASAUR\t", "\tBULBASAURUS\t"); },
         "dataset/pokemon.tsv:2: name is 11 characters long (at most 10)"},
        {"pokemon.tsv",
         [](std::string& t) { Replace(t, "\tPIKACHU\tElectric", "\tPIKACHU\tElectrik"); },
         "dataset/pokemon.tsv:26: type1 \"Electrik\" is no type name"},
        {"pokemon.tsv", [](std::string& t) { Replace(t, "\tLUCKY EGG\t", "\tLUCKY EGGS\t"); },
         "item_rare \"LUCKY EGGS\" is not an item name"},
        {"moves.tsv",
         [](std::string& t) { Replace(t, "A Normal attack of", "A Normal attack \xCE\xA9"); },
         "dataset/moves.tsv:2: desc1: character U+03A9 cannot be written in Windows-1252"},
        {"encyclopedia.tsv",
         [](std::string& t) { Replace(t, "The Seed Pokemon.", "The Seed Pokemon, as seen."); },
         "line1 is 26 characters long (at most 20)"},
        {"learnsets.tsv",
         [](std::string& t) {
             for (int i = 0; i < 21; ++i)
                 t += "R\t1\t50\tTACKLE\n";
         },
         "species 1 version R has more than 20 learnset pairs"},
        {"pokemon_tmhm.tsv", [](std::string& t) { Replace(t, "\tC\tTM", "\tC\tTM99 TM"); },
         "\"TM99\" is not a TM/HM label"},
        {"evolutions.tsv",
         [](std::string& t) { Replace(t, "\tstone\t\t\tThunder\t", "\tstone\t\t\tThunderous\t"); },
         "stone \"Thunderous\" is not a stone name"},
        {"learnsets.tsv", [](std::string& t) { Replace(t, "\tTACKLE\n", "\tTACKLE PUNCH\n"); },
         "move \"TACKLE PUNCH\" is not a move name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScratchDataset ds;
        ds.Edit(c.file, c.edit);
        auto set = std::make_unique<DataSet>();
        FillMapTables(ds.Path(), *set);
        try {
            FillPokemonTables(ds.Path(), *set);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    ScratchDataset ds;
    fs::remove(fs::path(ds.Path()) / "moves.tsv");
    auto set = std::make_unique<DataSet>();
    FillMapTables(ds.Path(), *set);
    try {
        FillPokemonTables(ds.Path(), *set);
        ADD_FAILURE() << "accepted a dataset without moves.tsv";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "dataset/moves.tsv: file not found");
    }
}
