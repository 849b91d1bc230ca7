// The Pokemon list: building it from the order and the filter, selecting a species,
// the order buttons, the two list searches and the search box's rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "pokemon/PokeListLogic.h"
#include "shell/MsgLine.h"

using namespace qw;

namespace {

// A store with the three orders: official, evolution (species at position p has
// evolution number p) and alphabetical. Named species come first alphabetically only
// where their names say so.
std::unique_ptr<DataStore> Store()
{
    auto ds = std::make_unique<DataStore>();
    for (int s = 1; s <= kSpeciesCount; ++s) {
        ds->names[s] = "MON" + std::to_string(s);
        ds->pokeconv[s] = static_cast<Byte>((s - 1) * 2 % 251 + 1);
    }
    ds->names[25] = "PIKACHU";
    ds->names[172] = "PICHU";
    ds->names[26] = "RAICHU";
    ds->names[29] = "NIDORAN F";
    ds->names[32] = "NIDORAN M";
    for (int s = 1; s <= kSpeciesCount; ++s) {
        ds->sort[1][s] = static_cast<Byte>(s);
        ds->sort[2][ds->pokeconv[s]] = static_cast<Byte>(s);
    }
    std::vector<int> order(kSpeciesCount);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return ds->names[a] < ds->names[b]; });
    for (int p = 1; p <= kSpeciesCount; ++p)
        ds->sort[3][p] = static_cast<Byte>(order[static_cast<std::size_t>(p - 1)]);
    return ds;
}

int PositionOf(const PokemonListState& st, int s)
{
    for (int p = 1; p <= st.PokemonListCount; ++p)
        if (st.PokemonListMap[p] == s)
            return p;
    return 0;
}

} // namespace

TEST(PokeListBuildTest, OrderAndFilterMakeTheMapAndTheBoxIsRefilledOnlyOnAChange)
{
    auto ds = Store();
    PokemonListState st;
    EXPECT_TRUE(BuildPokemonList(st, *ds)); // the box starts empty
    EXPECT_EQ(st.PokemonListCount, 251);
    EXPECT_EQ(st.PokemonListMap[25], 25);
    EXPECT_FALSE(BuildPokemonList(st, *ds)); // same map: the box is left alone

    // Only three species pass, in the alphabetical order; the rest of the map is 0.
    for (bool& f : st.SpeciesFilterFlags)
        f = false;
    st.SpeciesFilterFlags[26] = st.SpeciesFilterFlags[25] = st.SpeciesFilterFlags[172] = true;
    st.CurrentListOrder = kOrderAlphabetical;
    EXPECT_TRUE(BuildPokemonList(st, *ds));
    EXPECT_EQ(st.PokemonListCount, 3);
    EXPECT_EQ(PokemonListEntries(st, *ds),
              (std::vector<std::string>{"PICHU", "PIKACHU", "RAICHU"}));
    for (int p = 4; p <= kSpeciesCount; ++p)
        ASSERT_EQ(st.PokemonListMap[p], 0) << p;
    EXPECT_FALSE(BuildPokemonList(st, *ds));
}

TEST(PokeListSelectTest, HiddenVisibleAndForcedSpecies)
{
    auto ds = Store();
    struct Case {
        const char* what;
        int s;
        bool force;
        int selectedBefore;
        int positionAfter; // in the list after the call
        bool refill;
        int modeAfter;
    };
    // The filter lets species 10..20 pass (positions 1..11).
    const Case cases[] = {
        {"visible", 15, false, 1, 6, false, 1},
        {"hidden, keeps the selection", 25, false, 3, 3, false, 1},
        {"hidden, nothing selected: first entry", 25, false, 0, 1, false, 1},
        {"hidden, forced: filter off", 25, true, 3, 25, true, 0},
        {"visible, forced: filter stays", 12, true, 1, 3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PokemonListState st;
        st.PokemonFilterMode = 1;
        for (int s = 1; s <= kSpeciesCount; ++s)
            st.SpeciesFilterFlags[s] = s >= 10 && s <= 20;
        BuildPokemonList(st, *ds);
        const ListUpdate u = SelectSpecies(st, *ds, c.s, c.force, c.selectedBefore);
        EXPECT_EQ(u.position, c.positionAfter);
        EXPECT_EQ(u.refill, c.refill);
        EXPECT_EQ(st.PokemonFilterMode, c.modeAfter);
        EXPECT_EQ(st.PokemonListCount, c.modeAfter == 0 ? 251 : 11);
    }
    PokemonListState st;
    BuildPokemonList(st, *ds);
    EXPECT_THROW(SelectSpecies(st, *ds, 0, false, 1), QuenwickError);
    EXPECT_THROW(SelectSpecies(st, *ds, 252, true, 1), QuenwickError);
}

TEST(PokeListSelectTest, SpeciesByNameIsExactAndKeepsTheLastMatch)
{
    auto ds = Store();
    ds->names[200] = "PIKACHU";
    EXPECT_EQ(SpeciesByName(*ds, "PIKACHU"), 200);
    EXPECT_EQ(SpeciesByName(*ds, "NIDORAN M"), 32);
    EXPECT_EQ(SpeciesByName(*ds, "pikachu"), 0);
    EXPECT_EQ(SpeciesByName(*ds, "PIKACH"), 0);
}

TEST(PokeListSortTest, OrderChangeKeepsTheSelectedSpecies)
{
    auto ds = Store();
    PokemonListState st;
    BuildPokemonList(st, *ds);
    ListUpdate u = SortPokemonList(st, *ds, kOrderAlphabetical, 25);
    EXPECT_TRUE(u.refill);
    EXPECT_EQ(st.PokemonListMap[u.position], 25);
    EXPECT_EQ(u.position, PositionOf(st, 25));

    // The order in force already: nothing happens.
    u = SortPokemonList(st, *ds, kOrderAlphabetical, 7);
    EXPECT_FALSE(u.refill);
    EXPECT_EQ(u.position, 7);

    // Nothing selected: the first entry of the new order.
    u = SortPokemonList(st, *ds, kOrderEvolution, 0);
    EXPECT_EQ(u.position, 1);
    EXPECT_EQ(st.PokemonListMap[1], ds->sort[2][1]);
    EXPECT_THROW(SortPokemonList(st, *ds, 4, 1), QuenwickError);
}

TEST(QuickSearchTest, LongestCommonBeginningFirstInListOrder)
{
    const std::vector<std::string> list = {"BULBASAUR", "NIDORAN M", "PIKACHU",
                                           "NIDORAN F", "PIKIPEK",   "PI"};
    struct Case {
        const char* query;
        int before;
        int after;
        bool whole;
    } cases[] = {
        {"PIK", 1, 3, true},       {"PIKX", 1, 3, false}, // three characters in common still select
        {"PIKI", 1, 5, true},      {"NIDORAN", 6, 2, true}, // the first of the two in list order
        {"NIDORAN F", 1, 4, true}, {"P", 1, 3, true},
        {"PIKACHUS", 2, 3, false}, // longer than every match
        {"ZUBAT", 2, 2, false},    // no first character in common: unchanged
        {"pik", 2, 2, false},      // case-sensitive
        {"", 2, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        int selected = c.before;
        EXPECT_EQ(QuickSearchSelect(list, c.query, selected), c.whole);
        EXPECT_EQ(selected, c.after);
    }
    int selected = 0;
    EXPECT_FALSE(QuickSearchSelect({}, "A", selected));
    EXPECT_EQ(selected, 0);
}

TEST(QuickSearchTest, FirstContainingIsExactAndKeepsTheSelectionWhenAbsent)
{
    const std::vector<std::string> list = {"CUT          HM01", "SURF         HM03",
                                           "TACKLE          ", "FLY          HM02"};
    int selected = 1;
    SelectFirstContaining(list, "HM0", selected);
    EXPECT_EQ(selected, 1);
    SelectFirstContaining(list, "HM02", selected);
    EXPECT_EQ(selected, 4);
    SelectFirstContaining(list, "hm03", selected);
    EXPECT_EQ(selected, 4);
    SelectFirstContaining(list, "TM01", selected);
    EXPECT_EQ(selected, 4);
}

TEST(SearchBoxTest, WholeNumbers)
{
    struct Case {
        const char* text;
        std::optional<long long> value;
    } cases[] = {
        {"25", 25},  {"  25", 25},
        {"+25", 25}, {"-3", -3},
        {"0", 0},    {"007", 7},
        {"25 ", {}}, {"2A", {}},
        {"A2", {}},  {"", {}},
        {" ", {}},   {"+", {}},
        {"- 5", {}}, {"99999999999999999999", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WholeNumberOf(c.text), c.value);
    }
}

TEST(SearchBoxTest, NumbersNamesAndTheThreeMessages)
{
    auto ds = Store();
    const int evolution25 = ds->sort[2][25]; // the species whose evolution number is 25
    ASSERT_EQ(ds->pokeconv[evolution25], 25);
    ASSERT_NE(evolution25, 25);
    struct Case {
        int order;
        const char* text;
        int selectedSpecies; // after the change
        const char* message;
    } cases[] = {
        {kOrderOfficial, "25", 25, "&gpokemon nr &b25"},
        {kOrderAlphabetical, "25", 25, "&gpokemon nr &b25"},
        {kOrderEvolution, "25", evolution25, "&gpokemon nr &b25"},
        {kOrderOfficial, " +25", 25, "&gpokemon nr &b +25"},
        {kOrderOfficial, "251", 251, "&gpokemon nr &b251"},
        {kOrderOfficial, "PIK", 25, "&gsearching for &yPIK"},
        {kOrderOfficial, "PIKX", 25, "&gsearching for &rPIKX"},
        {kOrderOfficial, "NIDORAN", 29, "&gsearching for &yNIDORAN"},
        {kOrderAlphabetical, "NIDORAN", 29, "&gsearching for &yNIDORAN"},
        // Numbers outside 1..251 fall through to the names and find nothing.
        {kOrderOfficial, "0", 1, "&gsearching for &r0"},
        {kOrderOfficial, "300", 1, "&gsearching for &r300"},
        {kOrderOfficial, "", 1, kReadyText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " order " + std::to_string(c.order));
        PokemonListState st;
        st.CurrentListOrder = c.order;
        BuildPokemonList(st, *ds);
        const int start = PositionOf(st, 1);
        const QuickSearchOutcome out = SearchBoxChange(st, *ds, c.text, start);
        EXPECT_EQ(out.message, c.message);
        EXPECT_EQ(SelectedSpecies(st, out.position), c.selectedSpecies);
    }
}

TEST(SearchBoxTest, NumberOfAHiddenSpeciesKeepsTheSelection)
{
    auto ds = Store();
    PokemonListState st;
    st.PokemonFilterMode = 1;
    for (int s = 1; s <= kSpeciesCount; ++s)
        st.SpeciesFilterFlags[s] = s != 25;
    BuildPokemonList(st, *ds);
    const QuickSearchOutcome out = SearchBoxChange(st, *ds, "25", 7);
    EXPECT_EQ(out.position, 7);
    EXPECT_EQ(out.message, "&gpokemon nr &b25");
    EXPECT_EQ(st.PokemonFilterMode, 1);
}

TEST(SearchBoxTest, KeysTypedInTheList)
{
    struct Case {
        char key;
        const char* box;
        std::optional<std::string> text;
    } cases[] = {
        {'p', "ABC", "P"}, {'Q', "", "Q"}, {'7', "PIK", "7"}, {8, "PIK", "PI"},
        {8, "", ""},       {' ', "A", {}}, {'-', "A", {}},    {'\r', "A", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        EXPECT_EQ(ListKeyPressText(c.key, c.box), c.text);
    }
}

TEST(QuickSearchTest, LettersAboveAsciiCompareWithoutRegardToCase)
{
    const std::vector<std::string> list = {"POKE FLUTE", "POK\xE9 BALL",
                                           "\x9A"
                                           "ABC",
                                           "\xFF"};
    struct Case {
        const char* query;
        int after;
        bool whole;
    } cases[] = {
        {"POK\xC9 B", 2, true},
        {"POK\xE9", 2, true},
        {"\x8A"
         "AB",
         3, true},
        {"\x9F", 4, true},
        {"POKE", 1, true},
        {"POK\xD7", 1, false}, // x is no letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        int selected = 1;
        EXPECT_EQ(QuickSearchSelect(list, c.query, selected), c.whole);
        EXPECT_EQ(selected, c.after);
    }
}
