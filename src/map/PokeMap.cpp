#include "map/PokeMap.h"

#include "map/Map.h"
#include "map/Obj.h"

namespace qw {

LocationListView RefreshLocationTab(LocationTabState& state, const DataStore& store, int s)
{
    return RefreshLocationTab(state, store, Game::Crystal, s);
}

LocationListView RefreshLocationTab(LocationTabState& state, const DataStore& store, Game g, int s)
{
    LocationListView view;
    if (s == 0)
        return view;
    state.shownLocation = 0;
    state.locationsShown = false;
    state.PokemonLocations.clear();
    state.game = g;
    std::vector<int> records = LocationRecords(store, g, kMapKindPokemon, s);
    view.entries = LocationEntries(store, g, records);
    view.visible = !records.empty();
    state.PokemonLocations = std::move(records);
    state.locationsShown = view.visible;
    return view;
}

PokemonLocationView ShowPokemonLocation(LocationTabState& state, const DataStore& store,
                                        const QImage& map, int locPos)
{
    return ShowPokemonLocation(state, store, Game::Crystal, map, locPos);
}

PokemonLocationView ShowPokemonLocation(LocationTabState& state, const DataStore& store, Game g,
                                        const QImage& map, int locPos)
{
    PokemonLocationView view;
    const int r = StartLocationView(view, store, g, map, state.locationsShown,
                                    state.PokemonLocations, state.shownLocation, locPos);
    if (r == 0)
        return view;
    const MapDataTable& records = GameRecords(store, g);
    const MapDataRecord& rec = records[r];
    const EncounterInfo code = EncounterInGame(rec.encounter, g);
    if (view.mapVisible) {
        const int pos = MapPosOfPlaceInGame(store, g, rec.place);
        for (int k : state.PokemonLocations)
            DrawMapMarker(store, MapPosOfPlaceInGame(store, g, records[k].place), view.map, false,
                          MapMarker::Icon);
        DrawMapMarker(store, pos, view.map, false, MapMarker::Frame);
    }
    if (rec.encounter > 7) {
        view.eventVisible = true;
        view.event = code.event;
    }
    for (int i = 0; i < 3; ++i)
        view.times[static_cast<std::size_t>(i)] = code.times[i];
    return view;
}

} // namespace qw
