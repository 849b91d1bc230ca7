// The item description step on small tables: how the facts become two lines, the checks
// of the hand-written item table, and the facts read from evolution, base data and
// fishing listings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ErrorOf.h"
#include "import/ItemTexts.h"

namespace fs = std::filesystem;
using namespace qw::import;
using namespace qw::import::maps;
using qw::import::test::ErrorOf;

namespace {

enum : int {
    kPotion = 1,
    kFireStone,
    kMetalCoat,
    kKingsRock,
    kLeftovers,
    kNugget,
    kMasterBall,
    kBerry,
    kMoonStone,
    kUnused,
    kMaxEther,
    kOldRod
};

class SmallItems : public ::testing::Test {
  protected:
    void SetUp() override
    {
        items_.names.assign(256, "");
        items_.attrs.assign(kOrdinaryItems + 1, Items::Attr{});
        auto add = [&](int no, const char* constant, const char* name, long long price,
                       const char* held, long long param) {
            if (*name)
                items_.names[static_cast<std::size_t>(no)] = name;
            Items::Attr& a = items_.attrs[static_cast<std::size_t>(no)];
            a.price = price;
            a.held = held;
            a.param = param;
            constants_.Set(constant, no);
        };
        add(kPotion, "POTION", "POTION", 300, "HELD_NONE", 20);
        add(kFireStone, "FIRE_STONE", "FIRE STONE", 2100, "HELD_NONE", 0);
        add(kMetalCoat, "METAL_COAT", "METAL COAT", 100, "HELD_STEEL_BOOST", 10);
        add(kKingsRock, "KINGS_ROCK", "KING'S ROCK", 100, "HELD_FLINCH", 30);
        add(kLeftovers, "LEFTOVERS", "LEFTOVERS", 200, "HELD_LEFTOVERS", 10);
        add(kNugget, "NUGGET", "NUGGET", 10000, "HELD_NONE", 0);
        add(kMasterBall, "MASTER_BALL", "MASTER BALL", 0, "HELD_NONE", 0);
        add(kBerry, "BERRY", "BERRY", 10, "HELD_BERRY", 10);
        add(kMoonStone, "MOON_STONE", "MOON STONE", 0, "HELD_NONE", 0);
        add(kUnused, "ITEM_0A", "", 0, "HELD_NONE", 0);
        add(kMaxEther, "MAX_ETHER", "MAX ETHER", 2000, "HELD_NONE", -1);
        add(kOldRod, "OLD_ROD", "OLD ROD", 0, "HELD_NONE", 0);
        constants_.Set("ROAR_TMNUM", 5);

        const char* names[] = {"",         "VULPIX",   "GROWLITHE", "EEVEE",
                               "NIDORINA", "NIDORINO", "CLEFAIRY",  "JIGGLYPUFF",
                               "ONIX",     "SCYTHER",  "POLIWHIRL", "SLOWPOKE",
                               "GRIMER",   "MUK",      "KADABRA",   "PARASECT"};
        species_.names.assign(std::begin(names), std::end(names));
        for (std::size_t s = 1; s < species_.names.size(); ++s)
            species_.byConstant[species_.names[s]] = static_cast<int>(s);
        for (std::size_t s = 1; s < species_.names.size(); ++s)
            facts_.speciesNames[s] = species_.names[s];
    }

    std::pair<std::string, std::string> Describe(int item) const
    {
        return ItemDescriptions(items_, facts_)[static_cast<std::size_t>(item)];
    }
    std::vector<int>& Hold(std::vector<std::vector<int>>& list, int item)
    {
        return list[static_cast<std::size_t>(item)];
    }
    void ReadRows(const std::vector<std::string>& rows, ItemFacts& facts)
    {
        fs::path p = fs::temp_directory_path() /
                     ("quenwick_items_test_" + std::to_string(::getpid()) + ".tsv");
        {
            std::ofstream out(p, std::ios::binary | std::ios::trunc);
            out << "item\tfact\tsource\n";
            for (const std::string& r : rows)
                out << r << "\n";
        }
        std::map<std::string, int> levels{{"Old", 10}};
        try {
            ReadHandwrittenItems(p.string(), items_, constants_, levels, facts);
        } catch (...) {
            fs::remove(p);
            throw;
        }
        fs::remove(p);
    }

    Items items_;
    AsmConstants constants_;
    Species species_;
    ItemFacts facts_;
};

TEST_F(SmallItems, FactsBecomeTwoLinesInTheirLongestFormThatFits)
{
    struct Case {
        const char* what;
        int item;
        std::function<void(ItemFacts&)> facts;
        std::pair<std::string, std::string> lines;
    } cases[] = {
        {"a hand-written fact and the price",
         kPotion,
         [](ItemFacts& f) { f.handwritten[kPotion] = {"Heals 20 HP"}; },
         {"Heals 20 HP", "Price: 300"}},
        {"a stone's species wrapped after Evolves",
         kFireStone,
         [](ItemFacts& f) {
             f.stoneEvolves[kFireStone] = {1, 2, 3};
         },
         {"Evolves VULPIX,", "GROWLITHE, EEVEE"}},
        {"four long names leave Evolves out",
         kMoonStone,
         [](ItemFacts& f) {
             f.stoneEvolves[kMoonStone] = {4, 5, 6, 7};
         },
         {"NIDORINA, NIDORINO,", "CLEFAIRY, JIGGLYPUFF"}},
        {"a trade item keeps its held effect on one line",
         kMetalCoat,
         [](ItemFacts& f) {
             f.tradeEvolves[kMetalCoat] = {8, 9};
         },
         {"Trade: ONIX, SCYTHER", "Held: Steel +10%"}},
        {"a trade list on two lines takes the short held effect",
         kKingsRock,
         [](ItemFacts& f) {
             f.tradeEvolves[kKingsRock] = {10, 11};
         },
         {"Trade: POLIWHIRL,", "SLOWPOKE; flinch 12%"}},
        {"a trade item without a held effect says how",
         kFireStone,
         [](ItemFacts& f) { f.tradeEvolves[kFireStone] = {8}; },
         {"Trade holding it to", "evolve ONIX"}},
        {"a held effect alone takes both lines",
         kMetalCoat,
         [](ItemFacts&) {},
         {"Held: Steel moves", "get +10% power"}},
        {"hand-written facts win over the table's held effect",
         kLeftovers,
         [](ItemFacts& f) {
             f.handwritten[kLeftovers] = {"Held: heals 1/16 of", "max HP every turn"};
         },
         {"Held: heals 1/16 of", "max HP every turn"}},
        {"a berry's HP", kBerry, [](ItemFacts&) {}, {"Heals 10 HP", "Held: used at low HP"}},
        {"wild holders before the price",
         kNugget,
         [](ItemFacts& f) {
             f.handwritten[kNugget] = {"Sells for 5000"};
             f.wildHolders[kNugget] = {12, 13};
         },
         {"Sells for 5000", "Wild GRIMER, MUK"}},
        {"holders that do not fit give way to the price",
         kNugget,
         [](ItemFacts& f) {
             f.handwritten[kNugget] = {"Sells for 5000"};
             f.wildHolders[kNugget] = {12, 14, 15};
         },
         {"Sells for 5000", "Price: 10000"}},
        {"no price",
         kMasterBall,
         [](ItemFacts& f) { f.handwritten[kMasterBall] = {"Catches for sure"}; },
         {"Catches for sure", "Price: none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        facts_ = ItemFacts{};
        for (std::size_t s = 1; s < species_.names.size(); ++s)
            facts_.speciesNames[s] = species_.names[s];
        for (int k = 1; k <= kOldRod; ++k) // every other named item gets a plain fact
            if (k != c.item)
                facts_.handwritten[static_cast<std::size_t>(k)] = {"Plain fact"};
        c.facts(facts_);
        EXPECT_EQ(Describe(c.item), c.lines);
        EXPECT_EQ(Describe(kUnused), (std::pair<std::string, std::string>{}));
    }
}

TEST_F(SmallItems, AnItemWithoutFactsOrWithAnUnknownHeldEffectStopsTheImport)
{
    for (int k = 1; k <= kOldRod; ++k)
        facts_.handwritten[static_cast<std::size_t>(k)] = {"Plain fact"};
    facts_.handwritten[kFireStone].clear();
    EXPECT_NE(ErrorOf([&] { Describe(kPotion); }).find("the item FIRE STONE has no facts"),
              std::string::npos);
    facts_.handwritten[kFireStone] = {"Plain fact"};
    facts_.handwritten[kMetalCoat].clear();
    items_.attrs[kMetalCoat].held = "HELD_WONDER";
    EXPECT_NE(
        ErrorOf([&] { Describe(kPotion); }).find("unknown held effect HELD_WONDER of METAL COAT"),
        std::string::npos);
}

TEST_F(SmallItems, HandwrittenFactsAreFilledInAndKeptInRowOrder)
{
    ReadRows({"POTION\tHeals {param} HP\tknown", "MAX_ETHER\tRefills {param} PP\tknown",
              "NUGGET\tSells for {sell}\tknown", "NUGGET\tPrice was {price}\tknown",
              "KING'S ROCK\tBy its name\tknown", "OLD_ROD\tMostly Lv. {fish:Old}\tknown"},
             facts_);
    EXPECT_EQ(facts_.handwritten[kPotion], std::vector<std::string>{"Heals 20 HP"});
    EXPECT_EQ(facts_.handwritten[kMaxEther], std::vector<std::string>{"Refills all PP"});
    EXPECT_EQ(facts_.handwritten[kNugget],
              (std::vector<std::string>{"Sells for 5000", "Price was 10000"}));
    EXPECT_EQ(facts_.handwritten[kKingsRock], std::vector<std::string>{"By its name"});
    EXPECT_EQ(facts_.handwritten[kOldRod], std::vector<std::string>{"Mostly Lv. 10"});
}

TEST_F(SmallItems, HandwrittenRowsAreChecked)
{
    const std::string at = "dataset/handwritten_items.tsv:2: ";
    struct Case {
        std::vector<std::string> rows;
        std::string message;
    } cases[] = {
        {{"NOPE\tx\tknown"}, at + "unknown item NOPE"},
        {{"TM_ROAR\tx\tknown"}, at + "TM_ROAR is not a named ordinary item"},
        {{"ITEM_0A\tx\tknown"}, at + "ITEM_0A is not a named ordinary item"},
        {{"POTION\t\tknown"}, at + "every row needs a fact and a source"},
        {{"POTION\tx\t"}, at + "every row needs a fact and a source"},
        {{"POTION\t{nope}\tknown"}, at + "unknown value {nope}"},
        {{"OLD_ROD\tLv. {fish:Mega}\tknown"}, at + "unknown value {fish:Mega}"},
        {{"POTION\tHeals {param\tknown"}, at + "a \"{\" without \"}\""},
        {{"FIRE_STONE\tHeals {param}\tknown"}, at + "FIRE_STONE has no parameter for {param}"},
        {{"MASTER_BALL\tSells for {sell}\tknown"}, at + "MASTER_BALL has no price for {sell}"},
        {{"POTION\tHeals {param} HP, and more\tknown"},
         at + "\"Heals 20 HP, and more\" is longer than 20 characters"},
        {{"POTION\t-20 HP\tknown"}, at + "a fact may not begin with \"-\""},
        {{"POTION\tHeals \xE2\x99\x80\tknown"}, at + "a fact holds only printable ASCII"},
        {{"POTION\ta\tknown", "POTION\tb\tknown", "POTION\tc\tknown"},
         "dataset/handwritten_items.tsv:4: POTION has more than two facts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.front());
        ItemFacts facts;
        std::string e = ErrorOf([&] { ReadRows(c.rows, facts); });
        EXPECT_EQ(e.substr(0, c.message.size()), c.message) << e;
    }
}

TEST_F(SmallItems, EvolutionsHoldersAndFishingLevelsComeFromTheListings)
{
    species_.byConstant["NINETALES"] = 16;
    species_.byConstant["STEELIX"] = 17;
    species_.byConstant["ALAKAZAM"] = 18;
    AsmFile evos =
        AsmFile::Parse("EvosAttacksPointers:\n\tdw VulpixEvosAttacks\n"
                       "VulpixEvosAttacks:\n\tdb EVOLVE_ITEM, FIRE_STONE, NINETALES\n\tdb 0\n\tdb "
                       "1, EMBER\n\tdb 0\n"
                       "OnixEvosAttacks:\n\tdb EVOLVE_TRADE, METAL_COAT, STEELIX\n\tdb 0\n\tdb 0\n"
                       "KadabraEvosAttacks:\n\tdb EVOLVE_TRADE, -1, ALAKAZAM\n\tdb EVOLVE_LEVEL, "
                       "99, ALAKAZAM\n\tdb 0\n",
                       "evos.asm");
    ReadItemEvolutions(evos, species_, items_, constants_, facts_);
    EXPECT_EQ(facts_.stoneEvolves[kFireStone], std::vector<int>{1});
    EXPECT_EQ(facts_.tradeEvolves[kMetalCoat], std::vector<int>{8});
    for (int k = 1; k <= kOrdinaryItems; ++k) {
        if (k != kFireStone && k != kMetalCoat) {
            EXPECT_TRUE(facts_.stoneEvolves[static_cast<std::size_t>(k)].empty() &&
                        facts_.tradeEvolves[static_cast<std::size_t>(k)].empty())
                << k;
        }
    }

    for (const auto& c : {std::pair{"MissingnoEvosAttacks:\n\tdb 0\n",
                                    "evos.asm:1: no species for the label MissingnoEvosAttacks"},
                          std::pair{"VulpixEvosAttacks:\n\tdb EVOLVE_ITEM, NOPE_STONE, NINETALES\n",
                                    "evos.asm:2: unknown item NOPE_STONE"},
                          std::pair{"VulpixEvosAttacks:\n\tdb EVOLVE_ITEM, FIRE_STONE\n",
                                    "evos.asm:2: an item evolution needs 3 values"},
                          std::pair{"\tdb EVOLVE_ITEM, FIRE_STONE, NINETALES\n",
                                    "evos.asm:1: an evolution outside a species block"}}) {
        ItemFacts facts;
        EXPECT_EQ(ErrorOf([&] {
                      ReadItemEvolutions(AsmFile::Parse(c.first, "evos.asm"), species_, items_,
                                         constants_, facts);
                  }),
                  c.second);
    }

    const std::string base = "\tdb GRIMER ; 88\n\tdb 80, 80, 50, 25, 40, 50\n\tdb POISON, POISON\n"
                             "\tdb 190\n\tdb 65\n";
    ReadWildHolder(AsmFile::Parse(base + "\tdb NO_ITEM, NUGGET ; items\n", "grimer.asm"), species_,
                   items_, constants_, facts_);
    ReadWildHolder(AsmFile::Parse(base + "\tdb NUGGET, NUGGET ; items\n", "grimer.asm"), species_,
                   items_, constants_, facts_);
    EXPECT_EQ(facts_.wildHolders[kNugget], std::vector<int>{12});
    EXPECT_EQ(ErrorOf([&] {
                  ReadWildHolder(AsmFile::Parse(base + "\tdb NUGGET ; items\n", "grimer.asm"),
                                 species_, items_, constants_, facts_);
              }),
              "grimer.asm:6: expected 2 values (held items)");

    AsmFile fish = AsmFile::Parse(
        "FishGroups:\n\tfishgroup 50 percent + 1, .Pond_Old, .Pond_Good, .Pond_Super\n"
        ".Pond_Old:\n\tdb 70 percent + 1, MAGIKARP, 5\n\tdb 85 percent, MAGIKARP, 10\n"
        "\tdb 100 percent, POLIWAG, 10\n"
        ".Pond_Good:\n\tdb 35 percent, MAGIKARP, 20\n\tdb 100 percent, time_group 0\n"
        ".Lake_Super:\n.Pond_Super:\n\tdb 40 percent, GOLDEEN, 40\n"
        "TimeFishGroups:\n\tdb GOLDEEN, 20, ABRA, 20 ; 0\n",
        "fish.asm");
    EXPECT_EQ(FishingLevels(fish),
              (std::map<std::string, int>{{"Old", 10}, {"Good", 20}, {"Super", 40}}));
}

} // namespace
