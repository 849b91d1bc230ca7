#pragma once
// The move finder: a depth-first search through the breeding tables for chains of
// species that pass an egg move on to a target's family. One instance holds every
// table of the search, allocated once; a search allocates nothing.
#include <array>
#include <cstdint>
#include <memory>

#include "data/DataStore.h"

namespace qw {

inline constexpr int kMaxChainLength = 50;
inline constexpr int kMaxChainsPerLength = 1000;
inline constexpr int kMaxChainResults = 1000;
inline constexpr int kStartLevelUp = 0, kStartSketch = 5, kStartRbyTm = 6;

// The base form of s: the pre-evolution links followed to a species without one.
int BaseForm(const DataStore& ds, int s);
// True when b is an earlier stage of a's family (reached by one or more links).
bool IsPreEvolutionOf(const DataStore& ds, int a, int b);

struct Chain {
    std::array<Byte, kMaxChainLength> species{}; // positions 1..length at [0..length-1]
    int length = 0;
    int startMethod = kStartLevelUp;
    int At(int k) const
    {
        CheckRange(k, 1, length);
        return species[static_cast<std::size_t>(k - 1)];
    }
};

struct ChainResults {
    std::array<Chain, kMaxChainResults> chains{};
    int count = 0;
};

// Called after every ExpandChain step that was not pruned; lets the window breathe (a
// window's pump decides itself how often it processes events: a step takes well under a
// microsecond). A plain function and its context, so the inner loop makes no allocation.
struct FinderPump {
    void (*call)(void* context) = nullptr;
    void* context = nullptr;
    void operator()() const
    {
        if (call)
            call(context);
    }
};

// A set of species 1..251 (bit s - 1), the search's family-on-path flags, breeding
// partners and links explored.
struct SpeciesSet {
    std::array<std::uint64_t, 4> words{};
    void Add(int s) { words[Word(s)] |= Bit(s); }
    void Remove(int s) { words[Word(s)] &= ~Bit(s); }
    bool Has(int s) const { return (words[Word(s)] & Bit(s)) != 0; }
    static std::size_t Word(int s) { return static_cast<std::size_t>(s - 1) >> 6; }
    static std::uint64_t Bit(int s) { return std::uint64_t{1} << ((s - 1) & 63); }
};

class MoveFinder {
  public:
    // Builds SameBreedingRow from brdpoke.bin and FamilyHasEggMoves from the egg-move
    // table in force (the Crystal one at start), and the family and partner tables of
    // the search (base forms, earlier stages, breeding partners) from the store, which
    // is read-only after loading. A search on another store builds the latter anew.
    void PrepareMoveFinder(const DataStore& ds, const Matrix251& currentEggMoveTable);

    bool FamilyHasEggMoves(int s) const { return familyHasEggMoves_[s]; }
    bool SameBreedingRow(int s, int t) const { return sameBreedingRow_(s, t) != 0; }

    // Searches chains for move towards target's family, with the learnsets of
    // learnsetVersion and the egg-move table given. Returns false, doing nothing, when
    // called while a search runs (from inside the pump).
    bool FindChains(const DataStore& ds, const Matrix251& eggMoves, int learnsetVersion, int target,
                    int move, bool includeSketch, bool includeRbyTms, FinderPump pump = {});

    const ChainResults& Results() const { return results_; }
    bool Searching() const { return searching_; }
    int Move() const { return move_; }
    int Target() const { return target_; }

  private:
    // Species that start a search, by key (a move for the level-up starts of one
    // learnset version, an RBY TM/HM number for the TM starts): ascending, each once per
    // learnset pair or TM/HM row byte that holds the key, evolved species that breed
    // exactly like their pre-evolution left out.
    struct StartLists {
        std::array<std::uint16_t, 257> begin{}; // key k at [begin[k], begin[k + 1])
        std::array<Byte, kSpeciesCount * kTmHmRowSize> species{};
    };
    // Everything the search takes from the store: SameBreedingRow, families, partners,
    // earlier stages and the start lists.
    void PrepareStoreTables(const DataStore& ds);
    template <class RowOf> void BuildStartLists(StartLists& lists, RowOf rowOf);
    void ExpandStarts(const StartLists& lists, int key);
    void ExpandChain(int s, int depth);
    void StoreChain(int depth);
    void FilterAndCollect();
    // ExploredLink(a, b); the links are set in pairs, so it is symmetric.
    bool Explored(int a, int b) const { return exploredLink_[static_cast<std::size_t>(a)].Has(b); }

    Matrix251 sameBreedingRow_{};
    Table1<bool, kSpeciesCount> familyHasEggMoves_{};
    // Family and partner tables, by species number (index 0 unused); species numbers
    // stored in the search's tables are always 1..251, so the hot loops index them
    // directly.
    const DataStore* familyStore_ = nullptr; // the store they were built from
    std::array<Byte, kSpeciesCount + 1> baseForm_{};
    std::array<SpeciesSet, kSpeciesCount + 1> familyMembers_{}; // by base form
    std::array<SpeciesSet, kSpeciesCount + 1> partners_{};      // brdpoke.bin row non-zero
    std::array<SpeciesSet, kSpeciesCount + 1> earlierStages_{}; // IsPreEvolutionOf(s, *)
    std::array<bool, kSpeciesCount + 1> ownStart_{};
    std::array<StartLists, kVersionCount + 1> levelStarts_{}; // by learnset version 1..4
    StartLists rbyTmStarts_{};

    // Search state.
    FinderPump pump_{};
    int goal_ = 0;
    int move_ = 0;
    int target_ = 0;
    int startMethod_ = kStartLevelUp;
    bool searching_ = false;
    SpeciesSet familyOnPath_{}; // every species of each family on the path
    SpeciesSet onPath_{};       // the species at positions 1..depth - 1
    std::array<SpeciesSet, kSpeciesCount + 1> exploredLink_{};
    SpeciesSet eggHolders_{};                       // species with the move as an egg move
    std::array<Byte, kMaxChainLength> chainPath_{}; // position k at [k-1]
    std::array<int, kMaxChainLength> storeCount_{}; // per length L at [L-1]
    // Slot j (1..1000) of length L at [L-1][j-1]; only the slots below storeCount_ are
    // read. 2.5 MB left uninitialised, so that only the pages a search writes are ever
    // touched (zeroing them cost the start about 3 ms).
    using StorePaths =
        std::array<std::array<std::array<Byte, kMaxChainLength>, kMaxChainsPerLength>,
                   kMaxChainLength>;
    std::unique_ptr<StorePaths> storePaths_{new StorePaths};
    std::array<std::array<Byte, kMaxChainsPerLength>, kMaxChainLength> storeMethods_{};
    std::array<std::uint64_t, kMaxChainsPerLength> familySequence_{}; // of one length's slots
    ChainResults results_{};
};

} // namespace qw
