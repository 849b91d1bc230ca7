#pragma once
// The balls of the second-generation games: how each changes a species' catch rate
// before the chance formula uses it, and the chance of one throw.
#include <string>

namespace qw {

struct DataStore;

// The balls, in the order of the ball radio items.
enum class BallKind : int {
    PokeBall = 0,
    GreatBall,
    UltraBall,
    MasterBall,
    HeavyBall,
    LevelBall,
    LureBall,
    FriendBall,
    FastBall,
    MoonBall,
    LoveBall,
    ParkBall
};
inline constexpr int kBallKindCount = 12;

// The wild Pokemon's status, in the order of the status radio items.
enum class CatchStatus : int { Normal = 0, Asleep, Frozen, Paralyzed, Poisoned, Burned };
inline constexpr int kCatchStatusCount = 6;

// The item texts of the two radio groups ("PokeBall" ... "Park Ball", "Normal" ...).
const char* BallName(BallKind ball);         // 0..11
const char* CatchStatusName(CatchStatus st); // 0..5
// The bonus a status adds to the modified rate: 10 asleep, frozen or burned; 5
// paralyzed or poisoned; 0 otherwise. A status outside 0..5 is a range check error.
int StatusBonus(CatchStatus status);

// A ball's rule applied to catch rate k: the modified rate (at most 255, exactly 510
// for the Master Ball, negative for the Heavy Ball on a rate below 20) and the text of
// the modifier ("x1" when the rule leaves the rate as it is). A ball value outside
// 0..11 leaves the rate unchanged.
struct BallRule {
    int rate = 0;
    std::string modifierText;
};
BallRule ApplyBallRule(int k, int species, BallKind ball, int yourLevel, int wildLevel,
                       bool condition);

// The same for the species' catch rate in catch.bin.
int BallModifiedRate(const DataStore& ds, int species, BallKind ball, int yourLevel, int wildLevel,
                     bool condition);
std::string ModifierText(const DataStore& ds, int species, BallKind ball, int yourLevel,
                         int wildLevel, bool condition);

// The chance that one ball catches the Pokemon, at most 1 and not bounded from below:
// ((1 - hpLeft / maxHP / 2) * R + S + 1) / 256 in extended precision. A max HP of 0
// is never divided by: the HP then counts as 0 (the calculator never asks for it).
long double CatchChanceOfRate(int rate, int hpLeft, int maxHP, CatchStatus status);
long double CatchChance(const DataStore& ds, int species, int hpLeft, int maxHP, CatchStatus status,
                        int yourLevel, int wildLevel, BallKind ball, bool condition);

} // namespace qw
