#include "ui/dialogs/MidiPlayer.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <filesystem>
#include <mutex>

namespace qw {
namespace {

// FluidSynth reports through its log; ALSA, below it, prints on its own when no sound
// card is present. Both are silenced once: a missing device is not worth a line.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAudioLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (void* sym = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
            reinterpret_cast<SetHandler>(sym)(&QuietAlsa);
    });
}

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
        SilenceAudioLibraries();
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
        if (player_ && fluid_player_play(player_) != FLUID_OK)
            error_ = true;
    }
    void Stop() override
    {
        if (!player_)
            return;
        if (fluid_player_stop(player_) != FLUID_OK)
            error_ = true;
        fluid_synth_all_sounds_off(synth_, -1);
    }
    void Close() override { Release(); }
    bool HasError() const override { return error_; }

  private:
    bool OpenAll(const std::string& fsPath)
    {
        if (!IsFile(fsPath) || !fluid_is_midifile(fsPath.c_str()))
            return false;
        const std::string* font = nullptr;
        for (const std::string& f : soundFonts_)
            if (IsFile(f)) {
                font = &f;
                break;
            }
        if (!font)
            return false;
        settings_ = new_fluid_settings();
        if (!settings_)
            return false;
        synth_ = new_fluid_synth(settings_);
        if (!synth_)
            return false;
        // The device comes before the sound font, so that a machine without sound
        // does not load the font for nothing. No "file" driver (it writes a file) and
        // no JACK (it may start a sound server).
        for (const char* driver : {"pulseaudio", "alsa", "sdl2", "oss"}) {
            if (fluid_settings_setstr(settings_, "audio.driver", driver) != FLUID_OK)
                continue;
            driver_ = new_fluid_audio_driver(settings_, synth_);
            if (driver_)
                break;
        }
        if (!driver_)
            return false;
        if (fluid_synth_sfload(synth_, font->c_str(), 1) == FLUID_FAILED)
            return false;
        player_ = new_fluid_player(synth_);
        return player_ && fluid_player_add(player_, fsPath.c_str()) == FLUID_OK;
    }

    void Release()
    {
        if (player_) {
            fluid_player_stop(player_);
            delete_fluid_player(player_);
        }
        if (driver_)
            delete_fluid_audio_driver(driver_);
        if (synth_)
            delete_fluid_synth(synth_);
        if (settings_)
            delete_fluid_settings(settings_);
        player_ = nullptr;
        driver_ = nullptr;
        synth_ = nullptr;
        settings_ = nullptr;
    }

    std::vector<std::string> soundFonts_;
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

std::unique_ptr<MidiPlayer> MakeFluidSynthPlayer(std::vector<std::string> soundFonts)
{
    return std::make_unique<FluidSynthPlayer>(std::move(soundFonts));
}

} // namespace qw
