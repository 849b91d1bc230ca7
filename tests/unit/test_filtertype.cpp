// The type filter: the match rule in both position modes, the dialog's enabling and
// live count, and what the filter handlers do to the list's filter state.
#include <gtest/gtest.h>

#include <memory>

#include "pokemon/FilterType.h"

using namespace qw;

namespace {

constexpr int kNormal = 1, kFire = 2, kWater = 3, kFlying = 10, kDragon = 15;

// Position in the type lists of a type code.
int At(int type)
{
    return type + 1;
}

// Species 1 Fire/Flying, 2 Flying/Fire, 3 Fire, 4 Water/Fire, 5 Flying; all others
// Normal/Water.
std::unique_ptr<DataStore> Store()
{
    auto ds = std::make_unique<DataStore>();
    for (int s = 1; s <= kSpeciesCount; ++s) {
        ds->types[s] = {kNormal, kWater};
        ds->sort[1][s] = static_cast<Byte>(s);
        ds->names[s] = "MON" + std::to_string(s);
    }
    ds->types[1] = {kFire, kFlying};
    ds->types[2] = {kFlying, kFire};
    ds->types[3] = {kFire, 0};
    ds->types[4] = {kWater, kFire};
    ds->types[5] = {kFlying, 0};
    return ds;
}

std::vector<int> Matching(const DataStore& ds, int a, int b, bool pos)
{
    std::vector<int> found;
    for (int s = 1; s <= 6; ++s)
        if (TypeFilterMatches(ds, s, a, b, pos))
            found.push_back(s);
    return found;
}

} // namespace

TEST(TypeFilterTest, MatchRule)
{
    auto ds = Store();
    struct Case {
        const char* what;
        int a, b;
        bool pos;
        std::vector<int> species; // among 1..6
    } cases[] = {
        {"Fire, Any type", At(kFire), kTypeListAny, false, {1, 2, 3, 4}},
        {"Fire, Any type, position", At(kFire), kTypeListAny, true, {1, 3}},
        {"Fire, nothing selected", At(kFire), 0, false, {1, 2, 3, 4}},
        {"Fire, Flying", At(kFire), At(kFlying), false, {1, 2}},
        {"Fire, Flying, position", At(kFire), At(kFlying), true, {1}},
        {"Any type, Fire, position", kTypeListAny, At(kFire), true, {2, 4}},
        {"Fire, None", At(kFire), kTypeListNone, false, {3}},
        {"Fire, None, position", At(kFire), kTypeListNone, true, {3}},
        {"Flying, None", At(kFlying), kTypeListNone, false, {5}},
        {"Any type, None, position", kTypeListAny, kTypeListNone, true, {3, 5}},
        {"Any type, Any type", kTypeListAny, kTypeListAny, false, {1, 2, 3, 4, 5, 6}},
        {"Dragon", At(kDragon), kTypeListAny, false, {}},
        {"nothing in Type 1", 0, kTypeListAny, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Matching(*ds, c.a, c.b, c.pos), c.species);
    }
    EXPECT_EQ(CountTypeFilterMatches(*ds, kTypeListAny, 0, false), 251);
    EXPECT_EQ(CountTypeFilterMatches(*ds, At(kFire), kTypeListAny, false), 4);
}

TEST(TypeFilterTest, ListEntries)
{
    const auto t1 = Type1ListEntries();
    const auto t2 = Type2ListEntries();
    ASSERT_EQ(t1.size(), 18u);
    ASSERT_EQ(t2.size(), 19u);
    EXPECT_EQ(t1.front(), "Any type");
    EXPECT_EQ(t1[1], "Normal");
    EXPECT_EQ(t1.back(), "Steel");
    EXPECT_EQ(t2[17], "Steel");
    EXPECT_EQ(t2.back(), "None");
}

TEST(FilterDialogTest, Type2EnablingAndTheLiveCountDecideOk)
{
    auto ds = Store();
    FilterDialogState d;
    FilterDialogCreate(d);
    EXPECT_FALSE(d.type2Enabled);
    EXPECT_EQ(d.type2, 0);
    EXPECT_TRUE(d.okEnabled);

    d.type1 = At(kFire); // Type 2 enabled with "Any type"
    FilterDialogGenericChange(d, *ds);
    EXPECT_TRUE(d.type2Enabled);
    EXPECT_EQ(d.type2, kTypeListAny);
    EXPECT_EQ(d.count, 4);
    EXPECT_TRUE(d.okEnabled);

    d.type2 = At(kDragon); // nothing found: OK off
    FilterDialogGenericChange(d, *ds);
    EXPECT_EQ(d.count, 0);
    EXPECT_FALSE(d.okEnabled);
    EXPECT_EQ(d.type2, At(kDragon)); // an enabled list keeps its choice

    d.type1 = kTypeListAny; // disabled again: selection cleared, everything passes
    FilterDialogGenericChange(d, *ds);
    EXPECT_FALSE(d.type2Enabled);
    EXPECT_EQ(d.type2, 0);
    EXPECT_EQ(d.count, 251);
    EXPECT_TRUE(d.okEnabled);

    d.matchPosition = true; // the position option enables Type 2 on its own
    FilterDialogGenericChange(d, *ds);
    EXPECT_TRUE(d.type2Enabled);
    EXPECT_EQ(d.type2, kTypeListAny);

    d.type1 = 0; // Type 1 deselected: nothing can match
    FilterDialogGenericChange(d, *ds);
    EXPECT_FALSE(d.okEnabled);
}

TEST(FilterStateTest, ApplyAndClear)
{
    auto ds = Store();
    PokemonListState list;
    FilterDialogState d;
    d.type1 = At(kFire);
    d.type2 = kTypeListAny;
    EXPECT_EQ(ApplyTypeFilter(list, *ds, d), 4);
    EXPECT_EQ(list.PokemonFilterMode, 1);
    for (int s = 1; s <= kSpeciesCount; ++s)
        ASSERT_EQ(list.SpeciesFilterFlags[s], s <= 4) << s;

    ClearTypeFilter(list);
    EXPECT_EQ(list.PokemonFilterMode, 0);
    for (int s = 1; s <= kSpeciesCount; ++s)
        ASSERT_TRUE(list.SpeciesFilterFlags[s]) << s;

    // Nothing found: the filter is off again with every flag set.
    d.type1 = At(kDragon);
    EXPECT_EQ(ApplyTypeFilter(list, *ds, d), 0);
    EXPECT_EQ(list.PokemonFilterMode, 0);
    for (int s = 1; s <= kSpeciesCount; ++s)
        ASSERT_TRUE(list.SpeciesFilterFlags[s]) << s;

    // "Any type" without the position option: a filter in force that lets all pass.
    d.type1 = kTypeListAny;
    d.type2 = 0;
    EXPECT_EQ(ApplyTypeFilter(list, *ds, d), 251);
    EXPECT_EQ(list.PokemonFilterMode, 1);
    BuildPokemonList(list, *ds);
    EXPECT_EQ(list.PokemonListCount, 251);
}
