#pragma once
// The optional files of the other games (data/GameTables.h) in the form they are
// written: the dataset builder and the test fixtures fill one and add its files to a
// DataSet, which then writes them with the forty data files.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GameTables.h"
#include "datawriter/DataSet.h"

namespace qw {

struct GameTablesSet {
    std::map<Game, MapDataTable> records;    // Red .. Silver: mapdata_<letter>.bin
    std::vector<std::string> extraPlaces;    // places2.txt, places 104..
    std::vector<std::string> placeGames;     // placegames.txt, one line per place
    std::vector<ExtraMapPos> extraPositions; // maporder2.txt, positions 96..
    std::vector<std::string> rbyItemNames;   // rbyobjnames.txt: 255 names, or none
    std::vector<ObjInfoEntry> rbyItemInfo;   // rbyobjinfo.txt: 83 entries, or none
    std::vector<int> rbyItemOrder;           // rbyobjsort.txt
    std::vector<int> gsItemOrder;            // gsobjsort.txt
    // placedesc.txt: a line per place for each of Red .. Silver in turn, or none
    std::vector<std::string> placeDescriptions;
};

// The bytes of each file the set holds (a table left empty writes no file), by name.
std::map<std::string, std::vector<unsigned char>> SerializeGameTables(const GameTablesSet& set);

// Puts those files into set.extraFiles.
void AddGameTables(DataSet& data, const GameTablesSet& set);

// Checks the layouts' limits; one line per problem, empty when the set can be written.
std::vector<std::string> ValidateGameTables(const GameTablesSet& set);

} // namespace qw
