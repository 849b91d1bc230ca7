#include "datawriter/GameTablesWriter.h"

namespace qw {

namespace {

using Out = std::vector<unsigned char>;

constexpr int kOtherGameCount = kGameCount - 1; // Red .. Silver

void PutLine(Out& out, const std::string& line)
{
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    out.push_back('\n');
}

Out Lines(const std::vector<std::string>& lines)
{
    Out out;
    for (const std::string& l : lines)
        PutLine(out, l);
    return out;
}

Out Numbers(const std::vector<int>& values)
{
    Out out;
    for (int v : values)
        PutLine(out, std::to_string(v));
    return out;
}

Out Records(const MapDataTable& t)
{
    Out out;
    for (const MapDataRecord& r : t.items) {
        out.push_back(r.place);
        std::size_t n = std::min<std::size_t>(r.subLocation.size(), 30);
        out.push_back(static_cast<unsigned char>(n));
        for (std::size_t i = 0; i < 30; ++i)
            out.push_back(i < n ? static_cast<unsigned char>(r.subLocation[i]) : 0);
        out.push_back(r.object);
        out.push_back(r.day);
        out.push_back(r.kind);
        out.push_back(r.encounter);
    }
    return out;
}

} // namespace

std::map<std::string, std::vector<unsigned char>> SerializeGameTables(const GameTablesSet& set)
{
    std::map<std::string, Out> files;
    if (!set.extraPlaces.empty())
        files["places2.txt"] = Lines(set.extraPlaces);
    if (!set.placeGames.empty())
        files["placegames.txt"] = Lines(set.placeGames);
    if (!set.extraPositions.empty()) {
        Out out;
        for (const ExtraMapPos& p : set.extraPositions)
            PutLine(out, std::to_string(p.place) + " " + std::to_string(p.point.x) + " " +
                             std::to_string(p.point.y) + " " + std::to_string(p.follows));
        files["maporder2.txt"] = out;
    }
    if (!set.rbyItemNames.empty())
        files["rbyobjnames.txt"] = Lines(set.rbyItemNames);
    if (!set.rbyItemInfo.empty()) {
        Out out;
        for (const ObjInfoEntry& e : set.rbyItemInfo) {
            PutLine(out, e.line1);
            if (e.line2) {
                PutLine(out, *e.line2);
                PutLine(out, e.ignored);
            } else {
                PutLine(out, "-");
            }
        }
        files["rbyobjinfo.txt"] = out;
    }
    if (!set.rbyItemOrder.empty())
        files["rbyobjsort.txt"] = Numbers(set.rbyItemOrder);
    if (!set.gsItemOrder.empty())
        files["gsobjsort.txt"] = Numbers(set.gsItemOrder);
    for (const auto& [game, table] : set.records)
        files[std::string("mapdata_") + GameLetter(game) + ".bin"] = Records(table);
    if (!set.placeDescriptions.empty())
        files["placedesc.txt"] = Lines(set.placeDescriptions);
    return files;
}

void AddGameTables(DataSet& data, const GameTablesSet& set)
{
    for (auto& [name, bytes] : SerializeGameTables(set))
        data.extraFiles[name] = std::move(bytes);
}

std::vector<std::string> ValidateGameTables(const GameTablesSet& set)
{
    std::vector<std::string> problems;
    auto problem = [&](const std::string& p) { problems.push_back(p); };
    int places = kPlaceCount + static_cast<int>(set.extraPlaces.size());
    if (places > kMaxPlaces)
        problem("places2.txt: more than " + std::to_string(kMaxPlaces - kPlaceCount) + " places");
    for (const std::string& p : set.extraPlaces)
        if (p.size() < 18 || p.find_first_not_of(' ') >= 18)
            problem("places2.txt: a place without an 18-character name: " + p);
    if (!set.placeDescriptions.empty() &&
        static_cast<int>(set.placeDescriptions.size()) != kOtherGameCount * places)
        problem("placedesc.txt: " + std::to_string(set.placeDescriptions.size()) +
                " lines for five games of " + std::to_string(places) + " places");
    for (const std::string& l : set.placeDescriptions)
        if (l.empty() || l.find_first_not_of(' ') >= 18)
            problem("placedesc.txt: a line without a place name: " + l);
    if (!set.placeGames.empty() && static_cast<int>(set.placeGames.size()) != places)
        problem("placegames.txt: " + std::to_string(set.placeGames.size()) + " lines for " +
                std::to_string(places) + " places");
    for (const std::string& g : set.placeGames) {
        bool ok = g.size() == 6;
        for (std::size_t i = 0; ok && i < 6; ++i)
            ok = g[i] == '-' || g[i] == "RBYGSC"[i];
        if (!ok)
            problem("placegames.txt: not six game letters: " + g);
    }
    int positions = kMapPosCount + static_cast<int>(set.extraPositions.size());
    if (positions > kMaxMapPositions)
        problem("maporder2.txt: too many map positions");
    for (const ExtraMapPos& p : set.extraPositions) {
        if (p.place < 1 || p.place > places)
            problem("maporder2.txt: place " + std::to_string(p.place) + " does not exist");
        if (p.point.x >= 280 || p.point.y >= 120)
            problem("maporder2.txt: a point outside the map");
        if (p.follows < 0 || p.follows > positions)
            problem("maporder2.txt: follows an unknown position");
    }
    if (!set.rbyItemNames.empty() && set.rbyItemNames.size() != kRbyItemCount)
        problem("rbyobjnames.txt: expected " + std::to_string(kRbyItemCount) + " names");
    for (const std::string& n : set.rbyItemNames)
        if (n.size() > 12)
            problem("rbyobjnames.txt: a name longer than 12 characters: " + n);
    if (!set.rbyItemInfo.empty() && set.rbyItemInfo.size() != kRbyDescribedItemCount)
        problem("rbyobjinfo.txt: expected " + std::to_string(kRbyDescribedItemCount) + " entries");
    for (const ObjInfoEntry& e : set.rbyItemInfo)
        if (e.line1.size() > 20 ||
            (e.line2 && (e.line2->size() > 20 || e.line2->empty() || (*e.line2)[0] == '-')))
            problem("rbyobjinfo.txt: a description line does not fit: " + e.line1);
    for (int k : set.rbyItemOrder)
        if (k < 1 || k > kRbyItemCount || set.rbyItemNames.empty() ||
            set.rbyItemNames[static_cast<std::size_t>(k - 1)].empty())
            problem("rbyobjsort.txt: item " + std::to_string(k) + " has no name");
    for (int k : set.gsItemOrder)
        if (k < 1 || k > kItemCount)
            problem("gsobjsort.txt: item " + std::to_string(k) + " out of range");
    for (const auto& [game, table] : set.records) {
        if (game == Game::Crystal)
            problem("Crystal's records are mapdata.bin");
        std::map<int, int> perObject;
        for (const MapDataRecord& r : table.items) {
            if (r.kind != kMapKindPokemon && r.kind != kMapKindItem)
                continue;
            std::string where = std::string("mapdata_") + GameLetter(game) + ".bin: ";
            if (r.place < 1 || r.place > places)
                problem(where + "a record without a place");
            if (r.subLocation.size() > 30)
                problem(where + "a sub-location longer than 30: " + r.subLocation);
            if (r.day > 7)
                problem(where + "a day above 7");
            if (r.kind == kMapKindPokemon &&
                (r.encounter < 1 || r.encounter > 11 || r.object < 1 || r.object > kSpeciesCount))
                problem(where + "a Pokemon record without species or code");
            if (r.object == 0)
                problem(where + "a record without an object");
            if (++perObject[r.kind * 256 + r.object] > 100)
                problem(where + "more than 100 records of object " + std::to_string(r.object));
        }
    }
    return problems;
}

} // namespace qw
