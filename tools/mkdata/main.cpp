// quenwick-mkdata OUTDIR [DATASET_DIR]: turns dataset/ into OUTDIR/Data.rar and the
// two picture archives.
#include <chrono>
#include <filesystem>
#include <iostream>

#include "datawriter/DataSet.h"
#include "mkdata/PokemonTables.h"
#if __has_include("mkdata/MapTables.h")
#include "mkdata/MapTables.h"
#define QUENWICK_HAVE_MAP_TABLES 1
#endif
#if __has_include("mkdata/art/Art.h")
#include "mkdata/art/Art.h"
#define QUENWICK_HAVE_ART 1
#endif

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: quenwick-mkdata OUTDIR [DATASET_DIR]\n";
        return 2;
    }
    const std::string outDir = argv[1];
    const std::string datasetDir = argc == 3 ? argv[2] : QUENWICK_DATASET_DIR;
    try {
        auto start = std::chrono::steady_clock::now();
        auto set = std::make_unique<qw::DataSet>();
#ifdef QUENWICK_HAVE_MAP_TABLES
        qw::FillMapTables(datasetDir, *set);
#endif
        qw::FillPokemonTables(datasetDir, *set);
#ifdef QUENWICK_HAVE_ART
        qw::art::AddDataPictures(*set);
#endif
        auto problems = qw::ValidateDataSet(*set);
        if (!problems.empty()) {
            for (const auto& p : problems)
                std::cerr << "quenwick-mkdata: " << p << "\n";
            return 1;
        }
        std::filesystem::create_directories(outDir);
        const std::string archive = (std::filesystem::path(outDir) / "Data.rar").string();
        qw::PackDataRar(*set, archive);
#ifdef QUENWICK_HAVE_ART
        qw::art::WritePictureArchives(*set, outDir);
#endif
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
        std::cout << "quenwick-mkdata: wrote " << archive << " ("
                  << std::filesystem::file_size(archive) << " bytes) in " << ms << " ms\n";
    } catch (const std::exception& e) {
        std::cerr << "quenwick-mkdata: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
