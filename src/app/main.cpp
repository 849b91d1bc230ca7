// quenwick [--help] [--version]: without options the program starts in the folder
// app/Launcher.h chooses, holding that folder's lock for the whole run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include <QApplication>
#include <QLockFile>

#include "app/Launcher.h"
#include "cli/CommandLine.h"
#include "ui/App.h"

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "usage: quenwick [--help] [--version]\n"
    "A reference browser for the Pokemon games of the first two generations.\n"
    "Started in a folder holding Data.rar it works there: it unpacks the archive into the\n"
    "folder Data and deletes that folder again at exit. An installed copy started\n"
    "elsewhere works in $XDG_DATA_HOME/quenwick (~/.local/share/quenwick when unset),\n"
    "where it copies the installed archives it does not find there.\n";

} // namespace

int main(int argc, char** argv)
{
    auto cl = qw::cli::ParseCommandLine(argc, argv, "quenwick", kUsage, 0, 0);
    if (cl.exit)
        return cl.status;

    std::error_code ec;
    fs::path current = fs::current_path(ec);
    fs::path folder = qw::launcher::WorkingFolder(
        current, qw::launcher::InstalledArchives(fs::read_symlink("/proc/self/exe", ec)),
        qw::launcher::UserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    if (folder != current && ::chdir(folder.c_str()) != 0)
        std::fprintf(stderr, "quenwick: cannot enter the folder %s\n", folder.c_str());

    // Held from before Data is unpacked until after it is deleted.
    QLockFile lock(QStringLiteral("quenwick.lock"));
    const qw::launcher::LockOutcome locked = qw::launcher::TakeFolderLock(lock);
    if (locked.state != qw::launcher::LockState::Taken) {
        QApplication app(argc, argv);
        qw::InitApplication(app);
        if (locked.state == qw::launcher::LockState::Running)
            qw::launcher::ShowAlreadyRunning(fs::current_path(ec));
        else
            qw::launcher::ShowLockRefused(locked);
        return 1;
    }
    return qw::RunQuenwick(argc, argv, [&lock] { lock.unlock(); });
}
