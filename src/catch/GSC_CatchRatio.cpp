#include "catch/GSC_CatchRatio.h"

#include <algorithm>
#include <array>

#include "data/DataStore.h"
#include "data/Errors.h"

namespace qw {

namespace {

// The species lists of the ball rules (official numbers).
constexpr std::array kHeavyUnchanged = {59,  68,  75,  87,  91,  103, 111, 112, 150, 205,
                                        212, 217, 230, 232, 243, 244, 245, 247, 248, 250};
constexpr std::array kHeavyPlus20 = {76, 95, 130, 131, 149, 226, 249};
constexpr std::array kHeavyPlus30 = {143, 208};
constexpr std::array kFastBall = {81, 88, 114, 122, 133, 137, 147, 148, 176, 197, 201, 209, 214};
constexpr std::array kMoonBall = {30, 33, 35, 39};

template <std::size_t N> bool Listed(const std::array<int, N>& list, int species)
{
    return std::find(list.begin(), list.end(), species) != list.end();
}

constexpr const char* kBallNames[kBallKindCount] = {
    "PokeBall",  "Great Ball",  "Ultra Ball", "Master Ball", "Heavy Ball", "Level Ball",
    "Lure Ball", "Friend Ball", "Fast Ball",  "Moon Ball",   "Love Ball",  "Park Ball"};
constexpr const char* kStatusNames[kCatchStatusCount] = {
    "Normal", "Asleep (SLP)", "Frozen (FRZ)", "Paralyzed (PAR)", "Poisoned (PSN)", "Burned (BRN)"};

} // namespace

const char* BallName(BallKind ball)
{
    CheckRange(static_cast<int>(ball), 0, kBallKindCount - 1);
    return kBallNames[static_cast<int>(ball)];
}

const char* CatchStatusName(CatchStatus st)
{
    CheckRange(static_cast<int>(st), 0, kCatchStatusCount - 1);
    return kStatusNames[static_cast<int>(st)];
}

int StatusBonus(CatchStatus status)
{
    switch (status) {
    case CatchStatus::Normal:
        return 0;
    case CatchStatus::Asleep:
    case CatchStatus::Frozen:
    case CatchStatus::Burned:
        return 10;
    case CatchStatus::Paralyzed:
    case CatchStatus::Poisoned:
        return 5;
    }
    RangeError();
}

BallRule ApplyBallRule(int k, int species, BallKind ball, int yourLevel, int wildLevel,
                       bool condition)
{
    BallRule r{k, "x1"};
    auto times = [&r](int n, const char* text) {
        r.rate *= n;
        r.modifierText = text;
    };
    switch (ball) {
    case BallKind::PokeBall:
    case BallKind::FriendBall:
        break;
    case BallKind::GreatBall:
    case BallKind::ParkBall:
        r.rate += r.rate / 2;
        r.modifierText = "x1.5";
        break;
    case BallKind::UltraBall:
        times(2, "x2");
        break;
    case BallKind::MasterBall:
        r.rate = 1000;
        r.modifierText = "100%";
        break;
    case BallKind::HeavyBall:
        if (Listed(kHeavyUnchanged, species)) {
        } else if (Listed(kHeavyPlus20, species)) {
            r.rate += 20;
            r.modifierText = "+20";
        } else if (Listed(kHeavyPlus30, species)) {
            r.rate += 30;
            r.modifierText = "+30";
        } else {
            r.rate -= 20;
            r.modifierText = "-20";
        }
        break;
    case BallKind::LevelBall: {
        // Real divisions: wild level 2 against yours 9 is below 9 / 4.
        const double yours = yourLevel;
        if (wildLevel < yours / 4)
            times(8, "x8");
        else if (wildLevel < yours / 2)
            times(4, "x4");
        else if (yourLevel > wildLevel)
            times(2, "x2");
        break;
    }
    case BallKind::LureBall:
        if (condition)
            times(3, "x3");
        break;
    case BallKind::FastBall:
        if (Listed(kFastBall, species))
            times(4, "x4");
        break;
    case BallKind::MoonBall:
        if (Listed(kMoonBall, species))
            times(4, "x4");
        break;
    case BallKind::LoveBall:
        if (condition)
            times(8, "x8");
        break;
    }
    r.rate = std::min(r.rate, 255);
    if (ball == BallKind::MasterBall)
        r.rate = 510;
    return r;
}

int BallModifiedRate(const DataStore& ds, int species, BallKind ball, int yourLevel, int wildLevel,
                     bool condition)
{
    return ApplyBallRule(ds.CatchRate(species), species, ball, yourLevel, wildLevel, condition)
        .rate;
}

std::string ModifierText(const DataStore& ds, int species, BallKind ball, int yourLevel,
                         int wildLevel, bool condition)
{
    return ApplyBallRule(ds.CatchRate(species), species, ball, yourLevel, wildLevel, condition)
        .modifierText;
}

long double CatchChanceOfRate(int rate, int hpLeft, int maxHP, CatchStatus status)
{
    const long double hp = maxHP == 0 ? 0.0L : static_cast<long double>(hpLeft) / maxHP;
    const long double chance = ((1.0L - hp / 2) * rate + StatusBonus(status) + 1) / 256;
    return std::min(chance, 1.0L);
}

long double CatchChance(const DataStore& ds, int species, int hpLeft, int maxHP, CatchStatus status,
                        int yourLevel, int wildLevel, BallKind ball, bool condition)
{
    const int rate = BallModifiedRate(ds, species, ball, yourLevel, wildLevel, condition);
    return CatchChanceOfRate(rate, hpLeft, maxHP, status);
}

} // namespace qw
