// quenwick-mkdata OUTDIR [DATASET_DIR]: turns dataset/ into OUTDIR/Data.rar, the two
// picture archives and the program's icon, and names each file it wrote with its size.
#include <chrono>
#include <filesystem>
#include <iostream>

#include "cli/CommandLine.h"
#include "datawriter/DataSet.h"
#include "mkdata/BattleTables.h"
#include "mkdata/GameTables.h"
#include "mkdata/PokemonTables.h"
#if __has_include("mkdata/MapTables.h")
#include "mkdata/MapTables.h"
#define QUENWICK_HAVE_MAP_TABLES 1
#endif
#if __has_include("mkdata/art/Art.h")
#include "mkdata/art/Art.h"
#define QUENWICK_HAVE_ART 1
#endif

namespace {

const char kUsage[] =
    "usage: quenwick-mkdata [--help] [--version] OUTDIR [DATASET_DIR]\n"
    "Builds the default archives of Quenwick from the dataset: OUTDIR/Data.rar,\n"
    "OUTDIR/RomImages.rar, OUTDIR/CrystalAnim.rar and the icon OUTDIR/quenwick.png.\n"
    "DATASET_DIR defaults to PREFIX/share/quenwick/dataset, the dataset installed with\n"
    "the program; a copy run from its build folder reads the source tree's dataset/.\n";

// An installed copy reads only what was installed: the dataset beside the archives,
// PREFIX/share/quenwick/dataset. Only the copy in its own build folder defaults to the
// source tree it was built from.
std::string DefaultDatasetDir()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::equivalent(exe.parent_path(), QUENWICK_BUILD_DIR, ec))
        return QUENWICK_DATASET_DIR;
    return (exe.parent_path().parent_path() / "share/quenwick/dataset").string();
}

} // namespace

int main(int argc, char** argv)
{
    auto cl = qw::cli::ParseCommandLine(argc, argv, "quenwick-mkdata", kUsage, 1, 2);
    if (cl.exit)
        return cl.status;
    const std::string outDir = cl.args[0];
    const std::string datasetDir = cl.args.size() == 2 ? cl.args[1] : DefaultDatasetDir();
    try {
        auto start = std::chrono::steady_clock::now();
        auto set = std::make_unique<qw::DataSet>();
#ifdef QUENWICK_HAVE_MAP_TABLES
        qw::FillMapTables(datasetDir, *set);
#endif
        qw::FillPokemonTables(datasetDir, *set);
        auto battle = std::make_unique<qw::BattleTables>();
        qw::FillBattleTables(datasetDir, *set, *battle);
        qw::AddBattleFiles(*set, *battle);
        qw::GameTablesSet games;
        qw::FillGameTables(datasetDir, games);
        qw::AddGameTables(*set, games);
#ifdef QUENWICK_HAVE_ART
        qw::art::AddDataPictures(*set);
#endif
        auto problems = qw::ValidateDataSet(*set);
        if (!problems.empty()) {
            for (const auto& p : problems)
                std::cerr << "quenwick-mkdata: " << p << "\n";
            return 1;
        }
        namespace fs = std::filesystem;
        fs::create_directories(outDir);
        std::vector<fs::path> written = {fs::path(outDir) / "Data.rar"};
        qw::PackDataRar(*set, written[0].string());
#ifdef QUENWICK_HAVE_ART
        qw::art::WritePictureArchives(*set, outDir);
        written.push_back(fs::path(outDir) / "RomImages.rar");
        written.push_back(fs::path(outDir) / "CrystalAnim.rar");
        written.push_back(fs::path(outDir) / "quenwick.png");
        if (!qw::art::ProgramIcon().save(QString::fromStdString(written.back().string()), "PNG"))
            throw std::runtime_error("cannot write " + written.back().string());
#endif
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
        for (const auto& f : written)
            std::cout << "quenwick-mkdata: wrote " << f.string() << " (" << fs::file_size(f)
                      << " bytes)\n";
        std::cout << "quenwick-mkdata: done in " << ms << " ms\n";
    } catch (const std::exception& e) {
        std::cerr << "quenwick-mkdata: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
