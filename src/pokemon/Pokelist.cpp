#include "pokemon/Pokelist.h"

#include <charconv>

#include "data/Paths.h"

namespace qw {
namespace {

// value with exactly `decimals` digits after a ".", rounded to the nearest last digit.
std::string Fixed(double value, int decimals, const char* unit)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr) + unit;
}

} // namespace

std::string TypeDisplayName(int type)
{
    if (type < 1 || type > 17)
        return std::string();
    return TypeName(type);
}

std::string TypeText(int first, int second)
{
    if (second == 0)
        return TypeDisplayName(first);
    return TypeDisplayName(first) + "/" + TypeDisplayName(second);
}

std::string HeightImperialText(int height)
{
    return std::to_string(height / 100) + "'" + ZeroPaddedNumber(height % 100, 2) + "\"";
}

std::string HeightMetricText(int height)
{
    const int inches = height / 100 * 12 + height % 100;
    return Fixed(inches * 0.0254, 2, " m");
}

std::string WeightImperialText(int weight)
{
    return std::to_string(weight / 10) + "." + std::to_string(weight % 10) + "lb";
}

std::string WeightMetricText(int weight)
{
    return Fixed(weight * 0.0453592, 3, " kg");
}

PokemonHeaderTexts MakeHeaderTexts(const DataStore& store, int s)
{
    PokemonHeaderTexts t;
    t.name = store.SpeciesName(s);
    t.officialNumber = std::to_string(s);
    t.evolutionNumber = std::to_string(store.EvolutionNo(s));
    t.description = store.Description(s);
    t.type = TypeText(store.Type1(s), store.Type2(s));
    t.heightGB = HeightImperialText(store.Height(s));
    t.heightEu = HeightMetricText(store.Height(s));
    t.weightGB = WeightImperialText(store.Weight(s));
    t.weightEu = WeightMetricText(store.Weight(s));
    return t;
}

std::array<std::string, 6> EncyclopediaLines(const DataStore& store, int edition, int s)
{
    std::array<std::string, 6> lines;
    for (int i = 1; i <= 6; ++i)
        lines[static_cast<std::size_t>(i - 1)] = store.EncyclopediaLine(edition, s, i);
    return lines;
}

bool NeedsFullRefresh(const PokemonPageState& state, int s, bool forceRefresh)
{
    return s != state.LastShownSpecies || state.CurrentEdition != state.LastShownEdition ||
           forceRefresh;
}

bool EditionTabsChange(int s, int lastShown)
{
    return (s <= kFirstGenerationCount) != (lastShown <= kFirstGenerationCount);
}

EditionTabs RebuildEditionTabs(int s, int currentEdition)
{
    EditionTabs tabs;
    int current = currentEdition;
    if (current != 0 && EditionSpeciesCount(current) < s)
        current = 0;
    for (int e = 1; e <= kEditionCount; ++e) {
        if (EditionSpeciesCount(e) < s)
            continue;
        tabs.editions.push_back(e);
        if (current == 0)
            current = e;
        if (e == current)
            tabs.selectedIndex = static_cast<int>(tabs.editions.size()) - 1;
    }
    tabs.current = current;
    return tabs;
}

int EditionByName(const std::string& name)
{
    for (int e = 1; e <= kEditionCount; ++e)
        if (EditionName(e) == name)
            return e;
    return 0;
}

int WrappedTabIndex(int index, int count, int delta)
{
    if (count <= 0)
        return -1;
    return ((index + delta) % count + count) % count;
}

std::string FootprintPath(int s)
{
    CheckRange(s, 1, kSpeciesCount);
    return "Data\\Footprints\\~~~~" + ZeroPaddedNumber(s, 4) + ".bmp";
}

QImage MakeFootprint(const QImage& loaded)
{
    if (loaded.isNull())
        return QImage();
    const QRgb background = loaded.pixel(0, 0);
    QImage print(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = x < loaded.width() && y < loaded.height();
            const bool isBackground = !inside || loaded.pixel(x, y) == background;
            print.setPixel(x, y, isBackground ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    return print;
}

} // namespace qw
