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

// Extracts every entry of the archive into "Data", keeping internal paths. 0 on
// success, -1 on failure (archive missing or damaged, an entry that cannot be
// written, an encrypted entry, or an entry that would land outside Data: a root or
// drive path, a ".." step, a link or a device). pump runs after every entry (may be
// empty).
int ExtractArchive(const std::string& archivePath, const MessagePump& pump);

// Deletes a folder with everything in it (program or file-system path form);
// failures are ignored. pump runs after every entry. Folders whose names start with
// "." are left alone (so their parent stays); symbolic links are removed themselves,
// never followed.
void DeleteFolderTree(const std::string& path, const MessagePump& pump);

} // namespace qw
