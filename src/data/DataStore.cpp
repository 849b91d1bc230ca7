#include "data/DataStore.h"

#include "data/Paths.h"

namespace qw {

int EvolutionParamCount(int method)
{
    static constexpr int kCounts[7] = {0, 2, 0, 1, 1, 0, 0};
    CheckRange(method, 1, 6);
    return kCounts[method];
}

const std::string& DataStore::EncyclopediaLine(int edition, int s, int line) const
{
    CheckRange(line, 1, 6);
    return encyclopedia[edition][s][static_cast<std::size_t>(line - 1)];
}

int DataStore::BaseStat(int s, int stat) const
{
    CheckRange(stat, 0, 5);
    return stats[s][static_cast<std::size_t>(stat)];
}

int DataStore::HeldItem(int s, int slot) const
{
    CheckRange(slot, 0, 2);
    return heldobj[s][static_cast<std::size_t>(slot)];
}

int DataStore::EvolutionCount(int s) const
{
    const EvolutionSlots& slots = evol[s];
    int n = 0;
    while (n < kEvolutionSlots && slots[n + 1].target != 0)
        ++n;
    return n;
}

std::pair<std::string, std::string> DataStore::ItemDescriptionLines(int item) const
{
    const ItemDescription& d = objinfo[item];
    return {d.line1, d.line2};
}

std::string DataStore::PlaceListText(int place) const
{
    return places[place].substr(0, 18);
}

std::string DataStore::PlaceTitle(int place) const
{
    std::string t = PlaceListText(place);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

std::string DataStore::PlaceDescription(int place) const
{
    const std::string& line = places[place];
    return line.size() > 18 ? line.substr(18) : std::string();
}

int DataStore::MapPosOfPlace(int place) const
{
    int found = 0;
    for (int i = 1; i <= kMapPosCount; ++i)
        if (maporder[i] == static_cast<Byte>(place))
            found = i;
    return found;
}

int DataStore::PlaceByName(const std::string& text) const
{
    int found = 0;
    for (int p = 1; p <= kPlaceCount; ++p)
        if (PlaceListText(p) == text)
            found = p;
    return found;
}

const std::string& TypeName(int type)
{
    static const std::string kNames[18] = {
        "",       "Normal", "Fire",    "Water", "Grass", "Electric", "Ice",    "Fighting", "Poison",
        "Ground", "Flying", "Psychic", "Bug",   "Rock",  "Ghost",    "Dragon", "Dark",     "Steel"};
    CheckRange(type, 1, 17);
    return kNames[type];
}

const std::string& EditionName(int edition)
{
    static const std::string kNames[6] = {"", "Red", "Yellow", "Silver", "Gold", "Crystal"};
    CheckRange(edition, 1, 5);
    return kNames[edition];
}

int EditionSpeciesCount(int edition)
{
    CheckRange(edition, 1, 5);
    return edition <= 2 ? 151 : 251;
}

const std::string& DayName(int day)
{
    static const std::string kNames[8] = {"",         "Monday", "Tuesday",  "Wednesday",
                                          "Thursday", "Friday", "Saturday", "Sunday"};
    CheckRange(day, 1, 7);
    return kNames[day];
}

const std::string& StoneName(int stone)
{
    static const std::string kNames[7] = {"", "Moon", "Fire", "Water", "Leaf", "Thunder", "Sun"};
    CheckRange(stone, 1, 6);
    return kNames[stone];
}

char VersionLetter(int version)
{
    CheckRange(version, 1, 4);
    return "RYGC"[version - 1];
}

std::string SpeciesPicturePath(int edition, int s)
{
    return "Data\\" + EditionName(edition) + "\\~~~~" + ZeroPaddedNumber(s, 4) + ".bmp";
}

} // namespace qw
