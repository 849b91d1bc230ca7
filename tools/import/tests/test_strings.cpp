// The two ways the import cuts a text into pieces: Split keeps every field, Words only
// the non-empty ones.
#include <gtest/gtest.h>

#include "import/Strings.h"

using qw::import::Split;
using qw::import::Words;
using V = std::vector<std::string>;

TEST(Strings, SplitKeepsEveryField)
{
    const struct {
        const char* text;
        const char* sep;
        V want;
    } cases[] = {
        {"GS C", " ", {"GS", "C"}},
        {"", ",", {""}},
        {"Monday,,Friday", ",", {"Monday", "", "Friday"}},
        {",a,", ",", {"", "a", ""}},
        {"Route 1 and Mt. Moon", " and ", {"Route 1", "Mt. Moon"}},
        {"andand", "and", {"", "", ""}},
        {"no separator", ";", {"no separator"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.text, c.sep), c.want) << "[" << c.text << "] by [" << c.sep << "]";
    EXPECT_THROW(Split("a", ""), std::invalid_argument);
}

TEST(Strings, WordsDropEmptyPieces)
{
    const struct {
        const char* text;
        char sep;
        V want;
    } cases[] = {
        {"  Wild  at Route 1 ", ' ', {"Wild", "at", "Route", "1"}},
        {"", ' ', {}},
        {"   ", ' ', {}},
        {"MT_MOON__B1F_", '_', {"MT", "MOON", "B1F"}},
        {"one", ' ', {"one"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Words(c.text, c.sep), c.want) << "[" << c.text << "]";
}
