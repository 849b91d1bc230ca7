#pragma once
// Pictures of the program's folders (Data, the working folder), read the way every data
// file is: opened without waiting and taken only when a regular file stands there, so a
// FIFO or a device at a picture's path counts as a missing picture and never blocks.
#include <QImage>
#include <cstdint>
#include <string>

namespace qw {

// No picture file is larger (the largest archive entry).
inline constexpr std::uint64_t kPictureFileLimit = std::uint64_t{64} << 20;

enum class PictureRead {
    Missing,    // nothing there, or no regular file (a folder, a FIFO, a device)
    Skipped,    // the file named by skipPath, which is still being written: not read
    Unreadable, // a regular file that holds no picture (or one past the limit)
    Loaded,
};

// Reads the picture file at programPath ("Data\Logo\00.bmp") into picture (left as it
// was unless Loaded). A file whose path equals skipPath, compared without regard to
// case, is not read.
PictureRead ReadPictureFile(const std::string& programPath, QImage& picture,
                            const std::string& skipPath = {});

// Whether a regular file stands at programPath (a FIFO or a device does not count).
bool RegularFileExists(const std::string& programPath);

} // namespace qw
