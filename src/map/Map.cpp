#include "map/Map.h"

#include <cmath>

#include "shell/PixelDraw.h"

namespace qw {

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

struct Segment {
    int x0, y0, x1, y1;
};

constexpr Segment kFrame[] = {{-8, -8, -2, -8}, {-8, -8, -8, -2}, {-8, 7, -2, 7}, {-8, 7, -8, 1},
                              {7, -8, 1, -8},   {7, -8, 7, -2},   {7, 7, 1, 7},   {7, 7, 7, 1}};
constexpr Segment kCross[] = {{-7, -8, 8, 7}, {-8, -8, 8, 8}, {-8, -7, 7, 8},
                              {6, -8, -9, 7}, {7, -8, -9, 8}, {7, -7, -8, 8}};
constexpr Segment kSmallCross[] = {{-2, -2, 2, 2}, {1, -2, -3, 2}};

// The 8 x 8 icon, rows top to bottom: 'B' black, 'R' red, '.' unchanged.
constexpr const char* kIcon[8] = {".B....B.", ".BB..BB.", "BBBBBBBB", "BRBBBBRB",
                                  "BRRBBRRB", "BBBBBBBB", ".B.BB.B.", "..B..B.."};

template <std::size_t N> void DrawSegments(QImage& picture, int x, int y, const Segment (&s)[N])
{
    for (const Segment& g : s)
        DrawLine(picture, x + g.x0, y + g.y0, x + g.x1, y + g.y1, kBlack);
}

} // namespace

QImage MapPictureFrom(const QImage& loaded)
{
    return loaded.convertToFormat(QImage::Format_RGB32);
}

QImage MakeCursorLayer(const QImage& mapPicture)
{
    QImage layer(mapPicture.size(), QImage::Format_RGB32);
    layer.fill(kWhite);
    return layer;
}

QImage CursorLayerWithTransparency(const QImage& layer)
{
    QImage shown = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            row[x] = (row[x] & 0x00FFFFFFu) == 0x00FFFFFFu ? 0u : (row[x] | 0xFF000000u);
    }
    return shown;
}

QImage StretchedPicture(const QImage& picture, int width, int height)
{
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void DrawMarkerAt(QImage& picture, int x, int y, MapMarker marker)
{
    switch (marker) {
    case MapMarker::Frame:
        DrawSegments(picture, x, y, kFrame);
        break;
    case MapMarker::Cross:
        DrawSegments(picture, x, y, kCross);
        break;
    case MapMarker::SmallCross:
        DrawSegments(picture, x, y, kSmallCross);
        break;
    case MapMarker::Icon:
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                const char c = kIcon[row][col];
                if (c != '.')
                    SetPixelClipped(picture, x - 4 + col, y - 4 + row, c == 'R' ? kRed : kBlack);
            }
        break;
    }
}

void DrawMapMarker(const DataStore& store, int pos, QImage& picture, bool clearFirst,
                   MapMarker marker)
{
    if (pos == 0)
        return;
    const MapPointXY p = GameMapPoint(store, pos);
    if (clearFirst)
        picture.fill(kWhite);
    DrawMarkerAt(picture, p.x, p.y, marker);
}

std::pair<int, int> ClickToMapPoint(int clickX, int clickY, int controlWidth, int controlHeight)
{
    const double x = static_cast<double>(clickX) / controlWidth * kMapWidth;
    const double y = static_cast<double>(clickY) / controlHeight * kMapHeight;
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

int NearestListEntry(const DataStore& store, int x, int y, const std::vector<std::string>& entries)
{
    return NearestListEntry(store, Game::Crystal, x, y, entries);
}

int NearestListEntry(const DataStore& store, Game g, int x, int y,
                     const std::vector<std::string>& entries)
{
    double best = 100000.0;
    int chosen = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int place = PlaceByNameInGame(store, g, entries[i]);
        const int pos = place == 0 ? 0 : MapPosOfPlaceInGame(store, g, place);
        if (pos == 0)
            continue;
        const MapPointXY p = GameMapPoint(store, pos);
        const long long dx = x - static_cast<long long>(p.x);
        const long long dy = y - static_cast<long long>(p.y);
        const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        if (d < best) {
            best = d;
            chosen = static_cast<int>(i) + 1;
        }
    }
    return chosen;
}

std::vector<std::string> MapPlacesEntries(const DataStore& store)
{
    std::vector<std::string> out;
    out.reserve(kMapPosCount);
    for (int i = 1; i <= kMapPosCount; ++i)
        out.push_back(store.PlaceListText(store.PlaceAtMapPos(i)));
    return out;
}

std::vector<std::string> MapPlacesEntries(const DataStore& store, Game g)
{
    if (g == Game::Crystal)
        return MapPlacesEntries(store);
    std::vector<std::string> out;
    for (int pos : MapPositionsOfGame(store, g))
        out.push_back(GamePlaceListText(store, GamePlaceAtMapPos(store, pos)));
    return out;
}

const EncounterInfo& EncounterOf(int code)
{
    static const EncounterInfo kCodes[11] = {
        {"M", {0, 3, 5}, ""},
        {"A", {1, 2, 5}, ""},
        {"E", {1, 3, 4}, ""},
        {"MA", {0, 2, 5}, ""},
        {"ME", {0, 3, 4}, ""},
        {"AE", {1, 2, 4}, ""},
        {"MAE", {0, 2, 4}, ""},
        {"V", {0, 2, 4}, "Special event"},
        {"T", {0, 2, 4}, "Trade"},
        {"RS", {0, 2, 4}, "Rock smash"},
        {"HB", {-1, -1, -1}, "Headbutt"},
    };
    CheckRange(code, 1, 11);
    return kCodes[code - 1];
}

bool GameHasClock(Game g)
{
    return !IsFirstGeneration(g);
}

EncounterInfo EncounterInGame(int code, Game g)
{
    EncounterInfo info = EncounterOf(code);
    if (!GameHasClock(g)) {
        for (int& t : info.times)
            t = -1;
        if (code <= 7)
            info.suffix = "";
    }
    return info;
}

std::string PlacePokemonText(const std::string& name, const std::string& suffix)
{
    std::string text = name;
    while (text.size() < 11)
        text += ' ';
    text += suffix;
    while (text.size() < 14)
        text.insert(10, 1, ' ');
    return text;
}

PlaceContents PlaceContentsOf(const DataStore& store, int pos)
{
    PlaceContents out;
    for (int r = 1; r <= kMapDataCount; ++r) {
        const MapDataRecord& m = store.MapRecord(r);
        if (m.kind != 1 && m.kind != 2)
            continue;
        if (store.MapPosOfPlace(m.place) != pos)
            continue;
        if (m.kind == 1) {
            if (static_cast<int>(out.species.size()) >= kMaxPlacePokemon)
                RangeError();
            out.pokemonTexts.push_back(
                PlacePokemonText(store.SpeciesName(m.object), EncounterOf(m.encounter).suffix));
            out.species.push_back(m.object);
        } else {
            out.items.push_back(store.NameOfItem(m.object));
            out.itemNos.push_back(m.object);
        }
    }
    return out;
}

PlaceContents PlaceContentsOf(const DataStore& store, Game g, int pos)
{
    if (g == Game::Crystal)
        return PlaceContentsOf(store, pos);
    PlaceContents out;
    const MapDataTable& records = GameRecords(store, g);
    for (int r : MapPosRecordsInGame(store, g, pos)) {
        const MapDataRecord& m = records[r];
        if (m.kind == kMapKindPokemon) {
            if (static_cast<int>(out.species.size()) >= kMaxPlacePokemon)
                RangeError();
            out.pokemonTexts.push_back(PlacePokemonText(store.SpeciesName(m.object),
                                                        EncounterInGame(m.encounter, g).suffix));
            out.species.push_back(m.object);
        } else {
            out.items.push_back(ItemNameInGame(store, g, m.object));
            out.itemNos.push_back(m.object);
        }
    }
    return out;
}

MapPageView RefreshMapPage(MapPageState& state, const DataStore& store, int pos,
                           QImage& cursorLayer)
{
    return RefreshMapPage(state, store, Game::Crystal, pos, cursorLayer);
}

MapPageView RefreshMapPage(MapPageState& state, const DataStore& store, Game g, int pos,
                           QImage& cursorLayer)
{
    MapPageView view;
    if (pos == 0 || (pos == state.lastShownPos && g == state.lastShownGame))
        return view;
    state.lastShownPos = pos;
    state.lastShownGame = g;
    view.changed = true;
    DrawMapMarker(store, pos, cursorLayer, true, MapMarker::Frame);
    const int place = GamePlaceAtMapPos(store, pos);
    view.placeName = GamePlaceTitle(store, place);
    view.placeDesc = GamePlaceDescription(store, g, place);
    view.contents = PlaceContentsOf(store, g, pos);
    return view;
}

int StartLocationView(LocationView& view, const DataStore& store, const QImage& map, bool listShown,
                      const std::vector<int>& records, int& shownLocation, int locPos)
{
    return StartLocationView(view, store, Game::Crystal, map, listShown, records, shownLocation,
                             locPos);
}

int StartLocationView(LocationView& view, const DataStore& store, Game g, const QImage& map,
                      bool listShown, const std::vector<int>& records, int& shownLocation,
                      int locPos)
{
    if (!listShown || locPos == 0)
        return 0;
    CheckRange(locPos, 1, static_cast<long long>(records.size()));
    const int r = records[static_cast<std::size_t>(locPos - 1)];
    if (r == shownLocation && shownLocation != 0)
        return 0;
    shownLocation = r;
    view.changed = true;

    const MapDataRecord& rec = GameRecords(store, g)[r];
    view.place =
        g == Game::Crystal ? store.PlaceListText(rec.place) : GamePlaceListText(store, rec.place);
    view.subLocation = rec.subLocation;
    if (MapPosOfPlaceInGame(store, g, rec.place) != 0) {
        view.mapVisible = true;
        view.placeClickable = true;
        view.map = map.copy();
    }
    if (rec.day != 0 && GameHasClock(g)) {
        view.dayVisible = true;
        view.day = DayName(rec.day);
    }
    return r;
}

} // namespace qw
