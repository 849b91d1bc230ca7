#pragma once
// The map drawing shared by the Map page, the Items page and a Pokemon's location tab:
// the map picture, the four marker shapes, the conversion of a click on a map image to
// map coordinates, the nearest-place hit test, and what the map page lists for a place.
#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "data/DataStore.h"
#include "data/GameTables.h"

namespace qw {

inline constexpr int kMapWidth = 280;
inline constexpr int kMapHeight = 120;
// The Map page shows the picture stretched to this size.
inline constexpr int kMapPageWidth = 561;
inline constexpr int kMapPageHeight = 240;
// Limits the lists built from mapdata.bin are sized for.
inline constexpr int kMaxLocations = 100;    // records of one species or one item
inline constexpr int kMaxPlacePokemon = 251; // Pokemon records of one map position

enum class MapMarker { Frame, Cross, Icon, SmallCross };

// MapPicture, the loaded Map2.bmp, in 32-bit colour so markers never go through a palette.
QImage MapPictureFrom(const QImage& loaded);

// A picture of the map's size, all white: the layer that holds the map page's frame.
QImage MakeCursorLayer(const QImage& mapPicture);

// The layer as it is shown over the map: white is its fixed transparent colour (a mask
// made from white, whatever the corner pixels hold); every other pixel is opaque.
QImage CursorLayerWithTransparency(const QImage& layer);

// A picture stretched nearest-neighbour (pixel art).
QImage StretchedPicture(const QImage& picture, int width, int height);

// Draws marker around the point of map position pos (GameMapPoint: the 95 of coords.txt,
// then those of maporder2.txt) on picture; pos 0 draws nothing, and pixels outside the
// picture are not drawn. clearFirst fills the whole picture white first.
void DrawMapMarker(const DataStore& store, int pos, QImage& picture, bool clearFirst,
                   MapMarker marker);
// The same around a point given directly (coordinates as ints).
void DrawMarkerAt(QImage& picture, int x, int y, MapMarker marker);

// A press at (clickX, clickY) on a map image of the given size, in map coordinates:
// each coordinate scaled in floating point and rounded halves to even.
std::pair<int, int> ClickToMapPoint(int clickX, int clickY, int controlWidth, int controlHeight);

// The 1-based entry of a list of place list texts whose place is nearest to (x, y): a
// strictly smaller distance wins, so ties go to the earlier entry; entries whose place
// is not on the map are skipped. 0 when no entry is on the map.
int NearestListEntry(const DataStore& store, int x, int y, const std::vector<std::string>& entries);
// The same for the places of game g (PlaceByNameInGame, MapPosOfPlaceInGame).
int NearestListEntry(const DataStore& store, Game g, int x, int y,
                     const std::vector<std::string>& entries);

// The 95 entries of MapPlaces.
std::vector<std::string> MapPlacesEntries(const DataStore& store);
// The entries of MapPlaces in game g, parallel to MapPositionsOfGame(store, g).
std::vector<std::string> MapPlacesEntries(const DataStore& store, Game g);

// What the map extension window lists for a map position.
struct PlaceContents {
    std::vector<std::string> pokemonTexts; // 14 characters: name and encounter suffix
    std::vector<int> species;              // parallel to pokemonTexts
    std::vector<std::string> items;        // item names
    std::vector<int> itemNos;              // parallel to items
    bool operator==(const PlaceContents&) const = default;
};
// Records in file order whose place has exactly this map position (a place on several
// positions counts at its last). More than 251 Pokemon records: "Range check error".
PlaceContents PlaceContentsOf(const DataStore& store, int pos);
// The same over the records of game g, its item names and its encounter suffixes.
PlaceContents PlaceContentsOf(const DataStore& store, Game g, int pos);

// The map extension window's text of a Pokemon record: the name padded to 11, the
// suffix, then blanks inserted before the 11th character until the text is 14 long.
std::string PlacePokemonText(const std::string& name, const std::string& suffix);

// The encounter codes 1..11 of Pokemon records; any other code is "Range check error".
struct EncounterInfo {
    const char* suffix;
    // Picture of TimeImages for morning, day, night; -1 for none (code 11).
    int times[3];
    const char* event; // empty for codes 1..7
};
const EncounterInfo& EncounterOf(int code);
// Whether game g has a clock: days of the week and times of day (Gold, Silver, Crystal).
bool GameHasClock(Game g);
// An encounter code as game g shows it: in a game without a clock no time pictures and,
// for codes 1..7, no time suffix; the event texts stay.
EncounterInfo EncounterInGame(int code, Game g);

// The Map page refresh without the controls.
struct MapPageState {
    int lastShownPos = 0; // 0 before the first refresh
    Game lastShownGame = Game::Crystal;
};
struct MapPageView {
    bool changed = false; // false: nothing to redraw
    std::string placeName;
    std::string placeDesc;
    PlaceContents contents;
};
// Draws the frame of pos into cursorLayer when pos is new. pos 0 (no selection) does
// nothing. The position counts as shown before anything is drawn, so a failing record
// reports once.
MapPageView RefreshMapPage(MapPageState& state, const DataStore& store, int pos,
                           QImage& cursorLayer);
// The same in game g: a new game redraws the same position too.
MapPageView RefreshMapPage(MapPageState& state, const DataStore& store, Game g, int pos,
                           QImage& cursorLayer);

// What the location tabs (the item's and the Pokemon's) show for one map record.
struct LocationView {
    bool changed = false;
    std::string place;       // PlaceListText of the record's place
    std::string subLocation; //
    bool mapVisible = false; // the place is on the map
    QImage map;              // a copy of the map picture with the markers
    bool placeClickable = false;
    bool dayVisible = false;
    std::string day;
};

// Starts the view of entry locPos (1-based, 0 = none) of a location list of map
// records: nothing when the list is hidden, for no entry, or for the record shown
// already; otherwise the record becomes the shown one first (so a bad record reports
// once) and the view gets its texts, its day and, for a place on the map, a copy of map
// for the markers. Returns the record, 0 when the view is unchanged.
int StartLocationView(LocationView& view, const DataStore& store, const QImage& map, bool listShown,
                      const std::vector<int>& records, int& shownLocation, int locPos);
// The same over the records and places of game g; a game without a clock shows no day.
int StartLocationView(LocationView& view, const DataStore& store, Game g, const QImage& map,
                      bool listShown, const std::vector<int>& records, int& shownLocation,
                      int locPos);

} // namespace qw
