// The Items page alone, over a fake window: the links of an item's move and of its
// places are jumps asked of the navigator, and a place off the map asks none.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "FakeWindow.h"
#include "WidgetTest.h"
#include "map/Map.h"
#include "ui/Dialogs.h"
#include "ui/items/ItemsPage.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ListBox.h"

namespace qw {
namespace {

// An item without fixture records lies at places 1 and 60 and off the map at place 99.
DataSet ItemsFixture(Byte& item)
{
    DataSet set = test::MakeFixtureDataSet();
    item = set.objsort[150];
    const Byte places[] = {1, 60, 99};
    for (int i = 0; i < 3; ++i)
        set.mapdata[600 + i] = {places[i], "Hidden", item, 0, 2, 0};
    return set;
}

class ItemsPageAloneTest : public test::WidgetTest {
  protected:
    void SetUp() override
    {
        sheet.resize(680, 390);
        sheet.show();
    }
    void Show(const std::string& name)
    {
        ASSERT_TRUE(items.SelectItemByName(name));
        items.Refresh();
    }

    Byte item = 0;
    test::FakeWindow ctx{ItemsFixture(item)};
    QWidget sheet;
    ItemsPage items{ctx, ctx, ctx, &sheet, QImage(kMapWidth, kMapHeight, QImage::Format_RGB32)};
};

TEST_F(ItemsPageAloneTest, TheMoveOfATmOrHmIsAJumpToTheMovesPage)
{
    Show("HM03");
    ASSERT_FALSE(items.ItemMoveName->isHidden());
    QTest::mouseClick(items.ItemMoveName, Qt::LeftButton);
    EXPECT_EQ(ctx.jumps,
              (std::vector<test::RecordedJump>{{test::RecordedJump::Move, 212, {}, {}}}));
    EXPECT_EQ(ctx.historyPushes, 1);
}

TEST_F(ItemsPageAloneTest, APlaceOnTheMapIsAJumpToTheMapPageAndOneOffItNone)
{
    Show(ctx.Store().NameOfItem(item));
    ASSERT_EQ(items.ItemLocList->count(), 3);
    struct Case {
        int location;
        std::vector<test::RecordedJump> jumps;
    };
    const Case cases[] = {
        {3, {}}, // off the map
        {2, {{test::RecordedJump::Place, 60, {}, {}}}},
        {1, {{test::RecordedJump::Place, 1, {}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        ctx.jumps.clear();
        items.SelectLocationPosition(c.location);
        items.Refresh();
        QTest::mouseClick(items.ItemLoc, Qt::LeftButton);
        EXPECT_EQ(ctx.jumps, c.jumps);
    }
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace qw
