#include "shell/UnRAR.h"

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "data/Paths.h"

namespace qw {

std::atomic<std::uint16_t> UnpackProgress{0};
std::atomic<bool> CancelExtraction{false};

namespace {

std::mutex currentExtractFileLock;
std::string currentExtractFile;

constexpr std::size_t kReadBlock = 64 * 1024;
const char* const kDataFolder = "Data";

struct ReadArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteDiskCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};

// Pascal's Val on a short text: optional sign, then one or more decimal digits, and
// nothing else (no blanks). The value is what a 16-bit word keeps of it.
bool ParseWhole(const std::string& text, std::uint16_t& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return false;
    std::uint32_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + static_cast<std::uint32_t>(text[i] - '0');
    }
    value = static_cast<std::uint16_t>(negative ? 0u - v : v);
    return true;
}

// Pascal's Copy(s, index, count) with a 1-based index: shorter or empty past the end.
std::string Copy(const std::string& s, std::size_t index, std::size_t count)
{
    if (index < 1)
        index = 1;
    if (index > s.size())
        return {};
    return s.substr(index - 1, count);
}

// --- CRC of RAR 4 entries -------------------------------------------------------
// libarchive 3.6 checks the CRC of compressed RAR 4 data but not of stored data, so
// every RAR 4 entry's bytes are checked here against the CRC its file header carries.

std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    const auto* p = static_cast<const unsigned char*>(data);
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Le(const unsigned char* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// The CRC32 fields of the file headers of a RAR 4 archive, in archive order. Walks
// the blocks: a 7-byte base (CRC, type, flags, size), then for long blocks the size
// of the data that follows the header. Stops at the end block or where the bytes end.
std::vector<std::uint32_t> Rar4FileCrcs(const std::string& archivePath)
{
    constexpr unsigned char kFileBlock = 0x74;
    constexpr unsigned char kEndBlock = 0x7B;
    constexpr std::uint32_t kLongBlock = 0x8000;
    constexpr std::uint32_t kHighSizes = 0x0100;
    std::vector<std::uint32_t> crcs;
    std::FILE* f = std::fopen(archivePath.c_str(), "rb");
    if (!f)
        return crcs;
    unsigned char head[40];
    if (std::fread(head, 1, 7, f) == 7 && std::memcmp(head, "Rar!\x1A\x07\x00", 7) == 0) {
        for (;;) {
            std::size_t got = std::fread(head, 1, sizeof head, f);
            if (got < 7 || head[2] == kEndBlock)
                break;
            const std::uint32_t flags = Le(head + 3, 2);
            const std::uint32_t size = Le(head + 5, 2);
            if (size < 7)
                break;
            std::uint64_t data = 0;
            if ((flags & kLongBlock) && got >= 11)
                data = Le(head + 7, 4);
            if (head[2] == kFileBlock) {
                if (got < 20)
                    break;
                crcs.push_back(Le(head + 16, 4));
                if ((flags & kHighSizes) && got >= 36)
                    data |= static_cast<std::uint64_t>(Le(head + 32, 4)) << 32;
            }
            // On to the next block, from where this one began.
            off_t next = static_cast<off_t>(size + data) - static_cast<off_t>(got);
            if (::fseeko(f, next, SEEK_CUR) != 0)
                break;
        }
    }
    std::fclose(f);
    return crcs;
}

// An entry may only name a place inside Data: no root, no drive, no "..".
bool IsSafeEntryName(const std::string& programName)
{
    if (programName.empty() || programName[0] == '\\')
        return false;
    if (programName.find(':') != std::string::npos)   // "C:x", "C:\x", streams
        return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = programName.find('\\', start);
        std::string part = programName.substr(start, end == std::string::npos ? end : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

bool IsRegularOrFolder(archive_entry* entry)
{
    if (archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr)
        return false;
    mode_t type = archive_entry_filetype(entry);
    return type == AE_IFREG || type == AE_IFDIR;
}

// Writes the current entry to Data\<name>. The disk writer refuses "..", absolute
// paths and links on the way, and unlinks whatever already stands at the target, so
// a link left in an old Data folder is replaced, never written through.
// expectedCrc, when given, is the CRC32 the entry's bytes must have.
bool ExtractEntry(archive* reader, archive* disk, archive_entry* entry,
                  const std::string& programName, std::optional<std::uint32_t> expectedCrc)
{
    if (!IsSafeEntryName(programName) || !IsRegularOrFolder(entry) ||
        archive_entry_is_encrypted(entry))
        return false;
    const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
    archive_entry_set_pathname(entry, (std::string(kDataFolder) + "/" + ToFsPath(programName)).c_str());
    archive_entry_set_perm(entry, folder ? 0755 : 0644);
    if (archive_write_header(disk, entry) != ARCHIVE_OK)
        return false;
    bool ok = true;
    if (!folder) {
        std::uint32_t crc = 0;
        la_int64_t end = 0;
        for (;;) {
            const void* block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            int r = archive_read_data_block(reader, &block, &size, &offset);
            if (r == ARCHIVE_EOF)
                break;
            if (r != ARCHIVE_OK || offset != end ||
                archive_write_data_block(disk, block, size, offset) != ARCHIVE_OK) {
                ok = false;
                break;
            }
            crc = Crc32(block, size, crc);
            end += static_cast<la_int64_t>(size);
        }
        if (expectedCrc && crc != *expectedCrc)
            ok = false;
    }
    if (archive_write_finish_entry(disk) != ARCHIVE_OK)
        ok = false;
    return ok;
}

// Lists a folder's entries (without "." and "..") before anything is removed from it.
std::vector<std::string> ListNames(int dirFd)
{
    std::vector<std::string> names;
    int listFd = ::dup(dirFd);
    if (listFd < 0)
        return names;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return names;
    }
    while (dirent* d = ::readdir(dir)) {
        std::string name = d->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// Empties the open folder dirFd. Every step works relative to an open folder and
// none follows a symbolic link: a link is an entry like a file and is removed itself.
void DeleteContents(int dirFd, const MessagePump& pump)
{
    for (const std::string& name : ListNames(dirFd)) {
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                ::unlinkat(dirFd, name.c_str(), 0);
            } else if (name[0] != '.') {
                int child = ::openat(dirFd, name.c_str(),
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (child >= 0) {
                    DeleteContents(child, pump);
                    ::close(child);
                    ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
                }
            }
        }
        if (pump)
            pump();
    }
}

} // namespace

std::string CurrentExtractFile()
{
    std::lock_guard<std::mutex> hold(currentExtractFileLock);
    return currentExtractFile;
}

void SetCurrentExtractFile(const std::string& programPath)
{
    std::lock_guard<std::mutex> hold(currentExtractFileLock);
    currentExtractFile = programPath;
}

void ApplyProgressRules(const std::string& name)
{
    // Rule 1: the four characters after the first "~~~~" (from position 4 without one).
    std::size_t tilde = name.find("~~~~");
    std::size_t p = tilde == std::string::npos ? 0 : tilde + 1;
    std::uint16_t value = 0;
    bool valid = ParseWhole(Copy(name, p + 4, 4), value);
    if (valid && name.find("Unown") == std::string::npos)
        UnpackProgress = value;
    // Rule 2: "Anim\025-01.bmp": a '-' in 9th place; its conversion replaces rule 1's.
    if (name.size() >= 9 && name[8] == '-')
        valid = ParseWhole(Copy(name, 6, 3), value);
    if (valid && name.find(".txt") == std::string::npos)
        UnpackProgress = value;
}

int ExtractArchive(const std::string& archivePath, const MessagePump& pump)
{
    std::unique_ptr<archive, ReadArchiveCloser> reader(archive_read_new());
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    if (archive_read_open_filename(reader.get(), archivePath.c_str(), kReadBlock) != ARCHIVE_OK)
        return -1;

    std::unique_ptr<archive, WriteDiskCloser> disk(archive_write_disk_new());
    archive_write_disk_set_options(disk.get(), ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                   ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                   ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS |
                                                   ARCHIVE_EXTRACT_UNLINK);

    ::mkdir(kDataFolder, 0755);   // an existing folder is fine

    bool failed = false;
    std::optional<std::vector<std::uint32_t>> rar4Crcs;
    for (std::size_t index = 0;; ++index) {
        archive_entry* entry = nullptr;
        int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK) {   // damaged or unreadable header
            failed = true;
            break;
        }
        const char* raw = archive_entry_pathname(entry);
        std::string name = ToProgramPath(raw ? raw : "");
        ApplyProgressRules(name);
        SetCurrentExtractFile("Data\\" + name);
        // RAR 4 entries are checked against their header's CRC (RAR 5 checks itself);
        // an entry the walk did not reach cannot be checked and fails.
        std::optional<std::uint32_t> expectedCrc;
        if (archive_format(reader.get()) == ARCHIVE_FORMAT_RAR) {
            if (!rar4Crcs)
                rar4Crcs = Rar4FileCrcs(archivePath);
            if (index >= rar4Crcs->size()) {
                failed = true;
                break;
            }
            expectedCrc = (*rar4Crcs)[index];
        }
        if (!ExtractEntry(reader.get(), disk.get(), entry, name, expectedCrc)) {
            failed = true;
            break;
        }
        if (pump)
            pump();
        if (CancelExtraction)
            break;
    }

    SetCurrentExtractFile({});
    archive_read_close(reader.get());
    return failed ? -1 : 0;
}

void DeleteFolderTree(const std::string& path, const MessagePump& pump)
{
    std::string fsPath = ToFsPath(path);
    int fd = ::open(fsPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link standing where the folder should be goes itself, never its target.
        struct stat st {};
        if (::lstat(fsPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(fsPath.c_str());
        return;
    }
    DeleteContents(fd, pump);
    ::close(fd);
    ::rmdir(fsPath.c_str());
}

} // namespace qw
