// The games' own battle figures made from the committed dataset: the three optional
// files round trip through the load sequence (and an archive without them loads), and
// what the program shows from them agrees with the games' listings, read here by a
// parse of their own: the type charts for every species, the first generation's moves.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <unistd.h>

#include "data/Load.h"
#include "datawriter/BattleFiles.h"
#include "mkdata/BattleTables.h"
#include "mkdata/MapTables.h"
#include "mkdata/PokemonTables.h"
#include "moves/Moves.h"
#include "pokemon/BattleChart.h"

namespace fs = std::filesystem;
using namespace qw;

namespace {

struct Loaded {
    std::unique_ptr<DataSet> set = std::make_unique<DataSet>();
    std::unique_ptr<BattleTables> battle = std::make_unique<BattleTables>();
    std::unique_ptr<DataStore> store = std::make_unique<DataStore>();
};

// Writes the data files (with the battle files when asked) and loads them.
void WriteAndLoad(const DataSet& set, DataStore& store)
{
    const fs::path dir = fs::temp_directory_path() / ("qw_battle_" + std::to_string(getpid()));
    fs::remove_all(dir);
    WriteDataFolder(set, (dir / "Data").string());
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    try {
        LoadDataStore(store);
    } catch (...) {
        fs::current_path(old);
        fs::remove_all(dir);
        throw;
    }
    fs::current_path(old);
    fs::remove_all(dir);
}

const Loaded& Real()
{
    static Loaded l = [] {
        Loaded r;
        FillMapTables(QUENWICK_DATASET_DIR, *r.set);
        FillPokemonTables(QUENWICK_DATASET_DIR, *r.set);
        FillBattleTables(QUENWICK_DATASET_DIR, *r.set, *r.battle);
        AddBattleFiles(*r.set, *r.battle);
        WriteAndLoad(*r.set, *r.store);
        return r;
    }();
    return l;
}

std::string Gamedata()
{
    const char* dir = std::getenv("QUENWICK_GAMEDATA");
    return dir ? dir : "";
}

// "PSYCHIC_TYPE" -> 11 by the program's type names.
int TypeOfConstant(std::string c)
{
    if (c == "PSYCHIC_TYPE")
        c = "PSYCHIC";
    for (int t = 1; t <= kTypeCount; ++t) {
        std::string name = TypeName(t);
        for (char& ch : name)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (name == c)
            return t;
    }
    ADD_FAILURE() << "unknown type " << c;
    return 0;
}

// The chart as the listing gives it: (attacker, defender) -> factor. Every row up to
// the end counts; the second generation's rows after -2 are lifted only by Foresight.
struct Chart {
    std::map<std::pair<int, int>, double> factor;
    std::map<std::pair<int, int>, bool> foresight;
};
Chart ParseChart(const std::string& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    Chart c;
    const std::regex row(R"(^\s*db\s+(\w+),\s*(\w+),\s*(\w+))");
    std::string line;
    bool afterMarker = false;
    while (std::getline(in, line)) {
        if (line.find("db -1") != std::string::npos)
            break;
        if (line.find("db -2") != std::string::npos) {
            afterMarker = true;
            continue;
        }
        std::smatch m;
        if (!std::regex_search(line, m, row))
            continue;
        const double f = m[3] == "SUPER_EFFECTIVE" ? 2 : m[3] == "NOT_VERY_EFFECTIVE" ? 0.5 : 0;
        const std::pair<int, int> key{TypeOfConstant(m[1]), TypeOfConstant(m[2])};
        c.factor[key] = f;
        c.foresight[key] = afterMarker;
    }
    return c;
}

double Factor(const Chart& c, int a, int d)
{
    auto it = c.factor.find({a, d});
    return it == c.factor.end() ? 1.0 : it->second;
}

// The chance, in percent, that the first generation's battle engine gives the side
// effect of a move of its table (it draws 0..255 and compares with "n percent + 1",
// with "10 percent" for confusion); 0 for an effect without one.
int FirstGenerationChance(const std::string& effect)
{
    static const std::map<std::string, int> kChances = {
        {"POISON_SIDE_EFFECT1", 20},      {"POISON_SIDE_EFFECT2", 40},
        {"TWINEEDLE_EFFECT", 20},         {"BURN_SIDE_EFFECT1", 10},
        {"BURN_SIDE_EFFECT2", 30},        {"FREEZE_SIDE_EFFECT1", 10},
        {"PARALYZE_SIDE_EFFECT1", 10},    {"PARALYZE_SIDE_EFFECT2", 30},
        {"FLINCH_SIDE_EFFECT1", 10},      {"FLINCH_SIDE_EFFECT2", 30},
        {"CONFUSION_SIDE_EFFECT", 10},    {"ATTACK_DOWN_SIDE_EFFECT", 33},
        {"DEFENSE_DOWN_SIDE_EFFECT", 33}, {"SPEED_DOWN_SIDE_EFFECT", 33},
        {"SPECIAL_DOWN_SIDE_EFFECT", 33},
    };
    const auto it = kChances.find(effect);
    EXPECT_TRUE(it != kChances.end() || effect.find("SIDE_EFFECT") == std::string::npos)
        << "a side effect the test does not know: " << effect;
    return it == kChances.end() ? 0 : it->second;
}

} // namespace

TEST(BattleTables, RoundTripThroughTheLoadAndOptionalWithout)
{
    const Loaded& l = Real();
    const DataStore& ds = *l.store;
    ASSERT_TRUE(ds.hasRbyMoveFigures && ds.hasTypeCharts && ds.hasRbySpecies && ds.hasRbyMoveTexts);
    EXPECT_EQ(ds.rbyMoveFigures, l.battle->rbyMoveFigures);
    EXPECT_EQ(ds.rbyMoveTexts, l.battle->rbyMoveTexts);
    EXPECT_EQ(ds.typeCharts, l.battle->typeCharts);
    EXPECT_EQ(ds.rbySpecies, l.battle->rbySpecies);
    EXPECT_EQ(l.set->extraFiles.at("rbymvfig.bin").size(), 251u * 5);
    EXPECT_EQ(l.set->extraFiles.at("typechrt.bin").size(), 3u * 17 * 17);
    EXPECT_EQ(l.set->extraFiles.at("rbypoke.bin").size(), 151u * 4);

    // Without the four files the archive loads, and their figures stay hidden.
    DataSet without = *l.set;
    for (const char* f : {"rbymvfig.bin", "typechrt.bin", "rbypoke.bin", "rbymvtxt.txt"})
        without.extraFiles.erase(f);
    auto bare = std::make_unique<DataStore>();
    ASSERT_NO_THROW(WriteAndLoad(without, *bare));
    EXPECT_FALSE(bare->hasRbyMoveFigures || bare->hasTypeCharts || bare->hasRbySpecies ||
                 bare->hasRbyMoveTexts);
    EXPECT_EQ(DescribeMove(*bare, 16, kVersionRedBlue).desc1, bare->Move(16).desc1); // GUST
    EXPECT_FALSE(DescribeBattleChart(*bare, 65, kVersionCrystal).available);
    EXPECT_EQ(DescribeMove(*bare, 44, kVersionRedBlue).typeName, "Dark");

    // A short file is a broken archive like any other.
    for (const char* f : {"typechrt.bin", "rbymvtxt.txt"}) {
        DataSet shortFile = *l.set;
        std::vector<unsigned char>& bytes = shortFile.extraFiles[f];
        bytes.resize(bytes.size() - 4);
        auto broken = std::make_unique<DataStore>();
        EXPECT_THROW(WriteAndLoad(shortFile, *broken), QuenwickError) << f;
    }
}

TEST(BattleTables, EverySpeciesMatchesBothChartFiles)
{
    const DataStore& ds = *Real().store;
    const Chart charts[2] = {ParseChart(Gamedata() + "/red-blue/data/types/type_matchups.asm"),
                             ParseChart(Gamedata() + "/crystal/data/types/type_matchups.asm")};
    ASSERT_EQ(charts[0].factor.size(), 82u);
    ASSERT_EQ(charts[1].factor.size(), 110u);
    int checked = 0;
    for (int version : {kVersionRedBlue, kVersionCrystal}) {
        const int g = GenerationOfVersion(version);
        const Chart& chart = charts[g - 1];
        for (int s = 1; s <= (g == 1 ? kRbySpeciesCount : kSpeciesCount); ++s) {
            const BattleChartView v = DescribeBattleChart(ds, s, version);
            ASSERT_TRUE(v.available);
            int t1 = 0, t2 = 0;
            ASSERT_TRUE(SpeciesTypesIn(ds, s, g, t1, t2));
            std::map<int, int> shown; // type -> quarters, over the three groups
            for (const auto* group : {&v.weakTo, &v.resists, &v.immune})
                for (const TypeMatchup& m : *group)
                    EXPECT_TRUE(shown.emplace(m.type, m.quarters).second);
            for (int a = 1; a <= TypeCountOfGeneration(g); ++a) {
                double f = Factor(chart, a, t1);
                if (t2 != 0 && t2 != t1)
                    f *= Factor(chart, a, t2);
                SCOPED_TRACE(ds.SpeciesName(s) + " by " + TypeName(a) + " in generation " +
                             std::to_string(g));
                if (f == 1) {
                    EXPECT_EQ(shown.count(a), 0u);
                    continue;
                }
                ASSERT_EQ(shown.count(a), 1u);
                EXPECT_EQ(shown[a], static_cast<int>(f * 4));
                ++checked;
            }
            EXPECT_LE(static_cast<int>(shown.size()), TypeCountOfGeneration(g));
            for (const auto& [type, q] : shown)
                EXPECT_LE(type, TypeCountOfGeneration(g));
        }
    }
    EXPECT_GT(checked, 2000);
}

TEST(BattleTables, ChartFactsOfBothGenerations)
{
    const DataStore& ds = *Real().store;
    auto group = [&](int s, int version, int type) -> std::string {
        const BattleChartView v = DescribeBattleChart(ds, s, version);
        for (const auto& [name, list] :
             {std::pair{"weak", &v.weakTo}, std::pair{"resists", &v.resists},
              std::pair{"immune", &v.immune}})
            for (const TypeMatchup& m : *list)
                if (m.type == type)
                    return std::string(name) + " " + MultiplierText(m.quarters);
        return "neutral";
    };
    const int bug = 12, ghost = 14, dark = 16, poison = 8, fire = 2, ice = 6, normal = 1,
              steel = 17, electric = 5, ground = 9;
    const char* const weak2 = "weak \xD7"
                              "2";
    const char* const weak4 = "weak \xD7"
                              "4";
    const char* const immune = "immune \xD7"
                               "0";
    const char* const resists = "resists \xD7\xBD";
    const char* const neutral = "neutral";
    const struct {
        int species, version, type;
        const char* group;
    } cases[] = {
        // ALAKAZAM
        {65, kVersionCrystal, bug, weak2},
        {65, kVersionCrystal, ghost, weak2},
        {65, kVersionCrystal, dark, weak2},
        {65, kVersionRedBlue, bug, weak2},
        {65, kVersionYellow, ghost, immune},
        // BEEDRILL (Bug/Poison): in the first generation Bug hits Poison hard, and Poison
        // hits Bug hard against its own resistance.
        {15, kVersionRedBlue, bug, weak2},
        {15, kVersionRedBlue, poison, neutral},
        {15, kVersionCrystal, bug, resists},
        {15, kVersionCrystal, poison, resists},
        // CHARMANDER: Ice on Fire
        {4, kVersionRedBlue, ice, neutral},
        {4, kVersionCrystal, ice, resists},
        {4, kVersionRedBlue, fire, resists},
        // MAGNETON: Electric alone in the first generation, Electric/Steel in the second.
        {82, kVersionRedBlue, ground, weak2},
        {82, kVersionCrystal, ground, weak4},
        {82, kVersionCrystal, poison, immune},
        {82, kVersionRedBlue, electric, resists},
        // The first generation has no Dark or Steel attacks.
        {65, kVersionRedBlue, dark, neutral},
        {6, kVersionRedBlue, steel, neutral},
    };
    for (const auto& c : cases)
        EXPECT_EQ(group(c.species, c.version, c.type), c.group)
            << ds.SpeciesName(c.species) << " by " << TypeName(c.type) << ", version " << c.version;
    // GENGAR: the immunities after the Foresight marker are immunities.
    const BattleChartView gengar = DescribeBattleChart(ds, 94, kVersionCrystal);
    ASSERT_EQ(gengar.immune.size(), 2u);
    EXPECT_EQ(gengar.immune[0], (TypeMatchup{normal, 0, true}));
    EXPECT_EQ(DescribeBattleChart(ds, 94, kVersionRedBlue).immune[0].foresight, false);
    // SKARMORY (Steel/Flying): the most resisted first.
    const BattleChartView skarmory = DescribeBattleChart(ds, 227, kVersionCrystal);
    ASSERT_EQ(skarmory.resists.size(), 9u);
    EXPECT_EQ(skarmory.resists.front(), (TypeMatchup{4, 1, false})); // Grass x1/4
    EXPECT_EQ(skarmory.resists.back().quarters, 2);

    // Own moves against what it is weak to: BLASTOISE's Electric weakness meets its EARTHQUAKE.
    const BattleChartView b = DescribeBattleChart(ds, 9, kVersionCrystal);
    bool found = false;
    for (const SuperEffectiveMoves& c : b.counters)
        if (c.weakTo == electric)
            for (int m : c.moves)
                found = found || ds.Move(m).name == "EARTHQUAKE";
    EXPECT_TRUE(found);
}

TEST(BattleTables, FirstGenerationMovesShowTheirListing)
{
    const DataStore& ds = *Real().store;
    std::ifstream in(Gamedata() + "/red-blue/data/moves/moves.asm");
    ASSERT_TRUE(in);
    const std::regex row(R"(^\s*move\s+(\w+),\s*(\w+),\s*(\d+),\s*(\w+),\s*(\d+),\s*(\d+))");
    std::string line;
    int m = 0;
    while (std::getline(in, line)) {
        std::smatch x;
        if (!std::regex_search(line, x, row))
            continue;
        ++m;
        const MovePageView rb = DescribeMove(ds, m, kVersionRedBlue);
        const MovePageView y = DescribeMove(ds, m, kVersionYellow);
        const MovePageView c = DescribeMove(ds, m, kVersionCrystal);
        SCOPED_TRACE(rb.name);
        EXPECT_EQ(rb.typeName, TypeName(TypeOfConstant(x[4])));
        EXPECT_EQ(rb.pp, x[6].str());
        const int accuracy = std::stoi(x[5]);
        EXPECT_EQ(rb.accuracy.text, std::to_string(accuracy - 1) + ".6%");
        // Fixed-damage, level-damage and one-hit moves show what the other view shows.
        const std::string effect = x[2];
        const int power = std::stoi(x[3]);
        if (effect == "SPECIAL_DAMAGE_EFFECT" || effect == "OHKO_EFFECT" ||
            effect == "SUPER_FANG_EFFECT") {
            EXPECT_EQ(rb.power.visible, c.power.visible);
            EXPECT_EQ(rb.power.text, c.power.text);
        } else {
            EXPECT_EQ(rb.power.visible, power > 1);
            if (power > 1) {
                EXPECT_EQ(rb.power.text, std::to_string(power));
            }
        }
        EXPECT_EQ(rb.power.text, y.power.text);
        EXPECT_EQ(rb.typeName, y.typeName);
        // The chance of a side effect is the one the first generation's battle engine
        // draws for the listed effect; any other effect shows none.
        const int chance = FirstGenerationChance(effect);
        EXPECT_EQ(rb.effectChance.visible, chance != 0);
        if (chance != 0) {
            EXPECT_EQ(rb.effectChance.text, std::to_string(chance) + "%");
            EXPECT_DOUBLE_EQ(rb.effectChance.fraction, chance / 100.0);
        }
        EXPECT_EQ(rb.effectChance.text, y.effectChance.text);
        EXPECT_EQ(rb.effectChance.visible, y.effectChance.visible);
    }
    EXPECT_EQ(m, 165);
    // A move the first generation lacks keeps its own figures.
    EXPECT_EQ(DescribeMove(ds, 251, kVersionRedBlue).typeName, "Dark"); // BEAT UP
}

TEST(BattleTables, TheMovesThatDifferInTheFirstGeneration)
{
    const DataStore& ds = *Real().store;
    struct Changed {
        const char* name;
        const char* type;
        const char* power;
        const char* accuracy;
        const char* pp;
    } changed[] = {
        {"KARATE CHOP", "Normal", "50", "99.6%", "25"},
        {"GUST", "Normal", "40", "99.6%", "35"},
        {"WING ATTACK", "Flying", "35", "99.6%", "35"},
        {"WHIRLWIND", "Normal", "", "84.6%", "20"},
        {"SAND-ATTACK", "Normal", "", "99.6%", "15"},
        {"DOUBLE-EDGE", "Normal", "100", "99.6%", "15"},
        {"BITE", "Normal", "60", "99.6%", "25"},
        {"BLIZZARD", "Ice", "120", "89.6%", "5"},
        {"ROCK THROW", "Rock", "50", "64.6%", "15"},
        {"DIG", "Ground", "100", "99.6%", "10"},
        {"SELFDESTRUCT", "Normal", "130", "99.6%", "5"},
        {"EXPLOSION", "Normal", "170", "99.6%", "5"},
        {"STRUGGLE", "Normal", "50", "99.6%", "10"},
    };
    int differing = 0;
    for (int m = 1; m <= 165; ++m) {
        const MovePageView rb = DescribeMove(ds, m, kVersionRedBlue);
        const MovePageView c = DescribeMove(ds, m, kVersionCrystal);
        const bool differs = rb.typeName != c.typeName || rb.power.text != c.power.text ||
                             rb.accuracy.text != c.accuracy.text || rb.pp != c.pp;
        const Changed* listed = nullptr;
        for (const Changed& x : changed)
            if (rb.name == x.name)
                listed = &x;
        SCOPED_TRACE(rb.name);
        EXPECT_EQ(differs, listed != nullptr);
        differing += differs;
        if (!listed)
            continue;
        EXPECT_EQ(rb.typeName, listed->type);
        EXPECT_EQ(rb.power.visible ? rb.power.text : "", listed->power);
        EXPECT_EQ(rb.accuracy.text, listed->accuracy);
        EXPECT_EQ(rb.pp, listed->pp);
    }
    EXPECT_EQ(differing, 13);

    // The effect chances that differ from the second generation's ("" for none).
    const std::map<std::string, std::string> chances = {
        {"POISON STING", "20%"}, {"BITE", "10%"},      {"ACID", "33%"},    {"BUBBLEBEAM", "33%"},
        {"AURORA BEAM", "33%"},  {"THUNDER", "10%"},   {"PSYCHIC", "33%"}, {"SLUDGE", "40%"},
        {"FIRE BLAST", "30%"},   {"CONSTRICT", "33%"}, {"BUBBLE", "33%"},  {"DIZZY PUNCH", ""},
        {"ROCK SLIDE", ""},      {"TRI ATTACK", ""},
    };
    std::map<std::string, std::string> differ;
    for (int m = 1; m <= 165; ++m) {
        const MovePageView rb = DescribeMove(ds, m, kVersionRedBlue);
        const MovePageView c = DescribeMove(ds, m, kVersionCrystal);
        auto shown = [](const MovePageView& v) {
            return v.effectChance.visible ? v.effectChance.text : std::string();
        };
        if (shown(rb) != shown(c))
            differ[rb.name] = shown(rb);
    }
    EXPECT_EQ(differ, chances);
}

// Where the first generation's type or effect would make the second generation's words
// wrong, the Red/Blue and Yellow views show our first-generation words: they name no
// type but the one shown, and say nothing of weather, Minimize or Rollout, none of which
// the first generation has. Every other move keeps its words in every view.
TEST(BattleTables, FirstGenerationMoveTextsAgreeWithTheShownFigures)
{
    const DataStore& ds = *Real().store;
    auto namesOtherType = [](const std::string& text, const std::string& shown) {
        for (int t = 1; t <= kTypeCount; ++t) {
            const std::string& name = TypeName(t);
            if (name == shown)
                continue;
            for (std::size_t at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + 1)) {
                const std::size_t end = at + name.size();
                const bool whole =
                    (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) &&
                    (end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end])));
                if (whole)
                    return name;
            }
        }
        return std::string();
    };
    int changed = 0;
    for (int m = 1; m <= 165; ++m)
        for (int version : {kVersionRedBlue, kVersionYellow}) {
            const MovePageView v = DescribeMove(ds, m, version);
            const MovePageView c = DescribeMove(ds, m, kVersionCrystal);
            const std::string text = v.desc1 + " " + v.desc2 + " " + v.effect;
            SCOPED_TRACE(v.name + ": " + text);
            const bool own = !ds.rbyMoveTexts[m].desc1.empty();
            if (own) {
                ++changed;
                EXPECT_NE(text, c.desc1 + " " + c.desc2 + " " + c.effect);
                EXPECT_EQ(namesOtherType(text, v.typeName), "");
                for (const char* gone : {" rain", "sunshine", "Minimize", "Rollout", "special "})
                    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
                if (v.effect.empty()) {
                    EXPECT_FALSE(v.effectChance.visible);
                }
            } else {
                EXPECT_EQ(v.desc1, c.desc1);
                EXPECT_EQ(v.desc2, c.desc2);
                EXPECT_EQ(v.effect, c.effect);
            }
        }
    EXPECT_EQ(changed, 2 * 23);

    // A chance an effect sentence names is the chance shown beside it, in every view.
    const std::regex percent(R"((\d+)%)");
    for (int m = 1; m <= kMoveCount; ++m)
        for (int version : {kVersionRedBlue, kVersionYellow, kVersionCrystal}) {
            const MovePageView v = DescribeMove(ds, m, version);
            SCOPED_TRACE(v.name + " in version " + std::to_string(version) + ": " + v.effect);
            std::smatch x;
            if (std::regex_search(v.effect, x, percent)) {
                EXPECT_TRUE(v.effectChance.visible);
                EXPECT_EQ(v.effectChance.text, x[0].str());
            }
        }

    // Plain attacks in the first generation name its type.
    const struct {
        const char* name;
        const char* desc1;
    } cases[] = {
        {"KARATE CHOP", "A Normal attack of"},
        {"GUST", "A Normal attack of"},
        {"ROCK SLIDE", "A Rock attack of"},
    };
    for (const auto& x : cases) {
        int m = 1;
        while (m < 165 && ds.Move(m).name != x.name)
            ++m;
        EXPECT_EQ(DescribeMove(ds, m, kVersionRedBlue).desc1, x.desc1) << x.name;
        EXPECT_EQ(DescribeMove(ds, m, kVersionRedBlue).typeName,
                  std::string(x.desc1).substr(2, std::string(x.desc1).find(' ', 2) - 2));
    }
}
