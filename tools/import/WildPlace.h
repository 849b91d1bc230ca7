#pragma once
#include <string>

namespace qw::import {

// Where a species is met in the wild in one edition, for the encyclopedia texts.
struct WildPlace {
    std::string place; // "Route 29"
    std::string how;   // "grass", "surfing", "fishing", "trees", "rocks", "swarm", or a
                       // hand-written event: "static", "weekday", "roaming", "contest"
    std::string times; // for grass, and Crystal's fishing: "morning", "day", "night"
                       // joined; empty for any time
};

} // namespace qw::import
