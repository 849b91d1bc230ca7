// A Pokemon's moves tab: its three lists, the evolution marks, the version rule above
// 151 and the moves its rows stand for.
#include <gtest/gtest.h>

#include <memory>

#include "moves/PokeMoves.h"

using namespace qw;

namespace {

std::unique_ptr<DataStore> MakeStore()
{
    auto ds = std::make_unique<DataStore>();
    for (int m = 1; m <= kMoveCount; ++m)
        ds->moves[m].name = "MOVE" + std::to_string(m);
    return ds;
}

void SetLevels(DataStore& ds, int s, std::initializer_list<int> levels)
{
    int pair = 0;
    for (int level : levels) {
        ++pair;
        ds.learnsets[4][s][pair] = {static_cast<Byte>(pair), static_cast<Byte>(level)};
    }
}

void EvolvesByLevel(DataStore& ds, int from, int to, int level)
{
    ds.evol[from][1] = {static_cast<Byte>(to), 1, static_cast<Byte>(level), 0};
    ds.evolfrom[to] = static_cast<Byte>(from);
}

} // namespace

TEST(PokeMovesTest, LevelTexts)
{
    EXPECT_EQ(LevelText(0), "  -");
    EXPECT_EQ(LevelText(1), "  -");
    EXPECT_EQ(LevelText(2), "  Lv.02");
    EXPECT_EQ(LevelText(7), "  Lv.07");
    EXPECT_EQ(LevelText(100), "  Lv.100");
}

TEST(PokeMovesTest, ThreeLists)
{
    auto ds = MakeStore();
    auto tm = std::make_unique<TmHmLists>();
    MoveState st;
    ds->learnsets[4][9][1] = {33, 1};
    ds->learnsets[4][9][2] = {45, 0};
    ds->learnsets[4][9][3] = {10, 7};
    ds->learnsets[3][9][1] = {99, 20}; // another version
    ds->moves[10].gscTmHm = 3;
    (*tm)[9][1] = 3;
    (*tm)[9][2] = 0; // a hole is skipped
    (*tm)[9][57] = 3;
    ds->moveTut[9] = {0, 1, 1};
    PokeMovesLists l = PokeMovesListsOf(*ds, *tm, st, 9);
    using Rows = std::vector<std::string>;
    auto text = [&](int m) { return MoveListText(*ds, kTmModeGsc, m); };
    EXPECT_EQ(text(10), "MOVE10       TM03");
    EXPECT_EQ(l.learned, (Rows{text(33) + "  -", text(45) + "  -", text(10) + "  Lv.07"}));
    EXPECT_EQ(l.learnable, (Rows{"MOVE10       TM03", "MOVE10       TM03"}));
    EXPECT_EQ(l.tutor,
              (Rows{MoveListText(*ds, kTmModeGsc, 85), MoveListText(*ds, kTmModeGsc, 53)}));
    EXPECT_TRUE(l.tutorVisible);
    EXPECT_EQ(LearnedMoveAt(*ds, 4, 9, 3), 10);
    EXPECT_EQ(LearnableMoveAt(*ds, *tm, kTmModeGsc, 9, 57), 10);

    // Nothing to tutor: the "None" panel; a species with an empty RBY row lists no TM.
    l = PokeMovesListsOf(*ds, *tm, st, 200);
    EXPECT_TRUE(l.learned.empty() && l.learnable.empty() && l.tutor.empty());
    EXPECT_FALSE(l.tutorVisible);
    st.LearnsetVersion = 3;
    EXPECT_EQ(PokeMovesListsOf(*ds, *tm, st, 9).learned.size(), 1u);
}

TEST(PokeMovesTest, EvolutionMarks)
{
    struct Case {
        std::initializer_list<int> levels;
        int evolveAt;
        int red;
    };
    const Case cases[] = {
        {{1, 1, 7, 13, 20, 27}, 16, 4}, // after the fourth row
        {{1, 1, 7, 13}, 16, 4},         // no level reaches it: after the last used row
        {{16, 20}, 16, 0},              // the first level already reaches it
        {{}, 16, 0},                    // nothing learned
    };
    for (const Case& c : cases) {
        auto ds = MakeStore();
        SetLevels(*ds, 1, c.levels);
        EvolvesByLevel(*ds, 1, 2, c.evolveAt);
        EXPECT_EQ(EvolutionMarksOf(*ds, 4, 1), (EvolutionMarks{c.red, 0})) << c.red;
    }
    // Another method than by level marks nothing.
    auto ds = MakeStore();
    SetLevels(*ds, 1, {1, 5, 30});
    ds->evol[1][1] = {2, 2, 5, 0};
    EXPECT_EQ(EvolutionMarksOf(*ds, 4, 1), (EvolutionMarks{0, 0}));

    // Blue: where the species came from its pre-evolution; no fallback past the end.
    ds = MakeStore();
    EvolvesByLevel(*ds, 1, 2, 16);
    EvolvesByLevel(*ds, 2, 3, 36);
    SetLevels(*ds, 2, {1, 10, 18, 30, 40});
    EXPECT_EQ(EvolutionMarksOf(*ds, 4, 2), (EvolutionMarks{4, 2}));
    SetLevels(*ds, 3, {1, 10, 12});
    EXPECT_EQ(EvolutionMarksOf(*ds, 4, 3), (EvolutionMarks{0, 0}));
}

TEST(PokeMovesTest, MarkPositionAndVersionRule)
{
    EXPECT_EQ(MarkY(4, 0, 15), 59);
    EXPECT_EQ(MarkY(4, 2, 15), 29);
    EXPECT_EQ(MarkY(4, 4, 15), -1); // above the visible area

    struct Case {
        int s, version;
        bool enabled, toCrystal;
    };
    const Case cases[] = {
        {151, 1, true, false},  {152, 1, false, true},  {152, 2, false, true},
        {251, 3, false, false}, {251, 4, false, false}, {1, 2, true, false},
    };
    for (const Case& c : cases) {
        VersionButtonRule r = VersionButtonRuleOf(c.s, c.version);
        EXPECT_EQ(r.rbyButtonsEnabled, c.enabled) << c.s << " " << c.version;
        EXPECT_EQ(r.switchToCrystal, c.toCrystal) << c.s << " " << c.version;
    }
}
