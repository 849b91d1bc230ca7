#pragma once
// Writer of uncompressed ("store") RAR 4 archives.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace rarpack {

// Packs the files `entries` (paths relative to rootDir, '/' separators) into a new
// archive at archivePath, in the given order. Entry names are stored with '\'
// separators, as archives made on Windows have them. Every entry carries entryTime (a
// DOS date and time) when it is given, else its file's modification time. Returns
// false and sets *error when a file cannot be read or the archive cannot be written.
bool WriteArchive(const std::string& archivePath, const std::string& rootDir,
                  const std::vector<std::string>& entries, std::string* error,
                  std::optional<std::uint32_t> entryTime = std::nullopt);

// Every regular file under rootDir, relative, '/' separators, sorted by name.
std::vector<std::string> ListFolder(const std::string& rootDir);

// --- Lower level: archives built in memory, with every header field at hand ---

constexpr std::uint8_t kHostMsDos = 0;
constexpr std::uint8_t kHostWindows = 2;
constexpr std::uint8_t kHostUnix = 3;

constexpr std::uint16_t kFlagEncrypted = 0x0004;
constexpr std::uint16_t kFlagFolder = 0x00E0; // dictionary bits all set
constexpr std::uint16_t kFlagLongBlock = 0x8000;

constexpr std::uint8_t kTypeMain = 0x73;
constexpr std::uint8_t kTypeFile = 0x74;
constexpr std::uint8_t kTypeEnd = 0x7B;

constexpr std::size_t kSignatureSize = 7;
constexpr std::size_t kMainHeaderSize = 13;
constexpr std::size_t kFileHeaderFixedSize = 32; // without the name
constexpr std::size_t kEndBlockSize = 7;

// DOS date and time of 2000-01-01 00:00:00, the default of built members.
constexpr std::uint32_t kDefaultDosTime = (20u << 25) | (1u << 21) | (1u << 16);

struct Member {
    std::string storedName; // exactly as stored: '\' separators, raw bytes
    std::string data;
    bool folder = false; // folder entry: kFlagFolder set, no data, attribute 0x10
    std::uint8_t hostOs = kHostWindows;
    std::uint32_t attributes = 0x20;
    std::uint16_t extraFlags = 0; // OR-ed into the header flags
    std::uint32_t dosTime = kDefaultDosTime;
};

// The bytes of a whole archive holding the members in order.
std::string BuildArchive(const std::vector<Member>& members);

// CRC32 (zlib's polynomial and conventions); chain by passing the previous result.
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc = 0);

// The header CRC field of the block that starts at offset in archive bytes: the low
// 16 bits of the CRC32 of the block from its type byte to the end of its header.
// Rewrites the field; used after a header was edited by hand.
void FixHeaderCrc(std::string& archive, std::size_t offset);

// Local time (UTC with utc set) as DOS date and time (two-second steps; years before
// 1980 become 1980, years after 2107 become 2107).
std::uint32_t DosTime(std::time_t t, bool utc = false);

// The entry time of archives that must come out byte for byte the same on every build
// of the same sources: the time of SOURCE_DATE_EPOCH (seconds since 1970, as UTC) when
// it is set, else the fixed kDefaultDosTime. Throws std::runtime_error when the
// variable is set to anything but a whole number of seconds.
std::uint32_t ReproducibleDosTime();

} // namespace rarpack
