#pragma once
// The data store: every table read from the Data folder, fixed sizes, indexed from 1.
// Filled once by LoadDataStore and read-only afterwards.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Table.h"

namespace qw {

inline constexpr int kSpeciesCount = 251;
inline constexpr int kMoveCount = 251;
inline constexpr int kEditionCount = 5;
inline constexpr int kVersionCount = 4;
inline constexpr int kItemCount = 255;
inline constexpr int kDescribedItemCount = 189;
inline constexpr int kItemListCount = 222;
inline constexpr int kPlaceCount = 103;
inline constexpr int kMapPosCount = 95;
inline constexpr int kMapDataCount = 1500;
inline constexpr int kTmHmRowSize = 57;
inline constexpr int kLearnsetPairs = 20;
inline constexpr int kEvolutionSlots = 10;
inline constexpr int kRbySpeciesCount = 151; // species of the first generation

// Record sizes of the files read record by record.
inline constexpr int kNameRecordSize = 10;    // names.txt
inline constexpr int kPgenRecordSize = 25;    // pgendata.db
inline constexpr int kMoveRecordSize = 61;    // moves.bin, first block
inline constexpr int kMapDataRecordSize = 36; // mapdata.bin

using Byte = std::uint8_t;

// One record of pgendata.db.
struct PgenRecord {
    std::string description;  // up to 20 characters
    std::uint16_t height = 0; // feet * 100 + inches
    std::uint16_t weight = 0; // tenths of a pound
    bool operator==(const PgenRecord&) const = default;
};

// One 61-byte record of moves.bin.
struct MoveRecord {
    std::string name;  // up to 12 characters
    std::string desc1; // up to 20
    std::string desc2; // up to 20
    Byte type = 0;
    Byte gscTmHm = 0;
    Byte power = 0;
    Byte pp = 0;
    Byte accuracy = 0;
    Byte effectChance = 0;
    bool operator==(const MoveRecord&) const = default;
};

struct LearnPair {
    Byte move = 0;
    Byte level = 0;
    bool operator==(const LearnPair&) const = default;
};
using Learnset = Table1<LearnPair, kLearnsetPairs>;
using LearnsetTable = Table1<Learnset, kSpeciesCount>;

using TmHmRow = Table1<Byte, kTmHmRowSize>;
using TmHmLists = Table1<TmHmRow, kSpeciesCount>;

struct EvolutionEntry {
    Byte target = 0; // SpeciesNo, 0 = empty slot
    Byte method = 0; // 1..6
    Byte param1 = 0;
    Byte param2 = 0;
    bool operator==(const EvolutionEntry&) const = default;
};
using EvolutionSlots = Table1<EvolutionEntry, kEvolutionSlots>;

// Parameter count of each evolution method (index = method code 1..6).
int EvolutionParamCount(int method);

inline constexpr Byte kMapKindPokemon = 1;
inline constexpr Byte kMapKindItem = 2;

// One 36-byte record of mapdata.bin. An unused record (any other kind) keeps only its
// kind; the rest of its bytes are not read.
struct MapDataRecord {
    Byte place = 0;
    std::string subLocation; // up to 30 characters
    Byte object = 0;
    Byte day = 0;
    Byte kind = 0; // kMapKindPokemon, kMapKindItem, other: unused
    Byte encounter = 0;
    bool operator==(const MapDataRecord&) const = default;
};

struct MapPointXY {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    bool operator==(const MapPointXY&) const = default;
};

struct ItemDescription {
    std::string line1;
    std::string line2;
    bool operator==(const ItemDescription&) const = default;
};

// A move's figures in one generation (type, power, accuracy, PP, effect chance).
struct MoveFigures {
    Byte type = 0;
    Byte power = 0;
    Byte accuracy = 0;
    Byte pp = 0;
    Byte effectChance = 0;
    bool operator==(const MoveFigures&) const = default;
};

// Our words for a first-generation move where the second generation's would be wrong
// there (its type or effect differs); desc1 is empty for every other move.
struct RbyMoveText {
    std::string desc1, desc2; // at most 20 characters each
    std::string effect;       // the effect sentence, empty for a plain attack
    bool operator==(const RbyMoveText&) const = default;
};

inline constexpr int kTypeCount = 17;
// A type chart: the effect of each attacking type on each defending type, in tenths
// (0 no effect, 5 not very effective, 10 normal, 20 super effective), and which entries
// Foresight removes. Indexed [attacker - 1][defender - 1].
struct TypeChart {
    std::array<std::array<Byte, kTypeCount>, kTypeCount> tenths{};
    std::array<std::array<Byte, kTypeCount>, kTypeCount> foresight{};
    bool operator==(const TypeChart&) const = default;
};

// A species' first-generation facts that differ from the second's.
struct RbySpeciesFacts {
    Byte catchRedBlue = 0;
    Byte catchYellow = 0;
    Byte type1 = 0;
    Byte type2 = 0; // 0 for a single type
    bool operator==(const RbySpeciesFacts&) const = default;
};

// A place number is one byte of a record: places 104..255 may follow places.txt.
inline constexpr int kMaxPlaces = 255;
inline constexpr int kMaxMapPositions = 255;
inline constexpr int kRbyItemCount = 255;         // rbyobjnames.txt lines
inline constexpr int kRbyDescribedItemCount = 83; // rbyobjinfo.txt entries (items 1..83)

// A map position after the 95 of maporder.txt (maporder2.txt).
struct ExtraMapPos {
    int place = 0;
    MapPointXY point; // in the 280 x 120 map space, no load-time shift
    int follows = 0;  // listed right after this map position; 0: at the end
    bool operator==(const ExtraMapPos&) const = default;
};

using MapDataTable = Table1<MapDataRecord, kMapDataCount>;

struct GameTables {
    // mapdata_R/B/Y/G/S.bin, index Game 1..5.
    std::array<std::optional<MapDataTable>, 5> records;
    std::vector<std::string> extraPlaces;     // places2.txt: places 104.. in order
    std::vector<std::string> placeGames;      // placegames.txt: place p at p - 1
    std::vector<ExtraMapPos> extraPositions;  // maporder2.txt: positions 96.. in order
    std::vector<std::string> rbyItemNames;    // rbyobjnames.txt: item k at k - 1
    std::vector<ItemDescription> rbyItemInfo; // rbyobjinfo.txt: item k at k - 1
    std::vector<int> rbyItemOrder;            // rbyobjsort.txt
    std::vector<int> gsItemOrder;             // gsobjsort.txt (objnames.txt numbers)
    // placedesc.txt: for Red .. Silver in turn, one line per place 1..PlaceCount
    std::vector<std::string> placeDescriptions;
};

struct DataStore {
    // Pokemon tables
    Table1<std::string, kSpeciesCount> names; // decoded
    Table1<Table1<std::array<std::string, 6>, kSpeciesCount>, kEditionCount> encyclopedia;
    Table1<PgenRecord, kSpeciesCount> pgendata;
    Table1<Byte, kSpeciesCount> pokeconv;
    Table1<std::array<Byte, 2>, kSpeciesCount> types;
    Table1<Table1<Byte, kSpeciesCount>, 3> sort;
    Table1<std::array<Byte, 6>, kSpeciesCount> stats;
    Table1<Byte, kSpeciesCount> gender;
    Table1<Byte, kSpeciesCount> catchRate;
    Table1<std::array<Byte, 3>, kSpeciesCount> heldobj;
    Table1<Byte, kSpeciesCount> rbyspc; // 152..251 stay 0
    Table1<std::string, 26> unown;
    Table1<std::string, kSpeciesCount> jnames;

    // Evolution tables
    Table1<Byte, kSpeciesCount> evolfrom;
    Table1<EvolutionSlots, kSpeciesCount> evol;

    // Move tables
    Table1<MoveRecord, kMoveCount> moves;
    TmHmLists gscTmHmLists;
    Table1<Byte, kMoveCount> movesort;
    Table1<std::string, kMoveCount> moveEffectText;
    Table1<LearnsetTable, kVersionCount> learnsets; // [GameVersion][species]
    Table1<Byte, kMoveCount> rbymoves;
    Table1<Byte, 55> rbyTmHm;
    Table1<TmHmRow, 151> rbyMvLrn; // flags
    TmHmLists rbyTmHmLists;        // derived
    Table1<std::array<Byte, 3>, kSpeciesCount> moveTut;

    // Breeding tables
    Matrix251 brdmvsGs;
    Matrix251 brdmvsC;
    Matrix251 brdpoke;

    // Item and map tables
    Table1<std::string, kPlaceCount> places;
    Table1<Byte, kMapPosCount> maporder;
    Table1<MapPointXY, kMapPosCount> coords;
    Table1<std::string, kItemCount> objnames;
    Table1<ItemDescription, kDescribedItemCount> objinfo;
    Table1<Byte, kItemListCount> objsort;
    Table1<MapDataRecord, kMapDataCount> mapdata;
    GameTables games; // the optional tables of the other games (data/GameTables.h)

    // Optional tables of the first generation's figures and the type charts: an archive
    // without their files still loads, and what they feed is not shown.
    bool hasRbyMoveFigures = false;
    Table1<MoveFigures, kMoveCount> rbyMoveFigures; // all 0 for moves RBY lacks
    bool hasRbyMoveTexts = false;
    Table1<RbyMoveText, kMoveCount> rbyMoveTexts;
    bool hasTypeCharts = false;
    Table1<TypeChart, 2> typeCharts; // [generation]
    bool hasRbySpecies = false;
    Table1<RbySpeciesFacts, kRbySpeciesCount> rbySpecies;

    // ---- Pokemon accessors
    const std::string& SpeciesName(int s) const { return names[s]; }
    const std::string& EncyclopediaLine(int edition, int s, int line) const;
    const std::string& Description(int s) const { return pgendata[s].description; }
    int Height(int s) const { return pgendata[s].height; }
    int Weight(int s) const { return pgendata[s].weight; }
    int EvolutionNo(int s) const { return pokeconv[s]; }
    int Type1(int s) const { return types[s][0]; }
    int Type2(int s) const { return types[s][1]; }
    int SpeciesAtListPosition(int order, int p) const { return sort[order][p]; }
    const std::string& JapaneseName(int s) const { return jnames[s]; }
    int BaseStat(int s, int stat) const;
    int GenderCode(int s) const { return gender[s]; }
    int CatchRate(int s) const { return catchRate[s]; }
    int HeldItem(int s, int slot) const;
    int RbySpecial(int s) const { return rbyspc[s]; }
    const std::string& UnownWord(int n) const { return unown[n]; }

    // ---- Evolution accessors
    int EvolutionCount(int s) const;
    EvolutionEntry EvolutionEntryOf(int s, int i) const { return evol[s][i]; }
    int PreEvolution(int s) const { return evolfrom[s]; }

    // ---- Move accessors
    const MoveRecord& Move(int m) const { return moves[m]; }
    const Learnset& LearnsetOf(int version, int s) const { return learnsets[version][s]; }

    // ---- Item and map accessors
    const std::string& NameOfItem(int item) const { return objnames[item]; }
    std::pair<std::string, std::string> ItemDescriptionLines(int item) const;
    int ItemAtListPosition(int k) const { return objsort[k]; }
    std::string PlaceListText(int place) const;
    std::string PlaceTitle(int place) const;
    std::string PlaceDescription(int place) const;
    int PlaceAtMapPos(int pos) const { return maporder[pos]; }
    MapPointXY MapPoint(int pos) const { return coords[pos]; }
    const MapDataRecord& MapRecord(int r) const { return mapdata[r]; }
    int MapPosOfPlace(int place) const;
    int PlaceByName(const std::string& text) const;
};

// Fixed vocabularies.
const std::string& TypeName(int type);       // 1..17
const std::string& EditionName(int edition); // 1..5
int EditionSpeciesCount(int edition);        // 1..5
const std::string& DayName(int day);         // 1..7
const std::string& StoneName(int stone);     // 1..6
char VersionLetter(int version);             // 1..4: R, Y, G, C
// "Data\" + edition name + "\~~~~" + four digits + ".bmp"
std::string SpeciesPicturePath(int edition, int s);

} // namespace qw
