#include "pokemon/Unown.h"

#include "data/Paths.h"

namespace qw {

std::array<HeldItemView, 3> DescribeHeldItems(const DataStore& ds, int s)
{
    std::array<HeldItemView, 3> views;
    for (int slot = 0; slot < 3; ++slot) {
        HeldItemView& v = views[static_cast<std::size_t>(slot)];
        v.item = ds.HeldItem(s, slot);
        if (v.item == 0) {
            v.text = "-";
            continue;
        }
        v.text = ds.NameOfItem(v.item);
        v.link = !v.text.empty();
    }
    return views;
}

std::string UnownPicturePath(int n)
{
    CheckRange(n, 1, kUnownForms);
    return "Data\\Unown\\~~~~" + ZeroPaddedNumber(n, 4) + ".bmp";
}

std::string UnownLetter(int n)
{
    CheckRange(n, 1, kUnownForms);
    return std::string(1, static_cast<char>(64 + n));
}

std::string UnownWordText(const DataStore& ds, int n)
{
    const std::string& line = ds.UnownWord(n);
    return line.empty() ? std::string() : line.substr(1);
}

} // namespace qw
