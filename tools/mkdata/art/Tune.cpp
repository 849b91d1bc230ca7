// The about box's tune: a bright 16-bar piece in F major at 120 beats a minute
// (32 seconds), for a square lead, vibraphone arpeggios, strings, synth bass and
// drums. It ends on the dominant with a drum fill, so it runs straight back into its
// first bar when played again. Written as a Standard MIDI File, format 1.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "art/Art.h"

namespace qw::art {

namespace {

constexpr int kDivision = 480; // ticks per quarter note
constexpr int kEighth = kDivision / 2;
constexpr int kBar = kDivision * 4;
constexpr int kBars = 16;

struct Event {
    int tick;
    int order; // at the same tick: note-offs (0) before everything else (1)
    std::vector<unsigned char> bytes;
};

class Track {
  public:
    void Meta(int tick, unsigned char type, const std::vector<unsigned char>& data)
    {
        std::vector<unsigned char> b = {0xFF, type, static_cast<unsigned char>(data.size())};
        b.insert(b.end(), data.begin(), data.end());
        events_.push_back({tick, 1, b});
    }
    void Name(const std::string& name)
    {
        Meta(0, 0x03, std::vector<unsigned char>(name.begin(), name.end()));
    }
    void Program(int channel, int program)
    {
        events_.push_back(
            {0,
             1,
             {static_cast<unsigned char>(0xC0 | channel), static_cast<unsigned char>(program)}});
    }
    void Control(int channel, int controller, int value)
    {
        events_.push_back(
            {0,
             1,
             {static_cast<unsigned char>(0xB0 | channel), static_cast<unsigned char>(controller),
              static_cast<unsigned char>(value)}});
    }
    void Note(int channel, int tick, int length, int note, int velocity)
    {
        if (note <= 0)
            return;
        const auto n = static_cast<unsigned char>(note);
        events_.push_back({tick,
                           1,
                           {static_cast<unsigned char>(0x90 | channel), n,
                            static_cast<unsigned char>(velocity)}});
        events_.push_back({tick + length, 0, {static_cast<unsigned char>(0x80 | channel), n, 0}});
    }
    std::vector<unsigned char> Chunk(int endTick)
    {
        Meta(endTick, 0x2F, {});
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<unsigned char> body;
        int last = 0;
        for (const Event& e : events_) {
            PutVarLen(body, static_cast<std::uint32_t>(e.tick - last));
            last = e.tick;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        std::vector<unsigned char> chunk = {'M', 'T', 'r', 'k'};
        Put32(chunk, static_cast<std::uint32_t>(body.size()));
        chunk.insert(chunk.end(), body.begin(), body.end());
        return chunk;
    }
    static void Put32(std::vector<unsigned char>& out, std::uint32_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
    }

  private:
    static void PutVarLen(std::vector<unsigned char>& out, std::uint32_t v)
    {
        unsigned char bytes[5];
        int n = 0;
        bytes[n++] = static_cast<unsigned char>(v & 0x7F);
        while ((v >>= 7) != 0)
            bytes[n++] = static_cast<unsigned char>(0x80 | (v & 0x7F));
        while (n > 0)
            out.push_back(bytes[--n]);
    }
    std::vector<Event> events_;
};

// Note numbers.
enum : int {
    R = 0,
    F4 = 65,
    G4 = 67,
    A4 = 69,
    Bb4 = 70,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5 = 77,
    G5 = 79,
    A5 = 81,
    Bb5 = 82,
    C6 = 84
};

struct Step {
    int note;
    int eighths;
};

// The melody, bar by bar (eight eighths each).
const std::vector<std::vector<Step>>& Melody()
{
    static const std::vector<std::vector<Step>> kBarsOfMelody = {
        {{C5, 2}, {A4, 1}, {C5, 1}, {F5, 3}, {E5, 1}},
        {{D5, 2}, {C5, 1}, {A4, 1}, {F4, 2}, {A4, 2}},
        {{Bb4, 2}, {D5, 1}, {F5, 1}, {E5, 2}, {D5, 2}},
        {{C5, 4}, {G4, 2}, {R, 2}},
        {{A4, 1}, {C5, 1}, {F5, 2}, {G5, 1}, {F5, 1}, {E5, 1}, {F5, 1}},
        {{E5, 2}, {C5, 2}, {A4, 2}, {C5, 2}},
        {{D5, 2}, {Bb4, 2}, {C5, 2}, {E5, 2}},
        {{F5, 6}, {R, 2}},
        {{F5, 2}, {D5, 1}, {F5, 1}, {Bb5, 2}, {A5, 2}},
        {{G5, 2}, {E5, 1}, {G5, 1}, {C6, 2}, {Bb5, 2}},
        {{A5, 3}, {G5, 1}, {E5, 2}, {C5, 2}},
        {{D5, 2}, {F5, 2}, {A5, 2}, {F5, 2}},
        {{G5, 2}, {F5, 1}, {D5, 1}, {Bb4, 2}, {D5, 2}},
        {{E5, 2}, {G5, 1}, {E5, 1}, {C5, 2}, {Bb4, 2}},
        {{A4, 2}, {C5, 2}, {F5, 2}, {A5, 2}},
        {{G5, 4}, {E5, 2}, {C5, 2}},
    };
    return kBarsOfMelody;
}

// The chord of each half bar: root note (in the bass octave) and minor or major.
struct Chord {
    int root;
    bool minor;
};

const std::array<Chord, kBars * 2>& Chords()
{
    constexpr Chord F{41, false}, Dm{38, true}, Bb{46, false}, C{36, false}, Am{45, true},
        Gm{43, true};
    static const std::array<Chord, kBars* 2> kChords = {
        F,  F,  Dm, Dm, Bb, Bb, C,  C,  F,  F,  Am, Am, Bb, C, F, C,
        Bb, Bb, C,  C,  Am, Am, Dm, Dm, Gm, Gm, C,  C,  F,  F, C, C,
    };
    return kChords;
}

} // namespace

std::vector<unsigned char> TuneMidi()
{
    const int end = kBars * kBar;
    enum { kLead = 0, kArp = 1, kPad = 2, kBass = 3, kDrums = 9 };

    Track conductor;
    conductor.Name("Quenwick theme");
    conductor.Meta(0, 0x58, {4, 2, 24, 8});      // 4/4
    conductor.Meta(0, 0x59, {0xFF, 0});          // F major
    conductor.Meta(0, 0x51, {0x07, 0xA1, 0x20}); // 500000 us a beat: 120 bpm

    Track lead, arp, pad, bass, drums;
    lead.Name("Lead");
    lead.Program(kLead, 80); // square lead
    lead.Control(kLead, 7, 96);
    lead.Control(kLead, 10, 64);
    arp.Name("Vibraphone");
    arp.Program(kArp, 11);
    arp.Control(kArp, 7, 70);
    arp.Control(kArp, 10, 40);
    pad.Name("Strings");
    pad.Program(kPad, 48);
    pad.Control(kPad, 7, 58);
    pad.Control(kPad, 10, 88);
    bass.Name("Bass");
    bass.Program(kBass, 38); // synth bass
    bass.Control(kBass, 7, 100);
    drums.Name("Drums");
    drums.Control(kDrums, 7, 90);

    for (int bar = 0; bar < kBars; ++bar) {
        int tick = bar * kBar;
        for (const Step& s : Melody()[static_cast<std::size_t>(bar)]) {
            const int length = s.eighths * kEighth;
            lead.Note(kLead, tick, length - 20, s.note, bar >= 8 ? 100 : 92);
            tick += length;
        }
    }
    for (int half = 0; half < kBars * 2; ++half) {
        const Chord& c = Chords()[static_cast<std::size_t>(half)];
        const int t0 = half * kBar / 2;
        const int third = c.root + (c.minor ? 3 : 4), fifth = c.root + 7;
        // Arpeggio two octaves above the bass: 1 3 5 8.
        const int tones[4] = {c.root + 24, third + 24, fifth + 24, c.root + 36};
        for (int k = 0; k < 4; ++k)
            arp.Note(kArp, t0 + k * kEighth, kEighth, tones[k], k == 0 ? 64 : 50);
        // Strings hold the chord.
        for (int n : {c.root + 12, third + 12, fifth + 12})
            pad.Note(kPad, t0, kBar / 2 - 10, n, 44);
        // Octave-bouncing bass.
        const int line[4] = {c.root, c.root + 12, fifth, c.root + 12};
        for (int k = 0; k < 4; ++k)
            bass.Note(kBass, t0 + k * kEighth, kEighth - 30, line[k], k == 0 ? 104 : 84);
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const int t0 = bar * kBar;
        const bool fill = bar == 7 || bar == 15;
        if (bar == 0 || bar == 8)
            drums.Note(kDrums, t0, kEighth, 49, 100); // crash
        for (int e = 0; e < 8; ++e) {
            const int t = t0 + e * kEighth;
            if (fill && e >= 4) {
                drums.Note(kDrums, t, kEighth / 2, e < 6 ? 38 : (e == 6 ? 45 : 41),
                           70 + 8 * (e - 4));
                continue;
            }
            drums.Note(kDrums, t, kEighth / 2, 42, e % 2 == 0 ? 56 : 38); // closed hat
            if (e == 0 || e == 4 || (e == 5 && bar % 2 == 1))
                drums.Note(kDrums, t, kEighth, 36, 100); // kick
            if (e == 2 || e == 6)
                drums.Note(kDrums, t, kEighth, 38, 86); // snare
        }
    }

    std::vector<unsigned char> out = {'M', 'T', 'h', 'd'};
    Track::Put32(out, 6);
    const int tracks = 6;
    out.insert(out.end(),
               {0, 1, 0, static_cast<unsigned char>(tracks), kDivision >> 8, kDivision & 0xFF});
    for (Track* t : {&conductor, &lead, &arp, &pad, &bass, &drums}) {
        std::vector<unsigned char> chunk = t->Chunk(end);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

} // namespace qw::art
