#pragma once
// Where things are found in each of the six games, beside Crystal's tables.
//
// Crystal's records, places and items are the tables of DataStore (mapdata.bin,
// places.txt, maporder.txt, coords.txt, objnames.txt, objinfo.txt, objsort.bin) and
// stay exactly as they are. The other five games have optional files of their own (see
// LoadGameTables); a game whose files are missing shows Crystal's tables, as if no
// game could be chosen. Everything the views need goes through the functions below,
// with the game in force as an argument:
//
//   records of game g        GameRecords(store, g)[r], r = 1..1500 (mapdata.bin layout)
//   a species' records       SpeciesRecordsInGame(store, g, s)   record numbers, file order
//   an item's records        ItemRecordsInGame(store, g, item)
//   a map position's records MapPosRecordsInGame(store, g, pos)
//   places                   PlaceCount, GamePlaceListText / GamePlaceTitle /
//                            GamePlaceDescription(store, place), place 1..PlaceCount
//                            (1..103 are places.txt, later ones places2.txt);
//                            GamePlaceDescription(store, g, place): g's own words;
//                            PlaceInGame(store, place, g)
//   the map page's places    MapPositionsOfGame(store, g): the map positions listed
//                            for g, in list order (Crystal: 1..95); GamePlaceAtMapPos,
//                            GameMapPoint(store, pos), pos 1..MapPosCount;
//                            MapPosOfPlaceInGame(store, g, place) (0: not on g's map);
//                            PlaceByNameInGame(store, g, listText)
//   items                    ItemListOfGame(store, g): the item numbers of g's item
//                            list in order; ItemNameInGame, ItemDescriptionInGame,
//                            TmHmOfItemInGame(store, g, item). The item numbers of a
//                            game are those of its records' item objects: Gold,
//                            Silver and Crystal share objnames.txt; Red, Blue and
//                            Yellow number their items as the first generation does
//                            (rbyobjnames.txt).
//
// The encounter codes and days of the records mean what they mean for Crystal; the
// first generation has no clock, so its Pokemon records carry the "any time" code 7
// (or an event code) and day 0.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataStore.h"

namespace qw {

enum class Game : int { Red = 1, Blue = 2, Yellow = 3, Gold = 4, Silver = 5, Crystal = 6 };
inline constexpr int kGameCount = 6;
inline constexpr std::array<Game, kGameCount> kAllGames = {Game::Red,  Game::Blue,   Game::Yellow,
                                                           Game::Gold, Game::Silver, Game::Crystal};

const std::string& GameName(Game g); // "Red", "Blue", "Yellow", "Gold", "Silver", "Crystal"
char GameLetter(Game g);             // R, B, Y, G, S, C: the letter of its files
bool IsFirstGeneration(Game g);      // Red, Blue, Yellow
Game GameFromNumber(int n);          // 1..6, else "Range check error"

// Reads the optional files of the games from the Data folder, each only when it is
// there: places2.txt, placegames.txt, placedesc.txt, maporder2.txt, rbyobjnames.txt,
// rbyobjinfo.txt, rbyobjsort.txt, gsobjsort.txt, mapdata_R.bin, mapdata_B.bin,
// mapdata_Y.bin, mapdata_G.bin, mapdata_S.bin. A file that is there but broken raises its error as
// every data file does. pump runs after each file read.
void LoadGameTables(DataStore& store, const std::function<void()>& pump = {});
// The names of those files, in the order they are read.
const std::vector<std::string>& GameTableFileNames();

// Whether game g shows its own tables (Crystal always; another game when its records,
// the place games and, for the first generation, its item names were loaded).
bool HasOwnTables(const DataStore& store, Game g);

// ---- Records
const MapDataTable& GameRecords(const DataStore& store, Game g);
// Kind 1 (species) or 2 (item) records of an object, in file order.
std::vector<int> SpeciesRecordsInGame(const DataStore& store, Game g, int species);
std::vector<int> ItemRecordsInGame(const DataStore& store, Game g, int item);
// Records whose place stands at map position pos of g's map (a place on several
// positions counts at its last).
std::vector<int> MapPosRecordsInGame(const DataStore& store, Game g, int pos);

// ---- Places
int PlaceCount(const DataStore& store); // 103 + the lines of places2.txt
std::string GamePlaceListText(const DataStore& store, int place);
std::string GamePlaceTitle(const DataStore& store, int place);
std::string GamePlaceDescription(const DataStore& store, int place);
// The description of a place as game g has it, made from g's own records
// (placedesc.txt); Crystal's, a game without its own tables or without placedesc.txt,
// and a place g lacks give GamePlaceDescription(store, place).
std::string GamePlaceDescription(const DataStore& store, Game g, int place);
// Whether the place exists in game g; without placegames.txt every place of
// places.txt counts for every game.
bool PlaceInGame(const DataStore& store, int place, Game g);
// The six letters of placegames.txt for a place ("RBY---"), "RBYGSC" without it.
std::string PlaceGameLetters(const DataStore& store, int place);

int MapPosCount(const DataStore& store); // 95 + the lines of maporder2.txt
int GamePlaceAtMapPos(const DataStore& store, int pos);
MapPointXY GameMapPoint(const DataStore& store, int pos);
// The map positions the map page lists for g, in list order: positions 1..95 whose
// place exists in g, each followed by the extra positions that follow it, then the
// extra positions that follow none. Extra positions count only for a game with its
// own tables. Crystal: 1..95.
std::vector<int> MapPositionsOfGame(const DataStore& store, Game g);
// The last of g's map positions (in position order) whose place is `place`; 0 when
// none. Crystal: DataStore::MapPosOfPlace.
int MapPosOfPlaceInGame(const DataStore& store, Game g, int place);
// The last place of g whose list text equals text exactly; 0 when none.
int PlaceByNameInGame(const DataStore& store, Game g, const std::string& text);

// ---- Items
// The item list of g, in order (Crystal: objsort.bin).
std::vector<int> ItemListOfGame(const DataStore& store, Game g);
// Item names and description lines in g's numbering; an unnamed item is empty.
std::string ItemNameInGame(const DataStore& store, Game g, int item);
std::pair<std::string, std::string> ItemDescriptionInGame(const DataStore& store, Game g, int item);
// The TM/HM number of an item of g ("TM05" 5, "HM02" 52; in the first generation's
// numbering for Red, Blue and Yellow), 0 for any other item.
int TmHmOfItemInGame(const DataStore& store, Game g, int item);

} // namespace qw
