// The evolutions tab's logic: condition texts, the list of targets, the picture with its
// Silver fallback, the entry leading back and the redraw memo.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "fixtures/TestDir.h"
#include "pokemon/Evol.h"

using namespace qw;

namespace {

std::unique_ptr<DataStore> Store()
{
    auto ds = std::make_unique<DataStore>();
    for (int s = 1; s <= kSpeciesCount; ++s)
        ds->names[s] = "MON" + std::to_string(s);
    ds->objnames[82] = "KING ROCK";
    return ds;
}

} // namespace

TEST(EvolConditionTest, TextOfEveryMethod)
{
    auto ds = Store();
    struct Case {
        EvolutionEntry e;
        const char* text;
    };
    const Case cases[] = {
        {{2, 1, 16, 0}, "at level 16"},
        {{2, 1, 20, 1}, "at level 20, if its ATTACK > DEFENSE"},
        {{2, 1, 20, 2}, "at level 20, if its ATTACK < DEFENSE"},
        {{2, 1, 100, 3}, "at level 100, if its ATTACK = DEFENSE"},
        {{2, 2, 0, 0}, "by happiness"},
        {{2, 3, 0, 0}, "by trade"},
        {{2, 3, 82, 0}, "by trade with KING ROCK attached"},
        {{2, 4, 1, 0}, "with a Moon Stone"},
        {{2, 4, 2, 0}, "with a Fire Stone"},
        {{2, 4, 3, 0}, "with a Water Stone"},
        {{2, 4, 4, 0}, "with a Leaf Stone"},
        {{2, 4, 5, 0}, "with a Thunder Stone"},
        {{2, 4, 6, 0}, "with a Sun Stone"},
        {{2, 5, 0, 0}, "by happiness, during Day"},
        {{2, 6, 0, 0}, "by happiness, during Night"},
        // Codes the tables do not know show as empty text, not as an error.
        {{2, 4, 0, 0}, ""},
        {{2, 4, 7, 0}, ""},
        {{2, 3, 83, 0}, ""}, // an item without a name
    };
    for (const Case& c : cases) {
        std::optional<std::string> t = EvolutionConditionText(*ds, c.e);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(*t, c.text);
    }
}

TEST(EvolConditionTest, UnknownLevelConditionOrMethodKeepsThePreviousText)
{
    auto ds = Store();
    for (EvolutionEntry e :
         {EvolutionEntry{2, 1, 16, 4}, EvolutionEntry{2, 0, 0, 0}, EvolutionEntry{2, 7, 1, 0}})
        EXPECT_FALSE(EvolutionConditionText(*ds, e).has_value()) << int(e.method);
}

TEST(EvolOverviewTest, TargetsInSlotOrderAndThePreEvolution)
{
    auto ds = Store();
    ds->evol[133][1] = {134, 4, 3, 0};
    ds->evol[133][2] = {135, 4, 5, 0};
    ds->evol[133][3] = {136, 4, 2, 0};
    ds->evolfrom[133] = 0;
    EvolutionOverview o = DescribeEvolutions(*ds, 133);
    EXPECT_EQ(o.targets, (std::vector<std::string>{"MON134", "MON135", "MON136"}));
    EXPECT_TRUE(o.Evolves());
    EXPECT_EQ(o.preEvolution, 0);
    EXPECT_EQ(o.evolvesFrom, "");

    ds->evolfrom[136] = 133;
    o = DescribeEvolutions(*ds, 136);
    EXPECT_FALSE(o.Evolves());
    EXPECT_EQ(o.preEvolution, 133);
    EXPECT_EQ(o.evolvesFrom, "MON133");
}

TEST(EvolPictureTest, EditionPictureElseSilverElseNone)
{
    std::set<std::string> files = {"Data\\Red\\~~~~0025.bmp", "Data\\Silver\\~~~~0025.bmp",
                                   "Data\\Silver\\~~~~0169.bmp"};
    FileExists exists = [&](const std::string& p) { return files.count(p) > 0; };
    EXPECT_EQ(EvolutionPicturePath(1, 25, exists), "Data\\Red\\~~~~0025.bmp");
    // A second-generation target while Red is in force: the Silver picture.
    EXPECT_EQ(EvolutionPicturePath(1, 169, exists), "Data\\Silver\\~~~~0169.bmp");
    EXPECT_EQ(EvolutionPicturePath(5, 169, exists), "Data\\Silver\\~~~~0169.bmp");
    EXPECT_EQ(EvolutionPicturePath(5, 26, exists), "");
}

TEST(EvolPictureTest, LooksForTheFileUnderItsFileSystemPath)
{
    test::ScopedWorkDir dir;
    test::WriteFileBytes(dir.path() / "Data" / "Gold" / "~~~~0042.bmp", "BM");
    EXPECT_TRUE(DataFileExists("Data\\Gold\\~~~~0042.bmp"));
    EXPECT_FALSE(DataFileExists("Data\\Gold\\~~~~0041.bmp"));
    EXPECT_EQ(EvolutionPicturePath(4, 42), "Data\\Gold\\~~~~0042.bmp");
}

TEST(EvolEntryTest, DescribesTheChosenSlot)
{
    auto ds = Store();
    ds->evol[44][1] = {45, 4, 4, 0};
    ds->evol[44][2] = {182, 4, 6, 0};
    FileExists none = [](const std::string&) { return false; };
    EvolutionEntryView v = DescribeEvolutionEntry(*ds, 44, 2, 5, none);
    EXPECT_EQ(v.targetName, "MON182");
    EXPECT_EQ(v.condition, std::optional<std::string>("with a Sun Stone"));
    EXPECT_EQ(v.picturePath, "");
    // An empty slot has no target to name: the one error path.
    EXPECT_THROW(DescribeEvolutionEntry(*ds, 44, 3, 5, none), QuenwickError);
    EXPECT_THROW(DescribeEvolutionEntry(*ds, 44, 11, 5, none), QuenwickError);
}

TEST(EvolLeadBackTest, PositionOfTheSpeciesJustLeft)
{
    const std::vector<std::string> names = {"MON134", "MON135", "MON136"};
    EXPECT_EQ(PositionOfName(names, "MON134"), 1);
    EXPECT_EQ(PositionOfName(names, "MON136"), 3);
    EXPECT_EQ(PositionOfName(names, "MON13"), 0);
    EXPECT_EQ(PositionOfName({}, "MON1"), 0);
}

TEST(EvolMemoTest, RedrawsOnAChangeOfSpeciesEntryOrEdition)
{
    EvolutionEntryMemo memo;
    EXPECT_TRUE(memo.Changed(1, 1, 5));
    EXPECT_FALSE(memo.Changed(1, 1, 5));
    EXPECT_TRUE(memo.Changed(1, 1, 1)); // edition tab switched
    EXPECT_TRUE(memo.Changed(1, 2, 1));
    EXPECT_TRUE(memo.Changed(4, 2, 1));
    EXPECT_FALSE(memo.Changed(4, 2, 1));
}
