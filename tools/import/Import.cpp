#include "import/Import.h"

#include <filesystem>
#include <system_error>

#include "import/Asm.h"
#include "import/PokemonImport.h"
#if __has_include("import/MapImport.h")
#include "import/GamesImport.h"
#include "import/MapImport.h"
#define QUENWICK_HAVE_MAP_IMPORT 1
#endif

namespace qw::import {

namespace fs = std::filesystem;

namespace {

// Files of the dataset folder that are not produced from the sources and are carried
// over into every import.
const char* const kKeptFiles[] = {"README.md",
                                  "handwritten.tsv",
                                  "handwritten_rby.tsv",
                                  "handwritten_items.tsv",
                                  "handwritten_held.tsv",
                                  "handwritten_items_rby.tsv",
                                  "handwritten_moves_rby.tsv",
                                  "handwritten_effect_chances_rby.tsv"};

} // namespace

void RunImport(const std::string& gamedataDir, const std::string& datasetDir)
{
    fs::path dataset = fs::absolute(datasetDir).lexically_normal();
    if (dataset.filename().empty())
        dataset = dataset.parent_path();
    if (!fs::is_directory(gamedataDir))
        FailAt(gamedataDir, 0, "the game data folder does not exist");
    fs::path staging = dataset;
    staging += ".staging";
    fs::path old = dataset;
    old += ".old";
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging);

    try {
        for (const char* kept : kKeptFiles) {
            fs::path from = dataset / kept;
            if (fs::exists(from))
                fs::copy_file(from, staging / kept, fs::copy_options::overwrite_existing);
        }
#ifdef QUENWICK_HAVE_MAP_IMPORT
        ImportSpecies(gamedataDir, staging.string(), [&] {
            auto wild = ImportMaps(gamedataDir, staging.string());
            ImportOtherGames(gamedataDir, staging.string());
            return wild;
        });
#else
        ImportSpecies(gamedataDir, staging.string());
#endif
    } catch (...) {
        fs::remove_all(staging, ec);
        throw;
    }

    fs::remove_all(old, ec);
    if (fs::exists(dataset))
        fs::rename(dataset, old);
    fs::rename(staging, dataset);
    fs::remove_all(old, ec);
}

} // namespace qw::import
