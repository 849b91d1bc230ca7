#pragma once
// MIDI playback of the about box: open, play, stop and close one file. The player
// records an error instead of raising one; tests replace it with a recorder.
#include <memory>
#include <string>
#include <vector>

namespace qw {

class MidiPlayer {
  public:
    virtual ~MidiPlayer() = default;
    // Opens a MIDI file (file-system path). False, with the error recorded, when the
    // file, the sound font or an audio device is missing.
    virtual bool Open(const std::string& fsPath) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Close() = 0;
    // True after a failed Open, until the next Open.
    virtual bool HasError() const = 0;
};

// The sound fonts tried in order by the FluidSynth player.
std::vector<std::string> DefaultSoundFonts();

// Whether the FluidSynth library the program was built with can be opened (it is opened
// by a player's first Open, not at start) and offers every call the player uses.
bool FluidSynthAvailable();

// The FluidSynth player: General MIDI sound font, the first audio driver that opens.
// Silent (no log output, no exception) when anything is missing.
std::unique_ptr<MidiPlayer>
MakeFluidSynthPlayer(std::vector<std::string> soundFonts = DefaultSoundFonts());

} // namespace qw
