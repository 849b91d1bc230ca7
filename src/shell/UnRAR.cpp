#include "shell/UnRAR.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "data/Paths.h"
#include "shell/Crc32.h"

namespace qw {

std::atomic<std::uint16_t> UnpackProgress{0};
std::atomic<bool> CancelExtraction{false};

namespace {

std::mutex currentExtractFileLock;
std::string currentExtractFile;

constexpr std::size_t kReadBlock = 64 * 1024;
// An archive file up to this size is read into memory whole (the program's own are a
// few megabytes).
constexpr std::uint64_t kWholeReadLimit = std::uint64_t{64} << 20;
const char* const kDataFolder = "Data";

struct ReadArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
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

// --- Reading the archive's bytes ----------------------------------------------------
// libarchive 3.6 checks the CRC of compressed RAR 4 and RAR 5 data but not of stored
// data, so every entry's bytes are checked here against the CRC its file header carries.

std::uint32_t Le(const unsigned char* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// The bytes of an open archive file. One no larger than kWholeReadLimit is read whole
// into memory at once, which the header walks, libarchive and the writing of stored
// entries then share; a larger one is read through one 64 KiB window, so a walk over
// many small blocks costs a read per window, not per block. The descriptor stays the
// caller's.
class ArchiveBytes {
  public:
    explicit ArchiveBytes(int fd) : fd_(fd) {}

    // Reads the file whole when it is small enough; false when a read fails.
    bool Load(std::uint64_t fileSize)
    {
        if (fileSize > kWholeReadLimit)
            return true;
        whole_ = std::make_unique_for_overwrite<unsigned char[]>(fileSize);
        while (size_ < fileSize) { // a file that shrank meanwhile ends where its bytes do
            ssize_t n = ::read(fd_, whole_.get() + size_, fileSize - size_);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0)
                break;
            size_ += static_cast<std::size_t>(n);
        }
        inMemory_ = true;
        return true;
    }

    bool InMemory() const { return inMemory_; }
    const unsigned char* Data() const { return whole_.get(); }
    std::size_t Size() const { return size_; }

    // Up to want bytes from pos (fewer at the end of the file); p points at them.
    std::size_t At(std::uint64_t pos, std::size_t want, const unsigned char*& p)
    {
        if (inMemory_) {
            p = whole_.get() + std::min<std::uint64_t>(pos, size_);
            return pos >= size_ ? 0 : std::min<std::size_t>(want, size_ - pos);
        }
        if (pos < start_ || pos + want > start_ + windowSize_) {
            start_ = pos;
            windowSize_ = 0;
            ssize_t n = pos > static_cast<std::uint64_t>(INT64_MAX)
                            ? -1
                            : ::pread(fd_, window_.data(), window_.size(), static_cast<off_t>(pos));
            windowSize_ = n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        p = window_.data() + (pos - start_);
        return std::min(want, static_cast<std::size_t>(start_ + windowSize_ - pos));
    }

  private:
    int fd_;
    bool inMemory_ = false;
    std::unique_ptr<unsigned char[]> whole_;
    std::size_t size_ = 0;
    std::vector<unsigned char> window_ = std::vector<unsigned char>(kReadBlock);
    std::uint64_t start_ = 0;
    std::size_t windowSize_ = 0;
};

// What the file headers of an archive say of each entry, in archive order: the CRC of
// its data (none for a RAR 5 entry whose header carries none), and whether its header
// marks it as something that is never extracted (a link or an encrypted entry that
// libarchive would pass on as a plain file).
struct EntryFact {
    std::optional<std::uint32_t> crc;
    bool refused = false;
};
using EntryCrcs = std::vector<EntryFact>;

// The CRC32 fields of the file headers of a RAR 4 archive, in archive order. Walks
// the blocks: a 7-byte base (CRC, type, flags, size), then for long blocks the size
// of the data that follows the header. Stops at the end block or where the bytes end.
EntryCrcs Rar4FileCrcs(ArchiveBytes& in)
{
    constexpr unsigned char kFileBlock = 0x74;
    constexpr unsigned char kEndBlock = 0x7B;
    constexpr std::uint32_t kLongBlock = 0x8000;
    constexpr std::uint32_t kHighSizes = 0x0100;
    EntryCrcs crcs;
    const unsigned char* p = nullptr;
    if (in.At(0, 7, p) < 7 || std::memcmp(p, "Rar!\x1A\x07\x00", 7) != 0)
        return crcs;
    for (std::uint64_t pos = 7;;) {
        std::size_t got = in.At(pos, 36, p);
        if (got < 7 || p[2] == kEndBlock)
            break;
        const std::uint32_t flags = Le(p + 3, 2);
        const std::uint32_t size = Le(p + 5, 2);
        if (size < 7)
            break;
        std::uint64_t data = 0;
        if ((flags & kLongBlock) && got >= 11)
            data = Le(p + 7, 4);
        if (p[2] == kFileBlock) {
            if (got < 20)
                break;
            crcs.push_back({Le(p + 16, 4)});
            if ((flags & kHighSizes) && got >= 36)
                data |= static_cast<std::uint64_t>(Le(p + 32, 4)) << 32;
        }
        // A data size that carries the walk past 2^64 would bring it back to a block
        // already read, and round forever.
        const std::uint64_t next = pos + size + data;
        if (next <= pos)
            break;
        pos = next;
    }
    return crcs;
}

// A RAR 5 variable-length number: 7 bits a byte, low bits first, the high bit set on
// every byte but the last; at most ten bytes. False when the bytes end first.
bool ReadVint(const unsigned char* p, std::size_t size, std::size_t& at, std::uint64_t& value)
{
    value = 0;
    for (int shift = 0; shift < 70 && at < size; shift += 7) {
        unsigned char b = p[at++];
        if (shift < 64)
            value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0)
            return true;
    }
    return false;
}

// The data CRCs of the file headers of a RAR 5 archive, in archive order. libarchive
// 3.6 checks the CRC of compressed RAR 5 data but not of stored data, so they are
// taken from the headers here. A block is: CRC32, header size (vint), then the header
// (type, flags, [extra size], [data size], fields, extra area) and its data. A file
// header's fields are its flags (bit 2: a CRC32 follows the optional time), the
// unpacked size and the attributes; its extra area holds records (size, type, data),
// of which type 1 marks an encrypted entry and type 5 a link of any kind. Stops at the
// end block, at encrypted headers, or where the bytes end.
EntryCrcs Rar5FileCrcs(ArchiveBytes& in)
{
    constexpr std::uint64_t kFileHeader = 2;
    constexpr std::uint64_t kEncryptionHeader = 4;
    constexpr std::uint64_t kEndHeader = 5;
    constexpr std::uint64_t kHasExtra = 0x0001, kHasData = 0x0002;
    constexpr std::uint64_t kFileTime = 0x0002, kFileCrc = 0x0004;
    constexpr std::uint64_t kEncryptionRecord = 1, kRedirectionRecord = 5;
    constexpr std::size_t kSignature = 8;
    EntryCrcs crcs;
    const unsigned char* p = nullptr;
    if (in.At(0, kSignature, p) < kSignature ||
        std::memcmp(p, "Rar!\x1A\x07\x01\x00", kSignature) != 0)
        return crcs;
    for (std::uint64_t pos = kSignature;;) {
        std::size_t got = in.At(pos, 16, p);
        std::size_t at = 4;
        std::uint64_t headerSize = 0, type = 0, flags = 0, extra = 0, data = 0;
        if (!ReadVint(p, got, at, headerSize) || headerSize == 0 || headerSize > kReadBlock - 16)
            break;
        const std::size_t headerStart = at;
        const std::size_t headerEnd = headerStart + static_cast<std::size_t>(headerSize);
        got = std::min(in.At(pos, headerEnd, p), headerEnd); // the whole header
        if (!ReadVint(p, got, at, type) || !ReadVint(p, got, at, flags))
            break;
        if (type == kEndHeader || type == kEncryptionHeader)
            break;
        if ((flags & kHasExtra) && !ReadVint(p, got, at, extra))
            break;
        if ((flags & kHasData) && !ReadVint(p, got, at, data))
            break;
        if (type == kFileHeader) {
            EntryFact fact;
            std::uint64_t fileFlags = 0, unpacked = 0, attributes = 0;
            if (!ReadVint(p, got, at, fileFlags) || !ReadVint(p, got, at, unpacked) ||
                !ReadVint(p, got, at, attributes))
                break;
            if (fileFlags & kFileTime)
                at += 4;
            if (fileFlags & kFileCrc) {
                if (at + 4 > got)
                    break;
                fact.crc = Le(p + at, 4);
            }
            if (extra > headerSize || got < headerEnd) {
                fact.refused = true; // an extra area that does not fit its header
            } else {
                for (std::size_t r = headerEnd - static_cast<std::size_t>(extra); r < headerEnd;) {
                    std::uint64_t recordSize = 0, recordType = 0;
                    std::size_t typeAt = r;
                    if (!ReadVint(p, headerEnd, typeAt, recordSize) || recordSize == 0 ||
                        recordSize > headerEnd - typeAt) {
                        fact.refused = true;
                        break;
                    }
                    const std::size_t recordEnd = typeAt + static_cast<std::size_t>(recordSize);
                    if (!ReadVint(p, recordEnd, typeAt, recordType) ||
                        recordType == kEncryptionRecord || recordType == kRedirectionRecord) {
                        fact.refused = true;
                        break;
                    }
                    r = recordEnd;
                }
            }
            crcs.push_back(fact);
        }
        const std::uint64_t next = pos + headerEnd + data;
        if (next <= pos || data > (std::uint64_t{1} << 62))
            break;
        pos = next;
    }
    return crcs;
}

// --- Writing into Data -------------------------------------------------------------

// The steps of an entry's name, or nothing when it may not be written: a name from
// the root, with a drive ("C:x", "C:\x") or a stream, or with a ".." step. Empty and
// "." steps are dropped.
std::optional<std::vector<std::string>> EntrySteps(const std::string& programName)
{
    if (programName.empty() || programName[0] == '\\' || programName.find(':') != std::string::npos)
        return std::nullopt;
    std::vector<std::string> steps;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = programName.find('\\', start);
        std::string step = programName.substr(start, end == std::string::npos ? end : end - start);
        if (step == "..")
            return std::nullopt;
        if (!step.empty() && step != ".")
            steps.push_back(step);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (steps.empty())
        return std::nullopt;
    return steps;
}

bool IsRegularOrFolder(archive_entry* entry)
{
    if (archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr)
        return false;
    mode_t type = archive_entry_filetype(entry);
    return type == AE_IFREG || type == AE_IFDIR;
}

constexpr int kFolderOpen = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The Data folder and the folders below it, each opened with O_NOFOLLOW relative to
// its parent, so no step of a path is ever a link: whatever stands where a folder or
// file belongs (an old file, a link left in an old Data folder) is removed and made
// anew, never followed or written through. The last few folders used stay open; one
// that was let go is opened again the same way, so an archive of any number of
// folders needs no more than kKeptFolders descriptors.
class DataTarget {
  public:
    DataTarget() = default;
    ~DataTarget()
    {
        for (const Kept& k : kept_)
            ::close(k.fd);
    }
    DataTarget(const DataTarget&) = delete;
    DataTarget& operator=(const DataTarget&) = delete;

    // The open folder Data\steps[0]\...\steps[count - 1], made where missing; -1 when
    // it cannot be had. The descriptor stays valid until the next call of Folder.
    int Folder(const std::vector<std::string>& steps, std::size_t count)
    {
        std::string key;
        for (std::size_t i = 0; i < count; ++i)
            key += steps[i] + '/';
        for (Kept& k : kept_)
            if (k.key == key) {
                k.lastUse = ++uses_;
                return k.fd;
            }
        int parent = count == 0 ? AT_FDCWD : Folder(steps, count - 1);
        if (parent == -1)
            return -1;
        int fd = OpenChildFolder(parent, count == 0 ? kDataFolder : steps[count - 1].c_str());
        if (fd >= 0)
            Keep(std::move(key), fd);
        return fd;
    }

    // A new, empty file Data\steps..., open for writing; -1 on failure.
    int CreateFile(const std::vector<std::string>& steps)
    {
        int dir = Folder(steps, steps.size() - 1);
        if (dir < 0)
            return -1;
        const char* leaf = steps.back().c_str();
        constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        int fd = ::openat(dir, leaf, kCreate, 0644);
        if (fd < 0 && errno == EEXIST) {
            if (::unlinkat(dir, leaf, 0) != 0 &&
                !(errno == EISDIR && ::unlinkat(dir, leaf, AT_REMOVEDIR) == 0))
                return -1;
            fd = ::openat(dir, leaf, kCreate, 0644);
        }
        return fd;
    }

    // Removes the file Data\steps... (a half-written or damaged entry).
    void RemoveFile(const std::vector<std::string>& steps)
    {
        int dir = Folder(steps, steps.size() - 1);
        if (dir >= 0)
            ::unlinkat(dir, steps.back().c_str(), 0);
    }

  private:
    static constexpr std::size_t kKeptFolders = 16;

    struct Kept {
        std::string key; // "" = Data, "Crystal/" = Data\Crystal, ...
        int fd;
        std::uint64_t lastUse;
    };

    static int OpenChildFolder(int parent, const char* name)
    {
        int fd = ::openat(parent, name, kFolderOpen);
        if (fd >= 0)
            return fd;
        if (errno == ENOTDIR || errno == ELOOP) { // a file or a link stands there
            if (::unlinkat(parent, name, 0) != 0)
                return -1;
        } else if (errno != ENOENT) {
            return -1;
        }
        if (::mkdirat(parent, name, 0755) != 0 && errno != EEXIST)
            return -1;
        return ::openat(parent, name, kFolderOpen);
    }

    // Keeps a newly opened folder, letting go of the one used longest ago when full.
    // The folder used just before (the new one's parent) is never the one let go.
    void Keep(std::string key, int fd)
    {
        if (kept_.size() == kKeptFolders) {
            auto oldest =
                std::min_element(kept_.begin(), kept_.end(), [](const Kept& a, const Kept& b) {
                    return a.lastUse < b.lastUse;
                });
            ::close(oldest->fd);
            kept_.erase(oldest);
        }
        kept_.push_back({std::move(key), fd, ++uses_});
    }

    std::vector<Kept> kept_;
    std::uint64_t uses_ = 0;
};

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// What one extraction may write: the sizes of entries and of the whole archive, and
// the number of entries. An archive past them is refused like a damaged one.
struct Budget {
    std::uint64_t bytes = kMaxArchiveBytes;
    std::uint64_t entries = kMaxArchiveEntries;
};

enum class EntryKind { File, Folder, Other };

// The checks every entry passes before anything of it is written: a name inside Data,
// a plain file or folder (never a link or a device), not encrypted, within the number
// of entries. The steps of its name, or nothing when it is refused.
std::optional<std::vector<std::string>> Admit(const std::string& programName, EntryKind kind,
                                              bool encrypted, Budget& budget)
{
    std::optional<std::vector<std::string>> steps = EntrySteps(programName);
    if (!steps || kind == EntryKind::Other || encrypted || budget.entries == 0)
        return std::nullopt;
    --budget.entries;
    return steps;
}

// Writes the current entry of libarchive's reader to Data\<name>: a folder entry makes
// the folder, a file entry a new file with the entry's bytes. expectedCrc, when given,
// is the CRC32 the bytes must have. Refuses what Admit refuses and entries larger than
// kMaxEntryBytes or than what is left of the budget.
bool ExtractEntry(archive* reader, DataTarget& target, archive_entry* entry,
                  const std::string& programName, std::optional<std::uint32_t> expectedCrc,
                  Budget& budget)
{
    const EntryKind kind = !IsRegularOrFolder(entry)                   ? EntryKind::Other
                           : archive_entry_filetype(entry) == AE_IFDIR ? EntryKind::Folder
                                                                       : EntryKind::File;
    std::optional<std::vector<std::string>> steps =
        Admit(programName, kind, archive_entry_is_encrypted(entry) != 0, budget);
    if (!steps)
        return false;
    if (kind == EntryKind::Folder)
        return target.Folder(*steps, steps->size()) >= 0;
    const std::uint64_t limit = std::min<std::uint64_t>(kMaxEntryBytes, budget.bytes);
    if (archive_entry_size_is_set(entry) &&
        (archive_entry_size(entry) < 0 ||
         static_cast<std::uint64_t>(archive_entry_size(entry)) > limit))
        return false;

    int fd = target.CreateFile(*steps);
    if (fd < 0)
        return false;
    bool ok = true;
    std::uint32_t crc = 0;
    std::uint64_t end = 0;
    for (;;) {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int r = archive_read_data_block(reader, &block, &size, &offset);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK || offset < 0 || static_cast<std::uint64_t>(offset) != end ||
            size > limit - end || !WriteAll(fd, block, size)) {
            ok = false;
            break;
        }
        crc = Crc32(block, size, crc);
        end += size;
    }
    budget.bytes -= end;
    if (::close(fd) != 0)
        ok = false;
    if (expectedCrc && crc != *expectedCrc)
        ok = false;
    // A damaged or half-written file never stays where a picture or table is looked for.
    if (!ok)
        target.RemoveFile(*steps);
    return ok;
}

// --- Plain stored RAR 4 archives, read without libarchive ---------------------------
// An archive laid out as the program's own packer writes it (and as any RAR 4 archive
// of stored entries is) is extracted straight from its bytes in memory: one walk over
// its headers, one CRC over each entry's bytes, and per file only its creation, one
// write and its close. Such an archive is: the marker, a main header without flags,
// then file headers of stored entries, each followed by its data, up to an end block
// or the end of the bytes. Anything else (compressed, encrypted, split or solid
// entries, other blocks, a header that fails its CRC, bytes that end inside a block)
// goes through libarchive as before, which reports what it finds.

// A file header of such an archive, as the walk found it.
struct StoredEntry {
    const unsigned char* name = nullptr; // the stored name, '\' separators
    std::size_t nameSize = 0;
    EntryKind kind = EntryKind::File;
    std::uint64_t dataAt = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

// The low 16 bits of the CRC32 of a block from its type byte to the end of its header,
// as its first two bytes must carry them.
bool HeaderCrcMatches(const unsigned char* block, std::size_t headerSize)
{
    return (Crc32(block + 2, headerSize - 2) & 0xFFFF) == Le(block, 2);
}

// Two stored names that libarchive could take for one (the same bytes, '\' and '/'
// alike): it reads a file header that repeats the name before it as the next part of
// a split file.
bool SameStoredName(const StoredEntry& a, const StoredEntry& b)
{
    if (a.nameSize != b.nameSize)
        return false;
    for (std::size_t i = 0; i < a.nameSize; ++i) {
        const unsigned char x = a.name[i] == '/' ? '\\' : a.name[i];
        const unsigned char y = b.name[i] == '/' ? '\\' : b.name[i];
        if (x != y)
            return false;
    }
    return true;
}

class StoredRar4Walk {
  public:
    enum class Step { Entry, End, Unusual };

    StoredRar4Walk(const unsigned char* bytes, std::size_t size) : p_(bytes), size_(size) {}

    // The marker and the main header; false when the archive does not start so.
    bool Start()
    {
        constexpr std::size_t kMainHeader = 13;
        if (size_ < 7 + 7 || std::memcmp(p_, "Rar!\x1A\x07\x00", 7) != 0)
            return false;
        const unsigned char* h = p_ + 7;
        const std::size_t headerSize = Le(h + 5, 2);
        if (h[2] != kMainBlock || Le(h + 3, 2) != 0 || headerSize < kMainHeader ||
            headerSize > size_ - 7 || !HeaderCrcMatches(h, headerSize))
            return false;
        pos_ = 7 + headerSize;
        // libarchive fails an archive whose main header is followed by no block at all.
        return size_ - pos_ >= 7;
    }

    // The next entry into e; End at an end block or where the bytes end after an
    // entry's data; Unusual for anything this walk leaves to libarchive.
    Step Next(StoredEntry& e)
    {
        constexpr std::uint32_t kLongBlock = 0x8000;
        constexpr std::uint32_t kFolderBits = 0x00E0; // dictionary bits all set: a folder
        constexpr std::size_t kFixed = 32;            // a file header up to its name
        constexpr unsigned char kStored = 0x30;
        constexpr unsigned char kHostWindows = 2, kHostUnix = 3;
        constexpr std::uint32_t kAttrFolder = 0x10;
        if (pos_ == size_)
            return Step::End;
        if (size_ - pos_ < 7)
            return Step::Unusual;
        const unsigned char* h = p_ + pos_;
        if (h[2] == kEndBlock)
            return Step::End;
        const std::uint32_t flags = Le(h + 3, 2);
        const std::size_t headerSize = Le(h + 5, 2);
        if (h[2] != kFileBlock || (flags & ~(kLongBlock | kFolderBits)) != 0 ||
            !(flags & kLongBlock) || headerSize < kFixed || headerSize > size_ - pos_ ||
            !HeaderCrcMatches(h, headerSize))
            return Step::Unusual;
        const std::uint64_t packed = Le(h + 7, 4);
        const std::uint64_t unpacked = Le(h + 11, 4);
        const unsigned char host = h[15];
        const std::uint32_t attributes = Le(h + 28, 4);
        StoredEntry entry;
        entry.name = h + kFixed;
        entry.nameSize = Le(h + 26, 2);
        entry.crc = Le(h + 16, 4);
        entry.size = packed;
        entry.dataAt = pos_ + headerSize;
        if (h[25] != kStored || packed != unpacked || entry.nameSize > headerSize - kFixed ||
            std::memchr(entry.name, '\0', entry.nameSize) != nullptr ||
            packed > size_ - entry.dataAt)
            return Step::Unusual;
        const bool folderFlag = (flags & kFolderBits) == kFolderBits;
        if (host == kHostWindows) {
            entry.kind = (attributes & kAttrFolder) ? EntryKind::Folder : EntryKind::File;
        } else if (host == kHostUnix) {
            const std::uint32_t type = attributes & S_IFMT;
            entry.kind = type == S_IFDIR   ? EntryKind::Folder
                         : type == S_IFREG ? EntryKind::File
                                           : EntryKind::Other;
        } else {
            return Step::Unusual;
        }
        if (entry.kind != EntryKind::Other && folderFlag != (entry.kind == EntryKind::Folder))
            return Step::Unusual;
        if (hasPrevious_ && SameStoredName(previous_, entry))
            return Step::Unusual;
        previous_ = entry;
        hasPrevious_ = true;
        pos_ = entry.dataAt + packed;
        e = entry;
        return Step::Entry;
    }

  private:
    static constexpr unsigned char kMainBlock = 0x73, kFileBlock = 0x74, kEndBlock = 0x7B;
    const unsigned char* p_;
    std::size_t size_;
    std::size_t pos_ = 0;
    StoredEntry previous_;
    bool hasPrevious_ = false;
};

// Whether the whole archive is one that StoredRar4Walk reads to its end.
bool IsPlainStoredRar4(const unsigned char* bytes, std::size_t size)
{
    StoredRar4Walk walk(bytes, size);
    if (!walk.Start())
        return false;
    StoredEntry e;
    for (;;) {
        switch (walk.Next(e)) {
        case StoredRar4Walk::Step::Entry:
            continue;
        case StoredRar4Walk::Step::End:
            return true;
        case StoredRar4Walk::Step::Unusual:
            return false;
        }
    }
}

// Writes a stored entry to Data\<name> from the archive's bytes, with the checks of
// ExtractEntry. The bytes are checked before the file is made, so a damaged entry
// never reaches the disk; whatever stood at its name is removed all the same.
bool ExtractStoredEntry(const unsigned char* bytes, DataTarget& target, const StoredEntry& e,
                        const std::string& programName, Budget& budget)
{
    std::optional<std::vector<std::string>> steps = Admit(programName, e.kind, false, budget);
    if (!steps)
        return false;
    if (e.kind == EntryKind::Folder)
        return target.Folder(*steps, steps->size()) >= 0;
    if (e.size > std::min<std::uint64_t>(kMaxEntryBytes, budget.bytes))
        return false;
    const unsigned char* data = bytes + e.dataAt;
    const auto size = static_cast<std::size_t>(e.size);
    if (Crc32(data, size) != e.crc) {
        target.RemoveFile(*steps);
        return false;
    }
    budget.bytes -= e.size;
    int fd = target.CreateFile(*steps);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, data, size);
    if (::close(fd) != 0)
        ok = false;
    if (!ok)
        target.RemoveFile(*steps);
    return ok;
}

// The archive file opened for reading, or -1: only a regular file is an archive (a
// folder, a device or a FIFO is refused at once; opening never waits on a FIFO).
int OpenArchiveFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// --- Deleting a folder tree --------------------------------------------------------

// A folder entry as listed: its name and whether it is a folder (not followed when a
// link).
struct Listed {
    std::string name;
    bool folder;
};

// Lists a folder's entries (without "." and "..") before anything is removed from it.
// The listing's own entry type is taken where the file system gives one, so most
// entries need no stat of their own.
std::vector<Listed> ListEntries(int dirFd)
{
    std::vector<Listed> entries;
    int listFd = ::dup(dirFd);
    if (listFd < 0)
        return entries;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return entries;
    }
    while (dirent* d = ::readdir(dir)) {
        std::string name = d->d_name;
        if (name == "." || name == "..")
            continue;
        bool folder = d->d_type == DT_DIR;
        if (d->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone already
            folder = S_ISDIR(st.st_mode);
        }
        entries.push_back({std::move(name), folder});
    }
    ::closedir(dir);
    return entries;
}

bool Enters(const Listed& e, bool dotFolders)
{
    return e.folder && (e.name[0] != '.' || dotFolders);
}

int OpenFolderAt(int dirFd, const std::string& name)
{
    return ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Empties the open folder dirFd; folders whose names start with "." are entered only
// when dotFolders is set. Every step works relative to an open folder and none follows
// a symbolic link: a link is an entry like a file and is removed itself.
void DeleteContents(int dirFd, bool dotFolders)
{
    for (const Listed& e : ListEntries(dirFd)) {
        if (!e.folder) {
            ::unlinkat(dirFd, e.name.c_str(), 0);
        } else if (Enters(e, dotFolders)) {
            int child = OpenFolderAt(dirFd, e.name);
            if (child >= 0) {
                DeleteContents(child, dotFolders);
                ::close(child);
                ::unlinkat(dirFd, e.name.c_str(), AT_REMOVEDIR);
            }
        }
    }
}

// Empties the open folder dirFd with the files of its subfolders removed side by side
// by a few threads, each taking a run of a few dozen files of one folder after another:
// on ext4 most of a file's removal (freeing its inode and blocks) happens outside the
// folder's lock, so even one large folder empties faster by several threads than by
// one. A sub-subfolder is one task of its own, emptied by one thread. The calling
// thread removes the folder's own files meanwhile, running pump after each, and runs
// pump about every 10 ms while it waits for the rest; the emptied subfolders go last.
void DeleteContentsInParallel(int dirFd, const MessagePump& pump, bool dotFolders)
{
    const std::vector<Listed> entries = ListEntries(dirFd);
    struct Folder {
        const Listed* entry;
        int fd;
        std::vector<Listed> entries;
    };
    std::vector<Folder> folders;
    folders.reserve(entries.size());
    for (const Listed& e : entries)
        if (Enters(e, dotFolders)) {
            int child = OpenFolderAt(dirFd, e.name);
            if (child >= 0)
                folders.push_back({&e, child, ListEntries(child)});
        }

    // A task: entries [first, last) of one subfolder.
    struct Task {
        const Folder* folder;
        std::size_t first, last;
    };
    constexpr std::size_t kFilesPerTask = 64;
    std::vector<Task> tasks;
    for (const Folder& f : folders)
        for (std::size_t i = 0; i < f.entries.size();) {
            std::size_t end = i + 1;
            if (!f.entries[i].folder)
                while (end < f.entries.size() && !f.entries[end].folder && end - i < kFilesPerTask)
                    ++end;
            tasks.push_back({&f, i, end});
            i = end;
        }
    auto runTask = [dotFolders](const Task& t) {
        const int fd = t.folder->fd;
        for (std::size_t i = t.first; i < t.last; ++i) {
            const Listed& e = t.folder->entries[i];
            if (!e.folder) {
                ::unlinkat(fd, e.name.c_str(), 0);
            } else if (Enters(e, dotFolders)) {
                int child = OpenFolderAt(fd, e.name);
                if (child >= 0) {
                    DeleteContents(child, dotFolders);
                    ::close(child);
                    ::unlinkat(fd, e.name.c_str(), AT_REMOVEDIR);
                }
            }
        }
    };

    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::condition_variable done;
    std::size_t finished = 0;
    auto work = [&] {
        for (std::size_t i; (i = next++) < tasks.size();)
            runTask(tasks[i]);
        std::lock_guard<std::mutex> hold(lock);
        ++finished;
        done.notify_one();
    };
    // Four: more threads spin on the folder locks while they wait; eight finished 2-4 ms
    // sooner here for about 70 ms more CPU time.
    constexpr std::size_t kMaxThreads = 4;
    std::vector<std::thread> threads;
    // On every way out (a pump that throws too) the threads are waited for before what
    // they use goes, and the subfolders are closed.
    struct Finish {
        std::vector<std::thread>& threads;
        std::vector<Folder>& folders;
        ~Finish()
        {
            for (std::thread& t : threads)
                t.join();
            for (const Folder& f : folders)
                ::close(f.fd);
        }
    } finish{threads, folders};
    const std::size_t wanted = std::min(tasks.size(), kMaxThreads);
    for (std::size_t k = 0; k < wanted; ++k) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break; // no thread to be had: the ones started, or this one, do the work
        }
    }

    for (const Listed& e : entries) {
        if (!e.folder)
            ::unlinkat(dirFd, e.name.c_str(), 0);
        if (pump)
            pump();
    }
    if (threads.empty())
        work();
    {
        std::unique_lock<std::mutex> hold(lock);
        while (finished < std::max<std::size_t>(threads.size(), 1)) {
            if (!pump) {
                done.wait(hold);
                continue;
            }
            if (done.wait_for(hold, std::chrono::milliseconds(10)) == std::cv_status::timeout) {
                hold.unlock();
                pump();
                hold.lock();
            }
        }
    }
    for (const Folder& f : folders)
        ::unlinkat(dirFd, f.entry->name.c_str(), AT_REMOVEDIR);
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
    return ExtractArchive(archivePath, pump, {});
}

namespace {

// An entry's turn in an extraction, before it is written: the progress rules and
// CurrentExtractFile for its name.
void AnnounceEntry(const std::string& name)
{
    ApplyProgressRules(name);
    SetCurrentExtractFile("Data\\" + name);
}

// After each entry, by either reader: the pump, then false when a cancel stops the
// extraction there.
bool GoOnAfterEntry(const MessagePump& pump)
{
    if (pump)
        pump();
    return !CancelExtraction;
}

int ExtractPlainStoredRar4(const ArchiveBytes& bytes, const MessagePump& pump,
                           const EntryFilter& wanted)
{
    ::mkdir(kDataFolder, 0755); // an existing folder is fine
    DataTarget target;
    Budget budget;
    StoredRar4Walk walk(bytes.Data(), bytes.Size());
    bool failed = !walk.Start(); // IsPlainStoredRar4 has walked it whole before
    for (StoredEntry e; !failed;) {
        const StoredRar4Walk::Step step = walk.Next(e);
        if (step != StoredRar4Walk::Step::Entry) {
            failed = step == StoredRar4Walk::Step::Unusual;
            break;
        }
        const std::string name =
            ToProgramPath(std::string(reinterpret_cast<const char*>(e.name), e.nameSize));
        AnnounceEntry(name);
        // An entry not wanted is passed over.
        if ((!wanted || wanted(name)) &&
            !ExtractStoredEntry(bytes.Data(), target, e, name, budget)) {
            failed = true;
            break;
        }
        if (!GoOnAfterEntry(pump))
            break;
    }
    SetCurrentExtractFile({});
    return failed ? -1 : 0;
}

int ExtractWithLibarchive(int fd, ArchiveBytes& bytes, const MessagePump& pump,
                          const EntryFilter& wanted)
{
    std::unique_ptr<archive, ReadArchiveCloser> reader(archive_read_new());
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    const int opened = bytes.InMemory()
                           ? archive_read_open_memory(reader.get(), bytes.Data(), bytes.Size())
                           : archive_read_open_fd(reader.get(), fd, kReadBlock);
    if (opened != ARCHIVE_OK)
        return -1;

    ::mkdir(kDataFolder, 0755); // an existing folder is fine
    DataTarget target;
    Budget budget;

    bool failed = false;
    std::optional<EntryCrcs> crcs;
    for (std::size_t index = 0;; ++index) {
        archive_entry* entry = nullptr;
        int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK) { // damaged or unreadable header
            failed = true;
            break;
        }
        const char* raw = archive_entry_pathname(entry);
        const std::string name = ToProgramPath(raw ? raw : "");
        AnnounceEntry(name);
        // Each entry's bytes are checked against the CRC of its file header (libarchive
        // checks only compressed data); an entry the walk did not reach fails.
        if (!crcs) {
            const int format = archive_format(reader.get());
            crcs = format == ARCHIVE_FORMAT_RAR      ? Rar4FileCrcs(bytes)
                   : format == ARCHIVE_FORMAT_RAR_V5 ? Rar5FileCrcs(bytes)
                                                     : EntryCrcs{};
        }
        if (index >= crcs->size()) {
            failed = true;
            break;
        }
        const EntryFact& fact = (*crcs)[index];
        // An entry not wanted is passed over: libarchive reads past its data.
        const bool write = !wanted || wanted(name);
        if (write &&
            (fact.refused || !ExtractEntry(reader.get(), target, entry, name, fact.crc, budget))) {
            failed = true;
            break;
        }
        if (!GoOnAfterEntry(pump))
            break;
    }

    SetCurrentExtractFile({});
    archive_read_close(reader.get());
    return failed ? -1 : 0;
}

} // namespace

int ExtractArchive(const std::string& archivePath, const MessagePump& pump,
                   const EntryFilter& wanted)
{
    const int fd = OpenArchiveFile(ToFsPath(archivePath));
    if (fd < 0)
        return -1;
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closeLast{fd}; // after the reader that reads from it
    struct stat st {};
    ArchiveBytes bytes(fd);
    if (::fstat(fd, &st) != 0 || !bytes.Load(static_cast<std::uint64_t>(st.st_size)))
        return -1;
    if (bytes.InMemory() && IsPlainStoredRar4(bytes.Data(), bytes.Size()))
        return ExtractPlainStoredRar4(bytes, pump, wanted);
    return ExtractWithLibarchive(fd, bytes, pump, wanted);
}

namespace {

void DeleteTree(const std::string& fsPath, const MessagePump& pump, bool dotFolders)
{
    int fd = ::open(fsPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link standing where the folder should be goes itself, never its target.
        struct stat st {};
        if (::lstat(fsPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(fsPath.c_str());
        return;
    }
    DeleteContentsInParallel(fd, pump, dotFolders);
    ::close(fd);
    ::rmdir(fsPath.c_str());
}

} // namespace

void DeleteFolderTree(const std::string& path, const MessagePump& pump)
{
    DeleteTree(ToFsPath(path), pump, false);
}

void DeleteWholeTree(const std::string& fsPath)
{
    DeleteTree(fsPath, {}, true);
}

} // namespace qw
