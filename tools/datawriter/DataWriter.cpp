#include "datawriter/DataSet.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "RarPack.h"
#include "data/Load.h"

namespace qw {
namespace {

using Out = std::vector<unsigned char>;

void PutCounted(Out& out, const std::string& text, std::size_t capacity)
{
    std::size_t n = std::min(text.size(), capacity);
    out.push_back(static_cast<unsigned char>(text.size() > 255 ? 255 : text.size()));
    for (std::size_t i = 0; i < capacity; ++i)
        out.push_back(i < n ? static_cast<unsigned char>(text[i]) : 0);
}

void PutLine(Out& out, const std::string& line)
{
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    out.push_back('\n');
}

template <std::size_t N> void PutBytes(Out& out, const Table1<Byte, N>& t)
{
    out.insert(out.end(), t.items.begin(), t.items.end());
}

template <std::size_t W, std::size_t N>
void PutGroups(Out& out, const Table1<std::array<Byte, W>, N>& t)
{
    for (const auto& g : t.items)
        out.insert(out.end(), g.begin(), g.end());
}

void PutTmHm(Out& out, const TmHmLists& lists)
{
    for (const auto& row : lists.items)
        out.insert(out.end(), row.items.begin(), row.items.end());
}

void PutMatrix(Out& out, const Matrix251& m)
{
    out.insert(out.end(), m.bytes.begin(), m.bytes.end());
}

Out Names(const DataSet& d)
{
    Out out;
    for (const std::string& n : d.names.items)
        for (std::size_t i = 0; i < 10; ++i)
            out.push_back(i < n.size() ? static_cast<unsigned char>(n[i]) : 0);
    return out;
}

Out Encyclopedia(const DataSet& d, int edition)
{
    Out out;
    for (int s = 1; s <= EditionSpeciesCount(edition); ++s)
        for (const std::string& line : d.encyclopedia[edition][s])
            PutLine(out, line);
    return out;
}

Out Pgendata(const DataSet& d)
{
    Out out;
    for (const PgenRecord& r : d.pgendata.items) {
        PutCounted(out, r.description, 20);
        out.push_back(static_cast<unsigned char>(r.height & 0xFF));
        out.push_back(static_cast<unsigned char>(r.height >> 8));
        out.push_back(static_cast<unsigned char>(r.weight & 0xFF));
        out.push_back(static_cast<unsigned char>(r.weight >> 8));
    }
    return out;
}

Out Moves(const DataSet& d)
{
    Out out;
    for (const MoveRecord& m : d.moves.items) {
        PutCounted(out, m.name, 12);
        PutCounted(out, m.desc1, 20);
        PutCounted(out, m.desc2, 20);
        for (Byte b : {m.type, m.gscTmHm, m.power, m.pp, m.accuracy, m.effectChance})
            out.push_back(b);
    }
    Out unused = d.movesUnusedBlock;
    unused.resize(10040, 0);
    out.insert(out.end(), unused.begin(), unused.end());
    PutTmHm(out, d.gscTmHmLists);
    return out;
}

Out Evol(const DataSet& d)
{
    Out out;
    for (const auto& entries : d.evol.items) {
        out.push_back(static_cast<unsigned char>(entries.size()));
        for (const EvolutionEntry& e : entries) {
            out.push_back(e.target);
            out.push_back(e.method);
            int params = (e.method >= 1 && e.method <= 6) ? EvolutionParamCount(e.method) : 0;
            if (params >= 1)
                out.push_back(e.param1);
            if (params >= 2)
                out.push_back(e.param2);
        }
    }
    return out;
}

Out ObjInfo(const DataSet& d)
{
    Out out;
    for (const ObjInfoEntry& e : d.objinfo.items) {
        PutLine(out, e.line1);
        if (e.line2) {
            PutLine(out, *e.line2);
            PutLine(out, e.ignored);
        } else {
            PutLine(out, "-");
        }
    }
    return out;
}

Out MapData(const DataSet& d)
{
    Out out;
    for (const MapDataRecord& r : d.mapdata.items) {
        out.push_back(r.place);
        PutCounted(out, r.subLocation, 30);
        out.push_back(r.object);
        out.push_back(r.day);
        out.push_back(r.kind);
        out.push_back(r.encounter);
    }
    return out;
}

Out Learnsets(const DataSet& d, int version)
{
    Out out;
    for (const Learnset& l : d.learnsets[version].items)
        for (const LearnPair& p : l.items) {
            out.push_back(p.move);
            out.push_back(p.level);
        }
    return out;
}

template <std::size_t N> Out Lines(const Table1<std::string, N>& t)
{
    Out out;
    for (const std::string& s : t.items)
        PutLine(out, s);
    return out;
}

} // namespace

const std::vector<std::string>& DataFileNames()
{
    static const std::vector<std::string> kNames = [] {
        int count = 0;
        const char* const* names = LoadOrderFileNames(&count);
        return std::vector<std::string>(names, names + count);
    }();
    return kNames;
}

std::vector<unsigned char> SerializeDataFile(const DataSet& d, const std::string& name)
{
    Out out;
    if (name == "names.txt")
        return Names(d);
    for (int e = 1; e <= kEditionCount; ++e)
        if (name == EditionName(e) + ".txt")
            return Encyclopedia(d, e);
    if (name == "pgendata.db")
        return Pgendata(d);
    if (name == "pokeconv.bin")
        PutBytes(out, d.pokeconv);
    else if (name == "types.bin")
        PutGroups(out, d.types);
    else if (name == "sort.bin")
        for (const auto& block : d.sort.items)
            PutBytes(out, block);
    else if (name == "moves.bin")
        return Moves(d);
    else if (name == "movesort.bin")
        PutBytes(out, d.movesort);
    else if (name == "gender.bin")
        PutBytes(out, d.gender);
    else if (name == "evolfrom.bin")
        PutBytes(out, d.evolfrom);
    else if (name == "brdmvs_gs.bin")
        PutMatrix(out, d.brdmvsGs);
    else if (name == "brdmvs_c.bin")
        PutMatrix(out, d.brdmvsC);
    else if (name == "brdpoke.bin")
        PutMatrix(out, d.brdpoke);
    else if (name == "effects.txt")
        for (const auto& [n, text] : d.effects) {
            PutLine(out, n);
            PutLine(out, text);
        }
    else if (name == "unown.txt")
        return Lines(d.unown);
    else if (name == "evol.bin")
        return Evol(d);
    else if (name == "places.txt")
        return Lines(d.places);
    else if (name == "maporder.txt")
        for (int v : d.maporder.items)
            PutLine(out, std::to_string(v));
    else if (name == "coords.txt")
        for (const auto& [a, b] : d.coords.items)
            PutLine(out, std::to_string(a) + " " + std::to_string(b));
    else if (name == "stats.bin")
        PutGroups(out, d.stats);
    else if (name == "objnames.txt")
        return Lines(d.objnames);
    else if (name == "objinfo.txt")
        return ObjInfo(d);
    else if (name == "objsort.bin")
        PutBytes(out, d.objsort);
    else if (name == "mapdata.bin")
        return MapData(d);
    else if (name == "move_tut.bin")
        PutGroups(out, d.moveTut);
    else if (name == "rbymoves.bin")
        PutBytes(out, d.rbymoves);
    else if (name == "catch.bin")
        PutBytes(out, d.catchRate);
    else if (name == "jnames.txt")
        return Lines(d.jnames);
    else if (name == "RBYMvLrn.bin")
        for (const auto& row : d.rbyMvLrn.items)
            out.insert(out.end(), row.items.begin(), row.items.end());
    else if (name == "RBYTmHm.bin")
        PutBytes(out, d.rbyTmHm);
    else if (name == "rbyspc.bin")
        PutBytes(out, d.rbyspc);
    else if (name == "heldobj.bin")
        PutGroups(out, d.heldobj);
    else {
        for (int v = 1; v <= kVersionCount; ++v)
            if (name == std::string("moves_") + VersionLetter(v) + ".bin")
                return Learnsets(d, v);
        throw std::runtime_error("unknown data file " + name);
    }
    return out;
}

namespace {
void WriteFile(const std::filesystem::path& p, const std::vector<unsigned char>& bytes)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
}
} // namespace

std::vector<std::string> WriteDataFolder(const DataSet& set, const std::string& dir)
{
    std::vector<std::string> written;
    std::filesystem::path root(dir);
    std::filesystem::create_directories(root);
    for (const std::string& name : DataFileNames()) {
        WriteFile(root / name, SerializeDataFile(set, name));
        written.push_back(name);
    }
    for (const auto& [rel, bytes] : set.extraFiles) {
        WriteFile(root / rel, bytes);
        written.push_back(rel);
    }
    return written;
}

void PackDataRar(const DataSet& set, const std::string& archivePath)
{
    namespace fs = std::filesystem;
    fs::path scratch = fs::temp_directory_path() /
                       ("quenwick-pack-" + std::to_string(reinterpret_cast<std::uintptr_t>(&set)) +
                        "-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    std::vector<std::string> entries = WriteDataFolder(set, scratch.string());
    std::string error;
    bool ok = rarpack::WriteArchive(archivePath, scratch.string(), entries, &error,
                                    rarpack::ReproducibleDosTime());
    std::error_code ec;
    fs::remove_all(scratch, ec);
    if (!ok)
        throw std::runtime_error("cannot pack " + archivePath + ": " + error);
}

} // namespace qw
