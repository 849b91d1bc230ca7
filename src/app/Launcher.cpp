#include "app/Launcher.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <unistd.h>

#include <QLockFile>

#include "ui/Dialogs.h"

namespace fs = std::filesystem;

namespace qw::launcher {

namespace {

const char* const kArchives[] = {"Data.rar", "RomImages.rar", "CrystalAnim.rar"};

bool Absent(const fs::path& p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::not_found;
}

// Copies from/name to to/name when nothing stands there. The copy is made under a
// temporary name and linked into place, so a half-written archive never stands under
// the real name and an archive that appeared meanwhile is not replaced.
void CopyIfMissing(const fs::path& from, const fs::path& to, const char* name)
{
    std::error_code ec;
    if (!fs::is_regular_file(from / name, ec) || !Absent(to / name))
        return;
    fs::path part = to / (std::string(".") + name + "." + std::to_string(::getpid()));
    fs::remove(part, ec);
    if (!fs::copy_file(from / name, part, fs::copy_options::none, ec) ||
        (::link(part.c_str(), (to / name).c_str()) != 0 && errno != EEXIST))
        std::fprintf(stderr, "quenwick: cannot copy %s into %s\n", name, to.c_str());
    fs::remove(part, ec);
}

} // namespace

fs::path InstalledArchives(const fs::path& exe)
{
    std::error_code ec;
    fs::path dir = exe.parent_path().parent_path() / "share" / "quenwick";
    return fs::is_regular_file(dir / "Data.rar", ec) ? dir : fs::path();
}

fs::path UserFolder(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && *xdgDataHome == '/')
        return fs::path(xdgDataHome) / "quenwick";
    if (home && *home == '/')
        return fs::path(home) / ".local" / "share" / "quenwick";
    return {};
}

fs::path WorkingFolder(const fs::path& current, const fs::path& installed,
                       const fs::path& userFolder)
{
    if (installed.empty() || userFolder.empty())
        return current;
    std::error_code ec;
    // Started in the user folder itself, it still gets back the archives deleted there.
    bool inUserFolder = fs::equivalent(current, userFolder, ec);
    if (!Absent(current / "Data.rar") && !inUserFolder)
        return current;
    fs::create_directories(userFolder, ec);
    if (!fs::is_directory(userFolder, ec)) {
        std::fprintf(stderr, "quenwick: cannot make the folder %s\n", userFolder.c_str());
        return current;
    }
    for (const char* name : kArchives)
        CopyIfMissing(installed, userFolder, name);
    return userFolder;
}

bool TakeFolderLock(QLockFile& lock)
{
    lock.setStaleLockTime(0);
    // Any other failure (a read-only folder) is left to the start, which reports it.
    return lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
}

void ShowAlreadyRunning(const fs::path& folder)
{
    ShowMessageBox(QStringLiteral("Quenwick"),
                   QStringLiteral("Quenwick is already running in this folder:\n%1")
                       .arg(QString::fromStdString(folder.string())),
                   BoxIcon::Information);
}

} // namespace qw::launcher
