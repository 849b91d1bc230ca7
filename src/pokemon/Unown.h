#pragma once
// The misc and Unown tabs without their controls: the Japanese name and held items of a
// species, and the letter, word and picture of an Unown form.
#include <array>
#include <string>

#include "data/DataStore.h"

namespace qw {

inline constexpr int kUnownSpecies = 201;
inline constexpr int kUnownForms = 26;

// One of the three held-item labels: "-" for no item, else the item's name. Only a
// named item is a link (hand cursor, a click shows it on the Items page); an item
// without a name shows as empty text and is no link.
struct HeldItemView {
    int item = 0;
    std::string text;
    bool link = false;
};

// Slots 0..2 of heldobj.bin: "Seldom (8%):", "Often (25%):", "Always:".
std::array<HeldItemView, 3> DescribeHeldItems(const DataStore& ds, int s);

// "Data\Unown\~~~~" + four digits + ".bmp" for form n (1..26).
std::string UnownPicturePath(int n);
// The letter of form n: "A" for 1 ... "Z" for 26.
std::string UnownLetter(int n);
// The word of form n: line n of unown.txt without its first character.
std::string UnownWordText(const DataStore& ds, int n);

// The form the Unown tab last drew, so that it draws only on a change.
class UnownFormMemo {
  public:
    // True (and remembers n) when n is not the form last drawn.
    bool Changed(int n)
    {
        if (n == last_)
            return false;
        last_ = n;
        return true;
    }

  private:
    int last_ = 0;
};

} // namespace qw
