#include "RarPack.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace rarpack {

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kMethodStore = 0x30;
constexpr std::uint8_t kUnpackVersion = 20; // 2.0: enough to unpack stored data
constexpr std::uint32_t kAttrFolder = 0x10;
constexpr std::uint64_t kMaxFileSize = 0xFFFFFFFFull; // no HIGH_SIZE fields
constexpr std::size_t kCopyBlock = 64 * 1024;

const std::array<std::uint32_t, 256>& CrcTable()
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
    return table;
}

void Put16(std::string& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::string Signature()
{
    return std::string("Rar!\x1A\x07\x00", kSignatureSize);
}

// Every block starts with CRC (2), type (1), flags (2), size (2); the CRC covers the
// header from the type byte on.
std::string Block(std::uint8_t type, std::uint16_t flags, const std::string& rest)
{
    std::string b;
    Put16(b, 0);
    b.push_back(static_cast<char>(type));
    Put16(b, flags);
    Put16(b, static_cast<std::uint32_t>(7 + rest.size()));
    b += rest;
    FixHeaderCrc(b, 0);
    return b;
}

std::string MainHeader()
{
    return Block(kTypeMain, 0, std::string(6, '\0')); // two reserved fields
}

std::string EndBlock()
{
    return Block(kTypeEnd, 0x4000, {});
}

struct FileFields {
    std::string name;
    std::uint32_t size = 0;
    std::uint32_t crc = 0;
    std::uint8_t hostOs = kHostWindows;
    std::uint32_t dosTime = kDefaultDosTime;
    std::uint32_t attributes = 0x20;
    std::uint16_t flags = 0;
};

std::string FileHeader(const FileFields& f)
{
    std::string rest;
    Put32(rest, f.size); // packed size: stored data is the file itself
    Put32(rest, f.size);
    rest.push_back(static_cast<char>(f.hostOs));
    Put32(rest, f.crc);
    Put32(rest, f.dosTime);
    rest.push_back(static_cast<char>(kUnpackVersion));
    rest.push_back(static_cast<char>(kMethodStore));
    Put16(rest, static_cast<std::uint32_t>(f.name.size()));
    Put32(rest, f.attributes);
    rest += f.name;
    return Block(kTypeFile, static_cast<std::uint16_t>(kFlagLongBlock | f.flags), rest);
}

std::string StoredName(const std::string& relative)
{
    std::string s = relative;
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Fail(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

bool WriteAll(std::FILE* f, const std::string& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

// Appends one stored file: header with the CRC still open, the data copied in blocks
// while the CRC runs, then the header written again in place.
bool AppendFile(std::FILE* out, const fs::path& source, const std::string& relative,
                std::optional<std::uint32_t> entryTime, std::string* error)
{
    struct stat st {};
    if (::stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Fail(error, "cannot read " + source.string() + ": " + std::strerror(errno));
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileSize)
        return Fail(error, source.string() + " is larger than 4 GiB");
    FileFields fields;
    fields.name = StoredName(relative);
    if (fields.name.empty() || fields.name.size() > 0xFFFF - kFileHeaderFixedSize)
        return Fail(error, "unusable entry name: " + relative);
    fields.size = static_cast<std::uint32_t>(st.st_size);
    fields.dosTime = entryTime ? *entryTime : DosTime(st.st_mtime);

    File in(std::fopen(source.c_str(), "rb"));
    if (!in)
        return Fail(error, "cannot read " + source.string() + ": " + std::strerror(errno));
    off_t headerPos = ::ftello(out);
    std::string header = FileHeader(fields);
    if (headerPos < 0 || !WriteAll(out, header))
        return Fail(error, "cannot write the archive");

    std::vector<char> buf(kCopyBlock);
    std::uint64_t copied = 0;
    std::uint32_t crc = 0;
    for (;;) {
        std::size_t n = std::fread(buf.data(), 1, buf.size(), in.get());
        if (n == 0)
            break;
        crc = Crc32(buf.data(), n, crc);
        copied += n;
        if (std::fwrite(buf.data(), 1, n, out) != n)
            return Fail(error, "cannot write the archive");
    }
    if (std::ferror(in.get()))
        return Fail(error, "cannot read " + source.string());
    if (copied != fields.size)
        return Fail(error, source.string() + " changed while it was packed");

    fields.crc = crc;
    header = FileHeader(fields);
    if (::fseeko(out, headerPos, SEEK_SET) != 0 || !WriteAll(out, header) ||
        ::fseeko(out, 0, SEEK_END) != 0)
        return Fail(error, "cannot write the archive");
    return true;
}

} // namespace

std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc)
{
    const auto& table = CrcTable();
    const auto* p = static_cast<const unsigned char*>(data);
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void FixHeaderCrc(std::string& archive, std::size_t offset)
{
    std::size_t size = static_cast<unsigned char>(archive[offset + 5]) |
                       (static_cast<unsigned char>(archive[offset + 6]) << 8);
    std::uint32_t crc = Crc32(archive.data() + offset + 2, size - 2) & 0xFFFF;
    archive[offset] = static_cast<char>(crc & 0xFF);
    archive[offset + 1] = static_cast<char>(crc >> 8);
}

std::uint32_t DosTime(std::time_t t, bool utc)
{
    std::tm tm{};
    if (!(utc ? gmtime_r(&t, &tm) : localtime_r(&t, &tm)) || tm.tm_year < 80)
        return (1u << 21) | (1u << 16); // 1980-01-01 00:00:00
    if (tm.tm_year > 80 + 127)
        tm.tm_year = 80 + 127;
    return (static_cast<std::uint32_t>(tm.tm_year - 80) << 25) |
           (static_cast<std::uint32_t>(tm.tm_mon + 1) << 21) |
           (static_cast<std::uint32_t>(tm.tm_mday) << 16) |
           (static_cast<std::uint32_t>(tm.tm_hour) << 11) |
           (static_cast<std::uint32_t>(tm.tm_min) << 5) |
           (static_cast<std::uint32_t>(std::min(tm.tm_sec, 59)) / 2);
}

std::uint32_t ReproducibleDosTime()
{
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (!value)
        return kDefaultDosTime;
    const char* end = value + std::strlen(value);
    long long seconds = 0;
    auto [ptr, ec] = std::from_chars(value, end, seconds);
    if (ec != std::errc() || ptr != end || ptr == value || seconds < 0)
        throw std::runtime_error(std::string("SOURCE_DATE_EPOCH is not a number of seconds: \"") +
                                 value + "\"");
    return DosTime(static_cast<std::time_t>(seconds), true);
}

std::string BuildArchive(const std::vector<Member>& members)
{
    std::string out = Signature() + MainHeader();
    for (const Member& m : members) {
        FileFields f;
        f.name = m.storedName;
        f.hostOs = m.hostOs;
        f.dosTime = m.dosTime;
        f.flags = m.extraFlags;
        f.attributes = m.attributes;
        if (m.folder) {
            f.flags |= kFlagFolder;
            if (m.hostOs != kHostUnix)
                f.attributes |= kAttrFolder;
        } else {
            f.size = static_cast<std::uint32_t>(m.data.size());
            f.crc = Crc32(m.data.data(), m.data.size());
        }
        out += FileHeader(f);
        if (!m.folder)
            out += m.data;
    }
    return out + EndBlock();
}

bool WriteArchive(const std::string& archivePath, const std::string& rootDir,
                  const std::vector<std::string>& entries, std::string* error,
                  std::optional<std::uint32_t> entryTime)
{
    File out(std::fopen(archivePath.c_str(), "wb"));
    if (!out)
        return Fail(error, "cannot create " + archivePath + ": " + std::strerror(errno));
    bool ok = WriteAll(out.get(), Signature() + MainHeader());
    if (!ok)
        Fail(error, "cannot write the archive");
    for (std::size_t i = 0; ok && i < entries.size(); ++i)
        ok = AppendFile(out.get(), fs::path(rootDir) / entries[i], entries[i], entryTime, error);
    if (ok && !WriteAll(out.get(), EndBlock()))
        ok = Fail(error, "cannot write the archive");
    if (std::fclose(out.release()) != 0 && ok)
        ok = Fail(error, "cannot write the archive");
    if (!ok) {
        std::error_code ec;
        fs::remove(archivePath, ec);
    }
    return ok;
}

std::vector<std::string> ListFolder(const std::string& rootDir)
{
    std::vector<std::string> files;
    std::error_code ec;
    fs::path root(rootDir);
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->symlink_status(ec).type() != fs::file_type::regular)
            continue;
        files.push_back(it->path().lexically_relative(root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace rarpack
