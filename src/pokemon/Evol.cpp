#include "pokemon/Evol.h"

#include "data/Paths.h"
#include "shell/PictureFile.h"

namespace qw {

EvolutionOverview DescribeEvolutions(const DataStore& ds, int s)
{
    EvolutionOverview o;
    for (int i = 1; i <= kEvolutionSlots; ++i) {
        const int target = ds.EvolutionEntryOf(s, i).target;
        if (target != 0)
            o.targets.push_back(ds.SpeciesName(target));
    }
    o.preEvolution = ds.PreEvolution(s);
    if (o.preEvolution != 0)
        o.evolvesFrom = ds.SpeciesName(o.preEvolution);
    return o;
}

std::optional<std::string> EvolutionConditionText(const DataStore& ds, const EvolutionEntry& e)
{
    const std::string level = "at level " + std::to_string(e.param1);
    switch (e.method) {
    case 1:
        switch (e.param2) {
        case 0:
            return level;
        case 1:
            return level + ", if its ATTACK > DEFENSE";
        case 2:
            return level + ", if its ATTACK < DEFENSE";
        case 3:
            return level + ", if its ATTACK = DEFENSE";
        default:
            return std::nullopt;
        }
    case 2:
        return std::string("by happiness");
    case 3: {
        if (e.param1 == 0)
            return std::string("by trade");
        const std::string& item = ds.NameOfItem(e.param1);
        if (item.empty())
            return std::string();
        return "by trade with " + item + " attached";
    }
    case 4:
        if (e.param1 < 1 || e.param1 > 6)
            return std::string();
        return "with a " + StoneName(e.param1) + " Stone";
    case 5:
        return std::string("by happiness, during Day");
    case 6:
        return std::string("by happiness, during Night");
    default:
        return std::nullopt;
    }
}

bool DataFileExists(const std::string& programPath)
{
    return RegularFileExists(programPath);
}

std::string EvolutionPicturePath(int edition, int target, const FileExists& exists)
{
    constexpr int kSilver = 3; // the edition that has every species
    std::string path = SpeciesPicturePath(edition, target);
    if (exists(path))
        return path;
    path = SpeciesPicturePath(kSilver, target);
    if (exists(path))
        return path;
    return std::string();
}

EvolutionEntryView DescribeEvolutionEntry(const DataStore& ds, int s, int i, int edition,
                                          const FileExists& exists)
{
    const EvolutionEntry e = ds.EvolutionEntryOf(s, i);
    EvolutionEntryView v;
    v.targetName = ds.SpeciesName(e.target);
    v.condition = EvolutionConditionText(ds, e);
    v.picturePath = EvolutionPicturePath(edition, e.target, exists);
    return v;
}

int PositionOfName(const std::vector<std::string>& names, const std::string& name)
{
    int found = 0;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name)
            found = static_cast<int>(k) + 1;
    return found;
}

bool EvolutionEntryMemo::Changed(int s, int i, int edition)
{
    if (drawn_ && s == s_ && i == i_ && edition == edition_)
        return false;
    drawn_ = true;
    s_ = s;
    i_ = i;
    edition_ = edition;
    return true;
}

} // namespace qw
