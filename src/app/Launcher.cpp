#include "app/Launcher.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSysInfo>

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

// The lock file's name as it stands: absent, a regular file, or something else (a
// folder, a link of any kind, a FIFO), never followed.
enum class NameIs { Absent, File, Other };

NameIs LookAt(const QString& name, struct stat* st)
{
    if (::lstat(QFile::encodeName(name).constData(), st) != 0)
        return NameIs::Absent; // or not to be looked at: left to QLockFile
    return S_ISREG(st->st_mode) ? NameIs::File : NameIs::Other;
}

// The running program of a process, as /proc names it; empty when it cannot be told.
std::string ProgramOfProcess(long long pid)
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    std::string name = ec ? std::string() : exe.filename().string();
    const std::string deleted = " (deleted)";
    if (name.size() > deleted.size() && name.ends_with(deleted))
        name.resize(name.size() - deleted.size());
    return name;
}

enum class Verdict { Stale, Live, Foreign, NotAFile, Gone };

// What an existing lock file says of its owner. A running copy keeps an exclusive
// flock on its lock file for the whole run (QLockFile does), so one that can be had
// has no owner on this host; then the file's own lines (pid, program, host) decide:
// none readable (empty, garbage, an unreadable file), a process of an earlier boot, or
// one that is gone or runs another program: stale; made on another host: that host may
// still run a copy there.
Verdict Judge(const QString& name, int& fdOut, struct stat& st, QString& host)
{
    fdOut = -1;
    const int fd =
        ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT   ? Verdict::Gone
               : errno == EACCES ? Verdict::Stale
                                 : Verdict::NotAFile;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Verdict::NotAFile;
    }
    fdOut = fd;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return Verdict::Live;
    char buf[4096];
    ssize_t n = ::read(fd, buf, sizeof buf);
    const QList<QByteArray> lines = QByteArray(buf, n > 0 ? n : 0).split('\n');
    bool isNumber = false;
    const long long pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return Verdict::Stale;
    host = QString::fromUtf8(lines.value(2));
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return Verdict::Foreign;
    const QByteArray boot = lines.value(4);
    if (!boot.isEmpty() && boot != QSysInfo::bootUniqueId())
        return Verdict::Stale; // made before this host last started
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return Verdict::Stale;
    const std::string program = ProgramOfProcess(pid);
    const std::string named = QFileInfo(QString::fromUtf8(lines.value(1))).fileName().toStdString();
    if (!program.empty() && program != named)
        return Verdict::Stale; // the number now belongs to another program
    return Verdict::Live;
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

LockOutcome TakeFolderLock(QLockFile& lock)
{
    lock.setStaleLockTime(0);
    const QString name = lock.fileName();
    const QString path = QFileInfo(name).absoluteFilePath();
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat st {};
        switch (LookAt(name, &st)) {
        case NameIs::Other:
            return {LockState::NotAFile, path, {}};
        case NameIs::Absent:
            // Any other failure (a read-only folder) is left to the start, which reports it.
            if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
                return {LockState::Taken, path, {}};
            continue; // another copy made it meanwhile: judge that one
        case NameIs::File:
            break;
        }
        int fd = -1;
        QString host;
        const Verdict verdict = Judge(name, fd, st, host);
        struct FdCloser {
            int& fd;
            ~FdCloser()
            {
                if (fd >= 0)
                    ::close(fd);
            }
        } closer{fd};
        switch (verdict) {
        case Verdict::Live:
            return {LockState::Running, path, {}};
        case Verdict::Foreign:
            return {LockState::OtherHost, path, host};
        case Verdict::NotAFile:
            return {LockState::NotAFile, path, {}};
        case Verdict::Gone:
            continue;
        case Verdict::Stale:
            break;
        }
        // Removed under the same ".rmlock" that QLockFile's own clean-up takes, and
        // only while the name still stands for the file judged, so two copies starting
        // at once never remove each other's fresh lock.
        QLockFile removal(name + QStringLiteral(".rmlock"));
        struct stat now {};
        if (removal.tryLock(0) && LookAt(name, &now) == NameIs::File && now.st_dev == st.st_dev &&
            now.st_ino == st.st_ino)
            ::unlink(QFile::encodeName(name).constData());
    }
    return {LockState::Running, path, {}};
}

void ShowAlreadyRunning(const fs::path& folder)
{
    // Said on standard error too, for a start from a terminal (and the install test).
    std::fprintf(stderr, "quenwick: already running in %s\n", folder.string().c_str());
    ShowMessageBox(QStringLiteral("Quenwick"),
                   QStringLiteral("Quenwick is already running in this folder:\n%1")
                       .arg(QString::fromStdString(folder.string())),
                   BoxIcon::Information);
}

void ShowLockRefused(const LockOutcome& outcome)
{
    const QString why =
        outcome.state == LockState::OtherHost
            ? QStringLiteral("Quenwick may be running in this folder on the computer "
                             "\"%1\", which made its lock file:")
                  .arg(outcome.host)
            : QStringLiteral("The lock file of this folder is not a file:");
    ShowMessageBox(QStringLiteral("Quenwick"),
                   QStringLiteral("%1\n%2\nDelete it once no copy of Quenwick runs in this "
                                  "folder, then start Quenwick again.")
                       .arg(why, outcome.path),
                   BoxIcon::Warning);
}

} // namespace qw::launcher
