// The drawn pictures and the tune: bitmap round trips, the Data folder's pictures,
// species pictures and animations, and the two picture archives.
#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "art/Art.h"
#include "data/Errors.h"
#include "data/Paths.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

// A set with the facts the pictures read: names, types, sizes, places and points.
DataSet MakeSet()
{
    DataSet set;
    for (int s = 1; s <= kSpeciesCount; ++s) {
        set.names[s] = "MON" + ZeroPaddedNumber(s, 3);
        set.types[s] = {static_cast<Byte>(s % 17 + 1),
                        static_cast<Byte>(s % 3 == 0 ? 0 : (s * 5) % 17 + 1)};
        set.pgendata[s].height = static_cast<std::uint16_t>(100 + s % 12);
        set.pgendata[s].weight = static_cast<std::uint16_t>(s * 37 % 4000);
    }
    set.names[29] = std::string("NIDORAN") + char(12);
    set.names[32] = std::string("NIDORAN") + char(11);
    for (int p = 1; p <= kPlaceCount; ++p) {
        std::string name =
            p % 5 == 0 ? "TOWN " + std::to_string(p) : "ROUTE " + std::to_string(p + 50);
        name.resize(18, ' ');
        set.places[p] = name + "Somewhere.";
    }
    // Johto points in the left half, Kanto points in the right one, all in the upper
    // half of the picture (as written in the file, before the load shift).
    for (int i = 1; i <= kMapPosCount; ++i) {
        set.maporder[i] = i;
        const int x = i <= 46 ? 12 + (i * 7) % 116 : 152 + (i * 7) % 116;
        const int y = 10 + (i * 3) % 40;
        set.coords[i] = {y + 36, i <= 46 ? x + 84 : x - 60};
    }
    return set;
}

QImage Load(const std::vector<unsigned char>& bytes)
{
    QImage img;
    img.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    return img;
}

int BitsPerPixel(const std::vector<unsigned char>& bmp)
{
    return bmp.at(28) | (bmp.at(29) << 8);
}

std::set<QRgb> Colours(const QImage& img)
{
    std::set<QRgb> c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            c.insert(img.pixel(x, y));
    return c;
}

TEST(ArtBmp, RoundTripsThroughQImageAtTheSmallestDepth)
{
    struct Case {
        int w, h, colours;
        bool indexed;
        int bits;
    };
    const Case cases[] = {{13, 5, 2, true, 1},
                          {7, 3, 16, true, 4},
                          {56, 56, 200, true, 8},
                          {5, 3, 0, false, 24},
                          {1, 1, 1, true, 1}};
    for (const Case& c : cases) {
        QImage img(c.w, c.h, c.indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (c.indexed) {
            QVector<QRgb> table;
            for (int i = 0; i < c.colours; ++i)
                table.push_back(qRgb(i * 37 % 256, i * 91 % 256, 255 - i));
            img.setColorTable(table);
        }
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (c.indexed)
                    img.setPixel(x, y, static_cast<uint>((x * 3 + y * 7) % c.colours));
                else
                    img.setPixel(x, y, qRgb(x * 40, y * 80, 200 - x * 10));
            }
        const std::vector<unsigned char> bytes = art::ToBmp(img);
        EXPECT_EQ(BitsPerPixel(bytes), c.bits) << c.w << "x" << c.h;
        const QImage back = Load(bytes);
        ASSERT_EQ(back.size(), img.size()) << c.w << "x" << c.h;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                ASSERT_EQ(back.pixel(x, y) | 0xFF000000u, img.pixel(x, y) | 0xFF000000u)
                    << c.w << "x" << c.h << " at " << x << "," << y;
    }
    EXPECT_THROW(art::ToBmp(QImage()), std::runtime_error);
}

TEST(ArtDataPictures, EveryFileThereInItsSize)
{
    DataSet set = MakeSet();
    art::AddDataPictures(set);
    EXPECT_EQ(set.extraFiles.size(), 1u + 30 + 251 + 26 + 1);
    EXPECT_EQ(Load(set.extraFiles.at("Map2.bmp")).size(), QSize(280, 120));

    std::vector<QImage> logo;
    for (int i = 0; i < 30; ++i) {
        logo.push_back(Load(set.extraFiles.at("Logo/" + ZeroPaddedNumber(i, 2) + ".bmp")));
        EXPECT_EQ(logo.back().size(), QSize(100, 50)) << i;
    }
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(logo[static_cast<std::size_t>(i)], logo[static_cast<std::size_t>((i + 1) % 30)])
            << "logo frames " << i << " and the next are the same";

    std::set<std::vector<unsigned char>> prints;
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const auto& bytes = set.extraFiles.at("Footprints/~~~~" + ZeroPaddedNumber(s, 4) + ".bmp");
        const QImage f = Load(bytes);
        ASSERT_EQ(f.size(), QSize(16, 16)) << s;
        EXPECT_EQ(Colours(f).size(), 2u) << "footprint " << s << " needs background and print";
        EXPECT_EQ(f.pixel(0, 0), f.pixel(15, 0))
            << "footprint " << s << ": corner is not background";
        prints.insert(bytes);
    }
    EXPECT_GT(prints.size(), 200u) << "footprints should differ between species";

    std::set<std::vector<unsigned char>> letters;
    for (int n = 1; n <= 26; ++n) {
        const auto& bytes = set.extraFiles.at("Unown/~~~~" + ZeroPaddedNumber(n, 4) + ".bmp");
        EXPECT_FALSE(Load(bytes).isNull()) << n;
        letters.insert(bytes);
    }
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(set.extraFiles.count("Pokemon.mid"), 1u);
}

TEST(ArtMap, LandPlacesAreDrawnOnLandAtTheirShiftedPoints)
{
    const DataSet set = MakeSet();
    const QImage map = art::MapPicture(set);
    ASSERT_EQ(map.size(), QSize(280, 120));
    // The lower part of the picture is far from every place: open sea.
    const QRgb sea = map.pixel(140, 115);
    for (int i = 1; i <= kMapPosCount; ++i) {
        const int y = set.coords[i].first - 36;
        const int x = i <= 46 ? set.coords[i].second - 84 : set.coords[i].second + 60;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                EXPECT_NE(map.pixel(x + dx, y + dy), sea)
                    << "map position " << i << " lies in the sea";
    }
}

// Reads a MIDI file's chunks and returns the playing time in seconds.
double MidiSeconds(const std::vector<unsigned char>& m)
{
    auto be = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | m.at(at + static_cast<std::size_t>(i));
        return v;
    };
    EXPECT_EQ(std::string(m.begin(), m.begin() + 4), "MThd");
    EXPECT_EQ(be(4, 4), 6u);
    EXPECT_LE(be(8, 2), 1u); // format 0 or 1
    const std::uint32_t tracks = be(10, 2), division = be(12, 2);
    std::size_t at = 14;
    std::uint32_t tempo = 500000, longest = 0, found = 0;
    while (at < m.size()) {
        EXPECT_EQ(
            std::string(m.begin() + static_cast<long>(at), m.begin() + static_cast<long>(at) + 4),
            "MTrk");
        const std::size_t end = at + 8 + be(at + 4, 4);
        std::size_t p = at + 8;
        std::uint32_t tick = 0;
        bool ended = false;
        while (p < end) {
            std::uint32_t delta = 0;
            do
                delta = (delta << 7) | (m.at(p) & 0x7F);
            while (m.at(p++) & 0x80);
            tick += delta;
            const unsigned char status = m.at(p++);
            if (status == 0xFF) {
                const unsigned char type = m.at(p++), len = m.at(p++);
                if (type == 0x51)
                    tempo = be(p, 3);
                ended = type == 0x2F;
                p += len;
            } else {
                EXPECT_GE(status, 0x80) << "running status is not written";
                p += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            }
        }
        EXPECT_EQ(p, end) << "track length";
        EXPECT_TRUE(ended) << "track without end marker";
        longest = std::max(longest, tick);
        ++found;
        at = end;
    }
    EXPECT_EQ(found, tracks);
    return double(longest) / division * tempo / 1e6;
}

TEST(ArtTune, IsAStandardMidiFileOfHalfAMinute)
{
    const double seconds = MidiSeconds(art::TuneMidi());
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
}

TEST(ArtSpecies, PicturesChangeWithTheEditionAndTheSpecies)
{
    const DataSet set = MakeSet();
    for (int s : {1, 29, 151}) {
        std::vector<QImage> editions;
        for (int e = 1; e <= kEditionCount; ++e) {
            QImage img = art::SpeciesPicture(set, e, s);
            EXPECT_EQ(img.size(), QSize(56, 56));
            EXPECT_EQ(img.format(), QImage::Format_Indexed8);
            EXPECT_LE(BitsPerPixel(art::ToBmp(img)), 8);
            for (const QImage& other : editions)
                EXPECT_NE(img, other) << "species " << s << " edition " << e;
            editions.push_back(img);
        }
    }
    EXPECT_NE(art::SpeciesPicture(set, 5, 1), art::SpeciesPicture(set, 5, 2));
    EXPECT_THROW(art::SpeciesPicture(set, 0, 1), QuenwickError);
    EXPECT_THROW(art::SpeciesPicture(set, 5, 252), QuenwickError);
}

TEST(ArtAnimation, ScriptsNameTheirFramesInTimeOrderForAboutASecond)
{
    const DataSet set = MakeSet();
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const art::Animation a = art::SpeciesAnimation(set, s);
        ASSERT_GE(a.frames.size(), 2u);
        for (const QImage& f : a.frames)
            ASSERT_EQ(f.size(), QSize(56, 56));
        if (s == 25) {
            EXPECT_EQ(a.frames[0], art::SpeciesPicture(set, 5, s))
                << "frame 1 is the still picture";
        }
        int entries = 0, last = -1;
        std::size_t at = 0;
        while (at < a.script.size()) {
            const std::size_t eol = a.script.find('\n', at);
            ASSERT_NE(eol, std::string::npos) << "species " << s << ": unterminated line";
            const std::string line = a.script.substr(at, eol - at);
            at = eol + 1;
            int frame = 0, time = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "%d %d", &frame, &time), 2) << line;
            EXPECT_GE(frame, 1);
            EXPECT_LE(frame, static_cast<int>(a.frames.size()));
            EXPECT_GT(time, last) << "species " << s << ": times must increase";
            EXPECT_LE(time, 255);
            last = time;
            ++entries;
        }
        EXPECT_GE(entries, 2);
        EXPECT_LE(entries, 100);
        EXPECT_GE(last * 27, 700) << "species " << s << " moves too briefly";
        EXPECT_LE(last * 27, 1400) << "species " << s << " moves too long";
    }
    EXPECT_EQ(art::EmptyAnimFrame().size(), QSize(56, 56));
}

struct Entry {
    std::string name;
    std::vector<unsigned char> bytes;
};

// Entries of an archive in their order, names with '/' separators.
std::vector<Entry> ReadArchive(const fs::path& path, bool withBytes)
{
    std::vector<Entry> entries;
    archive* a = archive_read_new();
    archive_read_support_format_rar(a);
    EXPECT_EQ(archive_read_open_filename(a, path.c_str(), 1 << 16), ARCHIVE_OK) << path;
    archive_entry* e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
        Entry entry;
        entry.name = archive_entry_pathname(e);
        for (char& c : entry.name)
            if (c == '\\')
                c = '/';
        if (withBytes) {
            entry.bytes.resize(static_cast<std::size_t>(archive_entry_size(e)));
            archive_read_data(a, entry.bytes.data(), entry.bytes.size());
        }
        entries.push_back(std::move(entry));
    }
    archive_read_free(a);
    return entries;
}

int NumberIn(const std::string& name)
{
    // "Red/~~~~0025.bmp" -> 25, "Anim/025-01.bmp" and "Anim/025.txt" -> 25.
    std::size_t tilde = name.find("~~~~");
    if (tilde != std::string::npos)
        return std::stoi(name.substr(tilde + 4, 4));
    return std::stoi(name.substr(5, 3));
}

TEST(ArtArchives, BothArchivesInSpeciesOrderAcrossTheEditions)
{
    const fs::path dir =
        fs::temp_directory_path() / ("quenwick-art-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const DataSet set = MakeSet();
    art::WritePictureArchives(set, dir.string());

    const auto rom = ReadArchive(dir / "RomImages.rar", true);
    ASSERT_EQ(rom.size(), 151u * 5 + 100u * 3);
    EXPECT_LE(fs::file_size(dir / "RomImages.rar"), 8u * 1024 * 1024);
    const char* first[] = {"Red/~~~~0001.bmp",  "Yellow/~~~~0001.bmp",  "Silver/~~~~0001.bmp",
                           "Gold/~~~~0001.bmp", "Crystal/~~~~0001.bmp", "Red/~~~~0002.bmp"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(rom[i].name, first[i]);
    EXPECT_EQ(rom[151 * 5].name, "Silver/~~~~0152.bmp");
    EXPECT_EQ(rom.back().name, "Crystal/~~~~0251.bmp");
    int previous = 0;
    for (const Entry& e : rom) {
        EXPECT_GE(NumberIn(e.name), previous) << e.name;
        previous = NumberIn(e.name);
    }
    const QImage pikachuSilver = Load(rom[24 * 5 + 2].bytes);
    EXPECT_EQ(rom[24 * 5 + 2].name, "Silver/~~~~0025.bmp");
    EXPECT_EQ(pikachuSilver.convertToFormat(QImage::Format_RGB32),
              art::SpeciesPicture(set, 3, 25).convertToFormat(QImage::Format_RGB32));

    const auto anim = ReadArchive(dir / "CrystalAnim.rar", false);
    ASSERT_FALSE(anim.empty());
    EXPECT_EQ(anim.front().name, "Anim/empty.bmp");
    EXPECT_EQ(anim[1].name, "Anim/001-01.bmp");
    EXPECT_EQ(anim.back().name, "Anim/251.txt");
    std::set<std::string> names;
    previous = 0;
    for (std::size_t i = 1; i < anim.size(); ++i) {
        EXPECT_GE(NumberIn(anim[i].name), previous) << anim[i].name;
        previous = NumberIn(anim[i].name);
        names.insert(anim[i].name);
    }
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const std::string stem = "Anim/" + ZeroPaddedNumber(s, 3);
        EXPECT_TRUE(names.count(stem + ".txt")) << s;
        EXPECT_TRUE(names.count(stem + "-01.bmp")) << s;
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace qw
