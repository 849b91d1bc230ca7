#include "map/Obj.h"

#include "map/Map.h"
#include "moves/Moves.h"
#include "pokemon/PokeListLogic.h"
#include "shell/MsgLine.h"

namespace qw {

int GscMoveOfTmHm(const DataStore& store, int number)
{
    int found = 0;
    for (int m = 1; m <= kMoveCount; ++m)
        if (store.Move(m).gscTmHm == number)
            found = m;
    return found;
}

std::string ItemListText(const DataStore& store, int k)
{
    const int item = store.ItemAtListPosition(k);
    return item >= 1 && item <= kItemCount ? store.NameOfItem(item) : std::string();
}

std::vector<std::string> ItemListEntries(const DataStore& store, Game g)
{
    std::vector<std::string> out;
    if (g == Game::Crystal) {
        for (int k = 1; k <= kItemListCount; ++k)
            out.push_back(ItemListText(store, k));
        return out;
    }
    for (int item : ItemListOfGame(store, g))
        out.push_back(ItemNameInGame(store, g, item));
    return out;
}

int ItemAtListPositionInGame(const DataStore& store, Game g, int k)
{
    if (g == Game::Crystal)
        return store.ItemAtListPosition(k);
    const std::vector<int> list = ItemListOfGame(store, g);
    CheckRange(k, 1, static_cast<long long>(list.size()));
    return list[static_cast<std::size_t>(k - 1)];
}

std::vector<int> LocationRecords(const DataStore& store, Game g, int kind, int object)
{
    if (g == Game::Crystal)
        return LocationRecords(store, kind, object);
    std::vector<int> out = kind == kMapKindPokemon ? SpeciesRecordsInGame(store, g, object)
                                                   : ItemRecordsInGame(store, g, object);
    if (static_cast<int>(out.size()) > kMaxLocations)
        RangeError();
    return out;
}

std::vector<std::string> LocationEntries(const DataStore& store, Game g,
                                         const std::vector<int>& records)
{
    if (g == Game::Crystal)
        return LocationEntries(store, records);
    const MapDataTable& table = GameRecords(store, g);
    std::vector<std::string> out;
    out.reserve(records.size());
    for (int r : records)
        out.push_back(GamePlaceListText(store, table[r].place));
    return out;
}

std::vector<int> LocationRecords(const DataStore& store, int kind, int object)
{
    std::vector<int> out;
    for (int r = 1; r <= kMapDataCount; ++r) {
        const MapDataRecord& m = store.MapRecord(r);
        if (m.kind != kind || m.object != object)
            continue;
        if (static_cast<int>(out.size()) >= kMaxLocations)
            RangeError();
        out.push_back(r);
    }
    return out;
}

std::vector<std::string> LocationEntries(const DataStore& store, const std::vector<int>& records)
{
    std::vector<std::string> out;
    out.reserve(records.size());
    for (int r : records)
        out.push_back(store.PlaceListText(store.MapRecord(r).place));
    return out;
}

namespace {

// The number in characters 3 and 4 of a "TMnn" or "HMnn" name.
int TmHmDigits(const std::string& name)
{
    const std::optional<long long> n = WholeNumberOf(name.substr(2, 2));
    if (!n)
        Fail(kInvalidNumeric);
    return static_cast<int>(*n);
}

} // namespace

ItemView RefreshItemsPage(ItemsPageState& state, const DataStore& store, int listPos)
{
    return RefreshItemsPage(state, store, Game::Crystal, listPos);
}

ItemView RefreshItemsPage(ItemsPageState& state, const DataStore& store, Game g, int listPos)
{
    ItemView view;
    if (listPos == 0)
        return view;
    const int item = ItemAtListPositionInGame(store, g, listPos);
    if (item == state.shownItem && g == state.shownGame)
        return view;
    // Counted as shown before anything is read.
    state.shownItem = item;
    state.shownGame = g;
    state.shownLocation = 0;
    state.locationsShown = false;
    state.ItemLocations.clear();
    state.ItemMove = 0;

    if (g == Game::Crystal || !IsFirstGeneration(g) || !HasOwnTables(store, g)) {
        view.name = ItemNameInGame(store, g, item);
        if (item <= kDescribedItemCount) {
            const auto [d1, d2] = store.ItemDescriptionLines(item);
            view.desc1 = d1;
            view.desc2 = d2;
        } else if (view.name.rfind("TM", 0) == 0 || view.name.rfind("HM", 0) == 0) {
            const int n = TmHmDigits(view.name) + (view.name[0] == 'H' ? 50 : 0);
            const MoveRecord& move = store.Move(GscMoveOfTmHm(store, n));
            state.ItemMove = GscMoveOfTmHm(store, n);
            view.desc1 = move.desc1;
            view.desc2 = move.desc2;
            view.moveNameVisible = true;
            view.moveName = move.name;
        }
        // Any other item above 189 has no description of its own: empty lines, no move.
    } else {
        // The first generation's numbering: ordinary items 1..83 are described, its TMs
        // and HMs teach the moves of its own numbers.
        view.name = ItemNameInGame(store, g, item);
        if (const int n = TmHmOfItemInGame(store, g, item); n != 0) {
            state.ItemMove = MoveOfTmHm(store, n, kTmModeRby);
            const MoveRecord& move = store.Move(state.ItemMove);
            // The move's words as the first generation has it.
            const MovePageView words = DescribeMove(store, state.ItemMove, kVersionRedBlue);
            view.desc1 = words.desc1;
            view.desc2 = words.desc2;
            view.moveNameVisible = true;
            view.moveName = move.name;
        } else if (item <= kRbyDescribedItemCount) {
            const auto [d1, d2] = ItemDescriptionInGame(store, g, item);
            view.desc1 = d1;
            view.desc2 = d2;
        }
    }

    std::vector<int> records = LocationRecords(store, g, kMapKindItem, item);
    view.locations = LocationEntries(store, g, records);
    view.locationsVisible = !records.empty();
    state.ItemLocations = std::move(records);
    state.locationsShown = view.locationsVisible;
    view.changed = true;
    return view;
}

LocationView ShowItemLocation(ItemsPageState& state, const DataStore& store, const QImage& map,
                              int locPos)
{
    return ShowItemLocation(state, store, Game::Crystal, map, locPos);
}

LocationView ShowItemLocation(ItemsPageState& state, const DataStore& store, Game g,
                              const QImage& map, int locPos)
{
    LocationView view;
    const int r = StartLocationView(view, store, g, map, state.locationsShown, state.ItemLocations,
                                    state.shownLocation, locPos);
    if (r != 0 && view.mapVisible) {
        const MapDataTable& records = GameRecords(store, g);
        const int pos = MapPosOfPlaceInGame(store, g, records[r].place);
        for (int i = 1; i <= kMapDataCount; ++i) {
            const MapDataRecord& m = records[i];
            if (m.kind != 2 || m.object != state.shownItem)
                continue;
            if (i == r)
                DrawMapMarker(store, pos, view.map, false, MapMarker::Cross);
            else
                DrawMapMarker(store, MapPosOfPlaceInGame(store, g, m.place), view.map, false,
                              MapMarker::SmallCross);
        }
    }
    return view;
}

int LocationMapPos(const DataStore& store, const std::vector<int>& records, int locPos)
{
    return LocationMapPos(store, Game::Crystal, records, locPos);
}

int LocationMapPos(const DataStore& store, Game g, const std::vector<int>& records, int locPos)
{
    if (locPos < 1 || locPos > static_cast<int>(records.size()))
        return 0;
    return MapPosOfPlaceInGame(
        store, g, GameRecords(store, g)[records[static_cast<std::size_t>(locPos - 1)]].place);
}

QuickSearchOutcome ItemSearchChange(const std::vector<std::string>& entries,
                                    const std::string& text, int selected)
{
    if (text.empty())
        return ClearedSearch(selected);
    return SearchByBeginning(entries, text, selected);
}

std::optional<std::string> ItemListKeyPressText(char key)
{
    if (key >= 'a' && key <= 'z')
        key = static_cast<char>(key - 'a' + 'A');
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, key);
    return std::nullopt;
}

std::optional<std::string> TmHmLabelItem(const std::string& label)
{
    if (label.rfind("RBY ", 0) == 0)
        return std::nullopt;
    if (label.size() == 4)
        return label;
    return label.size() > 4 ? label.substr(4, 4) : std::string();
}

namespace {

// The item named so in game g's list, when g has tables of its own.
std::optional<ItemTarget> TargetIn(const DataStore& store, Game g, const std::string& item)
{
    if (!HasOwnTables(store, g))
        return std::nullopt;
    for (const std::string& entry : ItemListEntries(store, g))
        if (entry == item)
            return ItemTarget{g, item};
    return std::nullopt;
}

} // namespace

std::optional<ItemTarget> TmHmLabelTarget(const DataStore& store, Game inForce,
                                          const std::string& label)
{
    const bool rbyInForce = IsFirstGeneration(inForce);
    if (label.rfind("RBY ", 0) == 0)
        return TargetIn(store, rbyInForce ? inForce : Game::Red, label.substr(4, 4));
    const std::optional<std::string> item = TmHmLabelItem(label);
    if (!rbyInForce || label.rfind("GSC ", 0) == 0)
        return ItemTarget{rbyInForce ? Game::Crystal : inForce, item.value_or(std::string())};
    // One number for both generations: the item of the game in force.
    return TargetIn(store, inForce, *item);
}

std::optional<ItemTarget> HeldItemTarget(const DataStore& store, Game inForce, int item)
{
    const std::string name = store.NameOfItem(item);
    if (name.empty())
        return std::nullopt;
    const bool ownFirstGeneration = IsFirstGeneration(inForce) && HasOwnTables(store, inForce);
    for (const Game g : {ownFirstGeneration ? Game::Crystal : inForce, Game::Crystal})
        for (const std::string& entry : ItemListEntries(store, g))
            if (entry == name)
                return ItemTarget{g, name};
    return std::nullopt;
}

} // namespace qw
