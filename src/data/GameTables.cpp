#include "data/GameTables.h"

#include <sys/stat.h>

#include "data/Load.h"
#include "data/Paths.h"

namespace qw {

namespace {

int Index(Game g)
{
    int n = static_cast<int>(g);
    CheckRange(n, 1, kGameCount);
    return n;
}

bool DataFileExists(const std::string& name)
{
    struct stat st {};
    return ::stat(ToFsPath("Data\\" + name).c_str(), &st) == 0;
}

std::vector<std::string> Lines(const std::string& name)
{
    return ReadTextFileLines("Data\\" + name);
}

void ReadPlaces2(DataStore& ds, const std::string& name)
{
    std::vector<std::string> lines = Lines(name);
    if (kPlaceCount + static_cast<int>(lines.size()) > kMaxPlaces)
        RangeError();
    ds.games.extraPlaces = std::move(lines);
}

void ReadPlaceGames(DataStore& ds, const std::string& name)
{
    std::vector<std::string> lines = Lines(name);
    if (static_cast<int>(lines.size()) > kMaxPlaces)
        RangeError();
    for (std::string& l : lines) {
        l = l.substr(0, kGameCount);
        if (l.size() < static_cast<std::size_t>(kGameCount))
            Fail(kReadBeyondEnd);
    }
    ds.games.placeGames = std::move(lines);
}

// Every game but Crystal has a block of PlaceCount lines, in game order.
constexpr int kDescribedGames = kGameCount - 1;

void ReadPlaceDescriptions(DataStore& ds, const std::string& name)
{
    std::vector<std::string> lines = Lines(name);
    const std::size_t expected = static_cast<std::size_t>(
        kDescribedGames * (kPlaceCount + static_cast<int>(ds.games.extraPlaces.size())));
    if (lines.size() < expected)
        Fail(kReadBeyondEnd);
    if (lines.size() > expected)
        RangeError();
    ds.games.placeDescriptions = std::move(lines);
}

void ReadMapOrder2(DataStore& ds, const std::string& name)
{
    std::vector<ExtraMapPos> out;
    for (const std::string& l : Lines(name)) {
        std::vector<long long> v = ParseLineInts(l, 4);
        CheckRange(v[0], 1, kMaxPlaces);
        CheckRange(v[1], 0, 65535);
        CheckRange(v[2], 0, 65535);
        CheckRange(v[3], 0, kMaxMapPositions);
        out.push_back(
            ExtraMapPos{static_cast<int>(v[0]),
                        {static_cast<std::uint16_t>(v[1]), static_cast<std::uint16_t>(v[2])},
                        static_cast<int>(v[3])});
    }
    if (kMapPosCount + static_cast<int>(out.size()) > kMaxMapPositions)
        RangeError();
    ds.games.extraPositions = std::move(out);
}

void ReadRbyObjNames(DataStore& ds, const std::string& name)
{
    std::string bytes = ReadFileBytes("Data\\" + name, kTextFileLimit);
    TextLines f(bytes);
    std::vector<std::string> names;
    for (int k = 1; k <= kRbyItemCount; ++k)
        names.push_back(f.Next().substr(0, 12));
    ds.games.rbyItemNames = std::move(names);
}

void ReadRbyObjInfo(DataStore& ds, const std::string& name)
{
    // The layout of objinfo.txt, for the first generation's ordinary items.
    std::string bytes = ReadFileBytes("Data\\" + name, kTextFileLimit);
    TextLines f(bytes);
    std::vector<ItemDescription> info;
    for (int k = 1; k <= kRbyDescribedItemCount; ++k) {
        ItemDescription d;
        d.line1 = f.Next().substr(0, 20);
        std::string second = f.Next();
        if (second.empty()) {
            f.Next();
        } else if (second[0] != '-') {
            d.line2 = second.substr(0, 20);
            f.Next();
        }
        info.push_back(d);
    }
    ds.games.rbyItemInfo = std::move(info);
}

std::vector<int> ItemOrder(const std::string& name, int highest)
{
    std::vector<int> order;
    for (const std::string& l : Lines(name)) {
        long long v = ParseLineInts(l, 1)[0];
        CheckRange(v, 1, highest);
        order.push_back(static_cast<int>(v));
    }
    if (static_cast<int>(order.size()) > highest)
        RangeError();
    return order;
}

void ReadMapData(DataStore& ds, Game g, const std::string& name)
{
    std::string data = ReadFileBytes("Data\\" + name,
                                     std::size_t{kMapDataCount} * std::size_t{kMapDataRecordSize});
    if (data.size() < std::size_t{kMapDataCount} * std::size_t{kMapDataRecordSize})
        Fail(kReadBeyondEnd);
    // Nothing below fails: the table is filled in its place.
    MapDataTable& table = ds.games.records[static_cast<std::size_t>(Index(g) - 1)].emplace();
    for (int r = 1; r <= kMapDataCount; ++r) {
        const Byte* rec = reinterpret_cast<const Byte*>(data.data()) +
                          static_cast<std::size_t>((r - 1) * kMapDataRecordSize);
        MapDataRecord& m = table[r];
        m.kind = rec[34];
        if (m.kind != kMapKindPokemon && m.kind != kMapKindItem)
            continue;
        m.place = rec[0];
        m.subLocation = CountedText(rec + 1, 30);
        m.object = rec[32];
        m.day = rec[33];
        m.encounter = rec[35];
    }
}

// The optional files in reading order, each with its reader.
struct OptionalStep {
    const char* file;
    void (*read)(DataStore&, const std::string&);
};

const OptionalStep kSteps[] = {
    {"places2.txt", ReadPlaces2},
    {"placegames.txt", ReadPlaceGames},
    {"placedesc.txt", ReadPlaceDescriptions},
    {"maporder2.txt", ReadMapOrder2},
    {"rbyobjnames.txt", ReadRbyObjNames},
    {"rbyobjinfo.txt", ReadRbyObjInfo},
    {"rbyobjsort.txt",
     [](DataStore& ds, const std::string& n) {
         ds.games.rbyItemOrder = ItemOrder(n, kRbyItemCount);
     }},
    {"gsobjsort.txt",
     [](DataStore& ds, const std::string& n) { ds.games.gsItemOrder = ItemOrder(n, kItemCount); }},
    {"mapdata_R.bin", [](DataStore& ds, const std::string& n) { ReadMapData(ds, Game::Red, n); }},
    {"mapdata_B.bin", [](DataStore& ds, const std::string& n) { ReadMapData(ds, Game::Blue, n); }},
    {"mapdata_Y.bin",
     [](DataStore& ds, const std::string& n) { ReadMapData(ds, Game::Yellow, n); }},
    {"mapdata_G.bin", [](DataStore& ds, const std::string& n) { ReadMapData(ds, Game::Gold, n); }},
    {"mapdata_S.bin",
     [](DataStore& ds, const std::string& n) { ReadMapData(ds, Game::Silver, n); }},
};

} // namespace

const std::string& GameName(Game g)
{
    static const std::string kNames[] = {"", "Red", "Blue", "Yellow", "Gold", "Silver", "Crystal"};
    return kNames[Index(g)];
}

char GameLetter(Game g)
{
    return "RBYGSC"[Index(g) - 1];
}

bool IsFirstGeneration(Game g)
{
    return Index(g) <= 3;
}

Game GameFromNumber(int n)
{
    CheckRange(n, 1, kGameCount);
    return static_cast<Game>(n);
}

const std::vector<std::string>& GameTableFileNames()
{
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> v;
        for (const OptionalStep& s : kSteps)
            v.push_back(s.file);
        return v;
    }();
    return kNames;
}

void LoadGameTables(DataStore& ds, const std::function<void()>& pump)
{
    ds.games = GameTables{};
    for (const OptionalStep& s : kSteps) {
        if (!DataFileExists(s.file))
            continue;
        s.read(ds, s.file);
        if (pump)
            pump();
    }
}

bool HasOwnTables(const DataStore& ds, Game g)
{
    int n = Index(g);
    if (g == Game::Crystal)
        return true;
    if (!ds.games.records[static_cast<std::size_t>(n - 1)] || ds.games.placeGames.empty())
        return false;
    return !IsFirstGeneration(g) || !ds.games.rbyItemNames.empty();
}

const MapDataTable& GameRecords(const DataStore& ds, Game g)
{
    if (g == Game::Crystal || !HasOwnTables(ds, g))
        return ds.mapdata;
    return *ds.games.records[static_cast<std::size_t>(Index(g) - 1)];
}

namespace {

std::vector<int> RecordsOf(const DataStore& ds, Game g, Byte kind, int object)
{
    const MapDataTable& t = GameRecords(ds, g);
    std::vector<int> out;
    for (int r = 1; r <= kMapDataCount; ++r)
        if (t[r].kind == kind && t[r].object == object)
            out.push_back(r);
    return out;
}

} // namespace

std::vector<int> SpeciesRecordsInGame(const DataStore& ds, Game g, int species)
{
    return RecordsOf(ds, g, kMapKindPokemon, species);
}

std::vector<int> ItemRecordsInGame(const DataStore& ds, Game g, int item)
{
    return RecordsOf(ds, g, kMapKindItem, item);
}

std::vector<int> MapPosRecordsInGame(const DataStore& ds, Game g, int pos)
{
    const MapDataTable& t = GameRecords(ds, g);
    std::vector<int> out;
    if (pos == 0)
        return out;
    // The map position of every place number a record can hold, found once.
    std::array<int, 256> posOf{};
    for (int p = 1; p <= 255; ++p)
        posOf[static_cast<std::size_t>(p)] =
            p <= PlaceCount(ds) ? MapPosOfPlaceInGame(ds, g, p) : 0;
    for (int r = 1; r <= kMapDataCount; ++r) {
        const MapDataRecord& m = t[r];
        if ((m.kind == kMapKindPokemon || m.kind == kMapKindItem) && posOf[m.place] == pos)
            out.push_back(r);
    }
    return out;
}

int PlaceCount(const DataStore& ds)
{
    return kPlaceCount + static_cast<int>(ds.games.extraPlaces.size());
}

namespace {

const std::string& PlaceLine(const DataStore& ds, int place)
{
    CheckRange(place, 1, PlaceCount(ds));
    if (place <= kPlaceCount)
        return ds.places[place];
    return ds.games.extraPlaces[static_cast<std::size_t>(place - kPlaceCount - 1)];
}

} // namespace

std::string GamePlaceListText(const DataStore& ds, int place)
{
    return PlaceLine(ds, place).substr(0, 18);
}

std::string GamePlaceTitle(const DataStore& ds, int place)
{
    std::string t = GamePlaceListText(ds, place);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

std::string GamePlaceDescription(const DataStore& ds, int place)
{
    const std::string& line = PlaceLine(ds, place);
    return line.size() > 18 ? line.substr(18) : std::string();
}

std::string GamePlaceDescription(const DataStore& ds, Game g, int place)
{
    CheckRange(place, 1, PlaceCount(ds));
    if (g == Game::Crystal || ds.games.placeDescriptions.empty() || !HasOwnTables(ds, g) ||
        !PlaceInGame(ds, place, g))
        return GamePlaceDescription(ds, place);
    const std::string& line = ds.games.placeDescriptions[static_cast<std::size_t>(
        (Index(g) - 1) * PlaceCount(ds) + place - 1)];
    return line.size() > 18 ? line.substr(18) : std::string();
}

std::string PlaceGameLetters(const DataStore& ds, int place)
{
    CheckRange(place, 1, PlaceCount(ds));
    if (ds.games.placeGames.empty())
        return "RBYGSC";
    if (place > static_cast<int>(ds.games.placeGames.size()))
        return "------";
    return ds.games.placeGames[static_cast<std::size_t>(place - 1)];
}

bool PlaceInGame(const DataStore& ds, int place, Game g)
{
    if (!HasOwnTables(ds, g))
        g = Game::Crystal;
    if (ds.games.placeGames.empty())
        return place >= 1 && place <= PlaceCount(ds) && (place <= kPlaceCount);
    return PlaceGameLetters(ds, place)[static_cast<std::size_t>(Index(g) - 1)] == GameLetter(g);
}

int MapPosCount(const DataStore& ds)
{
    return kMapPosCount + static_cast<int>(ds.games.extraPositions.size());
}

int GamePlaceAtMapPos(const DataStore& ds, int pos)
{
    CheckRange(pos, 1, MapPosCount(ds));
    if (pos <= kMapPosCount)
        return ds.maporder[pos];
    return ds.games.extraPositions[static_cast<std::size_t>(pos - kMapPosCount - 1)].place;
}

MapPointXY GameMapPoint(const DataStore& ds, int pos)
{
    CheckRange(pos, 1, MapPosCount(ds));
    if (pos <= kMapPosCount)
        return ds.coords[pos];
    return ds.games.extraPositions[static_cast<std::size_t>(pos - kMapPosCount - 1)].point;
}

std::vector<int> MapPositionsOfGame(const DataStore& ds, Game g)
{
    std::vector<int> out;
    if (g == Game::Crystal || !HasOwnTables(ds, g)) {
        for (int i = 1; i <= kMapPosCount; ++i)
            out.push_back(i);
        return out;
    }
    const std::vector<ExtraMapPos>& extra = ds.games.extraPositions;
    auto followers = [&](int after) {
        for (std::size_t k = 0; k < extra.size(); ++k)
            if (extra[k].follows == after && PlaceInGame(ds, extra[k].place, g))
                out.push_back(kMapPosCount + 1 + static_cast<int>(k));
    };
    for (int i = 1; i <= kMapPosCount; ++i) {
        if (PlaceInGame(ds, ds.maporder[i], g))
            out.push_back(i);
        followers(i);
    }
    followers(0);
    return out;
}

int MapPosOfPlaceInGame(const DataStore& ds, Game g, int place)
{
    if (g == Game::Crystal || !HasOwnTables(ds, g))
        return ds.MapPosOfPlace(place);
    if (!PlaceInGame(ds, place, g))
        return 0;
    int found = 0;
    for (int i = 1; i <= kMapPosCount; ++i)
        if (ds.maporder[i] == static_cast<Byte>(place))
            found = i;
    for (std::size_t k = 0; k < ds.games.extraPositions.size(); ++k)
        if (ds.games.extraPositions[k].place == place)
            found = kMapPosCount + 1 + static_cast<int>(k);
    return found;
}

int PlaceByNameInGame(const DataStore& ds, Game g, const std::string& text)
{
    if (g == Game::Crystal || !HasOwnTables(ds, g))
        return ds.PlaceByName(text);
    int found = 0;
    for (int p = 1; p <= PlaceCount(ds); ++p)
        if (PlaceInGame(ds, p, g) && GamePlaceListText(ds, p) == text)
            found = p;
    return found;
}

std::vector<int> ItemListOfGame(const DataStore& ds, Game g)
{
    if (HasOwnTables(ds, g) && IsFirstGeneration(g) && !ds.games.rbyItemOrder.empty())
        return ds.games.rbyItemOrder;
    if (HasOwnTables(ds, g) && (g == Game::Gold || g == Game::Silver) &&
        !ds.games.gsItemOrder.empty())
        return ds.games.gsItemOrder;
    std::vector<int> out;
    for (int k = 1; k <= kItemListCount; ++k)
        out.push_back(ds.objsort[k]);
    return out;
}

namespace {

bool RbyItems(const DataStore& ds, Game g)
{
    return IsFirstGeneration(g) && HasOwnTables(ds, g);
}

} // namespace

std::string ItemNameInGame(const DataStore& ds, Game g, int item)
{
    if (!RbyItems(ds, g))
        return ds.NameOfItem(item);
    CheckRange(item, 1, kRbyItemCount);
    return ds.games.rbyItemNames[static_cast<std::size_t>(item - 1)];
}

std::pair<std::string, std::string> ItemDescriptionInGame(const DataStore& ds, Game g, int item)
{
    if (!RbyItems(ds, g))
        return ds.ItemDescriptionLines(item);
    CheckRange(item, 1, kRbyDescribedItemCount);
    if (ds.games.rbyItemInfo.empty())
        return {};
    const ItemDescription& d = ds.games.rbyItemInfo[static_cast<std::size_t>(item - 1)];
    return {d.line1, d.line2};
}

int TmHmOfItemInGame(const DataStore& ds, Game g, int item)
{
    std::string name = ItemNameInGame(ds, g, item);
    if (name.size() != 4 || (name.compare(0, 2, "TM") != 0 && name.compare(0, 2, "HM") != 0) ||
        name[2] < '0' || name[2] > '9' || name[3] < '0' || name[3] > '9')
        return 0;
    int n = (name[2] - '0') * 10 + (name[3] - '0');
    return name[0] == 'H' ? 50 + n : n;
}

} // namespace qw
