// The Map page and the map extension window alone, over a fake window: a press on the
// map chooses the nearest place and hands its contents to the window, whose lists ask
// the navigator for a jump to the entry at the place chosen.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "FakeWindow.h"
#include "WidgetTest.h"
#include "map/Map.h"
#include "ui/Dialogs.h"
#include "ui/map/MapExtForm.h"
#include "ui/map/MapImage.h"
#include "ui/map/MapPage.h"
#include "ui/widgets/ListBox.h"

namespace qw {
namespace {

// The fixture places map position i at y = 5 + 7i mod 110 and x = 5 + 3i mod 130
// (i <= 46) or 145 + 3i mod 130; a press on the 561 x 240 page image at 2p + 1.
QPoint OnMapPage(int pos)
{
    const QPoint p{pos <= 46 ? 5 + (pos * 3) % 130 : 145 + (pos * 3) % 130, 5 + (pos * 7) % 110};
    return {2 * p.x() + 1, 2 * p.y() + 1};
}

class MapPageAloneTest : public test::WidgetTest {
  protected:
    void SetUp() override
    {
        sheet.resize(680, 390);
        map.SetContentsSink([this](const PlaceContents& c) { ext.SetContents(c); });
        ext.SelectedPlaceText = [this] { return map.SelectedPlaceText(); };
    }
    void Choose(int pos)
    {
        QTest::mousePress(map.MapImg, Qt::LeftButton, {}, OnMapPage(pos));
        ASSERT_EQ(map.SelectedPlace(), pos);
    }

    test::FakeWindow ctx;
    QWidget main, sheet;
    MapPage map{ctx, ctx, &sheet, QImage(kMapWidth, kMapHeight, QImage::Format_RGB32)};
    TMapExtForm ext{ctx, ctx, &main, nullptr};
};

TEST_F(MapPageAloneTest, APressChoosesThePlaceAndItsEntriesJumpThere)
{
    Choose(21);
    EXPECT_EQ(map.PlaceName->text().toStdString(), "PLACE 021");
    const PlaceContents& c = ext.Contents();
    ASSERT_FALSE(c.species.empty());
    const std::string place = ctx.Store().PlaceListText(21);
    ASSERT_EQ(map.SelectedPlaceText(), place);

    ext.MapPokemonListClick(); // nothing selected: no jump
    EXPECT_TRUE(ctx.jumps.empty());
    ext.MapPokemonList->SelectPosition(1);
    ext.MapPokemonListClick();
    EXPECT_EQ(ctx.jumps, (std::vector<test::RecordedJump>{
                             {test::RecordedJump::PokemonLocation, c.species[0], place, {}}}));
    EXPECT_EQ(ext.MapPokemonList->currentRow(), -1); // a later click jumps again

    Choose(34); // one item record lies there
    ASSERT_EQ(ext.MapItemList->count(), 1);
    ctx.jumps.clear();
    ext.MapItemList->SelectPosition(1);
    ext.MapItemListClick();
    EXPECT_EQ(ctx.jumps, (std::vector<test::RecordedJump>{{test::RecordedJump::ItemLocation,
                                                           ext.Contents().itemNos[0],
                                                           ctx.Store().PlaceListText(34),
                                                           {}}}));
    EXPECT_EQ(ctx.historyPushes, 2);
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace qw
