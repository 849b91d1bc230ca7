#pragma once
// Sprite animation of the encyclopedia picture: the frames "Data\Anim\NNN-*.bmp", the
// script "Data\Anim\NNN.txt" (frame number and time in 27 ms ticks per line), and the
// state machine that the periodic tick advances. The tick itself is an AnimClock that
// the window side provides; everything here runs on the main thread.
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Table.h"

namespace qw {

inline constexpr int kAnimTickMs = 27;
inline constexpr int kAnimScriptCapacity = 100;
inline constexpr int kAnimFrameSize = 56;
inline constexpr int kAnimMinResolutionMs = 5;
inline constexpr const char* kAnimEmptyFrame = "Data\\Anim\\empty.bmp";
// The game tab on which the animation plays.
inline constexpr const char* kAnimEdition = "Crystal";

struct AnimScriptEntry {
    std::uint8_t frame = 0; // 1-based position in the frame list
    std::uint8_t time = 0;  // tick at which it shows
    bool operator==(const AnimScriptEntry&) const = default;
};

struct AnimScriptTable {
    Table1<AnimScriptEntry, kAnimScriptCapacity> entries;
    int count = 0;
};

// "Data\Anim\NNN.txt" and "Data\Anim\NNN-" + frame + ".bmp" (frame as two digits).
std::string AnimScriptPath(int species);
std::string AnimFramePath(int species, int frame);

// The frame files of a species in list order: empty.bmp first when NNN-01.bmp does not
// exist, then every file "NNN-*.bmp" in ascending name order (program path form).
std::vector<std::string> AnimFrameFiles(int species);

// Reads a script: one entry per line, two integers separated by blanks (each 0..255),
// the rest of the line skipped. Errors: "File not found", "Invalid numeric input",
// "Range check error" (a value over 255, or more than 100 entries).
// A script that is no regular file is "File not found".
AnimScriptTable ReadAnimScript(const std::string& programPath);
// The same on the script's bytes.
AnimScriptTable ParseAnimScript(std::string_view bytes);

// The periodic tick; the window side drives AnimTick from it.
class AnimClock {
  public:
    virtual ~AnimClock() = default;
    // The shortest period the timer facility can keep, in ms.
    virtual int MinimumPeriodMs() const = 0;
    virtual void Start(int periodMs, int resolutionMs) = 0;
    virtual void Stop() = 0;
};

// What PokemonAnim reads from the main window.
struct AnimSource {
    bool unpackFinished = false; // the picture unpacker has finished
    std::string romTab;          // caption of the encyclopedia's selected game tab
    int species = 0;             // species at the selected position of PokemonList
};

class SpriteAnim {
  public:
    explicit SpriteAnim(AnimClock& clock) : clock_(clock) {}

    // AnimResolution := max(the clock's minimum period, 5).
    void PrepareAnimTimer();
    // Loads and starts the animation of source.species; clicked is true when the
    // picture itself was clicked (ticks from 0), false otherwise (ticks from -4).
    // Does nothing unless the unpacker has finished and the game tab is "Crystal".
    // Script errors escape after the frames were reloaded; nothing plays then.
    void PokemonAnim(const AnimSource& source, bool clicked);
    void StartAnimTimer();
    // Stopping a tick that is not running does nothing.
    void StopAnimTimer();
    // One tick: the 0-based index into AnimImages of the frame to show now, or -1 when
    // nothing changes. Stops the clock after the last entry.
    int AnimTick();

    bool Running() const { return running_; }
    int AnimResolution() const { return resolution_; }
    const std::vector<QImage>& AnimImages() const { return images_; }
    // The frame at a 0-based index, or nullptr when the list has no such frame.
    const QImage* Frame(int index) const;
    const AnimScriptTable& AnimScript() const { return script_; }
    int AnimEntryCount() const { return script_.count; }
    int AnimPos() const { return pos_; }
    std::int32_t AnimTicks() const { return ticks_; }

  private:
    AnimClock& clock_;
    std::vector<QImage> images_;
    AnimScriptTable script_;
    int pos_ = 0;
    std::int32_t ticks_ = 0;
    bool running_ = false;
    int resolution_ = kAnimMinResolutionMs;
};

} // namespace qw
