// quenwick-fuzz-seeds OUT [ARCHIVES]: writes a seed corpus for every fuzz target into
// OUT/<target>/, from the synthetic fixture and, when ARCHIVES names a folder holding
// the default archives (made by quenwick-mkdata), from the default dataset too.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "RarPack.h"
#include "data/DataStore.h"
#include "data/Load.h"
#include "fixtures/Fixture.h"
#include "fixtures/Rar5Writer.h"
#include "shell/UnRAR.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Seeds {
    fs::path out;
    std::map<std::string, int> counts;
    void Add(const std::string& target, const std::string& bytes)
    {
        int n = ++counts[target];
        WriteFile(out / target / (target + "-" + std::to_string(n)), bytes);
    }
};

rarpack::Member Member(const std::string& name, const std::string& data)
{
    rarpack::Member m;
    m.storedName = name;
    m.data = data;
    return m;
}

// The seeds of one Data folder (and the Anim folder beside it, when there is one).
void AddDataFolder(Seeds& seeds, const fs::path& data)
{
    int count = 0;
    const char* const* files = qw::LoadOrderFileNames(&count);
    for (int k = 0; k < count; ++k)
        seeds.Add("load", std::string(1, static_cast<char>(k)) + ReadFile(data / files[k]));
    seeds.Add("evol", ReadFile(data / "evol.bin"));
    seeds.Add("effects", ReadFile(data / "effects.txt"));
    seeds.Add("objinfo", ReadFile(data / "objinfo.txt"));

    // Counted texts of every capacity: move names (12), descriptions (20),
    // sub-locations (30).
    const std::string moves = ReadFile(data / "moves.bin");
    const std::string pgen = ReadFile(data / "pgendata.db");
    const std::string map = ReadFile(data / "mapdata.bin");
    for (int i = 0; i < 16; ++i) {
        std::size_t m = static_cast<std::size_t>(i * 15) * qw::kMoveRecordSize;
        std::size_t p = static_cast<std::size_t>(i * 15) * qw::kPgenRecordSize;
        std::size_t r = static_cast<std::size_t>(i * 20) * qw::kMapDataRecordSize + 1;
        if (m + 13 <= moves.size())
            seeds.Add("countedtext", '\0' + moves.substr(m, 13));
        if (p + 21 <= pgen.size())
            seeds.Add("countedtext", '\1' + pgen.substr(p, 21));
        if (r + 31 <= map.size())
            seeds.Add("countedtext", '\2' + map.substr(r, 31));
    }

    // Small archives of a few of the files, one with folders.
    std::vector<rarpack::Member> few = {Member("names.txt", ReadFile(data / "names.txt")),
                                        Member("types.bin", ReadFile(data / "types.bin")),
                                        Member("evol.bin", ReadFile(data / "evol.bin"))};
    seeds.Add("extract", rarpack::BuildArchive(few));
    rarpack::Member folder;
    folder.storedName = "Anim";
    folder.folder = true;
    seeds.Add("extract", rarpack::BuildArchive({folder, Member("Anim\\sub\\unown.txt",
                                                               ReadFile(data / "unown.txt"))}));

    namespace rar5 = qw::test::rar5;
    std::vector<rar5::Entry> entries5;
    for (const char* name : {"names.txt", "types.bin", "evol.bin"})
        entries5.push_back({name, ReadFile(data / name)});
    seeds.Add("extract", rar5::Build(entries5));
    rar5::Entry folder5{"Anim", ""};
    folder5.folder = true;
    rar5::Entry link5{"Anim/link", ""};
    link5.link = rar5::Link::UnixSymlink;
    link5.linkTarget = "../names.txt";
    seeds.Add("extract", rar5::Build({folder5, {"Anim/unown.txt", ReadFile(data / "unown.txt")}}));
    seeds.Add("extract", rar5::Build({folder5, link5}));

    int scripts = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(data / "Anim", ec))
        if (e.path().extension() == ".txt" && scripts++ < 40)
            seeds.Add("animscript", ReadFile(e.path()));
}

// Extracts the archives of a folder into a scratch folder's Data.
bool ExtractInto(const fs::path& scratch, const std::vector<fs::path>& archives)
{
    fs::create_directories(scratch);
    const fs::path previous = fs::current_path();
    fs::current_path(scratch);
    bool ok = true;
    for (const fs::path& a : archives)
        ok = qw::ExtractArchive(a.string(), {}) == 0 && ok;
    fs::current_path(previous);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: quenwick-fuzz-seeds OUT [ARCHIVES]\n");
        return 2;
    }
    Seeds seeds{fs::absolute(argv[1]), {}};
    const fs::path archives = argc == 3 ? fs::absolute(argv[2]) : fs::path();
    const fs::path work = seeds.out / ".work";
    fs::remove_all(work);

    // The fixture: its Data folder and small picture archives.
    fs::create_directories(work / "fixture");
    fs::current_path(work / "fixture");
    qw::test::WriteFixtureDataFolder(qw::test::MakeFixtureDataSet());
    qw::test::WriteFixturePictureArchives(".", 2);
    fs::current_path(seeds.out);
    for (const char* a : {"RomImages.rar", "CrystalAnim.rar"})
        seeds.Add("extract", ReadFile(work / "fixture" / a));
    ExtractInto(work / "fixture", {fs::absolute(work / "fixture" / "CrystalAnim.rar")});
    AddDataFolder(seeds, work / "fixture" / "Data");

    // The default dataset.
    if (argc == 3) {
        if (!ExtractInto(work / "default", {archives / "Data.rar", archives / "CrystalAnim.rar"})) {
            std::fprintf(stderr, "quenwick-fuzz-seeds: cannot extract the archives in %s\n",
                         argv[2]);
            return 1;
        }
        AddDataFolder(seeds, work / "default" / "Data");
    }
    fs::remove_all(work);
    for (const auto& [target, n] : seeds.counts)
        std::printf("%s: %d seeds\n", target.c_str(), n);
    return 0;
}
