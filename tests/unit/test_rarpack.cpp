// The store writer: what it writes must come back through libarchive (RAR formats
// only) with the same names, sizes, contents and order, and its headers must carry
// the fields archives made on Windows have.
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "RarPack.h"
#include "fixtures/TestDir.h"

namespace fs = std::filesystem;
using qw::test::ReadFileBytes;
using qw::test::WriteFileBytes;

namespace {

struct ReadEntry {
    std::string name;
    std::int64_t size = 0;
    std::string data;
    bool folder = false;
};

struct ReadResult {
    bool ok = false; // every header and every data block read without complaint
    std::vector<ReadEntry> entries;
};

ReadResult ReadBack(const std::string& path)
{
    ReadResult result;
    archive* a = archive_read_new();
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    if (archive_read_open_filename(a, path.c_str(), 65536) != ARCHIVE_OK) {
        archive_read_free(a);
        return result;
    }
    archive_entry* e = nullptr;
    int r;
    bool dataOk = true;
    while ((r = archive_read_next_header(a, &e)) == ARCHIVE_OK) {
        ReadEntry entry;
        entry.name = archive_entry_pathname(e);
        entry.size = archive_entry_size(e);
        entry.folder = archive_entry_filetype(e) == AE_IFDIR;
        char buf[4096];
        la_ssize_t n;
        while ((n = archive_read_data(a, buf, sizeof buf)) > 0)
            entry.data.append(buf, static_cast<std::size_t>(n));
        if (n < 0)
            dataOk = false;
        result.entries.push_back(entry);
    }
    result.ok = r == ARCHIVE_EOF && dataOk;
    archive_read_free(a);
    return result;
}

std::uint16_t Le16(const std::string& s, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                      static_cast<unsigned char>(s[at + 1]) << 8);
}

std::uint32_t Le32(const std::string& s, std::size_t at)
{
    return Le16(s, at) | static_cast<std::uint32_t>(Le16(s, at + 2)) << 16;
}

std::string Pattern(std::size_t size)
{
    std::string s(size, '\0');
    std::uint32_t x = 12345;
    for (char& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

// A folder of files that covers the shapes the data archives have.
struct SampleFolder {
    std::vector<std::pair<std::string, std::string>> files{
        {"names.txt", "BULBASAUR\r\nIVYSAUR\r\n"}, {"empty.bin", ""},
        {"Crystal/~~~~0025.bmp", Pattern(200000)}, // several copy blocks
        {"Anim/025-01.bmp", Pattern(77)},          {"a/b/c/deep.txt", "deep"},
    };
    explicit SampleFolder(const fs::path& root)
    {
        for (const auto& [rel, bytes] : files)
            WriteFileBytes(root / rel, bytes);
    }
    const std::string& Bytes(const std::string& rel) const
    {
        return std::find_if(files.begin(), files.end(),
                            [&](const auto& f) { return f.first == rel; })
            ->second;
    }
};

TEST(RarPack, ListFolderGivesEveryFileSortedWithSlashes)
{
    qw::test::ScopedWorkDir dir;
    SampleFolder sample("src");
    fs::create_directories("src/emptyfolder");
    std::vector<std::string> expected{"Anim/025-01.bmp", "Crystal/~~~~0025.bmp", "a/b/c/deep.txt",
                                      "empty.bin", "names.txt"};
    EXPECT_EQ(rarpack::ListFolder("src"), expected);
}

TEST(RarPack, LibarchiveReadsBackNamesSizesContentsInCallersOrder)
{
    qw::test::ScopedWorkDir dir;
    SampleFolder sample("src");
    for (bool reversed : {false, true}) {
        std::vector<std::string> entries = rarpack::ListFolder("src");
        if (reversed)
            std::reverse(entries.begin(), entries.end());
        std::string error;
        ASSERT_TRUE(rarpack::WriteArchive("t.rar", "src", entries, &error)) << error;
        ReadResult back = ReadBack("t.rar");
        ASSERT_TRUE(back.ok);
        ASSERT_EQ(back.entries.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(entries[i]);
            EXPECT_EQ(back.entries[i].name, entries[i]); // libarchive hands '/'
            EXPECT_EQ(back.entries[i].size,
                      static_cast<std::int64_t>(sample.Bytes(entries[i]).size()));
            EXPECT_EQ(back.entries[i].data, sample.Bytes(entries[i]));
        }
    }
}

TEST(RarPack, HeadersCarryWindowsFieldsAndValidCrcs)
{
    qw::test::ScopedWorkDir dir;
    WriteFileBytes("src/Crystal/x.bin", "abc");
    std::string error;
    ASSERT_TRUE(rarpack::WriteArchive("t.rar", "src", {"Crystal/x.bin"}, &error)) << error;
    std::string a = ReadFileBytes("t.rar");

    EXPECT_EQ(a.substr(0, 7), std::string("Rar!\x1A\x07\x00", 7));
    // The main header of an archive without flags, as every RAR 4 tool writes it.
    EXPECT_EQ(a.substr(7, 13),
              std::string("\xCF\x90\x73\x00\x00\x0D\x00\x00\x00\x00\x00\x00\x00", 13));

    const std::size_t h = 20;
    const std::string name = "Crystal\\x.bin";
    EXPECT_EQ(static_cast<unsigned char>(a[h + 2]), rarpack::kTypeFile);
    EXPECT_EQ(Le16(a, h + 3), rarpack::kFlagLongBlock);
    ASSERT_EQ(Le16(a, h + 5), rarpack::kFileHeaderFixedSize + name.size());
    EXPECT_EQ(Le16(a, h), rarpack::Crc32(a.data() + h + 2, Le16(a, h + 5) - 2) & 0xFFFF);
    EXPECT_EQ(Le32(a, h + 7), 3u);  // packed size
    EXPECT_EQ(Le32(a, h + 11), 3u); // unpacked size
    EXPECT_EQ(static_cast<unsigned char>(a[h + 15]), rarpack::kHostWindows);
    EXPECT_EQ(Le32(a, h + 16), rarpack::Crc32("abc", 3));
    EXPECT_EQ(static_cast<unsigned char>(a[h + 25]), 0x30); // store
    EXPECT_EQ(Le16(a, h + 26), name.size());
    EXPECT_EQ(Le32(a, h + 28), 0x20u);
    EXPECT_EQ(a.substr(h + 32, name.size()), name);
    EXPECT_EQ(a.substr(h + 32 + name.size(), 3), "abc");

    // End of archive, and nothing after it.
    std::string end = a.substr(h + 32 + name.size() + 3);
    ASSERT_EQ(end.size(), rarpack::kEndBlockSize);
    EXPECT_EQ(static_cast<unsigned char>(end[2]), rarpack::kTypeEnd);
    EXPECT_EQ(Le16(end, 0), rarpack::Crc32(end.data() + 2, 5) & 0xFFFF);
}

TEST(RarPack, Crc32AndDosTime)
{
    EXPECT_EQ(rarpack::Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(rarpack::Crc32("6789", 4, rarpack::Crc32("12345", 5)), 0xCBF43926u);

    std::tm tm{};
    tm.tm_year = 2021 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 4;
    tm.tm_hour = 5;
    tm.tm_min = 6;
    tm.tm_sec = 9; // two-second steps: 4
    tm.tm_isdst = -1;
    std::uint32_t expected = (41u << 25) | (3u << 21) | (4u << 16) | (5u << 11) | (6u << 5) | 4u;
    EXPECT_EQ(rarpack::DosTime(std::mktime(&tm)), expected);
    EXPECT_EQ(rarpack::DosTime(0), (1u << 21) | (1u << 16)); // before 1980
}

// The entry time of the default archives: SOURCE_DATE_EPOCH as UTC, a fixed time
// without it, and no archive at all on a value that is not a number of seconds.
TEST(RarPack, ReproducibleTimeFollowsSourceDateEpoch)
{
    const char* saved = std::getenv("SOURCE_DATE_EPOCH");
    const std::string before = saved ? saved : "";
    const char* tz = std::getenv("TZ");
    const std::string tzBefore = tz ? tz : "";
    ::setenv("TZ", "XYZ-9", 1); // nine hours east: local time must not leak in
    ::tzset();

    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(rarpack::ReproducibleDosTime(), rarpack::kDefaultDosTime);
    const struct {
        const char* value;
        std::uint32_t dos;
    } good[] = {
        {"946684800", rarpack::kDefaultDosTime}, // 2000-01-01 00:00:00 UTC
        {"1700000000", (43u << 25) | (11u << 21) | (14u << 16) | (22u << 11) | (13u << 5) | 10u},
        {"1700000001", (43u << 25) | (11u << 21) | (14u << 16) | (22u << 11) | (13u << 5) | 10u},
        {"0", (1u << 21) | (1u << 16)}, // before 1980
    };
    for (const auto& c : good) {
        ::setenv("SOURCE_DATE_EPOCH", c.value, 1);
        EXPECT_EQ(rarpack::ReproducibleDosTime(), c.dos) << c.value;
    }
    for (const char* bad : {"", "abc", "12x", "-5", " 17", "1.5"}) {
        ::setenv("SOURCE_DATE_EPOCH", bad, 1);
        EXPECT_THROW(rarpack::ReproducibleDosTime(), std::runtime_error) << '"' << bad << '"';
    }

    if (saved)
        ::setenv("SOURCE_DATE_EPOCH", before.c_str(), 1);
    else
        ::unsetenv("SOURCE_DATE_EPOCH");
    if (tz)
        ::setenv("TZ", tzBefore.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// Names are kept as bytes: a Windows-1252 0xE9 comes back from libarchive as the same
// single byte (it does no conversion for names without the Unicode flag).
TEST(RarPack, HighByteNameComesBackAsTheSameByte)
{
    qw::test::ScopedWorkDir dir;
    const std::string name = "Pok\xE9mon/caf\xE9.txt";
    WriteFileBytes(fs::path("src") / name, "x");
    std::string error;
    ASSERT_TRUE(rarpack::WriteArchive("t.rar", "src", {name}, &error)) << error;
    EXPECT_NE(ReadFileBytes("t.rar").find("Pok\xE9mon\\caf\xE9.txt"), std::string::npos);
    ReadResult back = ReadBack("t.rar");
    ASSERT_TRUE(back.ok);
    ASSERT_EQ(back.entries.size(), 1u);
    EXPECT_EQ(back.entries[0].name, name);
}

TEST(RarPack, MembersBuiltInMemoryReadBack)
{
    qw::test::ScopedWorkDir dir;
    rarpack::Member folder;
    folder.storedName = "Anim";
    folder.folder = true;
    rarpack::Member file;
    file.storedName = "Anim\\001-01.txt";
    file.data = "frames";
    WriteFileBytes("m.rar", rarpack::BuildArchive({folder, file}));
    ReadResult back = ReadBack("m.rar");
    ASSERT_TRUE(back.ok);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_TRUE(back.entries[0].folder);
    EXPECT_EQ(back.entries[0].name.substr(0, 4), "Anim");
    EXPECT_EQ(back.entries[1].name, "Anim/001-01.txt");
    EXPECT_EQ(back.entries[1].data, "frames");
}

TEST(RarPack, RefusesWhatItCannotPackAndLeavesNoArchive)
{
    qw::test::ScopedWorkDir dir;
    fs::create_directories("src");
    {
        // A sparse file just over 4 GiB: refused before any byte is read.
        std::FILE* f = std::fopen("src/huge.bin", "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(::ftruncate(fileno(f), (off_t{1} << 32) + 1), 0);
        std::fclose(f);
    }
    struct Case {
        const char* what;
        std::vector<std::string> entries;
    } cases[] = {
        {"missing file", {"nothere.txt"}},
        {"larger than 4 GiB", {"huge.bin"}},
        {"a folder", {"."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(rarpack::WriteArchive("t.rar", "src", c.entries, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists("t.rar"));
    }
}

} // namespace
