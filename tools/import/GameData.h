#pragma once
// The species and move facts of the four games, read from the games' data listings
// into one model that the dataset tables and the generated texts are written from.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "import/Asm.h"
#include "import/WildPlace.h"

namespace qw::import {

// The versions whose learnsets and TM/HM lists the dataset keeps.
enum class Game { RedBlue, Yellow, GoldSilver, Crystal };

struct LearnEntry {
    int level = 0;
    int move = 0; // move number 1..251
};

struct Evolution {
    int target = 0;        // species number
    std::string method;    // level, stat, stone, trade, happiness, happiness_day, happiness_night
    int level = 0;         // level and stat
    std::string condition; // stat: atk>def, atk<def, atk=def
    std::string stone;     // stone: Moon, Fire, Water, Leaf, Thunder, Sun
    std::string item;      // trade: item name held, empty for none
};

struct Species {
    int no = 0;
    std::string constant;       // BULBASAUR
    std::string name;           // BULBASAUR, NIDORAN♀ (UTF-8)
    std::string file;           // base stats file stem
    std::array<int, 6> stats{}; // HP, Attack, Defense, Speed, Sp. Attack, Sp. Defense
    std::string type1, type2;   // type names "Fire"; type2 empty for a single type
    int catchRate = 0;
    std::string femaleShare;          // "-", "0", "12.5", "25", "50", "75", "100"
    std::string eggGroup1, eggGroup2; // EGG_* names without prefix, e.g. MONSTER
    std::string itemCommon, itemRare; // item names, empty for none
    // The places of its second-generation one-time battles that give it its first item
    // (handwritten_held.tsv), and that item when those are its only wild battles.
    std::vector<std::string> heldBattlePlaces;
    std::string itemAlways;
    std::vector<std::string> tmhmCrystal; // labels TM01..HM07, MT01..MT03, in list order
    std::vector<std::string> tmhmGoldSilver;
    std::string category; // dex category word
    int height = 0, weight = 0;
    std::string japaneseName;
    int evolutionNo = 0;
    std::vector<Evolution> evolutions; // of Crystal
    int preEvolution = 0;
    std::map<Game, std::vector<LearnEntry>> learnsets;
    std::vector<int> eggMovesGoldSilver, eggMovesCrystal; // as listed under the species

    // First generation (species 1..151).
    int gen1Special = 0;
    std::vector<std::string> tmhmRedBlue, tmhmYellow; // labels TM01..HM05
    std::vector<Evolution> gen1Evolutions;            // of Red/Blue
    std::array<int, 5> gen1Stats{};                   // HP, Attack, Defense, Speed, Special
    std::string gen1Type1, gen1Type2;                 // type2 empty for a single type
    std::string gen1Category;
    int gen1Height = 0, gen1Weight = 0;
    int gen1CatchRedBlue = 0, gen1CatchYellow = 0;
};

struct Move {
    int no = 0;
    std::string constant; // KARATE_CHOP
    std::string name;     // KARATE CHOP
    std::string effect;   // EFFECT_NORMAL_HIT
    std::string type;     // type name
    int power = 0, pp = 0, accuracy = 0, effectChance = 0;
    std::string gscTmHm; // "TM01".."HM07" or empty
    bool inRby = false;
    // First-generation facts where they differ (type, power, accuracy, PP).
    std::string gen1Type;
    int gen1Power = 0, gen1Accuracy = 0, gen1Pp = 0;
    std::string gen1Effect; // SPECIAL_DAMAGE_EFFECT
};

struct TmHmSlot {
    std::string label; // TM01, HM05, MT01
    int number = 0;    // 1..55 / 1..57, tutors 58..60
    int move = 0;
};

// The five editions of the encyclopedia texts, in GameEdition order.
inline constexpr std::array<const char*, 5> kEditionNames = {"Red", "Yellow", "Silver", "Gold",
                                                             "Crystal"};

struct GameData {
    std::vector<Species> species;  // 251, index = number - 1
    std::vector<Move> moves;       // 251, index = number - 1
    std::vector<TmHmSlot> rbyTmHm; // 55
    std::vector<TmHmSlot> gscTmHm; // 57 and the 3 tutor moves
    std::array<std::string, 26> unownWords;
    // Wild places by game ("Red", "Blue", "Yellow", "Gold", "Silver", "Crystal"), then
    // species index 0..250: in source order, one per place and way.
    std::map<std::string, std::vector<std::vector<WildPlace>>> wild;

    const Species& Of(int no) const { return species.at(static_cast<std::size_t>(no - 1)); }
    const Move& MoveOf(int no) const { return moves.at(static_cast<std::size_t>(no - 1)); }
};

// Reads everything; fails with "FILE:LINE: ..." on a missing file or unknown shape.
// The Gold/Silver rows of the hand-written table at handwrittenPath (when the file
// exists) add the one-time, weekday, roaming, swarm and contest encounters to the
// wild places of Gold and Silver; the rows of the first-generation table at
// rbyHandwrittenPath (when it exists) add the one-time battles of Red/Blue and Yellow.
GameData LoadGameData(const std::string& gamedataDir, const std::string& handwrittenPath = {},
                      const std::string& rbyHandwrittenPath = {}, const std::string& heldPath = {});

// The item every wild one of a species holds: its first item, when each of its wild
// battles in Gold, Silver and Crystal is one of its battles in heldBattlePlaces.
void MarkAlwaysHeld(GameData& gd);

// The type name of a type constant ("PSYCHIC_TYPE" -> "Psychic", "CURSE_TYPE" -> "" for
// the Curse move's type); nullptr for a constant the generation lacks (the first has no
// DARK, STEEL or CURSE_TYPE) or an unknown one.
const std::string* TypeNameOf(const std::string& constant, bool firstGeneration);

// Lower-case letters and digits only: "MR__MIME", "MrMime" and "mr__mime" agree.
std::string NameKey(const std::string& s);
// "SPROUT TOWER" -> "Sprout Tower"; "MT.MOON" -> "Mt.Moon"; digits kept.
// Inside a name the joining words of, the, and stay lower case ("Ruins of Alph").
std::string TitleCase(const std::string& s);
// Every word capitalised, nothing kept in lower case.
std::string TitleWords(const std::string& s);

} // namespace qw::import
