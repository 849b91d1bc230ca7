#pragma once
// The two description lines of each ordinary item, written from the facts: the item's
// attribute row (price, held effect and its parameter), the species it evolves, the
// species that hold it when met wild, and the hand-written facts of
// dataset/handwritten_items.tsv for what only the games' code knows.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "import/MapModel.h"

namespace qw::import::maps {

// Everything known about the ordinary items beyond their attribute rows; every vector
// is indexed by item number 1..189.
struct ItemFacts {
    std::vector<std::vector<std::string>> handwritten; // facts in row order, values filled in
    std::vector<std::vector<int>> stoneEvolves;        // species evolving when it is used
    std::vector<std::vector<int>> tradeEvolves;        // species evolving when traded holding it
    std::vector<std::vector<int>> wildHolders;         // species holding it when met wild
    std::vector<std::string> speciesNames;             // 1..251
    ItemFacts();
};

// The stone and trade evolutions of evos_attacks.asm, by the species whose block holds
// them (blocks are matched to species by their labels, "VulpixEvosAttacks").
void ReadItemEvolutions(const AsmFile& evosAttacks, const Species& species, const Items& items,
                        const AsmConstants& itemConstants, ItemFacts& facts);
// The two held items (common, rare) of one base data file.
void ReadWildHolder(const AsmFile& baseStats, const Species& species, const Items& items,
                    const AsmConstants& itemConstants, ItemFacts& facts);
// The commonest level of each rod's fishing tables (labels ending in _Old, _Good,
// _Super), keyed "Old", "Good", "Super".
std::map<std::string, int> FishingLevels(const AsmFile& fish);
// Reads the hand-written facts (columns item, fact, source). The item is a constant
// (POTION) or a name as in items.tsv; it must be a named ordinary item. A fact is at
// most 20 characters once its values are filled in: {param} (the attribute parameter,
// -1 written "all"), {price}, {sell} (half the price, what a shop pays) and {fish:Old}
// (a level of FishingLevels). An item has at most two facts.
void ReadHandwrittenItems(const std::string& path, const Items& items,
                          const AsmConstants& itemConstants,
                          const std::map<std::string, int>& fishingLevels, ItemFacts& facts);

// All of the above from the Crystal folder and the hand-written table.
ItemFacts ReadItemFacts(const std::string& gamedataDir, const std::string& handwrittenPath,
                        const Items& items, const AsmConstants& itemConstants,
                        const Species& species);

// Two lines of at most 20 characters per named ordinary item (index 1..189; empty pairs
// for unused numbers). The hand-written facts come first, then the evolutions, then the
// held effect; each in its longest form that still leaves room for the others. A line
// still free gets the wild holders or the price. Fails for a named item without facts.
std::vector<std::pair<std::string, std::string>> ItemDescriptions(const Items& items,
                                                                  const ItemFacts& facts);

} // namespace qw::import::maps
