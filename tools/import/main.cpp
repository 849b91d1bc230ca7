// quenwick-import GAMEDATA_DIR DATASET_DIR: turns the games' data tables into the dataset.
#include <iostream>

#include "cli/CommandLine.h"
#include "import/Import.h"

namespace {

const char kUsage[] =
    "usage: quenwick-import [--help] [--version] GAMEDATA_DIR DATASET_DIR\n"
    "Reads the games' public data tables in GAMEDATA_DIR and writes the dataset's tables\n"
    "into DATASET_DIR (its hand-written tables are kept). Nothing changes on an error.\n";

} // namespace

int main(int argc, char** argv)
{
    auto cl = qw::cli::ParseCommandLine(argc, argv, "quenwick-import", kUsage, 2, 2);
    if (cl.exit)
        return cl.status;
    try {
        qw::import::RunImport(cl.args[0], cl.args[1]);
    } catch (const std::exception& e) {
        std::cerr << "quenwick-import: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
