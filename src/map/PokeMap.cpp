#include "map/PokeMap.h"

#include "map/Map.h"
#include "map/Obj.h"

namespace qw {

LocationListView RefreshLocationTab(LocationTabState& state, const DataStore& store, int s)
{
    LocationListView view;
    if (s == 0)
        return view;
    state.shownLocation = 0;
    state.locationsShown = false;
    state.PokemonLocations.clear();
    std::vector<int> records = LocationRecords(store, 1, s);
    view.entries = LocationEntries(store, records);
    view.visible = !records.empty();
    state.PokemonLocations = std::move(records);
    state.locationsShown = view.visible;
    return view;
}

PokemonLocationView ShowPokemonLocation(LocationTabState& state, const DataStore& store,
                                        const QImage& map, int locPos)
{
    PokemonLocationView view;
    const int r = StartLocationView(view, store, map, state.locationsShown, state.PokemonLocations,
                                    state.shownLocation, locPos);
    if (r == 0)
        return view;
    const MapDataRecord& rec = store.MapRecord(r);
    const EncounterInfo& code = EncounterOf(rec.encounter);
    if (view.mapVisible) {
        const int pos = store.MapPosOfPlace(rec.place);
        for (int k : state.PokemonLocations)
            DrawMapMarker(store, store.MapPosOfPlace(store.MapRecord(k).place), view.map, false,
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
