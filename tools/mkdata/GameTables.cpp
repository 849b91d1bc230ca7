#include "mkdata/GameTables.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "mkdata/DatasetTable.h"

namespace qw {

namespace {

using mkdata::CheckLength;
using mkdata::DatasetTable;
using mkdata::ReadDataset;
using mkdata::ToCp1252;

std::string Where(const DatasetTable& t, std::size_t r)
{
    return t.Name() + ":" + std::to_string(t.Line(r));
}

std::string Pad18(const std::string& s)
{
    return s.size() >= 18 ? s : s + std::string(18 - s.size(), ' ');
}

} // namespace

void FillGameTables(const std::string& datasetDir, GameTablesSet& games)
{
    games = GameTablesSet{};
    DatasetTable places = ReadDataset(datasetDir, "places2.tsv");
    for (std::size_t r = 0; r < places.Rows(); ++r) {
        if (places.Number(r, "place", kPlaceCount + 1, kMaxPlaces) !=
            kPlaceCount + 1 + static_cast<int>(r))
            places.Fail(r, "places follow 103 in order");
        std::string name = ToCp1252(places.Text(r, "name"), Where(places, r));
        CheckLength(Where(places, r) + ": name", name, 18);
        games.extraPlaces.push_back(Pad18(name) +
                                    ToCp1252(places.Text(r, "description"), Where(places, r)));
    }
    const int placeCount = kPlaceCount + static_cast<int>(games.extraPlaces.size());

    DatasetTable pg = ReadDataset(datasetDir, "place_games.tsv");
    for (std::size_t r = 0; r < pg.Rows(); ++r) {
        if (pg.Number(r, "place", 1, placeCount) != static_cast<int>(r) + 1)
            pg.Fail(r, "places in order from 1");
        games.placeGames.push_back(pg.Text(r, "games"));
    }

    DatasetTable pts = ReadDataset(datasetDir, "map_points2.tsv");
    for (std::size_t r = 0; r < pts.Rows(); ++r) {
        if (pts.Number(r, "pos", kMapPosCount + 1, kMaxMapPositions) !=
            kMapPosCount + 1 + static_cast<int>(r))
            pts.Fail(r, "positions follow 95 in order");
        ExtraMapPos p;
        p.place = pts.Number(r, "place", 1, placeCount);
        p.point = {static_cast<std::uint16_t>(pts.Number(r, "x", 0, 279)),
                   static_cast<std::uint16_t>(pts.Number(r, "y", 0, 119))};
        p.follows = pts.Number(r, "follows", 0, kMapPosCount + static_cast<int>(pts.Rows()));
        games.extraPositions.push_back(p);
    }

    // Items: Gold and Silver by Crystal's names, the first generation by its own.
    std::map<std::string, int> crystalItem, rbyItem;
    DatasetTable items = ReadDataset(datasetDir, "items.tsv");
    for (std::size_t r = 0; r < items.Rows(); ++r)
        if (!items.Text(r, "name").empty())
            crystalItem[items.Text(r, "name")] = items.Number(r, "item", 1, kItemCount);
    DatasetTable rby = ReadDataset(datasetDir, "rby_items.tsv");
    games.rbyItemNames.assign(kRbyItemCount, "");
    games.rbyItemInfo.assign(kRbyDescribedItemCount, ObjInfoEntry{});
    std::map<int, int> order; // list position -> item
    for (std::size_t r = 0; r < rby.Rows(); ++r) {
        int k = rby.Number(r, "item", 1, kRbyItemCount);
        if (k != static_cast<int>(r) + 1)
            rby.Fail(r, "items in order from 1");
        std::string name = ToCp1252(rby.Text(r, "name"), Where(rby, r));
        CheckLength(Where(rby, r) + ": name", name, 12);
        games.rbyItemNames[static_cast<std::size_t>(k - 1)] = name;
        if (!name.empty() && !rbyItem.count(rby.Text(r, "name")))
            rbyItem[rby.Text(r, "name")] = k;
        std::string l1 = ToCp1252(rby.Text(r, "line1"), Where(rby, r));
        std::string l2 = ToCp1252(rby.Text(r, "line2"), Where(rby, r));
        CheckLength(Where(rby, r) + ": line1", l1, 20);
        CheckLength(Where(rby, r) + ": line2", l2, 20);
        if (k <= kRbyDescribedItemCount) {
            ObjInfoEntry& e = games.rbyItemInfo[static_cast<std::size_t>(k - 1)];
            e.line1 = l1;
            if (!l2.empty())
                e.line2 = l2;
        } else if (!l1.empty() || !l2.empty()) {
            rby.Fail(r, "only items 1..83 have description lines");
        }
        if (!rby.Text(r, "pos").empty() &&
            !order.emplace(rby.Number(r, "pos", 1, kRbyItemCount), k).second)
            rby.Fail(r, "a list position twice");
    }
    for (const auto& [pos, k] : order) {
        if (pos != static_cast<int>(games.rbyItemOrder.size()) + 1)
            throw std::runtime_error("dataset/rby_items.tsv: list positions must run from 1");
        games.rbyItemOrder.push_back(k);
    }
    DatasetTable gs = ReadDataset(datasetDir, "gs_item_order.tsv");
    for (std::size_t r = 0; r < gs.Rows(); ++r) {
        auto it = crystalItem.find(gs.Text(r, "name"));
        if (it == crystalItem.end())
            gs.Fail(r, "unknown item " + gs.Text(r, "name"));
        games.gsItemOrder.push_back(it->second);
    }

    // The records, in each game's order.
    static const std::pair<const char*, Game> kGames[] = {{"Red", Game::Red},
                                                          {"Blue", Game::Blue},
                                                          {"Yellow", Game::Yellow},
                                                          {"Gold", Game::Gold},
                                                          {"Silver", Game::Silver}};
    DatasetTable md = ReadDataset(datasetDir, "mapdata_games.tsv");
    std::map<Game, int> count;
    for (std::size_t r = 0; r < md.Rows(); ++r) {
        const std::string& gameName = md.Text(r, "game");
        const auto* g = std::find_if(std::begin(kGames), std::end(kGames),
                                     [&](const auto& k) { return gameName == k.first; });
        if (g == std::end(kGames))
            md.Fail(r, "unknown game " + gameName);
        int n = ++count[g->second];
        if (n > kMapDataCount)
            md.Fail(r, gameName + " has more than 1500 records");
        MapDataTable& t = games.records[g->second];
        MapDataRecord& rec = t[n];
        rec.place = static_cast<Byte>(md.Number(r, "place", 1, placeCount));
        const std::string& letters = games.placeGames.at(rec.place - 1u);
        if (letters[static_cast<std::size_t>(static_cast<int>(g->second) - 1)] == '-')
            md.Fail(r, "the place does not exist in " + gameName);
        rec.subLocation = ToCp1252(md.Text(r, "sublocation"), Where(md, r));
        CheckLength(Where(md, r) + ": sublocation", rec.subLocation, 30);
        rec.day = static_cast<Byte>(md.Number(r, "day", 0, 7));
        const std::string& kind = md.Text(r, "kind");
        if (kind == "pokemon") {
            rec.kind = kMapKindPokemon;
            rec.object = static_cast<Byte>(md.Number(r, "object", 1, kSpeciesCount));
            rec.encounter = static_cast<Byte>(md.Number(r, "code", 1, 11));
        } else if (kind == "item") {
            rec.kind = kMapKindItem;
            bool gen1 = static_cast<int>(g->second) <= 3;
            const auto& names = gen1 ? rbyItem : crystalItem;
            auto it = names.find(md.Text(r, "object"));
            if (it == names.end())
                md.Fail(r, "unknown item " + md.Text(r, "object"));
            rec.object = static_cast<Byte>(it->second);
        } else {
            md.Fail(r, "kind must be pokemon or item");
        }
    }

    // Each game's own place descriptions: one block of lines per game, Red .. Silver,
    // each a line per place in the layout of places.txt (the name alone for a place the
    // game lacks).
    std::vector<std::string> names;
    DatasetTable crystalPlaces = ReadDataset(datasetDir, "places.tsv");
    for (std::size_t r = 0; r < crystalPlaces.Rows(); ++r)
        names.push_back(ToCp1252(crystalPlaces.Text(r, "name"), Where(crystalPlaces, r)));
    if (static_cast<int>(names.size()) != kPlaceCount)
        throw std::runtime_error("dataset/places.tsv: expected 103 places");
    for (const std::string& l : games.extraPlaces)
        names.push_back(l.substr(0, 18));
    std::map<Game, std::map<int, std::string>> described;
    DatasetTable pd = ReadDataset(datasetDir, "place_descriptions.tsv");
    for (std::size_t r = 0; r < pd.Rows(); ++r) {
        const std::string& gameName = pd.Text(r, "game");
        const auto* g = std::find_if(std::begin(kGames), std::end(kGames),
                                     [&](const auto& k) { return gameName == k.first; });
        if (g == std::end(kGames))
            pd.Fail(r, "unknown game " + gameName);
        int place = pd.Number(r, "place", 1, placeCount);
        const std::string& letters = games.placeGames.at(static_cast<std::size_t>(place - 1));
        if (letters[static_cast<std::size_t>(static_cast<int>(g->second) - 1)] == '-')
            pd.Fail(r, "the place does not exist in " + gameName);
        if (!described[g->second]
                 .emplace(place, ToCp1252(pd.Text(r, "description"), Where(pd, r)))
                 .second)
            pd.Fail(r, "a place twice for " + gameName);
    }
    for (const auto& [gameName, game] : kGames)
        for (int p = 1; p <= placeCount; ++p) {
            const std::string& name = names[static_cast<std::size_t>(p - 1)];
            auto it = described[game].find(p);
            games.placeDescriptions.push_back(
                it == described[game].end() ? name : Pad18(name) + it->second);
        }

    std::vector<std::string> problems = ValidateGameTables(games);
    if (!problems.empty())
        throw std::runtime_error(problems.front());
}

} // namespace qw
