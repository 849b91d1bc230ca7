// rarpack ARCHIVE.rar DIR: packs every file under DIR, in name order, into a stored
// RAR 4 archive whose entry names are relative to DIR.
#include <cstdio>
#include <filesystem>
#include <string>

#include "RarPack.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rarpack ARCHIVE.rar DIR\n");
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(argv[2], ec)) {
        std::fprintf(stderr, "rarpack: %s is not a folder\n", argv[2]);
        return 1;
    }
    std::string error;
    if (!rarpack::WriteArchive(argv[1], argv[2], rarpack::ListFolder(argv[2]), &error)) {
        std::fprintf(stderr, "rarpack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
