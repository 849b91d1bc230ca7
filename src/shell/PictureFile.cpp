#include "shell/PictureFile.h"

#include <QByteArray>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Paths.h"
#include "data/Text.h"

namespace qw {

PictureRead ReadPictureFile(const std::string& programPath, QImage& picture,
                            const std::string& skipPath)
{
    const int fd = ::open(ToFsPath(programPath).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return PictureRead::Missing;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return PictureRead::Missing;
    if (!skipPath.empty() && programPath.size() == skipPath.size() &&
        UpperAscii(programPath) == UpperAscii(skipPath))
        return PictureRead::Skipped;
    if (static_cast<std::uint64_t>(st.st_size) > kPictureFileLimit)
        return PictureRead::Unreadable;

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return PictureRead::Unreadable;
        if (n == 0)
            break;
        if (static_cast<std::uint64_t>(bytes.size() + n) > kPictureFileLimit)
            return PictureRead::Unreadable; // grew while it was read
        bytes.append(buf, static_cast<qsizetype>(n));
    }
    QImage loaded;
    if (!loaded.loadFromData(bytes))
        return PictureRead::Unreadable;
    picture = std::move(loaded);
    return PictureRead::Loaded;
}

bool RegularFileExists(const std::string& programPath)
{
    struct stat st {};
    return ::stat(ToFsPath(programPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace qw
