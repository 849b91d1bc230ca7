#include "shell/Startup.h"

#include <cstdlib>

namespace qw {

std::string StartupStatusText = "Initializing...";

Rgb SplashColor(int phase)
{
    auto wave = [](long long v) {
        long long m = v % 512;
        if (m < 0)
            m += 512;
        return static_cast<int>(std::llabs(m - 256) / 2);
    };
    long long p = phase;
    return {wave(p), wave(3 * p + 192), wave(5 * p + 320)};
}

} // namespace qw
