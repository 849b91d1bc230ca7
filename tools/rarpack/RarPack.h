#pragma once
// Writer of uncompressed ("store") RAR 4 archives.
#include <string>
#include <vector>

namespace rarpack {

// Packs the files `entries` (paths relative to rootDir, '/' separators) into a new
// archive at archivePath, in the given order. Entry names are stored with '\'
// separators, as archives made on Windows have them. Returns false and sets *error
// when a file cannot be read or the archive cannot be written.
bool WriteArchive(const std::string& archivePath, const std::string& rootDir,
                  const std::vector<std::string>& entries, std::string* error);

// Every regular file under rootDir, relative, '/' separators, sorted by name.
std::vector<std::string> ListFolder(const std::string& rootDir);

} // namespace rarpack
