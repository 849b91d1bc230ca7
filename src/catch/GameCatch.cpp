#include "catch/GameCatch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/DataStore.h"

namespace qw {

namespace {

constexpr const char* kEmDash = "\x97";

// The games read only the first three bytes of their list of fleeing species.
constexpr std::array kGameFastBall = {81, 88, 114}; // MAGNEMITE, GRIMER, TANGELA
// The Heavy Ball reads another species' weight for these (the game's fault).
constexpr std::array kHeavyWrongWeight = {64, 128, 192}; // KADABRA, TAUROS, SUNFLORA

template <std::size_t N> bool Listed(const std::array<int, N>& list, int species)
{
    return std::find(list.begin(), list.end(), species) != list.end();
}

int Byte8(int v)
{
    return std::clamp(v, 0, 255);
}

GameChance Figure(long double chance)
{
    return {true, std::min(chance, 1.0L), {}};
}

GameChance NoFigure(std::string reason)
{
    return {false, 0, std::move(reason)};
}

// The Heavy Ball's rate from the weight: w = W/2 - W/32 - W/64 (the game's conversion),
// then by its high byte.
int HeavyBallRate(int r, int weight)
{
    const int w = weight / 2 - weight / 32 - weight / 64;
    const int a = w / 256;
    if (a < 4)
        return r < 20 ? 1 : r - 20;
    if (a < 8)
        return r;
    if (a < 12)
        return Byte8(r + 20);
    if (a < 16)
        return Byte8(r + 30);
    return Byte8(r + 40);
}

// Each step stays a byte: a result above 255 becomes 255.
int LevelBallRate(int r, int yourLevel, int wildLevel)
{
    if (wildLevel >= yourLevel)
        return r;
    r = Byte8(r * 2);
    if (wildLevel < yourLevel / 2)
        r = Byte8(r * 2);
    if (wildLevel < yourLevel / 4)
        r = Byte8(r * 2);
    return r;
}

// What the game does wrong with a ball, for the hint (nullptr for none).
const char* GscBallFault(BallKind ball)
{
    switch (ball) {
    case BallKind::LevelBall:
        return "the Level Ball skips the HP and status steps";
    case BallKind::MoonBall:
        return "the Moon Ball never changes the rate";
    case BallKind::LoveBall:
        return "the Love Ball works only on the same gender";
    case BallKind::FastBall:
        return "the Fast Ball works only on MAGNEMITE, GRIMER and TANGELA";
    default:
        return nullptr;
    }
}

} // namespace

GameChance GscGameChance(int rate, int species, int weight, const GameThrow& t)
{
    int r = Byte8(rate);
    switch (t.ball) {
    case BallKind::MasterBall:
        return Figure(1);
    case BallKind::UltraBall:
        r = Byte8(r * 2);
        break;
    case BallKind::GreatBall:
    case BallKind::ParkBall:
        r = Byte8(r + r / 2);
        break;
    case BallKind::LureBall:
        if (t.condition)
            r = Byte8(r * 3);
        break;
    case BallKind::LevelBall:
        // The game skips the HP and status steps for this ball.
        return Figure((LevelBallRate(r, t.yourLevel, t.wildLevel) + 1) / 256.0L);
    case BallKind::FastBall:
        if (Listed(kGameFastBall, species))
            r = Byte8(r * 4);
        break;
    case BallKind::HeavyBall:
        if (Listed(kHeavyWrongWeight, species))
            return NoFigure("The game reads another species' weight for this one");
        r = HeavyBallRate(r, weight);
        break;
    case BallKind::LoveBall:
        // The game asks for the same species and the same gender, which the check
        // box's condition (opposite gender) never is: the rate stays.
    case BallKind::MoonBall:
        // The game compares with the wrong item: the rate never changes.
    case BallKind::PokeBall:
    case BallKind::FriendBall:
        break;
    }

    // HP in bytes: 3M against 2H, both quartered when 3M does not fit a byte.
    int tt = 3 * t.maxHP;
    int u = 2 * t.hpLeft;
    if (tt >= 256) {
        tt /= 4;
        u /= 4;
        if (u % 256 == 0)
            u = 1;
    }
    const int b = tt % 256;
    const int c = u % 256;
    if (b == 0)
        return NoFigure("The game divides by zero at this max HP");
    const int q = (r * (((b - c) % 256 + 256) % 256)) / b;
    int f = q % 256;
    if (f == 0)
        f = 1;
    if (t.status == CatchStatus::Asleep || t.status == CatchStatus::Frozen)
        f = Byte8(f + 10);
    return Figure((f + 1) / 256.0L);
}

GameChance RbyGameChance(int rate, const GameThrow& t)
{
    int n = 0;
    int ballFactor = 12;
    switch (t.ball) {
    case BallKind::MasterBall:
        return Figure(1);
    case BallKind::PokeBall:
        n = 255;
        break;
    case BallKind::GreatBall:
        n = 200;
        ballFactor = 8;
        break;
    case BallKind::UltraBall:
        n = 150;
        break;
    default:
        return NoFigure("Red/Blue/Yellow have no such ball");
    }
    int s = 0;
    switch (t.status) {
    case CatchStatus::Asleep:
    case CatchStatus::Frozen:
        s = 25;
        break;
    case CatchStatus::Burned:
    case CatchStatus::Paralyzed:
    case CatchStatus::Poisoned:
        s = 12;
        break;
    case CatchStatus::Normal:
        break;
    }
    // The second draw's chance does not depend on the first draw.
    const long long w =
        (static_cast<long long>(t.maxHP) * 255 / ballFactor) / std::max(1, t.hpLeft / 4);
    const long long secondOf256 = w > 255 ? 256 : w + 1;
    // Sum over the first draw R1 = 0..n, in 256ths.
    long long sum = 0;
    for (int r1 = 0; r1 <= n; ++r1) {
        if (r1 < s)
            sum += 256;
        else if (r1 - s <= rate)
            sum += secondOf256;
    }
    return Figure(static_cast<long double>(sum) / (256.0L * (n + 1)));
}

std::string GameChanceText(const GameChance& c)
{
    if (!c.available)
        return kEmDash;
    const long long tenths = static_cast<long long>(std::nearbyint(c.chance * 1000));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

GameCatchLines ComputeGameCatchLines(const DataStore& ds, int species, const GameThrow& t,
                                     int learnsetVersion)
{
    GameCatchLines out;
    const GameChance gsc = GscGameChance(ds.CatchRate(species), species, ds.Weight(species), t);
    out.gsc.shown = true;
    out.gsc.text = "Gold/Silver/Crystal: " + GameChanceText(gsc);
    out.gsc.hint = "The chance as Gold/Silver/Crystal compute it, faults included";
    if (!gsc.available)
        out.gsc.hint += ": " + gsc.reason;
    else if (const char* fault = GscBallFault(t.ball))
        out.gsc.hint += std::string(": ") + fault;
    else if (t.ball != BallKind::MasterBall && t.maxHP > 341)
        out.gsc.hint += ": above 341 max HP the game's bytes wrap";

    if (!ds.hasRbySpecies)
        return out;
    out.rby.shown = true;
    if (species > kRbySpeciesCount) {
        out.rby.text = std::string("Red/Blue/Yellow: ") + kEmDash;
        out.rby.hint = "The first-generation games do not have this species";
        return out;
    }
    const int rbRate = ds.rbySpecies[species].catchRedBlue;
    const int yRate = ds.rbySpecies[species].catchYellow;
    const bool yellow = learnsetVersion == 2;
    const GameChance rby = RbyGameChance(yellow ? yRate : rbRate, t);
    const char* games = rbRate == yRate ? "Red/Blue/Yellow" : yellow ? "Yellow" : "Red/Blue";
    out.rby.text = std::string(games) + ": " + GameChanceText(rby);
    out.rby.hint = "The chance as Red/Blue/Yellow compute it, faults included";
    if (!rby.available)
        out.rby.hint += ": " + rby.reason;
    else if (rbRate != yRate)
        out.rby.hint += yellow ? " (Yellow's catch rate)" : " (Red/Blue's catch rate)";
    return out;
}

} // namespace qw
