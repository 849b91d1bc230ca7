// quenwick-import GAMEDATA_DIR DATASET_DIR
#include <iostream>

#include "import/Import.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: quenwick-import GAMEDATA_DIR DATASET_DIR\n";
        return 2;
    }
    try {
        qw::import::RunImport(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "quenwick-import: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
