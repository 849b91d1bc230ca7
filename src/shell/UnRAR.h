#pragma once
// Extraction of RAR archives into the Data folder, and removal of a folder tree.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace qw {

using MessagePump = std::function<void()>;

// "Data\" + the internal name of the entry being extracted (program path form);
// empty when no extraction runs. Written by the extracting thread, read by the main
// thread, so it sits behind a small lock.
std::string CurrentExtractFile();
void SetCurrentExtractFile(const std::string& programPath);

// The number taken from the names of extracted entries (shown as progress of 251).
extern std::atomic<std::uint16_t> UnpackProgress;
// When set, ExtractArchive stops after the current entry.
extern std::atomic<bool> CancelExtraction;

// The two progress rules, applied to an entry name in program form
// ("Crystal\~~~~0025.bmp" and "Anim\025-01.bmp" both give 25): may set UnpackProgress.
void ApplyProgressRules(const std::string& entryName);

// What one archive may hold: no entry larger than kMaxEntryBytes, no more than
// kMaxArchiveBytes in all, no more than kMaxArchiveEntries entries. The program's own
// archives hold a few thousand entries of a few kilobytes.
inline constexpr std::uint64_t kMaxEntryBytes = std::uint64_t{64} << 20;
inline constexpr std::uint64_t kMaxArchiveBytes = std::uint64_t{1} << 30;
inline constexpr std::uint64_t kMaxArchiveEntries = 100000;

// Extracts every entry of the archive into "Data", keeping internal paths. 0 on
// success, -1 on failure (archive missing, not a regular file, or damaged; an entry
// whose bytes do not match its CRC, that cannot be written, is encrypted, is past the
// limits above, or would land outside Data: a root or drive path, a ".." step, a
// link or a device). The entries before a failure stay; the file of the entry that
// failed is removed. pump runs after every entry (may be empty).
int ExtractArchive(const std::string& archivePath, const MessagePump& pump);

// The same for the entries wanted says yes to (given the internal name in program form,
// "Crystal\~~~~0025.bmp"); the others are passed over, neither written nor checked.
using EntryFilter = std::function<bool(const std::string& programName)>;
int ExtractArchive(const std::string& archivePath, const MessagePump& pump,
                   const EntryFilter& wanted);

// Deletes a folder with everything in it (program or file-system path form);
// failures are ignored. pump runs after every entry. Folders whose names start with
// "." are left alone (so their parent stays); symbolic links are removed themselves,
// never followed.
void DeleteFolderTree(const std::string& path, const MessagePump& pump);

// Deletes a folder of the file system with everything in it, dot-folders included
// (a private folder of a tool, not the program's Data); links are removed, never
// followed; failures are ignored.
void DeleteWholeTree(const std::string& fsPath);

} // namespace qw
