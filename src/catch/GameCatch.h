#pragma once
// The chance of one throw as the games themselves compute it, beside the calculator's
// own formula: Gold/Silver/Crystal's 8-bit arithmetic with its faults, and Red/Blue/
// Yellow's two random draws. Texts are Windows-1252 bytes.
#include <string>

#include "catch/GSC_CatchRatio.h"

namespace qw {

struct DataStore;

// One game figure: the chance, or why the game cannot give one.
struct GameChance {
    bool available = false;
    long double chance = 0; // 0..1 when available
    std::string reason;     // why not available ("" when available)
};

// What a throw in the game depends on besides the catch rate.
struct GameThrow {
    BallKind ball = BallKind::PokeBall;
    CatchStatus status = CatchStatus::Normal;
    int maxHP = 0;
    int hpLeft = 0;
    int yourLevel = 0;
    int wildLevel = 0;
    bool condition = false; // the calculator's check box (fishing; the Love Ball's label)
};

// Gold/Silver/Crystal. species is the official number (Fast and Heavy Ball rules),
// weight the encyclopedia weight in tenths of a pound (Heavy Ball).
GameChance GscGameChance(int rate, int species, int weight, const GameThrow& t);

// Red/Blue/Yellow: the exact chance over both draws; balls the generation lacks give no
// figure.
GameChance RbyGameChance(int rate, const GameThrow& t);

// The chance with one decimal ("12.1%"), an exact half going to the even neighbour; an
// unavailable figure shows an em dash.
std::string GameChanceText(const GameChance& c);

// The two lines of the catch tab. The Red/Blue/Yellow line needs the first generation's
// catch rates: without them it is not shown; a species of the second generation gets
// an em dash.
// learnsetVersion (1..4) picks Yellow's rates when they differ from Red/Blue's.
struct GameCatchLine {
    bool shown = false;
    std::string text; // "Gold/Silver/Crystal: 12.1%"
    std::string hint;
};
struct GameCatchLines {
    GameCatchLine gsc;
    GameCatchLine rby;
};
GameCatchLines ComputeGameCatchLines(const DataStore& ds, int species, const GameThrow& t,
                                     int learnsetVersion);

} // namespace qw
