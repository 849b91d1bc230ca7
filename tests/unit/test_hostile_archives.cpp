// Hostile archives, one table: each case ends as the program promises (the extraction
// fails, which the start shows as the "Error !" box, or it succeeds and the data's own
// error follows), nothing is written outside Data, no link is followed or made, and
// the deletion at exit removes nothing outside Data. The same archives as a picture
// archive end that archive silently.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "RarPack.h"
#include "data/Load.h"
#include "datawriter/DataSet.h"
#include "fixtures/Fixture.h"
#include "fixtures/Rar5Writer.h"
#include "fixtures/TestDir.h"
#include "shell/ImgUnp.h"
#include "shell/UnRAR.h"

namespace fs = std::filesystem;
namespace rar5 = qw::test::rar5;
using qw::test::ReadFileBytes;
using qw::test::WriteFileBytes;

namespace {

rarpack::Member R4File(const std::string& name, const std::string& data)
{
    rarpack::Member m;
    m.storedName = name;
    m.data = data;
    return m;
}

rar5::Entry R5File(const std::string& name, const std::string& data)
{
    rar5::Entry e;
    e.name = name;
    e.data = data;
    return e;
}

rar5::Entry R5Link(rar5::Link link, const std::string& target)
{
    rar5::Entry e = R5File("link", "");
    e.link = link;
    e.linkTarget = target;
    return e;
}

// Every path under root, relative with '/', links listed and not followed.
std::set<std::string> Tree(const fs::path& root)
{
    std::set<std::string> paths;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        paths.insert(it->path().lexically_relative(root).generic_string());
    return paths;
}

// The data files of the fixture as archive members, effects.txt replaced by `effects`
// when given.
std::vector<rarpack::Member> FixtureMembers(const std::string* effects = nullptr)
{
    const qw::DataSet set = qw::test::MakeFixtureDataSet();
    std::vector<rarpack::Member> members;
    for (const std::string& name : qw::DataFileNames()) {
        std::vector<unsigned char> bytes = qw::SerializeDataFile(set, name);
        std::string data(bytes.begin(), bytes.end());
        if (effects && name == "effects.txt")
            data = *effects;
        members.push_back(R4File(name, data));
    }
    return members;
}

// An effects.txt whose first kTextFileLimit bytes are whole pairs naming the fixture's
// first move, followed by 9 MB that are never read.
std::string TenMegabyteEffects()
{
    const std::string name = qw::test::MakeFixtureDataSet().moves[1].name;
    std::string text;
    const std::string pair = name + "\r\n" + std::string(40, 'e') + "\r\n";
    while (text.size() + 2 * pair.size() < qw::kTextFileLimit)
        text += pair;
    const std::size_t rest = qw::kTextFileLimit - text.size() - name.size() - 4;
    text += name + "\r\n" + std::string(rest, 'l') + "\r\n";
    text += std::string(9 << 20, '\0');
    return text;
}

class HostileArchiveTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        qw::CancelExtraction = false;
        qw::UnpackProgress = 0;
        WriteFileBytes("outside.txt", "keep");
        WriteFileBytes("outdir/precious.txt", "p");
        fs::create_directories("w");
        fs::current_path("w");
    }
    void TearDown() override { fs::current_path(root_.path()); }

    // Nothing outside w/Data but what stood there, nothing changed there, no link in
    // Data.
    void ExpectNothingOutsideData()
    {
        const std::set<std::string> allowed = {"outside.txt", "outdir",     "outdir/precious.txt",
                                               "w",           "w/Data.rar", "w/RomImages.rar",
                                               "w/Data"};
        for (const std::string& p : Tree(root_.path()))
            if (!p.starts_with("w/Data/") && !p.starts_with("w/Data.rar/")) {
                EXPECT_TRUE(allowed.count(p)) << "written outside Data: " << p;
            }
        EXPECT_EQ(ReadFileBytes(root_.path() / "outside.txt"), "keep");
        EXPECT_EQ(ReadFileBytes(root_.path() / "outdir/precious.txt"), "p");
        EXPECT_FALSE(fs::is_symlink("Data"));
        for (const std::string& p : Tree("Data"))
            EXPECT_FALSE(fs::is_symlink(fs::path("Data") / p)) << "a link in Data: " << p;
    }

    void Clean()
    {
        std::error_code ec;
        fs::remove_all("Data", ec);
        fs::remove("Data.rar", ec);
        fs::remove_all("Data.rar", ec);
        fs::remove_all("RomImages.rar", ec);
    }

    qw::test::ScopedWorkDir root_;
};

TEST_F(HostileArchiveTest, EachEndsAsPromisedWithNothingOutsideData)
{
    auto data = [](const std::string& bytes) { return [=] { WriteFileBytes("Data.rar", bytes); }; };
    auto r4 = [&](const std::vector<rarpack::Member>& m) { return data(rarpack::BuildArchive(m)); };
    auto r5 = [&](const std::vector<rar5::Entry>& e) { return data(rar5::Build(e)); };

    const std::string good4 = rarpack::BuildArchive(
        {R4File("names.txt", std::string(3000, 'n')), R4File("types.bin", std::string(500, 't'))});
    const std::size_t firstHeader = rarpack::kSignatureSize + rarpack::kMainHeaderSize;
    const std::size_t firstData = firstHeader + rarpack::kFileHeaderFixedSize + 9;
    rar5::Layout layout5;
    const std::string good5 = rar5::Build(
        {R5File("names.txt", std::string(3000, 'n')), R5File("types.bin", std::string(500, 't'))},
        &layout5);

    auto flip = [](std::string bytes, std::size_t at) {
        bytes[at] ^= 0x01;
        return bytes;
    };
    // RAR 4: an unpacked size of 4 GB - 1 (or 600 MB) over a few bytes of data.
    auto declared4 = [&](std::uint32_t size) {
        std::string a = rarpack::BuildArchive({R4File("names.txt", "few")});
        for (int i = 0; i < 4; ++i)
            a[firstHeader + 11 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
        rarpack::FixHeaderCrc(a, firstHeader);
        return a;
    };
    rar5::Entry big5 = R5File("names.txt", "few");
    big5.declaredSize = std::uint64_t{4} << 30;
    rar5::Entry encrypted5 = R5File("names.txt", "secret");
    encrypted5.encrypted = true;
    std::string encrypted4 = good4;
    encrypted4[firstHeader + 3] |= rarpack::kFlagEncrypted;
    rarpack::FixHeaderCrc(encrypted4, firstHeader);
    // RAR 4: the second file header's 64-bit data size brings the block walk back to
    // that header (its size plus the data size is 2 to the 64th).
    std::string wrapped4 = good4;
    {
        const std::size_t second = firstData + 3000;
        const std::uint32_t size = static_cast<unsigned char>(wrapped4[second + 5]) |
                                   static_cast<unsigned char>(wrapped4[second + 6]) << 8;
        const std::uint32_t low = 0u - size;
        wrapped4[second + 4] |= 0x01; // the high 32 bits of the sizes follow at 32
        for (int i = 0; i < 4; ++i) {
            wrapped4[second + 7 + i] = static_cast<char>((low >> (8 * i)) & 0xFF);
            wrapped4[second + 32 + i] = static_cast<char>(0xFF);
        }
    }
    rarpack::Member link4 = R4File("link", "../../outside.txt");
    link4.hostOs = rarpack::kHostUnix;
    link4.attributes = 0120777;
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += "d\\";
    std::string deepPath = deep;
    std::replace(deepPath.begin(), deepPath.end(), '\\', '/');
    std::vector<rarpack::Member> many(qw::kMaxArchiveEntries + 1, R4File("x", ""));
    const std::string tenMegabytes = TenMegabyteEffects();

    auto nothingMade = [] { EXPECT_FALSE(fs::exists(fs::symlink_status("Data"))); };
    auto names = [](const std::string& text) {
        return [=] { EXPECT_EQ(ReadFileBytes("Data/names.txt"), text); };
    };
    auto notCreated = [](const char* file) {
        return [=] { EXPECT_FALSE(fs::exists(fs::path("Data") / file)); };
    };

    struct Case {
        const char* what;
        std::function<void()> prepare;
        int rc;
        std::function<void()> check = {}; // after the extraction
        const char* load = nullptr;       // LoadDataStore's error after it, "" for none
    };
    const std::vector<Case> cases = {
        {"absolute path", r4({R4File("\\abs.txt", "x")}), -1},
        {"absolute path, RAR 5", r5({R5File("/abs.txt", "x")}), -1},
        {"parent step", r4({R4File("..\\evil.txt", "x")}), -1},
        {"parent step, RAR 5", r5({R5File("a/../../evil.txt", "x")}), -1},
        {"drive letter and root", r4({R4File("C:\\x.txt", "x")}), -1},
        {"drive letter alone", r4({R4File("C:x.txt", "x")}), -1},
        {"mixed separators", r4({R4File("a/..\\..\\x.txt", "x")}), -1},
        {"RAR 5 symbolic link",
         r5({R5File("names.txt", "n"), R5Link(rar5::Link::UnixSymlink, "../../outside.txt")}), -1},
        {"RAR 5 Windows link", r5({R5Link(rar5::Link::WindowsSymlink, "..\\..\\outside.txt")}), -1},
        {"RAR 5 junction", r5({R5Link(rar5::Link::Junction, "..\\..\\outdir")}), -1},
        {"RAR 5 hard link",
         r5({R5File("names.txt", "n"), R5Link(rar5::Link::HardLink, "names.txt")}), -1},
        {"RAR 4 Unix link", r4({R4File("names.txt", "n"), link4}), -1},
        {"duplicate names: the later replaces the earlier",
         r4({R4File("names.txt", "first and longer"), R4File("types.bin", "t"),
             R4File("names.txt", "second")}),
         0, names("second")},
        // libarchive reads a RAR 4 entry that follows one of the same name as the next
        // part of a split file, whose bytes then fail their CRC.
        {"two entries of one name in a row, RAR 4",
         r4({R4File("names.txt", "first"), R4File("names.txt", "second")}), -1},
        {"duplicate names, RAR 5", r5({R5File("names.txt", "first"), R5File("names.txt", "2nd")}),
         0, names("2nd")},
        {"a name of 300 characters", r4({R4File(std::string(300, 'a'), "x")}), -1},
        {"folders nested 100 deep", r4({R4File(deep + "f.txt", "deep")}), 0,
         [&] { EXPECT_EQ(ReadFileBytes("Data/" + deepPath + "f.txt"), "deep"); }},
        {"declared 4 GB over a few bytes", data(declared4(0xFFFFFFFFu)), -1,
         notCreated("names.txt")},
        {"declared 4 GB over a few bytes, RAR 5", r5({big5}), -1, notCreated("names.txt")},
        {"a names.txt declared 600 MB", data(declared4(600u << 20)), -1, notCreated("names.txt")},
        {"more entries than an archive may hold", r4(many), -1},
        {"header CRC error", data(flip(good4, firstHeader + 32)), -1},
        {"a data size that wraps the walk back to its header", data(wrapped4), -1},
        {"header CRC error, RAR 5", data(flip(good5, layout5.header[1] + 12)), -1},
        {"data CRC error", data(flip(good4, firstData + 100)), -1},
        {"stored data CRC error, RAR 5", data(flip(good5, layout5.data[0] + 100)), -1},
        {"stored data CRC error in the last entry, RAR 5", data(flip(good5, layout5.data[1] + 499)),
         -1},
        {"encrypted entry", data(encrypted4), -1},
        {"encrypted entry, RAR 5", r5({encrypted5}), -1},
        {"no end block", data(good4.substr(0, good4.size() - rarpack::kEndBlockSize)), 0,
         names(std::string(3000, 'n'))},
        {"no end block, RAR 5", data(good5.substr(0, layout5.end)), 0,
         names(std::string(3000, 'n'))},
        {"Data beforehand a link to another folder",
         [&] {
             fs::create_symlink("../outdir", "Data");
             WriteFileBytes("Data.rar", good4);
         },
         0,
         [] {
             EXPECT_EQ(Tree("Data"), (std::set<std::string>{"names.txt", "types.bin"}));
         }},
        {"Data/names.txt beforehand a link to a file outside",
         [&] {
             fs::create_directories("Data");
             fs::create_symlink("../../outside.txt", "Data/names.txt");
             WriteFileBytes("Data.rar", good4);
         },
         0, names(std::string(3000, 'n'))},
        {"Data.rar a FIFO", [] { ASSERT_EQ(::mkfifo("Data.rar", 0644), 0); }, -1, nothingMade},
        {"Data.rar a folder", [] { fs::create_directories("Data.rar"); }, -1, nothingMade},
        {"Data.rar a device", [] { fs::create_symlink("/dev/zero", "Data.rar"); }, -1, nothingMade},
        {"a 10 MB effects.txt: read to its bound", r4(FixtureMembers(&tenMegabytes)), 0, {}, ""},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), c.rc);
        EXPECT_EQ(qw::CurrentExtractFile(), "");
        if (c.check)
            c.check();
        ExpectNothingOutsideData();
        if (c.load) {
            std::string error;
            auto store = std::make_unique<qw::DataStore>();
            try {
                qw::LoadDataStore(*store);
            } catch (const qw::QuenwickError& e) {
                error = e.what();
            }
            EXPECT_EQ(error, c.load);
        }
        qw::DeleteFolderTree("Data", {});
        EXPECT_FALSE(fs::exists(fs::symlink_status("Data")));
        ExpectNothingOutsideData();
        Clean();
    }

    // The same archives as the first picture archive: the unpacker ends that archive
    // and finishes, whatever it holds.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("picture archive: ") + c.what);
        c.prepare();
        if (fs::exists(fs::symlink_status("Data.rar")))
            fs::rename("Data.rar", "RomImages.rar");
        bool finished = false;
        qw::TImageUnpacker unpacker(
            {[](int) {}, [&] { finished = true; }, [](const std::function<void()>& f) { f(); }});
        unpacker.Start();
        unpacker.Join();
        EXPECT_TRUE(finished);
        ExpectNothingOutsideData();
        qw::DeleteFolderTree("Data", {});
        ExpectNothingOutsideData();
        Clean();
    }
}

} // namespace
