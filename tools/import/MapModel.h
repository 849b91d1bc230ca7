#pragma once
// The pieces of the places/items/encounters import, kept apart so that each step can
// be tested on a small listing: the Crystal maps and their places, the region-map
// points, the items, the wild encounters and the hand-written facts, and the records
// of where each Pokemon and item is found.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "import/Asm.h"

namespace qw::import::maps {

inline constexpr int kMapPositions = 95;  // region-map places
inline constexpr int kPlaces = 103;       // places.txt lines
inline constexpr int kMaxRecords = 1500;  // mapdata.bin records
inline constexpr int kMaxPerObject = 100; // records of one species or one item
inline constexpr int kMaxPokemonPerPos = 251;
inline constexpr int kMaxSubLocation = 30;
inline constexpr int kPlaceNameWidth = 18;
inline constexpr int kOrdinaryItems = 189;
inline constexpr int kNamedOrdinaryItems = 165;
inline constexpr int kFirstTmItem = 190; // TM01; HM01 = 240, HM07 = 246
inline constexpr int kItemListCount = 222;
inline constexpr int kDescribedWidth = 20;

// Upper-case letters and digits only: "UnionCaveB2F" and "UNION_CAVE_B2F" agree.
std::string Squeeze(const std::string& s);

// One map of maps.asm with its constant from map_constants.asm.
struct GameMap {
    std::string name;        // "UnionCaveB2F"
    std::string constant;    // "UNION_CAVE_B2F"
    int landmark = 0;        // 0 (special) .. 95
    std::string environment; // TOWN, ROUTE, INDOOR, CAVE, DUNGEON, GATE, ...
    std::string fishGroup;   // "FISHGROUP_SHORE"
    int order = 0;           // position in maps.asm
    int line = 0;
};

class MapIndex {
  public:
    std::vector<GameMap> maps;
    std::vector<std::string> landmarkConstants; // index = landmark number

    const GameMap* ByName(const std::string& name) const;
    const GameMap* ByConstant(const std::string& constant) const;
    void Index();

  private:
    std::map<std::string, std::size_t> byName_, byConstant_;
};

// Reads maps.asm and map_constants.asm (matched map for map, group for group) and the
// landmark enumeration.
// landmarkCount: how many landmarks the game has (Crystal 96, Gold/Silver 95).
MapIndex ReadMaps(const AsmFile& mapsAsm, const AsmFile& mapConstants,
                  const AsmConstants& landmarkConstants, const AsmFile& landmarkFile,
                  int landmarkCount = kMapPositions + 1);

struct Landmark {
    std::string constant; // LANDMARK_NEW_BARK_TOWN
    std::string name;     // NEW BARK TOWN (display bytes, UTF-8)
    int x = 0, y = 0;     // the games' region-map point
};

// One place of places.tsv.
struct Place {
    int number = 0;
    std::string name;        // at most 18 characters
    std::string description; // our words
    int landmark = -1;       // 0..95, or -1 for a place of our own
    std::string key;         // what handwritten.tsv calls an off-map place
};

struct PlaceTable {
    std::vector<Place> places;       // 103, in order
    std::vector<Landmark> landmarks; // 0..95
    int kantoFirst = 0;              // first Kanto landmark (47)
    int otherFirst = 0;              // first landmark of neither region (95)
    // Place of a landmark / of an off-map key; 0 when none.
    int PlaceOfLandmark(int landmark) const;
    int PlaceOfKey(const std::string& key) const;
};

// Landmarks 1..95 become places 1..95; then our roaming place, the special landmark 0
// and the names landmarks.asm defines without placing them.
PlaceTable ReadPlaces(const AsmFile& landmarksAsm, const AsmConstants& landmarkConstants);

// coords.txt values (a, b) of map position pos from a point already in the
// 280 x 120 map space: a = y + 36; b = x + 84 (1..46) or x - 60 (47..95).
std::pair<int, int> CoordsOfMapPoint(int pos, int x, int y);
// The map-space points of the 95 positions.
std::vector<std::pair<int, int>> MapPoints(const PlaceTable& table);

// Game text to our UTF-8 bytes: "<BSP>" a blank, "#" "POKé", the end mark dropped.
std::string GameText(const std::string& text);

// Encounter code of a set of times of day: 1 M, 2 A, 3 E, 4 MA, 5 ME, 6 AE, 7 MAE; 0
// when no time is set.
int TimeCode(bool morning, bool day, bool night);
// "Old Rod", "Good/Super Rod", ... and "Any Rod" for all three.
std::string RodText(bool oldRod, bool goodRod, bool superRod);
// The part of a map inside its place: UNION_CAVE_B2F in LANDMARK_UNION_CAVE -> "B2F",
// DARK_CAVE_VIOLET_ENTRANCE -> "Violet Entrance", ROUTE_29 in LANDMARK_ROUTE_29 -> "".
std::string MapPart(const std::string& mapConstant, const std::string& landmarkConstant);
// "part, how" (or "how" alone) in at most 30 characters, shortening known long words
// of the part when needed; empty when it cannot be made to fit.
std::string SubLocation(const std::string& part, const std::string& how);
// The part as SubLocation shortens it to leave room for a way of `howWidth` characters.
std::string ShortPart(const std::string& part, std::size_t howWidth);

// One record of mapdata.tsv.
struct Record {
    int place = 0;
    std::string subLocation;
    bool item = false;
    int species = 0;      // Pokemon records
    std::string itemName; // item records
    int day = 0;          // 0 any, 1..7 Monday..Sunday
    int code = 0;         // encounter code, Pokemon records
    std::string map;      // source map constant, or the hand-written table's map
    int mapOrder = 0;     // for the stable order within a place
    int method = 0;       // 1 grass, 2 surfing, 3 fishing, 4 trees, 5 rocks, 6 swarm,
                          // 7 hand-written, 8 hand-written trade
    std::string event;    // hand-written rows: gift, egg, static, ...; empty otherwise
    // What subLocation is made of, for the records made from the tables.
    std::string part;
    std::string how;
};

// The species constants and names used by the encounter tables.
struct Species {
    std::map<std::string, int> byConstant; // BULBASAUR -> 1
    std::vector<std::string> names;        // index 1..251, display text
    int Number(const std::string& constant, const AsmFile& file, const AsmStatement& at) const;
};
// Species constants are taken from the enumeration of `constantsFile` (the file name
// as AsmFile::Name() gave it to AsmConstants::AddFile).
Species ReadSpecies(const AsmConstants& constants, const std::string& constantsFile,
                    const AsmFile& namesAsm);

// The item table: 255 names, 189 attribute rows, constants.
struct Items {
    std::vector<std::string> names; // index 1..255; empty = unused
    struct Attr {
        long long price = 0;
        std::string held; // HELD_NONE ...
        long long param = 0;
        std::string pocket; // ITEM, KEY_ITEM, BALL
        std::string field;  // ITEMMENU_*
        std::string battle; // ITEMMENU_*
    };
    std::vector<Attr> attrs; // index 1..189
    int namedOrdinary = 0;
    // Our item number of an item constant (POTION, TM_ENDURE, HM_SURF); 0 when unknown.
    int Number(const std::string& constant, const AsmConstants& itemConstants) const;
};
Items ReadItems(const AsmFile& namesAsm, const AsmFile& attributesAsm,
                const AsmConstants& itemConstants);
// The two description lines of each item: import/ItemTexts.h.
// The 165 named ordinary items alphabetically, then TM01..HM07.
std::vector<int> ItemOrder(const Items& items);

// Everything the encounter step reads.
struct WildSources {
    AsmFile johtoGrass, kantoGrass, johtoWater, kantoWater, fish, treemonMaps, treemons, swarmGrass,
        contest, trades;
    const AsmConstants* constants = nullptr; // pokemon, treemon sets, trades
    std::set<std::string> defines;           // the version blocks read (_GOLD, _SILVER)
    const AsmFile* swarmWater = nullptr;     // Gold/Silver's water swarms, when given
    const AsmFile* npcTrades = nullptr;      // checked instead of `trades` when given
};

// The wild tables of a second-generation game, each file read through `load` (a path
// below the game's folder, as "data/wild/fish.asm").
WildSources LoadWildSources(const std::function<AsmFile(const std::string&)>& load,
                            const AsmConstants& constants, std::set<std::string> defines = {},
                            const AsmFile* swarmWater = nullptr);

// The grass swarm tables (map constant, species in table order), and the species of
// the fishing groups that replace a map's group during a swarm, by the squeezed name
// of the group they replace ("QWILFISH" for .Qwilfish_Swarm_*).
struct SwarmTable {
    std::string map;
    std::vector<int> species;
    int line = 0;
};
std::vector<SwarmTable> ReadSwarms(const AsmFile& swarmGrass, const MapIndex& maps,
                                   const Species& species,
                                   const std::set<std::string>& defines = {});
std::map<std::string, std::set<int>> FishSwarmGroups(const AsmFile& fish, const Species& species,
                                                     const std::set<std::string>& defines = {});

// Records of grass, surfing, fishing, headbutt and rock smash encounters, and of the
// Pokemon that appear only during a swarm.
std::vector<Record> WildRecords(const WildSources& src, const MapIndex& maps,
                                const PlaceTable& places, const Species& species);
// Records of the items lying on the maps (map_items.tsv rows: map, kind, item).
std::vector<Record> ItemRecords(const std::string& mapItemsPath, const MapIndex& maps,
                                const PlaceTable& places, const Items& items,
                                const AsmConstants& itemConstants);
// Records of the hand-written table: gifts, one-time, weekday, roaming, swarm, Bug
// Contest and trade encounters. Every in-game trade of npc_trades.asm must have a row.
// `game` is the token of the rows that become records: "C" for Crystal, "G" or "S"
// for Gold or Silver (rows marked "GS" hold for both).
std::vector<Record> HandwrittenRecords(const std::string& handwrittenPath, const WildSources& src,
                                       const MapIndex& maps, const PlaceTable& places,
                                       const Species& species, const std::string& game = "C");

// Gives every record made from the tables the same form of its map's part: the one
// that leaves room for the longest way met on that map ("B2F Blackthorn, Hidden item"
// makes the map's "Walking" records say "B2F Blackthorn" too).
void NameEachMapOneWay(std::vector<Record>& records);

// Sorts records by place, Pokemon before items, map and method (stable), and checks
// every limit: 1500 records, 100 per species or item, 251 Pokemon per map position,
// sub-locations of 30 characters. Throws ImportError naming the limit.
// maxPlace: the highest place number (the first generation's places go beyond 103).
void OrderAndCheck(std::vector<Record>& records, int maxPlace = kPlaces);

// Counts of the checked limits, for the import's note.
struct RecordCounts {
    int total = 0, pokemon = 0, items = 0;
    int maxPerSpecies = 0, maxSpecies = 0;
    int maxPerItem = 0;
    std::string maxItem;
    int maxPokemonAtPlace = 0, maxPlace = 0;
};
RecordCounts CountRecords(const std::vector<Record>& records);

// Place descriptions of our own words from the facts of each place.
void DescribePlaces(PlaceTable& table, const MapIndex& maps, const std::vector<Record>& records);
// What the records of a place hold, as the descriptions say it: "9 kinds of Pokemon
// (grass, trees) and 1 item to find"; empty for a place without records.
std::string FoundAtPlace(int place, const std::vector<Record>& records);

} // namespace qw::import::maps
