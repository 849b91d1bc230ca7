#pragma once
// Access to the games' source folder: listings and tables read once and kept, the
// constant tables of each game, item names. Internal to the species import.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "import/Asm.h"
#include "import/GameData.h"
#include "tsv/Tsv.h"

namespace qw::import {

class GameSources {
  public:
    explicit GameSources(std::string root) : root_(std::move(root)) {}

    // A listing by its path below the root ("crystal/data/moves/moves.asm"); error
    // messages name it by that path.
    const AsmFile& File(const std::string& rel);
    TsvTable Tsv(const std::string& rel) const;
    // File names (not paths) in a folder below the root ending in `ext`, sorted.
    std::vector<std::string> ListDir(const std::string& rel, const std::string& ext) const;
    // The constants of one game folder ("crystal", "gold-silver", "red-blue", "yellow").
    const AsmConstants& Constants(const std::string& game);
    // The display name of an item constant of a game ("LUCKY_EGG" -> "LUCKY EGG").
    std::string ItemName(const std::string& game, const std::string& constant, const AsmFile& at,
                         const AsmStatement& where);

  private:
    std::string root_;
    std::map<std::string, std::unique_ptr<AsmFile>> files_;
    std::map<std::string, std::unique_ptr<AsmConstants>> constants_;
};

// The parts of LoadGameData, one source group each. `byKey` maps NameKey of a species
// constant or label stem to its number.
void LoadMoves(GameSources& src, GameData& gd);
void LoadEvolutionsAndLearnsets(GameSources& src, GameData& gd,
                                const std::map<std::string, int>& byKey);
void LoadFirstGeneration(GameSources& src, GameData& gd, const std::map<std::string, int>& byKey);
void LoadWildPlaces(GameSources& src, GameData& gd, const std::map<std::string, int>& byKey);
// Adds the rows of the hand-written table marked for Gold/Silver (games "GS") that are
// wild battles (static, weekday, roaming, swarm, contest) to the wild places of Gold and
// Silver, placed by the Gold/Silver maps.
void LoadHandwrittenWild(GameSources& src, GameData& gd, const std::string& handwrittenPath);
// Adds the one-time battles of the first-generation hand-written table (games "RB"
// and/or "Y") to the wild places of Red and Blue, or Yellow, placed by that game's maps.
void LoadHandwrittenWildFirstGeneration(GameSources& src, GameData& gd, const std::string& path);
// Reads the one-time battles that give the Pokemon its first held item
// (handwritten_held.tsv) into heldBattlePlaces; each must be a one-time battle of the
// hand-written table at handwrittenPath in the same games, of a species that has an item.
void LoadHeldBattles(GameSources& src, GameData& gd, const std::string& heldPath,
                     const std::string& handwrittenPath);

} // namespace qw::import
