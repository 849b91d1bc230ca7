// The ball rules, the chance of one throw and the calculator's recomputation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catch/GSC_CatchRatio.h"
#include "catch/PokeCatchRatio.h"
#include "data/DataStore.h"
#include "data/Errors.h"

using namespace qw;

namespace {

constexpr QRgb kFace = qRgb(212, 208, 200);

class CatchRatioTest : public ::testing::Test {
  protected:
    // A store holding only what the calculator reads: catch rates, base HP, names.
    void SetUp() override
    {
        ds = std::make_unique<DataStore>();
        for (int s = 1; s <= kSpeciesCount; ++s) {
            ds->catchRate[s] = 45;
            ds->stats[s][0] = 45;
            ds->names[s] = "MON" + std::to_string(s);
        }
    }
    // The percentage a species with catch rate k shows for the state.
    std::string PercentFor(int k, CatchRatioState st, int species = 1)
    {
        ds->catchRate[species] = static_cast<Byte>(k);
        return UpdateCatchRatio(*ds, species, st, false, kFace).percentText;
    }
    std::unique_ptr<DataStore> ds;
};

CatchRatioState HpKnown(int maxHP, int hpLeft)
{
    CatchRatioState st;
    st.hpKnown = true;
    st.maxHP = maxHP;
    st.hpLeft = hpLeft;
    return st;
}

} // namespace

TEST_F(CatchRatioTest, ChanceOfTheWorkedCases)
{
    struct Case {
        int k;
        BallKind ball;
        CatchStatus status;
        int maxHP, hpLeft;
        const char* percent;
    } cases[] = {
        {255, BallKind::PokeBall, CatchStatus::Normal, 293, 293, "50%"}, // (127.5 + 1) / 256
        {190, BallKind::PokeBall, CatchStatus::Normal, 293, 293, "38%"}, // 37.5 to even
        {62, BallKind::PokeBall, CatchStatus::Normal, 293, 293, "12%"},  // 12.5 to even
        {3, BallKind::PokeBall, CatchStatus::Normal, 293, 293, "1%"},
        {255, BallKind::PokeBall, CatchStatus::Normal, 293, 0, "100%"},
        {45, BallKind::UltraBall, CatchStatus::Asleep, 100, 50, "31%"}, // (0.75 * 90 + 11) / 256
        {3, BallKind::MasterBall, CatchStatus::Normal, 999, 999, "100%"},
    };
    for (const Case& c : cases) {
        CatchRatioState st = HpKnown(c.maxHP, c.hpLeft);
        st.ball = c.ball;
        st.status = c.status;
        EXPECT_EQ(PercentFor(c.k, st), c.percent) << "rate " << c.k;
    }
}

TEST_F(CatchRatioTest, ChanceFormulaIsExactAndBoundedOnlyFromAbove)
{
    ds->catchRate[1] = 190;
    EXPECT_EQ(CatchChance(*ds, 1, 10, 10, CatchStatus::Normal, 100, 5, BallKind::PokeBall, false),
              0.375L);
    // The Master Ball's 510 gives at least 1 at any HP and status.
    for (CatchStatus st : {CatchStatus::Normal, CatchStatus::Burned})
        EXPECT_EQ(CatchChance(*ds, 1, 7, 7, st, 0, 0, BallKind::MasterBall, false), 1.0L);
    // The Heavy Ball's -20 on a rate below 20 goes below 0, and stays there.
    ds->catchRate[1] = 3;
    EXPECT_LT(CatchChance(*ds, 1, 10, 10, CatchStatus::Normal, 0, 0, BallKind::HeavyBall, false),
              0.0L);
}

TEST_F(CatchRatioTest, StatusBonuses)
{
    const std::pair<CatchStatus, int> bonuses[] = {
        {CatchStatus::Normal, 0},    {CatchStatus::Asleep, 10},  {CatchStatus::Frozen, 10},
        {CatchStatus::Paralyzed, 5}, {CatchStatus::Poisoned, 5}, {CatchStatus::Burned, 10},
    };
    for (auto [status, bonus] : bonuses)
        EXPECT_EQ(StatusBonus(status), bonus) << CatchStatusName(status);
    EXPECT_THROW(StatusBonus(static_cast<CatchStatus>(6)), QuenwickError);
}

TEST(BallRules, RateAndModifierText)
{
    struct Case {
        int k, species;
        BallKind ball;
        int yours, wild;
        bool condition;
        int rate;
        const char* text;
    } cases[] = {
        {45, 1, BallKind::PokeBall, 100, 5, true, 45, "x1"},
        {45, 1, BallKind::GreatBall, 100, 5, false, 67, "x1.5"},
        {255, 1, BallKind::GreatBall, 100, 5, false, 255, "x1.5"}, // 382 cut
        {45, 1, BallKind::ParkBall, 100, 5, false, 67, "x1.5"},
        {255, 1, BallKind::ParkBall, 100, 5, false, 255, "x1.5"},
        {190, 1, BallKind::UltraBall, 100, 5, false, 255, "x2"}, // 380 cut
        {3, 1, BallKind::MasterBall, 100, 5, false, 510, "100%"},
        {255, 1, BallKind::MasterBall, 100, 5, false, 510, "100%"},
        {25, 143, BallKind::HeavyBall, 100, 5, false, 55, "+30"},
        {25, 208, BallKind::HeavyBall, 100, 5, false, 55, "+30"},
        {45, 76, BallKind::HeavyBall, 100, 5, false, 65, "+20"},
        {245, 249, BallKind::HeavyBall, 100, 5, false, 255, "+20"},
        {45, 59, BallKind::HeavyBall, 100, 5, false, 45, "x1"},
        {45, 1, BallKind::HeavyBall, 100, 5, false, 25, "-20"},
        {3, 1, BallKind::HeavyBall, 100, 5, false, -17, "-20"},
        {45, 1, BallKind::LevelBall, 100, 5, false, 255, "x8"}, // the initial levels
        {10, 1, BallKind::LevelBall, 9, 2, false, 80, "x8"},    // 2 < 2.25
        {10, 1, BallKind::LevelBall, 8, 2, false, 40, "x4"},    // 2 is not below 8 / 4
        {10, 1, BallKind::LevelBall, 10, 6, false, 20, "x2"},
        {10, 1, BallKind::LevelBall, 30, 30, false, 10, "x1"},
        {10, 1, BallKind::LevelBall, 0, 0, false, 10, "x1"},
        {45, 1, BallKind::LureBall, 100, 5, false, 45, "x1"},
        {45, 1, BallKind::LureBall, 100, 5, true, 135, "x3"},
        {45, 1, BallKind::FriendBall, 100, 5, true, 45, "x1"},
        {45, 81, BallKind::FastBall, 100, 5, false, 180, "x4"},
        {45, 1, BallKind::FastBall, 100, 5, false, 45, "x1"},
        {45, 35, BallKind::MoonBall, 100, 5, false, 180, "x4"},
        {45, 36, BallKind::MoonBall, 100, 5, false, 45, "x1"},
        {45, 1, BallKind::LoveBall, 100, 5, true, 255, "x8"}, // 360 cut
        {45, 1, BallKind::LoveBall, 100, 5, false, 45, "x1"},
        {45, 1, static_cast<BallKind>(12), 100, 5, true, 45, "x1"},
    };
    for (const Case& c : cases) {
        const BallRule r = ApplyBallRule(c.k, c.species, c.ball, c.yours, c.wild, c.condition);
        EXPECT_EQ(r.rate, c.rate) << "ball " << static_cast<int>(c.ball) << " species "
                                  << c.species;
        EXPECT_EQ(r.modifierText, c.text) << "ball " << static_cast<int>(c.ball);
    }
}

TEST(BallRules, SpeciesListsOfTheHeavyFastAndMoonBalls)
{
    auto speciesWith = [](BallKind ball, const std::string& text) {
        std::vector<int> found;
        for (int s = 1; s <= kSpeciesCount; ++s)
            if (ApplyBallRule(100, s, ball, 0, 0, false).modifierText == text)
                found.push_back(s);
        return found;
    };
    EXPECT_EQ(speciesWith(BallKind::HeavyBall, "x1"),
              (std::vector<int>{59,  68,  75,  87,  91,  103, 111, 112, 150, 205,
                                212, 217, 230, 232, 243, 244, 245, 247, 248, 250}));
    EXPECT_EQ(speciesWith(BallKind::HeavyBall, "+20"),
              (std::vector<int>{76, 95, 130, 131, 149, 226, 249}));
    EXPECT_EQ(speciesWith(BallKind::HeavyBall, "+30"), (std::vector<int>{143, 208}));
    EXPECT_EQ(speciesWith(BallKind::HeavyBall, "-20").size(), 251u - 29u);
    EXPECT_EQ(speciesWith(BallKind::FastBall, "x4"),
              (std::vector<int>{81, 88, 114, 122, 133, 137, 147, 148, 176, 197, 201, 209, 214}));
    EXPECT_EQ(speciesWith(BallKind::MoonBall, "x4"), (std::vector<int>{30, 33, 35, 39}));
}

TEST_F(CatchRatioTest, BallModifiedRateReadsTheSpeciesRate)
{
    ds->catchRate[143] = 25;
    EXPECT_EQ(BallModifiedRate(*ds, 143, BallKind::HeavyBall, 0, 0, false), 55);
    EXPECT_EQ(ModifierText(*ds, 143, BallKind::HeavyBall, 0, 0, false), "+30");
    EXPECT_THROW(BallModifiedRate(*ds, 0, BallKind::PokeBall, 0, 0, false), QuenwickError);
}

TEST(CatchPercent, HalvesToEvenAndNothingBelowZero)
{
    const std::pair<long double, const char*> cases[] = {
        {0.375L, "38%"}, {0.125L, "12%"}, {0.625L, "62%"}, {0.0L, "0%"},
        {1.0L, "100%"},  {-0.25L, "0%"},  {-0.001L, "0%"},
    };
    for (auto [chance, text] : cases)
        EXPECT_EQ(CatchPercentText(chance), text) << static_cast<double>(chance);
}

TEST_F(CatchRatioTest, FirstDisplayPutsFullHpOfTheSpeciesOnTheTrackBar)
{
    CatchRatioState st; // the controls at start: 500 of 500, thumb at 0
    const CatchRatioDisplay d = UpdateCatchRatio(*ds, 1, st, false, kFace);
    EXPECT_EQ(st.maxHP, 293); // base HP 45
    EXPECT_EQ(st.hpLeft, 293);
    EXPECT_EQ(st.trackMax, 293);
    EXPECT_EQ(st.trackPos, 293);
    EXPECT_EQ(st.hpLeftBound, 293);
    EXPECT_EQ(d.written, kWroteMaxHP | kWroteHPLeft | kWroteTrackBar);
    EXPECT_FALSE(d.hpEditsEnabled);
    EXPECT_EQ(d.modifierText, "x1");
}

TEST_F(CatchRatioTest, HpFractionIsKeptForTheNextSpecies)
{
    ds->stats[2][0] = 100; // 403
    CatchRatioState st;
    st.maxHP = 500;
    st.hpLeft = 250;
    KeepHPFraction(*ds, 1, st);
    EXPECT_EQ(st.hpLeft, 146); // 146.5 to even
    KeepHPFraction(*ds, 2, st);
    EXPECT_EQ(st.maxHP, 403);
    EXPECT_EQ(st.hpLeft, 201); // 403 * 146 / 293 = 200.8
    EXPECT_EQ(st.trackPos, 201);
    // A max HP of 0 counts as full HP instead of being divided by.
    st.maxHP = 0;
    st.hpLeft = 0;
    KeepHPFraction(*ds, 1, st);
    EXPECT_EQ(st.hpLeft, 293);
}

TEST_F(CatchRatioTest, KnownHpIsReducedToTheMaxAndAZeroMaxIsNeverDividedBy)
{
    CatchRatioState st = HpKnown(100, 150);
    CatchRatioDisplay d = UpdateCatchRatio(*ds, 1, st, false, kFace);
    EXPECT_EQ(st.hpLeft, 100);
    EXPECT_EQ(st.maxHP, 100);
    EXPECT_EQ(d.written, kWroteHPLeft);
    EXPECT_TRUE(d.hpEditsEnabled);

    // Typing a max HP of 0: the HP left follows, the rest is not computed.
    st = HpKnown(0, 40);
    d = UpdateCatchRatio(*ds, 1, st, true, kFace);
    EXPECT_FALSE(d.computed);
    EXPECT_EQ(st.hpLeft, 0);
    EXPECT_EQ(st.hpLeftBound, 0);
    EXPECT_EQ(st.maxHP, 0);

    // Without the focus the max HP returns to the default and bounds the HP left.
    d = UpdateCatchRatio(*ds, 1, st, false, kFace);
    EXPECT_TRUE(d.computed);
    EXPECT_EQ(st.maxHP, 293);
    EXPECT_EQ(st.hpLeftBound, 293);
    EXPECT_EQ(d.written, kWroteMaxHP);
    EXPECT_EQ(d.percentText, "18%"); // (45 + 1) / 256 at 0 HP
}

TEST_F(CatchRatioTest, WhatShowsForEachBall)
{
    for (int b = 0; b < kBallKindCount; ++b) {
        CatchRatioState st;
        st.ball = static_cast<BallKind>(b);
        const CatchRatioDisplay d = UpdateCatchRatio(*ds, 1, st, false, kFace);
        const auto ball = st.ball;
        SCOPED_TRACE(BallName(ball));
        EXPECT_EQ(d.levelPanelShown, ball == BallKind::LevelBall);
        EXPECT_EQ(d.conditionShown, ball == BallKind::LureBall || ball == BallKind::LoveBall);
        EXPECT_EQ(d.fishingShown, ball == BallKind::LureBall);
        EXPECT_EQ(d.loveBallShown, ball == BallKind::LoveBall);
        const bool note = ball == BallKind::LureBall || ball == BallKind::FriendBall ||
                          ball == BallKind::MoonBall;
        EXPECT_EQ(d.noteShown, note);
        EXPECT_EQ(d.note.empty(), !note);
    }
    EXPECT_EQ(BallNote(BallKind::MoonBall),
              "Due to a bug does not enhance catch ratio as expected");
}

TEST_F(CatchRatioTest, GaugeFollowsTheChanceAndStaysEmptyBelowZero)
{
    auto filled = [](const QImage& g) {
        int n = 0;
        for (int x = 0; x < g.width(); ++x)
            n += (g.pixel(x, 7) & 0xffffff) != (kFace & 0xffffff);
        return n;
    };
    CatchRatioState st = HpKnown(10, 10);
    st.ball = BallKind::MasterBall;
    CatchRatioDisplay d = UpdateCatchRatio(*ds, 1, st, false, kFace);
    EXPECT_EQ(filled(d.gauge), kCatchGaugeWidth);
    EXPECT_EQ(d.gauge.pixel(0, 0) & 0xffffff, kCatchGaugeFrom & 0xffffff);
    EXPECT_EQ(d.gauge.pixel(kCatchGaugeWidth - 1, 14) & 0xffffff, kCatchGaugeTo & 0xffffff);

    ds->catchRate[1] = 3; // Heavy Ball: -17
    st.ball = BallKind::HeavyBall;
    d = UpdateCatchRatio(*ds, 1, st, false, kFace);
    EXPECT_LT(d.chance, 0.0L);
    EXPECT_EQ(d.percentText, "0%");
    EXPECT_EQ(filled(d.gauge), 0);
}

TEST_F(CatchRatioTest, WildLevelCaption)
{
    EXPECT_EQ(WildLevelCaption(*ds, 25), "MON25's level:");
    EXPECT_EQ(DefaultMaxHP(*ds, 25), 293);
    ds->stats[25][0] = 255;
    EXPECT_EQ(DefaultMaxHP(*ds, 25), 713);
}
