#include "ui/dialogs/MidiPlayer.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <filesystem>

namespace qw {
namespace {

// FluidSynth is opened when a player is first made, not linked: its audio back ends pull
// in some forty libraries whose loading and relocation would otherwise come before
// every start of the program. The calls used, resolved once; null when the library
// (QUENWICK_FLUIDSYNTH_SONAME, the one the header belongs to) cannot be opened.
struct FluidSynth {
#define QUENWICK_FLUID_CALL(name) decltype(&::name) name = nullptr;
#define QUENWICK_FLUID_CALLS(X)                                                                    \
    X(fluid_set_log_function)                                                                      \
    X(fluid_is_midifile)                                                                           \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setstr)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_all_sounds_off)                                                                  \
    X(new_fluid_audio_driver)                                                                      \
    X(delete_fluid_audio_driver)                                                                   \
    X(new_fluid_player)                                                                            \
    X(delete_fluid_player)                                                                         \
    X(fluid_player_add)                                                                            \
    X(fluid_player_play)                                                                           \
    X(fluid_player_stop)
    QUENWICK_FLUID_CALLS(QUENWICK_FLUID_CALL)
#undef QUENWICK_FLUID_CALL
    void* library = nullptr;
};

// FluidSynth reports through its log; ALSA, below it, prints on its own when no sound
// card is present. Both are silenced once: a missing device is not worth a line.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

const FluidSynth* OpenFluidSynth()
{
    static const FluidSynth* const fluid = []() -> const FluidSynth* {
        void* library = dlopen(QUENWICK_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static FluidSynth f;
        f.library = library;
        bool all = true;
#define QUENWICK_FLUID_RESOLVE(name)                                                               \
    f.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                           \
    all = all && f.name;
        QUENWICK_FLUID_CALLS(QUENWICK_FLUID_RESOLVE)
#undef QUENWICK_FLUID_RESOLVE
        if (!all)
            return nullptr; // another library under the name: left alone
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            f.fluid_set_log_function(level, nullptr, nullptr);
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        // ALSA came with FluidSynth: looked up among the libraries it brought.
        if (void* sym = dlsym(library, "snd_lib_error_set_handler"))
            reinterpret_cast<SetHandler>(sym)(&QuietAlsa);
        return &f;
    }();
    return fluid;
}
#undef QUENWICK_FLUID_CALLS

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

class FluidSynthPlayer : public MidiPlayer {
  public:
    explicit FluidSynthPlayer(std::vector<std::string> soundFonts)
        : soundFonts_(std::move(soundFonts))
    {
    }
    ~FluidSynthPlayer() override { Release(); }

    bool Open(const std::string& fsPath) override
    {
        Release();
        error_ = !OpenAll(fsPath);
        if (error_)
            Release();
        return !error_;
    }
    void Play() override
    {
        if (player_ && fluid_->fluid_player_play(player_) != FLUID_OK)
            error_ = true;
    }
    void Stop() override
    {
        if (!player_)
            return;
        if (fluid_->fluid_player_stop(player_) != FLUID_OK)
            error_ = true;
        fluid_->fluid_synth_all_sounds_off(synth_, -1);
    }
    void Close() override { Release(); }
    bool HasError() const override { return error_; }

  private:
    bool OpenAll(const std::string& fsPath)
    {
        fluid_ = OpenFluidSynth(); // on the first tune, not with the window
        if (!fluid_ || !IsFile(fsPath) || !fluid_->fluid_is_midifile(fsPath.c_str()))
            return false;
        const std::string* font = nullptr;
        for (const std::string& f : soundFonts_)
            if (IsFile(f)) {
                font = &f;
                break;
            }
        if (!font)
            return false;
        settings_ = fluid_->new_fluid_settings();
        if (!settings_)
            return false;
        synth_ = fluid_->new_fluid_synth(settings_);
        if (!synth_)
            return false;
        // The device comes before the sound font, so that a machine without sound
        // does not load the font for nothing. No "file" driver (it writes a file) and
        // no JACK (it may start a sound server).
        for (const char* driver : {"pulseaudio", "alsa", "sdl2", "oss"}) {
            if (fluid_->fluid_settings_setstr(settings_, "audio.driver", driver) != FLUID_OK)
                continue;
            driver_ = fluid_->new_fluid_audio_driver(settings_, synth_);
            if (driver_)
                break;
        }
        if (!driver_)
            return false;
        if (fluid_->fluid_synth_sfload(synth_, font->c_str(), 1) == FLUID_FAILED)
            return false;
        player_ = fluid_->new_fluid_player(synth_);
        return player_ && fluid_->fluid_player_add(player_, fsPath.c_str()) == FLUID_OK;
    }

    void Release()
    {
        if (player_) {
            fluid_->fluid_player_stop(player_);
            fluid_->delete_fluid_player(player_);
        }
        if (driver_)
            fluid_->delete_fluid_audio_driver(driver_);
        if (synth_)
            fluid_->delete_fluid_synth(synth_);
        if (settings_)
            fluid_->delete_fluid_settings(settings_);
        player_ = nullptr;
        driver_ = nullptr;
        synth_ = nullptr;
        settings_ = nullptr;
    }

    std::vector<std::string> soundFonts_;
    const FluidSynth* fluid_ = nullptr; // null until an Open finds the library
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    fluid_player_t* player_ = nullptr;
    bool error_ = false;
};

} // namespace

std::vector<std::string> DefaultSoundFonts()
{
    return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

bool FluidSynthAvailable()
{
    return OpenFluidSynth() != nullptr;
}

std::unique_ptr<MidiPlayer> MakeFluidSynthPlayer(std::vector<std::string> soundFonts)
{
    return std::make_unique<FluidSynthPlayer>(std::move(soundFonts));
}

} // namespace qw
