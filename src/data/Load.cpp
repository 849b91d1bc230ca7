#include "data/Load.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/Paths.h"
#include "data/Text.h"

namespace qw {
namespace {

using Bytes = std::vector<Byte>;

// Reads a whole file (program path form); "File not found" when it cannot be opened.
Bytes ReadFileBytes(const std::string& programPath)
{
    std::FILE* f = std::fopen(ToFsPath(programPath).c_str(), "rb");
    if (!f)
        Fail(kFileNotFound);
    Bytes data;
    Byte buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    return data;
}

Bytes ReadAll(const std::string& file)
{
    return ReadFileBytes("Data\\" + file);
}

// One block read of exactly count bytes; a shorter file is a read error.
Bytes ReadBlock(const std::string& file, std::size_t count)
{
    Bytes data = ReadAll(file);
    if (data.size() < count)
        Fail(kReadBeyondEnd);
    data.resize(count);
    return data;
}

std::vector<std::string> SplitLines(const Bytes& data)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= data.size(); ++i) {
        if (i == data.size() || data[i] == '\n') {
            if (i == data.size() && start == i)
                break;
            std::size_t end = i;
            if (end > start && data[end - 1] == '\r')
                --end;
            lines.emplace_back(data.begin() + static_cast<long>(start),
                               data.begin() + static_cast<long>(end));
            start = i + 1;
        }
    }
    return lines;
}

// Sequential lines of a text file (LF or CR LF line ends).
class TextFile {
  public:
    explicit TextFile(const std::string& file) : lines_(SplitLines(ReadAll(file))) {}
    bool Eof() const { return next_ >= lines_.size(); }
    std::string ReadLine()
    {
        if (Eof())
            Fail(kReadBeyondEnd);
        return lines_[next_++];
    }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Reads `count` decimal integers separated by blanks from the start of a line; the
// rest of the line is skipped.
std::vector<long long> ParseIntsOfLine(const std::string& line, int count)
{
    std::vector<long long> values;
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t start = i;
        if (i < line.size() && (line[i] == '+' || line[i] == '-'))
            ++i;
        std::size_t digits = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9')
            ++i;
        if (i == digits)
            Fail(kInvalidNumeric);
        if (i < line.size() && line[i] != ' ' && line[i] != '\t')
            Fail(kInvalidNumeric);
        const char* first = line.data() + start + (line[start] == '+' ? 1 : 0);
        long long v = 0;
        auto [p, ec] = std::from_chars(first, line.data() + i, v);
        if (ec != std::errc() || v < INT32_MIN || v > INT32_MAX)
            Fail(kInvalidNumeric);
        values.push_back(v);
    }
    return values;
}

// A counted text: a length byte, then `capacity` character bytes.
std::string CountedText(const Byte* p, int capacity)
{
    int len = p[0];
    if (len > capacity)
        RangeError();
    return std::string(reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(len));
}

std::string Keep(const std::string& s, std::size_t capacity)
{
    return s.substr(0, capacity);
}

template <std::size_t N>
void CopyBytes(Table1<Byte, N>& table, const Bytes& data, std::size_t offset = 0)
{
    for (std::size_t i = 0; i < N; ++i)
        table.items[i] = data[offset + i];
}

template <std::size_t W, std::size_t N>
void CopyGroups(Table1<std::array<Byte, W>, N>& table, const Bytes& data)
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < W; ++j)
            table.items[i][j] = data[i * W + j];
}

void CopyTmHmRows(TmHmLists& lists, const Bytes& data, std::size_t offset)
{
    for (std::size_t s = 0; s < kSpeciesCount; ++s)
        for (std::size_t j = 0; j < kTmHmRowSize; ++j)
            lists.items[s].items[j] = data[offset + s * kTmHmRowSize + j];
}

void CopyMatrix(Matrix251& m, const Bytes& data)
{
    std::memcpy(m.bytes.data(), data.data(), Matrix251::kBytes);
}

void ReadNames(DataStore& ds, const LoadPump& pump)
{
    Bytes data = ReadBlock("names.txt", kSpeciesCount * 10);
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const Byte* rec = data.data() + (s - 1) * 10;
        int len = 10;
        while (len > 0 && rec[len - 1] == 0)
            --len;
        if (len == 0)
            RangeError();
        std::string name;
        for (int i = 0; i < len; ++i) {
            if (rec[i] == 11)
                name += " M";
            else if (rec[i] == 12)
                name += " F";
            else
                name.push_back(static_cast<char>(rec[i]));
        }
        ds.names[s] = name;
        if (pump)
            pump();
    }
}

void ReadEncyclopedia(DataStore& ds, int edition)
{
    TextFile f(EditionName(edition) + ".txt");
    int count = EditionSpeciesCount(edition);
    for (int s = 1; s <= count; ++s)
        for (int line = 0; line < 6; ++line)
            ds.encyclopedia[edition][s][static_cast<std::size_t>(line)] = f.ReadLine();
}

void ReadPgendata(DataStore& ds)
{
    Bytes data = ReadBlock("pgendata.db", kSpeciesCount * 25);
    for (int s = 1; s <= kSpeciesCount; ++s) {
        const Byte* rec = data.data() + (s - 1) * 25;
        PgenRecord& r = ds.pgendata[s];
        r.description = CountedText(rec, 20);
        r.height = static_cast<std::uint16_t>(rec[21] | (rec[22] << 8));
        r.weight = static_cast<std::uint16_t>(rec[23] | (rec[24] << 8));
    }
}

void ReadMoves(DataStore& ds)
{
    Bytes data = ReadBlock("moves.bin", 15311 + 10040 + 14307);
    for (int m = 1; m <= kMoveCount; ++m) {
        const Byte* rec = data.data() + (m - 1) * 61;
        MoveRecord& r = ds.moves[m];
        r.name = CountedText(rec, 12);
        r.desc1 = CountedText(rec + 13, 20);
        r.desc2 = CountedText(rec + 34, 20);
        r.type = rec[55];
        r.gscTmHm = rec[56];
        r.power = rec[57];
        r.pp = rec[58];
        r.accuracy = rec[59];
        r.effectChance = rec[60];
    }
    CopyTmHmRows(ds.gscTmHmLists, data, 15311 + 10040);
}

void ReadEffects(DataStore& ds, const LoadPump& pump)
{
    TextFile f("effects.txt");
    while (!f.Eof()) {
        std::string name = TrimRight(f.ReadLine());
        if (name.empty())
            RangeError();
        int match = 0;
        for (int m = 1; m <= kMoveCount; ++m)
            if (ds.moves[m].name == name)
                match = m;
        if (match == 0)
            RangeError();
        ds.moveEffectText[match] = f.ReadLine();
        if (pump)
            pump();
    }
}

void ReadUnown(DataStore& ds)
{
    TextFile f("unown.txt");
    for (int n = 1; n <= 26; ++n)
        ds.unown[n] = f.ReadLine();
}

void ReadPlaces(DataStore& ds)
{
    TextFile f("places.txt");
    for (int p = 1; p <= kPlaceCount; ++p)
        ds.places[p] = f.ReadLine();
}

void ReadMapOrder(DataStore& ds)
{
    TextFile f("maporder.txt");
    for (int i = 1; i <= kMapPosCount; ++i) {
        long long v = ParseIntsOfLine(f.ReadLine(), 1)[0];
        CheckRange(v, 0, 255);
        ds.maporder[i] = static_cast<Byte>(v);
    }
}

void ReadCoords(DataStore& ds)
{
    TextFile f("coords.txt");
    for (int i = 1; i <= kMapPosCount; ++i) {
        std::vector<long long> v = ParseIntsOfLine(f.ReadLine(), 2);
        long long y = v[0] - 36;
        long long x = i <= 46 ? v[1] - 84 : v[1] + 60;
        if (x < 0 || x > 65535 || y < 0 || y > 65535)
            Fail(kIntegerOverflow);
        ds.coords[i] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
    }
}

void ReadObjNames(DataStore& ds)
{
    TextFile f("objnames.txt");
    for (int k = 1; k <= kItemCount; ++k)
        ds.objnames[k] = Keep(f.ReadLine(), 12);
}

void ReadObjInfo(DataStore& ds)
{
    TextFile f("objinfo.txt");
    for (int k = 1; k <= kDescribedItemCount; ++k) {
        ItemDescription& d = ds.objinfo[k];
        d.line1 = Keep(f.ReadLine(), 20);
        std::string second = f.ReadLine();
        if (second.empty()) {
            d.line2.clear();
            f.ReadLine();
        } else if (second[0] == '-') {
            d.line2.clear();
        } else {
            d.line2 = Keep(second, 20);
            f.ReadLine();
        }
    }
}

void ReadMapData(DataStore& ds)
{
    Bytes data = ReadBlock("mapdata.bin", kMapDataCount * 36);
    for (int r = 1; r <= kMapDataCount; ++r) {
        const Byte* rec = data.data() + (r - 1) * 36;
        MapDataRecord& m = ds.mapdata[r];
        m.place = rec[0];
        m.subLocation = CountedText(rec + 1, 30);
        m.object = rec[32];
        m.day = rec[33];
        m.kind = rec[34];
        m.encounter = rec[35];
    }
}

void ReadTextLines(Table1<std::string, kSpeciesCount>& table, const std::string& file)
{
    TextFile f(file);
    for (int s = 1; s <= kSpeciesCount; ++s)
        table[s] = f.ReadLine();
}

void ReadRbyMvLrn(DataStore& ds)
{
    Bytes data = ReadBlock("RBYMvLrn.bin", 151 * kTmHmRowSize);
    for (int s = 1; s <= 151; ++s)
        for (int j = 1; j <= kTmHmRowSize; ++j)
            ds.rbyMvLrn[s][j] = data[static_cast<std::size_t>((s - 1) * kTmHmRowSize + j - 1)];
    // Each row lists the TM/HM numbers whose flag is set, ascending, ended by zeros.
    for (int s = 1; s <= kSpeciesCount; ++s)
        ds.rbyTmHmLists[s] = TmHmRow{};
    for (int s = 1; s <= 151; ++s) {
        int count = 0;
        for (int j = 1; j <= kTmHmRowSize; ++j)
            if (ds.rbyMvLrn[s][j] != 0)
                ds.rbyTmHmLists[s][++count] = static_cast<Byte>(j);
    }
}

void ReadLearnsets(DataStore& ds, int version)
{
    std::string file = std::string("moves_") + VersionLetter(version) + ".bin";
    Bytes data = ReadBlock(file, 10040);
    for (int s = 1; s <= kSpeciesCount; ++s)
        for (int i = 1; i <= kLearnsetPairs; ++i) {
            std::size_t at = static_cast<std::size_t>((s - 1) * 40 + (i - 1) * 2);
            ds.learnsets[version][s][i] = {data[at], data[at + 1]};
        }
}

const char* const kLoadOrder[] = {
    "names.txt",    "Red.txt",      "Yellow.txt",    "Silver.txt",   "Gold.txt",     "Crystal.txt",
    "pgendata.db",  "pokeconv.bin", "types.bin",     "sort.bin",     "moves.bin",    "movesort.bin",
    "gender.bin",   "evolfrom.bin", "brdmvs_gs.bin", "brdmvs_c.bin", "brdpoke.bin",  "effects.txt",
    "unown.txt",    "evol.bin",     "places.txt",    "maporder.txt", "coords.txt",   "stats.bin",
    "objnames.txt", "objinfo.txt",  "objsort.bin",   "mapdata.bin",  "move_tut.bin", "rbymoves.bin",
    "catch.bin",    "jnames.txt",   "RBYMvLrn.bin",  "RBYTmHm.bin",  "rbyspc.bin",   "moves_R.bin",
    "moves_Y.bin",  "moves_G.bin",  "moves_C.bin",   "heldobj.bin"};

} // namespace

std::vector<std::string> ReadTextFileLines(const std::string& programPath)
{
    return SplitLines(ReadFileBytes(programPath));
}

std::vector<long long> ParseLineInts(const std::string& line, int count)
{
    return ParseIntsOfLine(line, count);
}

const char* const* LoadOrderFileNames(int* count)
{
    *count = static_cast<int>(std::size(kLoadOrder));
    return kLoadOrder;
}

void ReadEvolutionTable(DataStore& ds, const std::string& programPath)
{
    Bytes data = ReadFileBytes(programPath);
    std::size_t pos = 0;
    auto next = [&]() -> Byte {
        if (pos >= data.size())
            Fail(kReadBeyondEnd);
        return static_cast<Byte>(data[pos++]);
    };
    for (int s = 1; s <= kSpeciesCount; ++s) {
        EvolutionSlots slots{};
        int n = next();
        for (int i = 1; i <= n; ++i) {
            CheckRange(i, 1, kEvolutionSlots);
            EvolutionEntry& e = slots[i];
            e.target = next();
            e.method = next();
            int params = EvolutionParamCount(e.method);
            if (params >= 1)
                e.param1 = next();
            if (params >= 2)
                e.param2 = next();
        }
        ds.evol[s] = slots;
    }
}

void LoadDataStore(DataStore& ds, const LoadPump& pump)
{
    auto done = [&] {
        if (pump)
            pump();
    };
    ReadNames(ds, pump);
    done();
    for (int e = 1; e <= kEditionCount; ++e) {
        ReadEncyclopedia(ds, e);
        done();
    }
    ReadPgendata(ds);
    done();
    CopyBytes(ds.pokeconv, ReadBlock("pokeconv.bin", 251));
    done();
    CopyGroups(ds.types, ReadBlock("types.bin", 502));
    done();
    {
        Bytes data = ReadBlock("sort.bin", 753);
        for (int o = 1; o <= 3; ++o)
            CopyBytes(ds.sort[o], data, static_cast<std::size_t>((o - 1) * 251));
    }
    done();
    ReadMoves(ds);
    done();
    CopyBytes(ds.movesort, ReadBlock("movesort.bin", 251));
    done();
    CopyBytes(ds.gender, ReadBlock("gender.bin", 251));
    done();
    CopyBytes(ds.evolfrom, ReadBlock("evolfrom.bin", 251));
    done();
    CopyMatrix(ds.brdmvsGs, ReadBlock("brdmvs_gs.bin", Matrix251::kBytes));
    done();
    CopyMatrix(ds.brdmvsC, ReadBlock("brdmvs_c.bin", Matrix251::kBytes));
    done();
    CopyMatrix(ds.brdpoke, ReadBlock("brdpoke.bin", Matrix251::kBytes));
    done();
    ReadEffects(ds, pump);
    done();
    ReadUnown(ds);
    done();
    ReadEvolutionTable(ds, "Data\\evol.bin");
    done();
    ReadPlaces(ds);
    done();
    ReadMapOrder(ds);
    done();
    ReadCoords(ds);
    done();
    CopyGroups(ds.stats, ReadBlock("stats.bin", 1506));
    done();
    ReadObjNames(ds);
    done();
    ReadObjInfo(ds);
    done();
    CopyBytes(ds.objsort, ReadBlock("objsort.bin", 222));
    done();
    ReadMapData(ds);
    done();
    CopyGroups(ds.moveTut, ReadBlock("move_tut.bin", 753));
    done();
    CopyBytes(ds.rbymoves, ReadBlock("rbymoves.bin", 251));
    done();
    CopyBytes(ds.catchRate, ReadBlock("catch.bin", 251));
    done();
    ReadTextLines(ds.jnames, "jnames.txt");
    done();
    ReadRbyMvLrn(ds);
    done();
    CopyBytes(ds.rbyTmHm, ReadBlock("RBYTmHm.bin", 55));
    done();
    {
        Bytes data = ReadBlock("rbyspc.bin", 151);
        for (int s = 1; s <= 151; ++s)
            ds.rbyspc[s] = data[static_cast<std::size_t>(s - 1)];
    }
    done();
    for (int v = 1; v <= kVersionCount; ++v) {
        ReadLearnsets(ds, v);
        done();
    }
    CopyGroups(ds.heldobj, ReadBlock("heldobj.bin", 753));
    done();
}

} // namespace qw
