// The catch chances as the games compute them: the worked cases of both generations,
// the ball rules of the second generation's arithmetic, and the tab's two lines.
#include <gtest/gtest.h>

#include <memory>

#include "catch/GameCatch.h"
#include "data/DataStore.h"

using namespace qw;

namespace {

GameThrow Throw(BallKind ball, CatchStatus status, int maxHP, int hpLeft)
{
    GameThrow t;
    t.ball = ball;
    t.status = status;
    t.maxHP = maxHP;
    t.hpLeft = hpLeft;
    return t;
}

struct Case {
    int rate;
    BallKind ball;
    CatchStatus status;
    int maxHP, hpLeft;
    long double chance; // exact
    const char* text;
};

} // namespace

TEST(GameCatch, SecondGenerationWorkedCases)
{
    const Case cases[] = {
        {45, BallKind::UltraBall, CatchStatus::Asleep, 100, 50, 71 / 256.0L, "27.7%"},
        {255, BallKind::PokeBall, CatchStatus::Normal, 100, 100, 86 / 256.0L, "33.6%"},
        {190, BallKind::PokeBall, CatchStatus::Normal, 100, 100, 64 / 256.0L, "25.0%"},
        {45, BallKind::GreatBall, CatchStatus::Paralyzed, 120, 60, 45 / 256.0L, "17.6%"},
        {255, BallKind::PokeBall, CatchStatus::Normal, 500, 500, 12 / 256.0L, "4.7%"}, // wraps
        {45, BallKind::UltraBall, CatchStatus::Normal, 293, 293, 31 / 256.0L, "12.1%"},
        {45, BallKind::MasterBall, CatchStatus::Normal, 342, 342, 1, "100.0%"},
    };
    for (const Case& c : cases) {
        const GameChance g =
            GscGameChance(c.rate, 1, 69, Throw(c.ball, c.status, c.maxHP, c.hpLeft));
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(g.available);
        EXPECT_EQ(g.chance, c.chance);
        EXPECT_EQ(GameChanceText(g), c.text);
    }
    // 3 x 342 = 1026, quartered 256: the low byte the game divides by is 0.
    const GameChance zero =
        GscGameChance(45, 1, 69, Throw(BallKind::PokeBall, CatchStatus::Normal, 342, 342));
    EXPECT_FALSE(zero.available);
    EXPECT_EQ(GameChanceText(zero), "\x97");
    EXPECT_NE(zero.reason.find("zero"), std::string::npos);
}

TEST(GameCatch, SecondGenerationBallRules)
{
    // At 0 HP of 80 (3M below 256, nothing quartered) the HP step keeps the rate
    // whole: f = r (or 1 for 0).
    auto rateAtZeroHP = [](int rate, int species, int weight, GameThrow t) {
        t.maxHP = 80;
        t.hpLeft = 0;
        const GameChance g = GscGameChance(rate, species, weight, t);
        EXPECT_TRUE(g.available);
        return static_cast<int>(g.chance * 256 + 0.5L) - 1;
    };
    GameThrow t;
    t.ball = BallKind::LevelBall;
    t.wildLevel = 30;
    t.yourLevel = 50;
    t.maxHP = t.hpLeft = 100;
    // The Level Ball skips the HP and status steps: full HP, asleep, still 91/256.
    t.status = CatchStatus::Asleep;
    EXPECT_EQ(GscGameChance(45, 1, 69, t).chance, 91 / 256.0L);
    t.status = CatchStatus::Normal;
    struct Level {
        int yours, wild, rate;
    } levels[] = {{50, 50, 45},  {50, 51, 45}, {51, 50, 90},
                  {50, 24, 180}, {9, 2, 180}, // 9 div 4 = 2: 2 is not below it (integer halving)
                  {100, 5, 255}, {8, 1, 255}};
    for (const Level& l : levels) {
        t.yourLevel = l.yours;
        t.wildLevel = l.wild;
        EXPECT_EQ(GscGameChance(45, 1, 69, t).chance, (l.rate + 1) / 256.0L)
            << l.yours << " against " << l.wild;
    }

    struct Rule {
        BallKind ball;
        bool condition;
        int species, weight, rate, expected;
    } rules[] = {
        {BallKind::UltraBall, false, 1, 69, 200, 255}, // 400 saturates
        {BallKind::GreatBall, false, 1, 69, 45, 67},   // + r div 2
        {BallKind::ParkBall, false, 1, 69, 45, 67},
        {BallKind::LureBall, false, 1, 69, 45, 45},     // not fishing
        {BallKind::LureBall, true, 1, 69, 45, 135},     // fishing: x3
        {BallKind::MoonBall, false, 35, 75, 150, 150},  // CLEFAIRY: never changes
        {BallKind::LoveBall, true, 1, 69, 45, 45},      // opposite gender: x1
        {BallKind::FastBall, false, 81, 132, 45, 180},  // MAGNEMITE
        {BallKind::FastBall, false, 114, 772, 45, 180}, // TANGELA
        {BallKind::FastBall, false, 133, 143, 45, 45},  // EEVEE: beyond the bytes read
        {BallKind::FriendBall, false, 1, 69, 45, 45},
        {BallKind::HeavyBall, false, 1, 69, 45, 25},      // light: - 20
        {BallKind::HeavyBall, false, 1, 69, 19, 1},       // below 20: 1
        {BallKind::HeavyBall, false, 1, 2049, 45, 25},    // w = 928, a = 3
        {BallKind::HeavyBall, false, 1, 2270, 45, 45},    // w = 1030, a = 4
        {BallKind::HeavyBall, false, 1, 4500, 45, 45},    // w = 2040, a = 7
        {BallKind::HeavyBall, false, 1, 4530, 45, 65},    // w = 2054, a = 8
        {BallKind::HeavyBall, false, 1, 7000, 45, 75},    // a = 12
        {BallKind::HeavyBall, false, 143, 10140, 25, 65}, // SNORLAX: a = 17, + 40
        {BallKind::HeavyBall, false, 143, 10140, 240, 255},
    };
    for (const Rule& r : rules) {
        GameThrow u;
        u.ball = r.ball;
        u.condition = r.condition;
        EXPECT_EQ(rateAtZeroHP(r.rate, r.species, r.weight, u), r.expected)
            << BallName(r.ball) << " on species " << r.species;
    }
    // A rate of 0 counts as 1 after the HP step.
    EXPECT_EQ(rateAtZeroHP(0, 1, 69, GameThrow{}), 1);

    // KADABRA, TAUROS, SUNFLORA: the game reads another species' weight.
    for (int s : {64, 128, 192}) {
        GameThrow u = Throw(BallKind::HeavyBall, CatchStatus::Normal, 100, 100);
        EXPECT_FALSE(GscGameChance(100, s, 1000, u).available) << s;
    }

    // Only sleep and freeze add 10, saturating at 255.
    GameThrow s = Throw(BallKind::PokeBall, CatchStatus::Frozen, 80, 0);
    EXPECT_EQ(GscGameChance(250, 1, 69, s).chance, 1.0L);
    for (CatchStatus st : {CatchStatus::Burned, CatchStatus::Paralyzed, CatchStatus::Poisoned}) {
        s.status = st;
        EXPECT_EQ(GscGameChance(45, 1, 69, s).chance, 46 / 256.0L);
    }
}

TEST(GameCatch, FirstGenerationWorkedCases)
{
    const Case cases[] = {
        {45, BallKind::PokeBall, CatchStatus::Normal, 100, 100, 989 / 16384.0L, "6.0%"},
        {45, BallKind::UltraBall, CatchStatus::Asleep, 100, 50, (25 + 46 * 178 / 256.0L) / 151,
         "37.7%"},
        {3, BallKind::UltraBall, CatchStatus::Normal, 200, 1, 4 / 151.0L, "2.6%"},
        {255, BallKind::GreatBall, CatchStatus::Normal, 100, 100, 0.5L, "50.0%"},
        {45, BallKind::GreatBall, CatchStatus::Paralyzed, 120, 60, 58 / 201.0L, "28.9%"},
        {45, BallKind::MasterBall, CatchStatus::Normal, 100, 100, 1, "100.0%"},
    };
    for (const Case& c : cases) {
        const GameChance g = RbyGameChance(c.rate, Throw(c.ball, c.status, c.maxHP, c.hpLeft));
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(g.available);
        EXPECT_NEAR(static_cast<double>(g.chance), static_cast<double>(c.chance), 1e-15);
        EXPECT_EQ(GameChanceText(g), c.text);
    }
    // Burn counts as paralysis and poison (12), freeze as sleep (25).
    auto at = [](CatchStatus st) {
        return RbyGameChance(45, Throw(BallKind::PokeBall, st, 100, 100)).chance;
    };
    EXPECT_EQ(at(CatchStatus::Burned), at(CatchStatus::Paralyzed));
    EXPECT_EQ(at(CatchStatus::Poisoned), at(CatchStatus::Paralyzed));
    EXPECT_EQ(at(CatchStatus::Frozen), at(CatchStatus::Asleep));
    for (BallKind b :
         {BallKind::HeavyBall, BallKind::LevelBall, BallKind::LureBall, BallKind::FriendBall,
          BallKind::FastBall, BallKind::MoonBall, BallKind::LoveBall, BallKind::ParkBall}) {
        const GameChance g = RbyGameChance(45, Throw(b, CatchStatus::Normal, 100, 100));
        EXPECT_FALSE(g.available) << BallName(b);
        EXPECT_FALSE(g.reason.empty());
    }
}

TEST(GameCatch, TabLinesNameTheGamesAndTheEdition)
{
    auto ds = std::make_unique<DataStore>();
    for (int s = 1; s <= kSpeciesCount; ++s) {
        ds->catchRate[s] = 45;
        ds->pgendata[s].weight = 69;
    }
    const GameThrow full = Throw(BallKind::UltraBall, CatchStatus::Normal, 293, 293);
    GameCatchLines l = ComputeGameCatchLines(*ds, 152, full, 4);
    EXPECT_EQ(l.gsc.text, "Gold/Silver/Crystal: 12.1%");
    EXPECT_FALSE(l.gsc.hint.empty());
    EXPECT_FALSE(l.rby.shown); // no first-generation facts loaded

    ds->hasRbySpecies = true;
    for (int s = 1; s <= kRbySpeciesCount; ++s)
        ds->rbySpecies[s] = {45, 45, 1, 0};
    ds->rbySpecies[149] = {45, 9, 15, 10}; // DRAGONITE
    l = ComputeGameCatchLines(*ds, 152, full, 4);
    EXPECT_EQ(l.rby.text, "Red/Blue/Yellow: \x97"); // CHIKORITA
    EXPECT_NE(l.rby.hint.find("do not have"), std::string::npos);
    const GameThrow poke = Throw(BallKind::PokeBall, CatchStatus::Normal, 100, 100);
    l = ComputeGameCatchLines(*ds, 1, poke, 2);
    EXPECT_EQ(l.rby.text, "Red/Blue/Yellow: 6.0%");
    EXPECT_EQ(ComputeGameCatchLines(*ds, 149, poke, 1).rby.text, "Red/Blue: 6.0%");
    EXPECT_EQ(ComputeGameCatchLines(*ds, 149, poke, 4).rby.text, "Red/Blue: 6.0%");
    l = ComputeGameCatchLines(*ds, 149, poke, 2);
    EXPECT_EQ(l.rby.text.rfind("Yellow: ", 0), 0u);
    EXPECT_NE(l.rby.text, "Yellow: 6.0%");

    // Reasons reach the hints; a wrapping max HP is said.
    l = ComputeGameCatchLines(*ds, 1, Throw(BallKind::HeavyBall, CatchStatus::Normal, 100, 100), 4);
    EXPECT_EQ(l.rby.text, "Red/Blue/Yellow: \x97");
    EXPECT_NE(l.rby.hint.find("no such ball"), std::string::npos);
    l = ComputeGameCatchLines(*ds, 1, Throw(BallKind::PokeBall, CatchStatus::Normal, 500, 500), 4);
    EXPECT_NE(l.gsc.hint.find("341"), std::string::npos);
    l = ComputeGameCatchLines(*ds, 1, Throw(BallKind::MoonBall, CatchStatus::Normal, 100, 100), 4);
    EXPECT_NE(l.gsc.hint.find("Moon Ball"), std::string::npos);
}
