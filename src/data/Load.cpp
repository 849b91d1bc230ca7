#include "data/Load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/GameTables.h"
#include "data/Paths.h"
#include "data/Text.h"

namespace qw {
namespace {

using Bytes = std::string;

const Byte* At(const Bytes& data, std::size_t offset)
{
    return reinterpret_cast<const Byte*>(data.data()) + offset;
}

Bytes ReadAll(const std::string& file, std::size_t limit)
{
    return ReadFileBytes("Data\\" + file, limit);
}

// One block read of exactly count bytes; a shorter file is a read error, and nothing
// past the block is read.
Bytes ReadBlock(const std::string& file, std::size_t count)
{
    Bytes data = ReadAll(file, count);
    if (data.size() < count)
        Fail(kReadBeyondEnd);
    return data;
}

// The lines of a text file of the Data folder, read one at a time.
class TextFile {
  public:
    explicit TextFile(const char* file) : bytes_(ReadAll(file, kTextFileLimit)) {}
    explicit TextFile(std::string_view bytes) : lines_(bytes) {}
    bool Eof() const { return lines_.AtEnd(); }
    std::string ReadLine() { return lines_.Next(); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

  private:
    Bytes bytes_;
    TextLines lines_{bytes_};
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

std::string Keep(const std::string& s, std::size_t capacity)
{
    return s.substr(0, capacity);
}

// --- Tables of bytes, filled in file order ---------------------------------------
// A table whose cells are bytes (or groups of bytes, or tables of them) is filled from
// a file byte by byte in memory order; its size in the file is its size in bytes.

template <class T> struct FlatBytes;
template <> struct FlatBytes<Byte> {
    static constexpr std::size_t kSize = 1;
    static void Fill(Byte& cell, const Byte*& p) { cell = *p++; }
};
template <> struct FlatBytes<LearnPair> {
    static constexpr std::size_t kSize = 2;
    static void Fill(LearnPair& cell, const Byte*& p)
    {
        cell.move = *p++;
        cell.level = *p++;
    }
};
template <class T, std::size_t N> struct FlatBytes<std::array<T, N>> {
    static constexpr std::size_t kSize = N * FlatBytes<T>::kSize;
    static void Fill(std::array<T, N>& cells, const Byte*& p)
    {
        for (T& cell : cells)
            FlatBytes<T>::Fill(cell, p);
    }
};
template <class T, std::size_t N> struct FlatBytes<Table1<T, N>> {
    static constexpr std::size_t kSize = FlatBytes<std::array<T, N>>::kSize;
    static void Fill(Table1<T, N>& table, const Byte*& p)
    {
        FlatBytes<std::array<T, N>>::Fill(table.items, p);
    }
};
template <> struct FlatBytes<Matrix251> {
    static constexpr std::size_t kSize = Matrix251::kBytes;
    static void Fill(Matrix251& m, const Byte*& p)
    {
        std::memcpy(m.bytes.data(), p, kSize);
        p += kSize;
    }
};

template <class T> constexpr std::size_t kFileSize = FlatBytes<T>::kSize;

template <class T> void FillFrom(T& table, const Bytes& data, std::size_t offset = 0)
{
    const Byte* p = At(data, offset);
    FlatBytes<T>::Fill(table, p);
}

// A plain byte file: exactly the bytes of its table.
template <auto Member> void ReadPlain(DataStore& ds, const char* file, const LoadPump&)
{
    auto& table = ds.*Member;
    FillFrom(table, ReadBlock(file, kFileSize<std::remove_reference_t<decltype(table)>>));
}

void ReadNames(DataStore& ds, const char* file, const LoadPump& pump)
{
    Bytes data = ReadBlock(file, ds.names.size() * std::size_t{kNameRecordSize});
    for (int s = 1; s <= ds.names.size(); ++s) {
        const Byte* rec = At(data, static_cast<std::size_t>((s - 1) * kNameRecordSize));
        int len = kNameRecordSize;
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

// "Red.txt" ... "Crystal.txt": six lines for each species the edition has.
template <int Edition> void ReadEncyclopedia(DataStore& ds, const char* file, const LoadPump&)
{
    TextFile f(file);
    auto& lines = ds.encyclopedia[Edition];
    for (int s = 1; s <= EditionSpeciesCount(Edition); ++s)
        for (std::string& line : lines[s])
            line = f.ReadLine();
}

void ReadPgendata(DataStore& ds, const char* file, const LoadPump&)
{
    Bytes data = ReadBlock(file, ds.pgendata.size() * std::size_t{kPgenRecordSize});
    for (int s = 1; s <= ds.pgendata.size(); ++s) {
        const Byte* rec = At(data, static_cast<std::size_t>((s - 1) * kPgenRecordSize));
        PgenRecord& r = ds.pgendata[s];
        r.description = CountedText(rec, 20);
        r.height = static_cast<std::uint16_t>(rec[21] | (rec[22] << 8));
        r.weight = static_cast<std::uint16_t>(rec[23] | (rec[24] << 8));
    }
}

// Three blocks: the move records, a block of the size of one learnset table that is
// skipped, and the GSC TM/HM lists.
void ReadMoves(DataStore& ds, const char* file, const LoadPump&)
{
    constexpr std::size_t kRecords = std::size_t{kMoveCount} * kMoveRecordSize;
    constexpr std::size_t kSkipped = kFileSize<LearnsetTable>;
    Bytes data = ReadBlock(file, kRecords + kSkipped + kFileSize<TmHmLists>);
    for (int m = 1; m <= kMoveCount; ++m) {
        const Byte* rec = At(data, static_cast<std::size_t>((m - 1) * kMoveRecordSize));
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
    FillFrom(ds.gscTmHmLists, data, kRecords + kSkipped);
}

void ReadEffects(DataStore& ds, const char* file, const LoadPump& pump)
{
    ParseEffects(ds, ReadAll(file, kTextFileLimit), pump);
}

// A text file of one line per row of its table.
template <auto Member> void ReadLines(DataStore& ds, const char* file, const LoadPump&)
{
    TextFile f(file);
    for (std::string& line : (ds.*Member).items)
        line = f.ReadLine();
}

void ReadEvol(DataStore& ds, const char* file, const LoadPump&)
{
    ReadEvolutionTable(ds, std::string("Data\\") + file);
}

void ReadMapOrder(DataStore& ds, const char* file, const LoadPump&)
{
    TextFile f(file);
    for (Byte& place : ds.maporder.items) {
        long long v = ParseIntsOfLine(f.ReadLine(), 1)[0];
        CheckRange(v, 0, 255);
        place = static_cast<Byte>(v);
    }
}

void ReadCoords(DataStore& ds, const char* file, const LoadPump&)
{
    TextFile f(file);
    for (int i = 1; i <= ds.coords.size(); ++i) {
        std::vector<long long> v = ParseIntsOfLine(f.ReadLine(), 2);
        long long y = v[0] - 36;
        long long x = i <= 46 ? v[1] - 84 : v[1] + 60;
        if (x < 0 || x > 65535 || y < 0 || y > 65535)
            Fail(kIntegerOverflow);
        ds.coords[i] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
    }
}

void ReadObjNames(DataStore& ds, const char* file, const LoadPump&)
{
    TextFile f(file);
    for (std::string& name : ds.objnames.items)
        name = Keep(f.ReadLine(), 12);
}

void ReadObjInfo(DataStore& ds, const char* file, const LoadPump&)
{
    ParseObjInfo(ds, ReadAll(file, kTextFileLimit));
}

void ReadMapData(DataStore& ds, const char* file, const LoadPump&)
{
    Bytes data = ReadBlock(file, ds.mapdata.size() * std::size_t{kMapDataRecordSize});
    for (int r = 1; r <= ds.mapdata.size(); ++r) {
        const Byte* rec = At(data, static_cast<std::size_t>((r - 1) * kMapDataRecordSize));
        MapDataRecord& m = ds.mapdata[r];
        m = MapDataRecord{};
        m.kind = rec[34];
        if (m.kind != kMapKindPokemon && m.kind != kMapKindItem)
            continue; // unused: every reader skips it, whatever it holds
        m.place = rec[0];
        m.subLocation = CountedText(rec + 1, 30);
        m.object = rec[32];
        m.day = rec[33];
        m.encounter = rec[35];
    }
}

// The flags, then RbyTmHmLists: each row lists the TM/HM numbers whose flag is set,
// ascending, ended by zeros; the rows of the second generation stay zero.
void ReadRbyMvLrn(DataStore& ds, const char* file, const LoadPump& pump)
{
    ReadPlain<&DataStore::rbyMvLrn>(ds, file, pump);
    for (TmHmRow& row : ds.rbyTmHmLists.items)
        row = TmHmRow{};
    for (int s = 1; s <= ds.rbyMvLrn.size(); ++s) {
        int count = 0;
        for (int j = 1; j <= kTmHmRowSize; ++j)
            if (ds.rbyMvLrn[s][j] != 0)
                ds.rbyTmHmLists[s][++count] = static_cast<Byte>(j);
    }
}

// One byte for each species of the first generation; the others stay zero.
void ReadRbySpc(DataStore& ds, const char* file, const LoadPump&)
{
    Bytes data = ReadBlock(file, kRbySpeciesCount);
    for (int s = 1; s <= kRbySpeciesCount; ++s)
        ds.rbyspc[s] = data[static_cast<std::size_t>(s - 1)];
}

// "moves_R.bin" ... "moves_C.bin": the learnsets of one version.
template <int Version> void ReadLearnsets(DataStore& ds, const char* file, const LoadPump&)
{
    FillFrom(ds.learnsets[Version], ReadBlock(file, kFileSize<LearnsetTable>));
}

struct LoadStep {
    const char* file;
    void (*read)(DataStore&, const char* file, const LoadPump&);
};

// The load sequence: every data file in its fixed order, with its reader.
const LoadStep kLoadSequence[] = {
    {"names.txt", ReadNames},
    {"Red.txt", ReadEncyclopedia<1>},
    {"Yellow.txt", ReadEncyclopedia<2>},
    {"Silver.txt", ReadEncyclopedia<3>},
    {"Gold.txt", ReadEncyclopedia<4>},
    {"Crystal.txt", ReadEncyclopedia<5>},
    {"pgendata.db", ReadPgendata},
    {"pokeconv.bin", ReadPlain<&DataStore::pokeconv>},
    {"types.bin", ReadPlain<&DataStore::types>},
    {"sort.bin", ReadPlain<&DataStore::sort>},
    {"moves.bin", ReadMoves},
    {"movesort.bin", ReadPlain<&DataStore::movesort>},
    {"gender.bin", ReadPlain<&DataStore::gender>},
    {"evolfrom.bin", ReadPlain<&DataStore::evolfrom>},
    {"brdmvs_gs.bin", ReadPlain<&DataStore::brdmvsGs>},
    {"brdmvs_c.bin", ReadPlain<&DataStore::brdmvsC>},
    {"brdpoke.bin", ReadPlain<&DataStore::brdpoke>},
    {"effects.txt", ReadEffects},
    {"unown.txt", ReadLines<&DataStore::unown>},
    {"evol.bin", ReadEvol},
    {"places.txt", ReadLines<&DataStore::places>},
    {"maporder.txt", ReadMapOrder},
    {"coords.txt", ReadCoords},
    {"stats.bin", ReadPlain<&DataStore::stats>},
    {"objnames.txt", ReadObjNames},
    {"objinfo.txt", ReadObjInfo},
    {"objsort.bin", ReadPlain<&DataStore::objsort>},
    {"mapdata.bin", ReadMapData},
    {"move_tut.bin", ReadPlain<&DataStore::moveTut>},
    {"rbymoves.bin", ReadPlain<&DataStore::rbymoves>},
    {"catch.bin", ReadPlain<&DataStore::catchRate>},
    {"jnames.txt", ReadLines<&DataStore::jnames>},
    {"RBYMvLrn.bin", ReadRbyMvLrn},
    {"RBYTmHm.bin", ReadPlain<&DataStore::rbyTmHm>},
    {"rbyspc.bin", ReadRbySpc},
    {"moves_R.bin", ReadLearnsets<1>},
    {"moves_Y.bin", ReadLearnsets<2>},
    {"moves_G.bin", ReadLearnsets<3>},
    {"moves_C.bin", ReadLearnsets<4>},
    {"heldobj.bin", ReadPlain<&DataStore::heldobj>},
};

// --- Optional files: read after the sequence when they exist --------------------

bool DataFileExists(const char* file)
{
    struct stat st {};
    return ::lstat(ToFsPath(std::string("Data\\") + file).c_str(), &st) == 0;
}

// Five bytes per move: type, power, accuracy, PP, effect chance.
void ReadRbyMoveFigures(DataStore& ds, const char* file, const LoadPump&)
{
    Bytes data = ReadBlock(file, std::size_t{kMoveCount} * 5);
    const Byte* p = At(data, 0);
    for (MoveFigures& m : ds.rbyMoveFigures.items) {
        m = {p[0], p[1], p[2], p[3], p[4]};
        p += 5;
    }
    ds.hasRbyMoveFigures = true;
}

// Three lines per move: the two description lines and the effect sentence of the
// first generation's move, the first line empty where the second's texts hold.
void ReadRbyMoveTexts(DataStore& ds, const char* file, const LoadPump&)
{
    Bytes data = ReadAll(file, kTextFileLimit);
    TextLines f(data);
    for (RbyMoveText& t : ds.rbyMoveTexts.items) {
        t.desc1 = f.Next().substr(0, 20);
        t.desc2 = f.Next().substr(0, 20);
        t.effect = f.Next();
    }
    ds.hasRbyMoveTexts = true;
}

// The first generation's chart, the second's, then the second's Foresight flags.
void ReadTypeCharts(DataStore& ds, const char* file, const LoadPump&)
{
    constexpr std::size_t kSide = kTypeCount * kTypeCount;
    Bytes data = ReadBlock(file, 3 * kSide);
    FillFrom(ds.typeCharts[1].tenths, data, 0);
    FillFrom(ds.typeCharts[2].tenths, data, kSide);
    ds.typeCharts[1].foresight = {};
    FillFrom(ds.typeCharts[2].foresight, data, 2 * kSide);
    ds.hasTypeCharts = true;
}

// Four bytes per species 1..151: Red/Blue's and Yellow's catch rates, the two types.
void ReadRbySpecies(DataStore& ds, const char* file, const LoadPump&)
{
    Bytes data = ReadBlock(file, std::size_t{kRbySpeciesCount} * 4);
    const Byte* p = At(data, 0);
    for (RbySpeciesFacts& f : ds.rbySpecies.items) {
        f = {p[0], p[1], p[2], p[3]};
        p += 4;
    }
    ds.hasRbySpecies = true;
}

const LoadStep kOptionalFiles[] = {
    {"rbymvfig.bin", ReadRbyMoveFigures},
    {"rbymvtxt.txt", ReadRbyMoveTexts},
    {"typechrt.bin", ReadTypeCharts},
    {"rbypoke.bin", ReadRbySpecies},
};

const char* const* FileNamesInLoadOrder()
{
    static const auto kNames = [] {
        std::array<const char*, std::size(kLoadSequence)> names{};
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = kLoadSequence[i].file;
        return names;
    }();
    return kNames.data();
}

} // namespace

std::string ReadFileBytes(const std::string& programPath, std::size_t limit)
{
    int fd = ::open(ToFsPath(programPath).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        Fail(kFileNotFound);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(kFileNotFound);
    }
    // As many bytes as the file's size gives are read straight into the result; then
    // whatever it holds beyond that (a file that grew) through a buffer, up to limit.
    std::string data(std::min<std::size_t>(limit, static_cast<std::size_t>(st.st_size)), '\0');
    std::size_t got = 0;
    bool atEnd = false;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            atEnd = true;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    char buf[65536];
    while (!atEnd && data.size() < limit) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - data.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

TextLines::TextLines(std::string_view bytes) : bytes_(bytes) {}

std::string TextLines::Next()
{
    if (AtEnd())
        Fail(kReadBeyondEnd);
    std::size_t end = bytes_.find('\n', pos_);
    std::size_t next = end == std::string_view::npos ? bytes_.size() : end + 1;
    if (end == std::string_view::npos)
        end = bytes_.size();
    if (end > pos_ && bytes_[end - 1] == '\r')
        --end;
    std::string line(bytes_.substr(pos_, end - pos_));
    pos_ = next;
    return line;
}

std::vector<std::string> ReadTextFileLines(const std::string& programPath)
{
    std::string bytes = ReadFileBytes(programPath, kTextFileLimit);
    std::vector<std::string> lines;
    for (TextLines f(bytes); !f.AtEnd();)
        lines.push_back(f.Next());
    return lines;
}

std::vector<long long> ParseLineInts(const std::string& line, int count)
{
    return ParseIntsOfLine(line, count);
}

std::string CountedText(const Byte* field, int capacity)
{
    int len = std::min<int>(field[0], capacity);
    return std::string(reinterpret_cast<const char*>(field + 1), static_cast<std::size_t>(len));
}

const char* const* LoadOrderFileNames(int* count)
{
    *count = static_cast<int>(std::size(kLoadSequence));
    return FileNamesInLoadOrder();
}

std::vector<std::string> OptionalDataFileNames()
{
    std::vector<std::string> names;
    for (const LoadStep& step : kOptionalFiles)
        names.push_back(step.file);
    return names;
}

void ParseEvolutionTable(DataStore& ds, std::string_view bytes)
{
    std::size_t pos = 0;
    auto next = [&]() -> Byte {
        if (pos >= bytes.size())
            Fail(kReadBeyondEnd);
        return static_cast<Byte>(bytes[pos++]);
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

void ReadEvolutionTable(DataStore& ds, const std::string& programPath)
{
    ParseEvolutionTable(ds, ReadFileBytes(programPath, kEvolFileLimit));
}

void ParseEffects(DataStore& ds, std::string_view bytes, const LoadPump& pump)
{
    // Each pair names its move; of two moves of one name the later is meant.
    std::unordered_map<std::string_view, int> moveByName;
    moveByName.reserve(kMoveCount);
    for (int m = 1; m <= kMoveCount; ++m)
        moveByName[ds.moves[m].name] = m;
    TextFile f(bytes);
    while (!f.Eof()) {
        std::string name = TrimRight(f.ReadLine());
        if (name.empty())
            RangeError();
        auto match = moveByName.find(name);
        if (match == moveByName.end())
            RangeError();
        ds.moveEffectText[match->second] = f.ReadLine();
        if (pump)
            pump();
    }
}

void ParseObjInfo(DataStore& ds, std::string_view bytes)
{
    TextFile f(bytes);
    for (ItemDescription& d : ds.objinfo.items) {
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

void LoadDataFile(DataStore& ds, const std::string& file, const LoadPump& pump)
{
    for (const LoadStep& step : kLoadSequence)
        if (file == step.file)
            return step.read(ds, step.file, pump);
    for (const LoadStep& step : kOptionalFiles)
        if (file == step.file)
            return step.read(ds, step.file, pump);
    Fail(kFileNotFound);
}

void LoadDataStore(DataStore& ds, const LoadPump& pump)
{
    for (const LoadStep& step : kLoadSequence) {
        step.read(ds, step.file, pump);
        if (pump)
            pump();
    }
    for (const LoadStep& step : kOptionalFiles)
        if (DataFileExists(step.file))
            step.read(ds, step.file, pump);
    // The other games' tables, each file only where the archive has it.
    LoadGameTables(ds, pump);
}

} // namespace qw
