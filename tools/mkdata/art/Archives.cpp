// Puts the pictures and the tune where the program looks for them: the Data folder's
// own files into the data set, the species pictures and animations into the two
// picture archives.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <QTemporaryDir>

#include "art/Art.h"
#include "data/Paths.h"
#include "rarpack/RarPack.h"

namespace qw::art {

namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Writes the files (relative path, bytes) under a scratch folder and packs them in the
// given order.
class ArchiveBuilder {
  public:
    ArchiveBuilder()
    {
        if (!scratch_.isValid())
            throw std::runtime_error("cannot create a scratch folder for the picture archives");
    }
    void Add(const std::string& relative, const std::vector<unsigned char>& bytes)
    {
        WriteBytes(fs::path(scratch_.path().toStdString()) / relative, bytes);
        entries_.push_back(relative);
    }
    void Pack(const fs::path& archive)
    {
        std::string error;
        if (!rarpack::WriteArchive(archive.string(), scratch_.path().toStdString(), entries_,
                                   &error, rarpack::ReproducibleDosTime()))
            throw std::runtime_error("cannot write " + archive.string() + ": " + error);
    }

  private:
    QTemporaryDir scratch_;
    std::vector<std::string> entries_;
};

} // namespace

void AddDataPictures(DataSet& set)
{
    set.extraFiles["Map2.bmp"] = ToBmp(MapPicture(set));
    for (int i = 0; i < 30; ++i)
        set.extraFiles["Logo/" + ZeroPaddedNumber(i, 2) + ".bmp"] = ToBmp(LogoFrame(i));
    for (int s = 1; s <= kSpeciesCount; ++s)
        set.extraFiles["Footprints/~~~~" + ZeroPaddedNumber(s, 4) + ".bmp"] =
            ToBmp(FootprintPicture(set, s));
    for (int n = 1; n <= 26; ++n)
        set.extraFiles["Unown/~~~~" + ZeroPaddedNumber(n, 4) + ".bmp"] = ToBmp(UnownPicture(n));
    set.extraFiles["Pokemon.mid"] = TuneMidi();
}

void WritePictureArchives(const DataSet& set, const std::string& outDir)
{
    std::error_code ec;
    fs::create_directories(outDir, ec);
    const fs::path out(outDir);

    // Species order across the editions, so the unpacking progress runs once to 251.
    {
        ArchiveBuilder rom;
        for (int s = 1; s <= kSpeciesCount; ++s)
            for (int e = 1; e <= kEditionCount; ++e)
                if (s <= EditionSpeciesCount(e))
                    rom.Add(EditionName(e) + "/~~~~" + ZeroPaddedNumber(s, 4) + ".bmp",
                            ToBmp(SpeciesPicture(set, e, s)));
        rom.Pack(out / "RomImages.rar");
    }
    {
        ArchiveBuilder anim;
        anim.Add("Anim/empty.bmp", ToBmp(EmptyAnimFrame()));
        for (int s = 1; s <= kSpeciesCount; ++s) {
            const Animation a = SpeciesAnimation(set, s);
            const std::string stem = "Anim/" + ZeroPaddedNumber(s, 3);
            for (std::size_t f = 0; f < a.frames.size(); ++f)
                anim.Add(stem + "-" + ZeroPaddedNumber(static_cast<long long>(f) + 1, 2) + ".bmp",
                         ToBmp(a.frames[f]));
            anim.Add(stem + ".txt", std::vector<unsigned char>(a.script.begin(), a.script.end()));
        }
        anim.Pack(out / "CrystalAnim.rar");
    }
}

} // namespace qw::art
