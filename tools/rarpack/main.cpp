// rarpack ARCHIVE.rar DIR: packs every file under DIR, in name order, into a stored
// RAR 4 archive whose entry names are relative to DIR.
#include <cstdio>
#include <filesystem>
#include <string>

#include "RarPack.h"
#include "cli/CommandLine.h"

namespace {

const char kUsage[] = "usage: rarpack [--help] [--version] ARCHIVE.rar DIR\n"
                      "Packs every file under DIR, in name order, into a stored (uncompressed)\n"
                      "RAR 4 archive whose entry names are relative to DIR.\n";

} // namespace

int main(int argc, char** argv)
{
    auto cl = qw::cli::ParseCommandLine(argc, argv, "rarpack", kUsage, 2, 2);
    if (cl.exit)
        return cl.status;
    const std::string& archive = cl.args[0];
    const std::string& dir = cl.args[1];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::fprintf(stderr, "rarpack: %s is not a folder\n", dir.c_str());
        return 1;
    }
    std::string error;
    if (!rarpack::WriteArchive(archive, dir, rarpack::ListFolder(dir), &error)) {
        std::fprintf(stderr, "rarpack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
