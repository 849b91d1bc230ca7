#pragma once
// The contents of the Data folder in the form they are written: every data file as
// its raw values (names with the bytes 11 and 12, coordinates before the load-time
// shift, effect texts as name/text pairs, item descriptions as their lines), plus any
// further files (pictures, the tune) as bytes. The test fixtures and the dataset
// builder fill one and write it with WriteDataFolder.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataStore.h"

namespace qw {

struct ObjInfoEntry {
    std::string line1;
    // No second line: written as "-" (two lines). Otherwise the line and one ignored
    // line follow (three lines).
    std::optional<std::string> line2;
    std::string ignored; // the third line when line2 is present
};

struct DataSet {
    Table1<std::string, kSpeciesCount> names; // raw 1..10 bytes, 11 = " M", 12 = " F"
    Table1<Table1<std::array<std::string, 6>, kSpeciesCount>, kEditionCount> encyclopedia;
    Table1<PgenRecord, kSpeciesCount> pgendata;
    Table1<Byte, kSpeciesCount> pokeconv;
    Table1<std::array<Byte, 2>, kSpeciesCount> types;
    Table1<Table1<Byte, kSpeciesCount>, 3> sort;
    Table1<MoveRecord, kMoveCount> moves;
    std::vector<Byte> movesUnusedBlock = std::vector<Byte>(10040, 0);
    TmHmLists gscTmHmLists;
    Table1<Byte, kMoveCount> movesort;
    Table1<Byte, kSpeciesCount> gender;
    Table1<Byte, kSpeciesCount> evolfrom;
    Matrix251 brdmvsGs;
    Matrix251 brdmvsC;
    Matrix251 brdpoke;
    std::vector<std::pair<std::string, std::string>> effects; // name line, effect line
    Table1<std::string, 26> unown;
    Table1<std::vector<EvolutionEntry>, kSpeciesCount> evol; // up to 10 each
    Table1<std::string, kPlaceCount> places;
    Table1<int, kMapPosCount> maporder;
    Table1<std::pair<int, int>, kMapPosCount> coords; // as in the file: (a, b)
    Table1<std::array<Byte, 6>, kSpeciesCount> stats;
    Table1<std::string, kItemCount> objnames;
    Table1<ObjInfoEntry, kDescribedItemCount> objinfo;
    Table1<Byte, kItemListCount> objsort;
    Table1<MapDataRecord, kMapDataCount> mapdata;
    Table1<std::array<Byte, 3>, kSpeciesCount> moveTut;
    Table1<Byte, kMoveCount> rbymoves;
    Table1<Byte, kSpeciesCount> catchRate;
    Table1<std::string, kSpeciesCount> jnames;
    Table1<TmHmRow, 151> rbyMvLrn;
    Table1<Byte, 55> rbyTmHm;
    Table1<Byte, 151> rbyspc;
    Table1<LearnsetTable, kVersionCount> learnsets;
    Table1<std::array<Byte, 3>, kSpeciesCount> heldobj;

    // Further files of the Data folder, by path relative to it with '/' separators
    // ("Logo/00.bmp", "Map2.bmp", "Footprints/~~~~0001.bmp", "Pokemon.mid").
    std::map<std::string, std::vector<unsigned char>> extraFiles;
};

// The forty data files, in the order the load sequence reads them.
const std::vector<std::string>& DataFileNames();

// Serialises one data file of the set (name as in DataFileNames()).
std::vector<unsigned char> SerializeDataFile(const DataSet& set, const std::string& name);

// Writes the forty files and the extra files into folder dir (created if needed).
// Returns the written entries, relative to dir with '/' separators, data files first.
std::vector<std::string> WriteDataFolder(const DataSet& set, const std::string& dir);

// Writes the set into a scratch folder and packs it as an uncompressed RAR archive
// whose entries are relative to the Data folder. Throws std::runtime_error on failure.
void PackDataRar(const DataSet& set, const std::string& archivePath);

// Checks every limit of the layouts (lengths, counts, value ranges); returns one line
// per problem, empty when the set can be written as it is.
std::vector<std::string> ValidateDataSet(const DataSet& set);

} // namespace qw
