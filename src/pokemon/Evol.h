#pragma once
// The evolutions tab without its controls: what a species evolves from and into, the
// condition of each evolution in words, and which picture shows the target.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/DataStore.h"

namespace qw {

// What the tab shows for species s before an entry is chosen.
struct EvolutionOverview {
    std::vector<std::string> targets; // names of the targets, in slot order
    int preEvolution = 0;             // SpeciesNo, 0 = none
    std::string evolvesFrom;          // its name, empty when none
    bool Evolves() const { return !targets.empty(); }
};

EvolutionOverview DescribeEvolutions(const DataStore& ds, int s);

// The condition of an evolution in words ("at level 16", "with a Moon Stone", ...).
// nullopt for a level condition above 3 or a method outside 1..6: the label then keeps
// the text it had. A stone code outside 1..6 or a held item without a name gives an
// empty text.
std::optional<std::string> EvolutionConditionText(const DataStore& ds, const EvolutionEntry& e);

// Whether a regular file stands at a program path ("Data\..."); a FIFO or a device
// does not count.
using FileExists = std::function<bool(const std::string& programPath)>;
bool DataFileExists(const std::string& programPath);

// The picture of an evolution target: the edition's own when it exists, else the Silver
// one (Silver has all 251 species), else empty (no picture).
std::string EvolutionPicturePath(int edition, int target,
                                 const FileExists& exists = DataFileExists);

// One chosen entry as the tab draws it.
struct EvolutionEntryView {
    std::string targetName;
    std::optional<std::string> condition; // nullopt: keep the previous text
    std::string picturePath;              // empty: no picture
};

// Entry i (1..10) of species s in the given edition.
EvolutionEntryView DescribeEvolutionEntry(const DataStore& ds, int s, int i, int edition,
                                          const FileExists& exists = DataFileExists);

// The 1-based position of the name in a list of names (the last match), 0 when absent:
// after a jump back to the pre-evolution, the entry leading to the species just left.
int PositionOfName(const std::vector<std::string>& names, const std::string& name);

// What ShowEvolutionEntry last drew, so that it redraws only on a change.
class EvolutionEntryMemo {
  public:
    // True (and remembers the inputs) when species, entry or edition differ from the
    // last drawing. The inputs are remembered before the drawing, so an entry that
    // fails to draw reports its error once, not on every tick.
    bool Changed(int s, int i, int edition);

  private:
    bool drawn_ = false;
    int s_ = 0, i_ = 0, edition_ = 0;
};

} // namespace qw
