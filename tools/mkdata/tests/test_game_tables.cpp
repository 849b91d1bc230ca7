// The other games' files built from dataset/: the committed tables fill them within
// every limit, their items are the games' own, and the map picture shows their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/Art.h"
#include "mkdata/GameTables.h"
#include "mkdata/MapTables.h"

using namespace qw;

namespace {

const std::string kDataset = QUENWICK_DATASET_DIR;

int RbyItem(const GameTablesSet& g, const std::string& name)
{
    auto it = std::find(g.rbyItemNames.begin(), g.rbyItemNames.end(), name);
    return it == g.rbyItemNames.end() ? 0 : static_cast<int>(it - g.rbyItemNames.begin()) + 1;
}

} // namespace

TEST(GameTables, CommittedDatasetFillsEveryFile)
{
    GameTablesSet g;
    FillGameTables(kDataset, g);
    EXPECT_TRUE(ValidateGameTables(g).empty());
    for (Game game : {Game::Red, Game::Blue, Game::Yellow, Game::Gold, Game::Silver}) {
        ASSERT_TRUE(g.records.count(game)) << GameName(game);
        int n = 0;
        for (const MapDataRecord& r : g.records.at(game).items)
            n += r.kind == kMapKindPokemon || r.kind == kMapKindItem;
        EXPECT_GT(n, 400) << GameName(game);
    }
    EXPECT_EQ(g.placeGames.size(), kPlaceCount + g.extraPlaces.size());
    EXPECT_EQ(g.placeGames[46], "RBYGSC"); // Pallet Town
    EXPECT_EQ(g.placeGames[0], "---GSC");  // New Bark Town

    // The first generation's own items, in its numbering, listed; its TMs teach its
    // moves by their first-generation numbers.
    for (const char* name : {"HELIX FOSSIL", "SILPH SCOPE", "SAFARI BALL", "POK\xE9 FLUTE"}) {
        int k = RbyItem(g, name);
        ASSERT_GT(k, 0) << name;
        EXPECT_LE(k, kRbyDescribedItemCount) << name;
        EXPECT_FALSE(g.rbyItemInfo[static_cast<std::size_t>(k - 1)].line1.empty()) << name;
        EXPECT_NE(std::find(g.rbyItemOrder.begin(), g.rbyItemOrder.end(), k), g.rbyItemOrder.end())
            << name;
    }
    EXPECT_EQ(RbyItem(g, "TM01"), 201);
    EXPECT_EQ(RbyItem(g, "HM05"), 200);
    // Badges have item numbers but are not bag items: the list leaves them out.
    EXPECT_EQ(std::count(g.rbyItemOrder.begin(), g.rbyItemOrder.end(), RbyItem(g, "BOULDERBADGE")),
              0);
    EXPECT_EQ(g.rbyItemOrder.size(),
              std::set<int>(g.rbyItemOrder.begin(), g.rbyItemOrder.end()).size());
}

TEST(GameTables, MapPictureShowsTheOtherGamesPlaces)
{
    DataSet set;
    FillMapTables(kDataset, set);
    GameTablesSet g;
    FillGameTables(kDataset, g);
    const QImage without = art::MapPicture(set);
    AddGameTables(set, g);
    const QImage map = art::MapPicture(set);
    const QRgb deep = qRgb(64, 120, 200), shallow = qRgb(104, 164, 228);
    ASSERT_FALSE(g.extraPositions.empty());
    for (const ExtraMapPos& p : g.extraPositions) {
        SCOPED_TRACE(p.place);
        const std::string name = p.place <= kPlaceCount
                                     ? set.places[p.place].substr(0, 18)
                                     : g.extraPlaces[static_cast<std::size_t>(p.place - 104)];
        // Something of the place's own is drawn around its point.
        int changed = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                changed += map.pixel(p.point.x + dx, p.point.y + dy) !=
                           without.pixel(p.point.x + dx, p.point.y + dy);
        EXPECT_GT(changed, 3) << name;
        if (name.rfind("S.S.", 0) != 0) {
            const QRgb at = map.pixel(p.point.x, p.point.y) | 0xFF000000u;
            EXPECT_TRUE(at != deep && at != shallow) << name << " lies in the sea";
        }
    }
}
