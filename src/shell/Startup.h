#pragma once
// Start-up state shared by the splash window and the start and shut-down sequences.
#include <string>

namespace qw {

// The status the splash window shows; it picks it up on its next tick.
extern std::string StartupStatusText;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The splash label's colour at a phase: three triangle waves between 0 and 128.
Rgb SplashColor(int phase);

inline constexpr const char* kCannotUnpackText =
    "Cannot unpack DATA.RAR !\r\nPlease verify that this file is in the same folder as "
    "QUENWICK.";

} // namespace qw
