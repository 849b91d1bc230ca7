#pragma once
// Where the program works. Started in a folder holding Data.rar it works there. An
// installed copy started anywhere else (from the desktop entry, say)
// works in a folder of the user's own: $XDG_DATA_HOME/quenwick, or
// ~/.local/share/quenwick, made on the first start, where the installed archives are
// copied when missing and never overwritten. A lock file in the working folder keeps a
// second copy from unpacking over the first one's Data folder.
#include <QString>
#include <filesystem>

class QLockFile;

namespace qw::launcher {

// The installed archives of a program at exe: BINDIR/../share/quenwick, when it holds
// Data.rar; empty otherwise (a build tree).
std::filesystem::path InstalledArchives(const std::filesystem::path& exe);

// $XDG_DATA_HOME/quenwick when that is an absolute path, else $HOME/.local/share/quenwick;
// empty when neither is set to an absolute path.
std::filesystem::path UserFolder(const char* xdgDataHome, const char* home);

// The folder to work in: current when it holds Data.rar (or when there is no
// installation or user folder); else userFolder, made when missing and filled with the
// archives of `installed` it lacks (also when current is userFolder). An archive
// already there is never replaced.
std::filesystem::path WorkingFolder(const std::filesystem::path& current,
                                    const std::filesystem::path& installed,
                                    const std::filesystem::path& userFolder);

// What became of the lock file of the working folder.
enum class LockState {
    Taken,     // held now (also when the folder refuses it: the start reports that)
    Running,   // a copy that runs on this host holds it
    OtherHost, // made by a copy on another computer, which may still run there
    NotAFile,  // something else stands under its name (a folder, a link, a FIFO)
};
struct LockOutcome {
    LockState state;
    QString path; // the lock file's full path
    QString host; // OtherHost: the computer named in it
};

// Takes the lock file of the working folder. A lock whose owner cannot be running is
// taken over: one whose lines cannot be read (empty, garbage, an unreadable file), or
// one of this host whose process is gone or runs another program. A running copy holds
// an exclusive flock on its lock file for the whole run, which is what tells it apart
// from a lock left behind.
LockOutcome TakeFolderLock(QLockFile& lock);

// The box that says another copy already runs in folder, through the message-box seam.
void ShowAlreadyRunning(const std::filesystem::path& folder);

// The box for a lock that is neither free nor held here (OtherHost, NotAFile): it names
// the file and says it can be deleted once no copy runs in the folder.
void ShowLockRefused(const LockOutcome& outcome);

} // namespace qw::launcher
