#pragma once
// Where the program works. Started in a folder holding Data.rar it works there, as it
// always has. An installed copy started anywhere else (from the desktop entry, say)
// works in a folder of the user's own: $XDG_DATA_HOME/quenwick, or
// ~/.local/share/quenwick, made on the first start, where the installed archives are
// copied when missing and never overwritten. A lock file in the working folder keeps a
// second copy from unpacking over the first one's Data folder.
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

// Takes the lock file of the working folder. False when another running copy holds it
// (a lock left by a copy that died is taken over).
bool TakeFolderLock(QLockFile& lock);

// The box that says another copy already runs in folder, through the message-box seam.
void ShowAlreadyRunning(const std::filesystem::path& folder);

} // namespace qw::launcher
