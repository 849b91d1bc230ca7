// Extraction of RAR archives into Data: progress from entry names, what a pump sees,
// damaged and hostile archives, cancelling; and the folder deletion at shut-down.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "RarPack.h"
#include "fixtures/TestDir.h"
#include "shell/ImgUnp.h"
#include "shell/UnRAR.h"

namespace fs = std::filesystem;
using qw::test::ReadFileBytes;
using qw::test::WriteFileBytes;

namespace {

rarpack::Member File(const std::string& storedName, const std::string& data)
{
    rarpack::Member m;
    m.storedName = storedName;
    m.data = data;
    return m;
}

void WriteArchive(const std::string& path, const std::vector<rarpack::Member>& members)
{
    WriteFileBytes(path, rarpack::BuildArchive(members));
}

// Every path under root (relative, '/'), folders included, links not followed.
std::set<std::string> Tree(const fs::path& root)
{
    std::set<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it)
        paths.insert(it->path().lexically_relative(root).generic_string());
    return paths;
}

// Resets the shared extraction state around each test.
class UnRARTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        qw::CancelExtraction = false;
        qw::UnpackProgress = 0;
    }
    void TearDown() override { qw::CancelExtraction = false; }
    qw::test::ScopedWorkDir dir_;
};

TEST(UnRARProgress, RulesOnEntryNames)
{
    constexpr std::uint16_t kBefore = 999; // "unchanged"
    struct Case {
        const char* name;
        std::uint16_t expected;
    } cases[] = {
        {"Crystal\\~~~~0025.bmp", 25},
        {"Footprints\\~~~~0251.bmp", 251},
        {"Anim\\025-01.bmp", 25},
        {"Anim\\025-01.txt", kBefore},
        {"names.txt", kBefore},
        {"Unown\\~~~~0001.bmp", 1}, // rule 1 skips it, rule 2's final test takes it
        {"Unown\\~~~~0001.txt", kBefore},
        {"Gold\\~~~~12", 12},           // the rest past the end is shorter
        {"Gold\\~~~~", kBefore},        // nothing after the marks
        {"Red\\~~~~+007.bmp", 7},       // a sign is part of a number
        {"Red\\~~~~ 007.bmp", kBefore}, // a blank is not
        {"Red\\~~~~00x7.bmp", kBefore},
        {"Anim\\02x-01.bmp", kBefore},
        {"~~~~1042-x.bmp", 42},                // rule 2 ("042") overrides rule 1 (1042)
        {"Unown\\ab-\\~~~~0001.bmp", kBefore}, // rule 2's failure replaces rule 1's success
        {"abc", kBefore},                      // from position 4: nothing there
        {"abc0077", 77},                       // no marks: characters 4 to 7
        {"", kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qw::UnpackProgress = kBefore;
        qw::ApplyProgressRules(c.name);
        EXPECT_EQ(qw::UnpackProgress.load(), c.expected);
    }
}

TEST_F(UnRARTest, ExtractsEveryEntryAndPumpSeesTheCurrentFile)
{
    std::vector<std::pair<std::string, std::string>> files{
        {"names.txt", "A\r\nB\r\n"},
        {"Crystal/~~~~0025.bmp", std::string(100000, 'c')},
        {"Anim/025-01.bmp", "frame"},
        {"Anim/025-01.txt", "script"},
        {"empty.bin", ""},
        {"a/b/c/deep.bin", "deep"},
    };
    for (const auto& [rel, bytes] : files)
        WriteFileBytes(fs::path("src") / rel, bytes);
    std::vector<std::string> order;
    for (const auto& f : files)
        order.push_back(f.first);
    std::string error;
    ASSERT_TRUE(rarpack::WriteArchive("Data.rar", "src", order, &error)) << error;

    std::vector<std::string> seen;
    std::vector<std::uint16_t> progress;
    int rc = qw::ExtractArchive("Data.rar", [&] {
        seen.push_back(qw::CurrentExtractFile());
        progress.push_back(qw::UnpackProgress);
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"Data\\names.txt", "Data\\Crystal\\~~~~0025.bmp",
                                              "Data\\Anim\\025-01.bmp", "Data\\Anim\\025-01.txt",
                                              "Data\\empty.bin", "Data\\a\\b\\c\\deep.bin"}));
    EXPECT_EQ(progress, (std::vector<std::uint16_t>{0, 25, 25, 25, 25, 25}));
    EXPECT_EQ(qw::CurrentExtractFile(), "");
    for (const auto& [rel, bytes] : files) {
        SCOPED_TRACE(rel);
        EXPECT_TRUE(fs::is_regular_file(fs::path("Data") / rel));
        EXPECT_EQ(ReadFileBytes(fs::path("Data") / rel), bytes);
    }
}

// Names are single-byte Windows-1252 and stay bytes on disk, also under the UTF-8
// locale that Qt sets from the environment.
TEST_F(UnRARTest, HighByteNamesAreWrittenAsTheSameBytes)
{
    std::string previous = std::setlocale(LC_ALL, nullptr);
    bool utf8 = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;
    WriteArchive("Data.rar", {File("Pok\xE9mon\\caf\xE9.txt", "x")});
    std::vector<std::string> seen;
    int rc = qw::ExtractArchive("Data.rar", [&] { seen.push_back(qw::CurrentExtractFile()); });
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(utf8);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(seen, std::vector<std::string>{"Data\\Pok\xE9mon\\caf\xE9.txt"});
    EXPECT_EQ(ReadFileBytes("Data/Pok\xE9mon/caf\xE9.txt"), "x");
}

TEST_F(UnRARTest, DataLeftFromBeforeIsWrittenInto)
{
    WriteFileBytes("Data/names.txt", "an older and much longer text than the new one");
    WriteFileBytes("Data/old.bin", "old");
    ::chmod("Data/names.txt", 0444); // even a read-only file is replaced
    WriteArchive("Data.rar", {File("names.txt", "new"), File("Red\\~~~~0001.bmp", "bmp")});
    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), 0);
    EXPECT_EQ(ReadFileBytes("Data/names.txt"), "new");
    EXPECT_EQ(ReadFileBytes("Data/Red/~~~~0001.bmp"), "bmp");
    EXPECT_EQ(ReadFileBytes("Data/old.bin"), "old");
}

TEST_F(UnRARTest, FolderEntriesMakeFolders)
{
    rarpack::Member folder;
    folder.storedName = "Empty\\Sub";
    folder.folder = true;
    WriteArchive("Data.rar", {folder, File("x.txt", "x")});
    int pumps = 0;
    EXPECT_EQ(qw::ExtractArchive("Data.rar", [&] { ++pumps; }), 0);
    EXPECT_TRUE(fs::is_directory("Data/Empty/Sub"));
    EXPECT_TRUE(fs::is_regular_file("Data/x.txt"));
    EXPECT_EQ(pumps, 2);
}

TEST_F(UnRARTest, AFilterWritesOnlyTheEntriesItWants)
{
    WriteArchive("Data.rar", {File("names.txt", "n"), File("Red\\~~~~0001.bmp", "bmp"),
                              File("types.bin", "t"), File("Red\\~~~~0002.bmp", "bmp")});
    std::vector<std::string> asked;
    int pumps = 0;
    auto topLevel = [&](const std::string& name) {
        asked.push_back(name);
        return name.find('\\') == std::string::npos;
    };
    EXPECT_EQ(qw::ExtractArchive(
                  "Data.rar", [&] { ++pumps; }, topLevel),
              0);
    EXPECT_EQ(Tree("Data"), (std::set<std::string>{"names.txt", "types.bin"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"names.txt", "Red\\~~~~0001.bmp", "types.bin",
                                               "Red\\~~~~0002.bmp"}));
    EXPECT_EQ(pumps, 4);

    // An entry passed over is not judged: an encrypted one fails only when wanted.
    std::string bytes = rarpack::BuildArchive({File("Red\\~~~~0001.bmp", "b")});
    const std::size_t firstHeader = rarpack::kSignatureSize + rarpack::kMainHeaderSize;
    bytes[firstHeader + 3] |= rarpack::kFlagEncrypted;
    rarpack::FixHeaderCrc(bytes, firstHeader);
    WriteFileBytes("Data.rar", bytes);
    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}, topLevel), 0);
    EXPECT_FALSE(fs::exists("Data/Red/~~~~0001.bmp"));
    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), -1);
}

TEST_F(UnRARTest, MissingArchiveFailsWithoutMakingData)
{
    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), -1);
    EXPECT_FALSE(fs::exists("Data"));
}

// Archives that are not RAR, cut short, or damaged: -1, and the call comes back.
TEST_F(UnRARTest, DamagedArchivesFail)
{
    const std::string good =
        rarpack::BuildArchive({File("names.txt", std::string(3000, 'n')),
                               File("Crystal\\~~~~0025.bmp", std::string(5000, 'b'))});
    const std::size_t firstHeader = rarpack::kSignatureSize + rarpack::kMainHeaderSize;
    const std::size_t firstData = firstHeader + rarpack::kFileHeaderFixedSize + 9;
    const std::size_t secondHeader = firstData + 3000;
    const std::size_t end = good.size() - rarpack::kEndBlockSize;

    std::string badHeaderCrc = good;
    badHeaderCrc[firstHeader + 32] ^= 0x20; // a name byte, header CRC left as it was
    std::string badData = good;
    badData[firstData + 100] ^= 0x01; // file CRC no longer matches
    std::string badSecondData = good;
    badSecondData[secondHeader + rarpack::kFileHeaderFixedSize + 20 + 4000] ^= 0x01;
    std::string encrypted = good;
    encrypted[firstHeader + 3] |= rarpack::kFlagEncrypted;
    rarpack::FixHeaderCrc(encrypted, firstHeader);

    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"text file", "names.txt\r\nnot an archive\r\n"},
        {"zip", std::string("PK\x03\x04\x14\x00\x00\x00\x00\x00", 10) + std::string(40, '\0')},
        {"cut in the signature", good.substr(0, 4)},
        {"cut in the main header", good.substr(0, firstHeader - 3)},
        {"cut in the first file header", good.substr(0, firstHeader + 10)},
        {"cut in the first file's data", good.substr(0, firstData + 1000)},
        {"cut in the second file header", good.substr(0, secondHeader + 20)},
        {"cut in the second file's data", good.substr(0, end - 10)},
        {"header CRC wrong", badHeaderCrc},
        {"first file's data corrupted", badData},
        {"second file's data corrupted", badSecondData},
        {"encrypted entry", encrypted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes("Data.rar", c.bytes);
        EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), -1);
        EXPECT_EQ(qw::CurrentExtractFile(), "");
        fs::remove_all("Data");
    }
}

TEST_F(UnRARTest, CancelFromThePumpStopsAfterTheCurrentEntry)
{
    WriteArchive("Data.rar", {File("one.txt", "1"), File("two.txt", "2"), File("three.txt", "3")});
    int pumps = 0;
    int rc = qw::ExtractArchive("Data.rar", [&] {
        ++pumps;
        qw::CancelExtraction = true;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(pumps, 1);
    EXPECT_EQ(Tree("Data"), (std::set<std::string>{"one.txt"}));
    EXPECT_EQ(qw::CurrentExtractFile(), "");
}

// Entries that name a place outside Data, or are not plain files or folders, fail the
// extraction as a damaged archive would; nothing lands outside Data.
TEST_F(UnRARTest, HostileEntriesAreRefused)
{
    rarpack::Member link = File("link", "../../outside.txt");
    link.hostOs = rarpack::kHostUnix;
    link.attributes = 0120777; // symbolic link
    rarpack::Member device = File("dev", "");
    device.hostOs = rarpack::kHostUnix;
    device.attributes = 0020644; // character device
    rarpack::Member fifo = File("fifo", "");
    fifo.hostOs = rarpack::kHostUnix;
    fifo.attributes = 0010644;

    struct Case {
        const char* what;
        rarpack::Member entry;
    } cases[] = {
        {"parent step", File("..\\evil.txt", "evil")},
        {"from the root", File("\\abs.txt", "evil")},
        {"drive and root", File("C:\\x.txt", "evil")},
        {"drive only", File("C:x.txt", "evil")},
        {"steps out of a subfolder", File("a\\..\\..\\x", "evil")},
        {"forward slashes", File("a/../../y", "evil")},
        {"symbolic link", link},
        {"device", device},
        {"fifo", fifo},
    };
    // The archive sits in a subfolder so that one step up is still inside the test's
    // own folder and can be checked.
    fs::create_directories("w");
    fs::current_path("w");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteArchive("Data.rar", {File("ok.txt", "ok"), c.entry});
        EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), -1);
        EXPECT_EQ(Tree(".."),
                  (std::set<std::string>{"w", "w/Data.rar", "w/Data", "w/Data/ok.txt"}));
        EXPECT_FALSE(fs::exists("/abs.txt"));
        fs::remove_all("Data");
    }
    fs::current_path("..");
}

TEST_F(UnRARTest, LinksLeftInDataAreNeverWrittenThrough)
{
    WriteFileBytes("outside.txt", "keep");
    fs::create_directories("outdir");
    fs::create_directories("Data");
    fs::create_symlink("../outside.txt", "Data/names.txt");
    fs::create_symlink("../outdir", "Data/Crystal");
    WriteArchive("Data.rar", {File("names.txt", "new"), File("Crystal\\~~~~0025.bmp", "bmp")});

    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), 0);
    EXPECT_EQ(ReadFileBytes("outside.txt"), "keep");
    EXPECT_TRUE(fs::is_empty("outdir"));
    EXPECT_FALSE(fs::is_symlink("Data/names.txt"));
    EXPECT_EQ(ReadFileBytes("Data/names.txt"), "new");
    EXPECT_FALSE(fs::is_symlink("Data/Crystal"));
    EXPECT_EQ(ReadFileBytes("Data/Crystal/~~~~0025.bmp"), "bmp");

    // Data itself a link, and a file where a folder belongs.
    fs::remove_all("Data");
    fs::create_symlink("outdir", "Data");
    WriteFileBytes("outdir/Crystal", "a file, not a folder");
    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), 0);
    EXPECT_FALSE(fs::is_symlink("Data"));
    EXPECT_EQ(ReadFileBytes("Data/Crystal/~~~~0025.bmp"), "bmp");
    EXPECT_EQ(Tree("outdir"), std::set<std::string>{"Crystal"});
    EXPECT_EQ(ReadFileBytes("outdir/Crystal"), "a file, not a folder");
    fs::remove_all("Data");
    WriteFileBytes("Data/Crystal", "a file, not a folder");
    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), 0);
    EXPECT_EQ(ReadFileBytes("Data/Crystal/~~~~0025.bmp"), "bmp");
}

TEST_F(UnRARTest, DeleteFolderTreeRemovesLinksNotTargetsAndSkipsDotFolders)
{
    WriteFileBytes("outdir/precious.txt", "p");
    WriteFileBytes("outside.txt", "o");
    WriteFileBytes("Data/a.txt", "a");
    WriteFileBytes("Data/.hidden", "h");
    WriteFileBytes("Data/Sub/b.txt", "b");
    WriteFileBytes("Data/Sub/Deeper/c.txt", "c");
    fs::create_symlink("../outdir", "Data/linkdir");
    fs::create_symlink("../outside.txt", "Data/linkfile");
    fs::create_symlink("../../outdir", "Data/Sub/linkdir2");

    int pumps = 0;
    qw::DeleteFolderTree("Data", [&] { ++pumps; });
    EXPECT_FALSE(fs::exists(fs::symlink_status("Data")));
    // After each of the 5 entries of Data, and while its subfolders are emptied.
    EXPECT_GE(pumps, 5);
    EXPECT_EQ(ReadFileBytes("outdir/precious.txt"), "p");
    EXPECT_EQ(ReadFileBytes("outside.txt"), "o");

    // A dot-folder is not entered, so it and its parents stay; everything else goes.
    WriteFileBytes("Data/Sub/.git/keep.txt", "k");
    WriteFileBytes("Data/Sub/x.txt", "x");
    WriteFileBytes("Data/Other/y.txt", "y");
    qw::DeleteFolderTree("Data", {});
    EXPECT_EQ(Tree("Data"), (std::set<std::string>{"Sub", "Sub/.git", "Sub/.git/keep.txt"}));
}

TEST_F(UnRARTest, DeleteFolderTreeEmptiesManySubfoldersAndSurvivesAPumpThatThrows)
{
    // More subfolders than the threads that empty them, each with files and a folder,
    // and one whose files are shared out among several threads, folders amid them.
    auto fill = [] {
        for (int i = 0; i < 20; ++i) {
            const std::string sub = "Data/F" + std::to_string(i);
            for (int k = 0; k < 5; ++k)
                WriteFileBytes(sub + "/f" + std::to_string(k), "x");
            WriteFileBytes(sub + "/Deep/g", "g");
        }
        for (int k = 0; k < 300; ++k)
            WriteFileBytes("Data/Big/f" + std::to_string(k), "x");
        for (int k = 0; k < 3; ++k)
            WriteFileBytes("Data/Big/D" + std::to_string(k) + "/Deeper/g", "g");
        WriteFileBytes("Data/top.txt", "t");
    };
    fill();
    qw::DeleteFolderTree("Data", {});
    EXPECT_FALSE(fs::exists(fs::symlink_status("Data")));

    // The pump's error leaves the call once the subfolders' threads are done.
    fill();
    EXPECT_THROW(qw::DeleteFolderTree("Data", [] { throw std::runtime_error("pump"); }),
                 std::runtime_error);
    qw::DeleteFolderTree("Data", {});
    EXPECT_FALSE(fs::exists(fs::symlink_status("Data")));
}

TEST_F(UnRARTest, DeleteFolderTreeTakesBothPathFormsAndLeavesALinkedTarget)
{
    WriteFileBytes("Data/Sub/Deep/f.txt", "f");
    qw::DeleteFolderTree("Data\\Sub", {});
    EXPECT_EQ(Tree("Data"), std::set<std::string>{});
    WriteFileBytes("Data/Sub/f.txt", "f");
    qw::DeleteFolderTree("Data/Sub", {});
    EXPECT_EQ(Tree("Data"), std::set<std::string>{});

    // The folder itself a link: the link goes, the folder it names stays whole.
    fs::remove_all("Data");
    WriteFileBytes("real/f.txt", "f");
    fs::create_symlink("real", "Data");
    qw::DeleteFolderTree("Data", {});
    EXPECT_FALSE(fs::exists(fs::symlink_status("Data")));
    EXPECT_EQ(ReadFileBytes("real/f.txt"), "f");

    qw::DeleteFolderTree("NoSuchFolder", {}); // nothing to list: nothing happens
}

} // namespace

// An archive of many folders, one file each, needs no descriptor per folder: it
// unpacks whole under a limit of 256 open files, as Data.rar and as a picture archive.
TEST_F(UnRARTest, ManyFoldersUnpackUnderASmallLimitOfOpenFiles)
{
    constexpr int kFolders = 1100;
    std::vector<rarpack::Member> members;
    for (int i = 1; i <= kFolders; ++i)
        members.push_back(File("F" + std::to_string(i) + "\\~~~~0001.bmp", std::to_string(i)));
    const std::string bytes = rarpack::BuildArchive(members);

    struct Case {
        const char* archive;
        std::function<int()> unpack; // 0 when the archive unpacked without failure
    } cases[] = {
        {"Data.rar", [] { return qw::ExtractArchive("Data.rar", {}) == 0 ? 0 : 1; }},
        {"RomImages.rar",
         [] {
             // The unpacker reports nothing; the files on disk tell.
             qw::TImageUnpacker unpacker(
                 {[](int) {}, [] {}, [](const std::function<void()>& f) { f(); }});
             unpacker.Start();
             unpacker.Join();
             return 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        WriteFileBytes(c.archive, bytes);
        EXPECT_EQ(qw::test::RunInChild(c.unpack, {{RLIMIT_NOFILE, 256}}), 0);
        int files = 0;
        for (int i = 1; i <= kFolders; ++i)
            files +=
                ReadFileBytes("Data/F" + std::to_string(i) + "/~~~~0001.bmp") == std::to_string(i);
        EXPECT_EQ(files, kFolders);
        fs::remove(c.archive);
        fs::remove_all("Data");
    }
}

// The entry being written when its bytes fail their CRC, end early or cannot be
// written is removed; the entries before it stay.
TEST_F(UnRARTest, AnEntryThatFailsLeavesNoFileBehind)
{
    const std::string second(8000, 's');
    const std::string good = rarpack::BuildArchive(
        {File("Red\\~~~~0001.bmp", std::string(3000, 'f')), File("Anim\\empty.bmp", second)});
    const std::size_t firstHeader = rarpack::kSignatureSize + rarpack::kMainHeaderSize;
    const std::size_t secondHeader = firstHeader + rarpack::kFileHeaderFixedSize + 16 + 3000;
    const std::size_t secondData = secondHeader + rarpack::kFileHeaderFixedSize + 14;
    std::string badCrc = good;
    badCrc[secondData + 5000] ^= 0x01;

    struct Case {
        const char* what;
        std::string bytes;
        rlim_t fileSizeLimit; // 0: none
    } cases[] = {
        {"data fails its CRC", badCrc, 0},
        {"data cut short", good.substr(0, secondData + 6000), 0},
        {"a write fails (the disk is full)", good, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(good.substr(secondData, 4), "ssss");
        WriteFileBytes("RomImages.rar", c.bytes);
        auto unpack = [] { return qw::ExtractArchive("RomImages.rar", {}) == -1 ? 0 : 1; };
        if (c.fileSizeLimit)
            EXPECT_EQ(qw::test::RunInChild(unpack, {{RLIMIT_FSIZE, c.fileSizeLimit}}), 0);
        else
            EXPECT_EQ(unpack(), 0);
        EXPECT_EQ(Tree("Data"), (std::set<std::string>{"Red", "Red/~~~~0001.bmp", "Anim"}));
        EXPECT_EQ(ReadFileBytes("Data/Red/~~~~0001.bmp"), std::string(3000, 'f'));
        fs::remove_all("Data");
    }
}

// The program reads plain stored RAR 4 archives itself and leaves every other one to
// libarchive. The same archive once plain and once with its main header marked locked
// (which sends it to libarchive) unpacks alike: the same result, files, bytes, and the
// same CurrentExtractFile and progress at every pump, for whole archives and for ones
// that fail part way.
TEST_F(UnRARTest, BothReadersUnpackAnArchiveAlike)
{
    auto unixMember = [](const std::string& name, const std::string& data, std::uint32_t mode) {
        rarpack::Member m = File(name, data);
        m.hostOs = rarpack::kHostUnix;
        m.attributes = mode;
        return m;
    };
    rarpack::Member folder = File("Anim", "");
    folder.folder = true;
    rarpack::Member unixFolder = unixMember("Unix", "", 040755);
    unixFolder.folder = true;
    const std::vector<rarpack::Member> whole = {
        File("names.txt", "A\r\nB\r\n"),
        folder,
        File("Anim\\025-01.bmp", std::string(70000, 'a')), // past one read block
        File("Crystal/~~~~0025.bmp", "forward slash"),
        File("empty.bin", ""),
        File("Caf\xE9\\na\xEFve.txt", "high bytes"),
        unixFolder,
        unixMember("Unix\\mode.bin", "unix file", 0100600),
        File("names.txt", "a later entry of the same name"),
        File("a\\.\\b\\\\c.txt", "empty and dot steps"),
    };
    const std::string good = rarpack::BuildArchive(whole);
    const std::size_t firstHeader = rarpack::kSignatureSize + rarpack::kMainHeaderSize;
    std::string badCrc = good;
    badCrc[good.find(std::string(70000, 'a')) + 1234] ^= 0x01;

    struct Case {
        const char* what;
        std::vector<rarpack::Member> members; // or bytes
        std::string bytes;
        int rc;
    } cases[] = {
        {"every kind of plain entry", {}, good, 0},
        {"an entry's bytes fail their CRC", {}, badCrc, -1},
        {"a link part way", {File("one.txt", "1"), unixMember("link", "one.txt", 0120777)}, {}, -1},
        {"a device part way", {File("one.txt", "1"), unixMember("dev", "", 020644)}, {}, -1},
        {"a parent step part way", {File("one.txt", "1"), File("..\\x.txt", "x")}, {}, -1},
        {"a name too long to be made",
         {File("one.txt", "1"), File(std::string(300, 'n'), "")},
         {},
         -1},
    };
    struct Result {
        int rc;
        std::vector<std::string> seen;
        std::map<std::string, std::string> files; // folders with "/"
        bool operator==(const Result&) const = default;
    };
    auto unpack = [](const std::string& bytes) {
        WriteFileBytes("Data.rar", bytes);
        Result r;
        qw::UnpackProgress = 0;
        r.rc = qw::ExtractArchive("Data.rar", [&] {
            r.seen.push_back(qw::CurrentExtractFile() + " " +
                             std::to_string(qw::UnpackProgress.load()));
        });
        for (const std::string& p : Tree("Data"))
            r.files[p] = fs::is_directory(fs::path("Data") / p) ? "/" : ReadFileBytes("Data/" + p);
        fs::remove_all("Data");
        return r;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string plain = c.members.empty() ? c.bytes : rarpack::BuildArchive(c.members);
        std::string locked = plain;
        locked[firstHeader - rarpack::kMainHeaderSize + 3] |= 0x04; // the main header's lock flag
        rarpack::FixHeaderCrc(locked, firstHeader - rarpack::kMainHeaderSize);
        const Result own = unpack(plain);
        EXPECT_EQ(own.rc, c.rc);
        EXPECT_FALSE(own.seen.empty());
        EXPECT_EQ(own, unpack(locked));
    }
    const Result own = unpack(good);
    EXPECT_EQ(own.files.at("Anim/025-01.bmp"), std::string(70000, 'a'));
    EXPECT_EQ(own.files.at("Caf\xE9/na\xEFve.txt"), "high bytes");
    EXPECT_EQ(own.files.at("names.txt"), "a later entry of the same name");
    EXPECT_EQ(own.files.at("a/b/c.txt"), "empty and dot steps");
    EXPECT_EQ(own.files.at("Unix"), "/");
}

// An archive larger than what is read into memory at once is read in windows from the
// file, and checked the same way.
TEST_F(UnRARTest, AnArchiveTooLargeToReadWholeUnpacksAndIsChecked)
{
    const std::string part(22 << 20, 'p');
    std::vector<rarpack::Member> members;
    for (const char* name : {"one.bin", "two.bin", "three.bin"})
        members.push_back(File(name, part));
    std::string bytes = rarpack::BuildArchive(members);
    ASSERT_GT(bytes.size(), std::size_t{64} << 20);
    WriteFileBytes("Data.rar", bytes);
    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), 0);
    EXPECT_EQ(Tree("Data"), (std::set<std::string>{"one.bin", "three.bin", "two.bin"}));
    EXPECT_EQ(fs::file_size("Data/three.bin"), part.size());
    fs::remove_all("Data");

    bytes[bytes.size() - rarpack::kEndBlockSize - 100] ^= 0x01; // in the last entry
    WriteFileBytes("Data.rar", bytes);
    EXPECT_EQ(qw::ExtractArchive("Data.rar", {}), -1);
    EXPECT_EQ(Tree("Data"), (std::set<std::string>{"one.bin", "two.bin"}));
}

TEST_F(UnRARTest, DeleteWholeTreeTakesDotFoldersTooButNoLinkedTarget)
{
    WriteFileBytes("outdir/precious.txt", "p");
    WriteFileBytes("tmp/Data/.cache/x.txt", "x");
    WriteFileBytes("tmp/Data/Sub/.git/objects/o", "o");
    WriteFileBytes("tmp/.hidden", "h");
    fs::create_symlink("../../outdir", "tmp/Data/link");
    fs::create_symlink("../outdir", "tmp/Linked");
    qw::DeleteWholeTree("tmp");
    EXPECT_FALSE(fs::exists(fs::symlink_status("tmp")));
    EXPECT_EQ(Tree("outdir"), std::set<std::string>{"precious.txt"});
}
