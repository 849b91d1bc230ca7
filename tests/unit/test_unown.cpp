// The misc and Unown tabs' logic: held items, the Unown forms and the redraw memo.
#include <gtest/gtest.h>

#include <memory>

#include "pokemon/Unown.h"

using namespace qw;

TEST(HeldItemsTest, DashForNoItemNameOtherwise)
{
    auto ds = std::make_unique<DataStore>();
    ds->objnames[30] = "BERRY";
    ds->objnames[255] = "LAST";
    ds->heldobj[1] = {0, 0, 0};
    ds->heldobj[2] = {0, 0, 30};
    ds->heldobj[3] = {255, 31, 30}; // item 31 has no name
    struct Case {
        int s;
        const char* texts[3];
        bool links[3];
    };
    const Case cases[] = {
        {1, {"-", "-", "-"}, {false, false, false}},
        {2, {"-", "-", "BERRY"}, {false, false, true}},
        {3, {"LAST", "", "BERRY"}, {true, false, true}},
    };
    for (const Case& c : cases) {
        auto views = DescribeHeldItems(*ds, c.s);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(views[k].text, c.texts[k]) << c.s << " slot " << k;
            EXPECT_EQ(views[k].link, c.links[k]) << c.s << " slot " << k;
        }
    }
    EXPECT_EQ(DescribeHeldItems(*ds, 3)[0].item, 255);
}

TEST(UnownFormTest, LetterWordAndPicture)
{
    auto ds = std::make_unique<DataStore>();
    ds->unown[1] = "AANGRY";
    ds->unown[17] = "QQUEST";
    ds->unown[26] = "";
    EXPECT_EQ(UnownLetter(1), "A");
    EXPECT_EQ(UnownLetter(17), "Q");
    EXPECT_EQ(UnownLetter(26), "Z");
    EXPECT_EQ(UnownWordText(*ds, 1), "ANGRY");
    EXPECT_EQ(UnownWordText(*ds, 17), "QUEST");
    EXPECT_EQ(UnownWordText(*ds, 26), "");
    EXPECT_EQ(UnownPicturePath(17), "Data\\Unown\\~~~~0017.bmp");
    EXPECT_EQ(UnownPicturePath(1), "Data\\Unown\\~~~~0001.bmp");
    for (int bad : {0, 27}) {
        EXPECT_THROW(UnownLetter(bad), QuenwickError);
        EXPECT_THROW(UnownPicturePath(bad), QuenwickError);
        EXPECT_THROW(UnownWordText(*ds, bad), QuenwickError);
    }
}

TEST(UnownFormTest, MemoDrawsOnlyOnAChange)
{
    UnownFormMemo memo;
    EXPECT_TRUE(memo.Changed(1));
    EXPECT_FALSE(memo.Changed(1));
    EXPECT_TRUE(memo.Changed(17));
    EXPECT_TRUE(memo.Changed(1));
}
