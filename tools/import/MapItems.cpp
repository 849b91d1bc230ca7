// The items: names, attributes, our two description lines, the list order, and the
// items lying on the maps.
#include <algorithm>
#include <cctype>

#include "import/MapModel.h"
#include "import/Tsv.h"

namespace qw::import::maps {

namespace {

constexpr const char* kUnusedName = "TERU-SAMA";

std::string Digits2(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// What a held item does, in our words (at most 20 characters).
std::string HeldText(const std::string& held, long long param)
{
    static const std::pair<const char*, const char*> kHeld[] = {
        {"HELD_LEFTOVERS", "Held: slowly heals"},
        {"HELD_RESTORE_PP", "Held: refills PP"},
        {"HELD_CLEANSE_TAG", "Held: wards off foes"},
        {"HELD_HEAL_POISON", "Held: cures poison"},
        {"HELD_HEAL_FREEZE", "Held: thaws ice"},
        {"HELD_HEAL_BURN", "Held: cures a burn"},
        {"HELD_HEAL_SLEEP", "Held: wakes it up"},
        {"HELD_HEAL_PARALYZE", "Held: ends paralysis"},
        {"HELD_HEAL_STATUS", "Held: cures status"},
        {"HELD_HEAL_CONFUSION", "Held: ends confusion"},
        {"HELD_METAL_POWDER", "Held: Ditto Defense"},
        {"HELD_ESCAPE", "Held: sure escape"},
        {"HELD_CRITICAL_UP", "Held: more criticals"},
        {"HELD_QUICK_CLAW", "Held: may act first"},
        {"HELD_FLINCH", "Held: foe may flinch"},
        {"HELD_AMULET_COIN", "Held: double money"},
        {"HELD_BRIGHTPOWDER", "Held: foe may miss"},
        {"HELD_FOCUS_BAND", "Held: may hold on"},
    };
    if (held == "HELD_BERRY")
        return "Held: heals " + std::to_string(param) + " HP";
    const std::string boost = "_BOOST";
    if (EndsWith(held, boost) && held.rfind("HELD_", 0) == 0) {
        std::string type = held.substr(5, held.size() - 5 - boost.size());
        for (std::size_t i = 1; i < type.size(); ++i)
            type[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(type[i])));
        return "Held: " + type + " boost";
    }
    for (const auto& [name, text] : kHeld)
        if (held == name)
            return text;
    return "Held: special effect";
}

bool NameHas(const std::string& name, const char* word)
{
    return name.find(word) != std::string::npos;
}

} // namespace

Items ReadItems(const AsmFile& namesAsm, const AsmFile& attributesAsm,
                const AsmConstants& itemConstants)
{
    Items it;
    it.names.assign(256, std::string());
    int n = 0;
    for (const AsmStatement& st : namesAsm.Active()) {
        if (!st.Is("li"))
            continue;
        if (st.args.size() != 1 || !Unquote(st.args[0]))
            namesAsm.Fail(st, "li needs one quoted name");
        ++n;
        if (n > kOrdinaryItems)
            break;
        std::string name = *Unquote(st.args[0]);
        it.names[static_cast<std::size_t>(n)] = name == kUnusedName || name == "?" ? "" : GameText(name);
        if (!it.names[static_cast<std::size_t>(n)].empty())
            ++it.namedOrdinary;
    }
    if (n < kOrdinaryItems)
        FailAt(namesAsm.Name(), 0, "only " + std::to_string(n) + " item names, expected " +
                                       std::to_string(kOrdinaryItems) + " ordinary items");
    if (it.namedOrdinary != kNamedOrdinaryItems)
        FailAt(namesAsm.Name(), 0, std::to_string(it.namedOrdinary) +
                                       " named ordinary items; the item list needs " +
                                       std::to_string(kNamedOrdinaryItems));
    auto tms = itemConstants.Find("NUM_TMS");
    auto hms = itemConstants.Find("NUM_HMS");
    if (!tms || !hms || *tms + *hms != 57)
        FailAt(namesAsm.Name(), 0, "the item constants do not define 50 TMs and 7 HMs");
    for (int t = 1; t <= *tms; ++t)
        it.names[static_cast<std::size_t>(kFirstTmItem - 1 + t)] = "TM" + Digits2(t);
    for (int h = 1; h <= *hms; ++h)
        it.names[static_cast<std::size_t>(kFirstTmItem - 1 + *tms + h)] = "HM" + Digits2(h);

    auto block = attributesAsm.Block("ItemAttributes");
    if (!block)
        FailAt(attributesAsm.Name(), 0, "no ItemAttributes table");
    it.attrs.assign(kOrdinaryItems + 1, Items::Attr{});
    int k = 0;
    for (const AsmStatement& st : *block) {
        if (!st.Is("item_attribute"))
            continue;
        if (st.args.size() != 7)
            attributesAsm.Fail(st, "item_attribute needs 7 arguments");
        if (++k > kOrdinaryItems)
            break;
        Items::Attr& a = it.attrs[static_cast<std::size_t>(k)];
        auto price = ParseAsmNumber(st.args[0]);
        auto param = ParseAsmNumber(st.args[2]);
        if (!price || !param)
            attributesAsm.Fail(st, "price and parameter must be numbers");
        a.price = *price;
        a.held = st.args[1];
        a.param = *param;
        a.pocket = st.args[4];
        a.field = st.args[5];
        a.battle = st.args[6];
    }
    if (k < kOrdinaryItems)
        FailAt(attributesAsm.Name(), 0, "only " + std::to_string(k) + " item attributes");
    return it;
}

int Items::Number(const std::string& constant, const AsmConstants& itemConstants) const
{
    if (constant.rfind("TM_", 0) == 0 || constant.rfind("HM_", 0) == 0) {
        auto n = itemConstants.Find(constant.substr(3) + "_TMNUM");
        if (!n || *n < 1 || *n > 57)
            return 0;
        return kFirstTmItem - 1 + static_cast<int>(*n);
    }
    auto v = itemConstants.Find(constant);
    if (!v || *v < 1 || *v > kOrdinaryItems)
        return 0;
    return static_cast<int>(*v);
}

std::vector<std::pair<std::string, std::string>> ItemDescriptions(const Items& items)
{
    std::vector<std::pair<std::string, std::string>> out(kOrdinaryItems + 1);
    for (int k = 1; k <= kOrdinaryItems; ++k) {
        const std::string& name = items.names[static_cast<std::size_t>(k)];
        if (name.empty())
            continue;
        const Items::Attr& a = items.attrs[static_cast<std::size_t>(k)];
        std::string line1;
        bool party = a.field == "ITEMMENU_PARTY";
        bool hp = NameHas(name, "POTION") || NameHas(name, "WATER") || NameHas(name, "POP") ||
                  NameHas(name, "LEMONADE") || NameHas(name, "MILK") || NameHas(name, "JUICE") ||
                  NameHas(name, "RESTORE") || NameHas(name, "POWDER") || NameHas(name, "ROOT");
        bool pp = NameHas(name, "ETHER") || NameHas(name, "ELIXER");
        if (a.pocket == "KEY_ITEM")
            line1 = a.field == "ITEMMENU_NOUSE" ? "Key item to keep" : "Key item to use";
        else if (a.pocket == "BALL")
            line1 = "Ball for catching";
        else if (a.held != "HELD_NONE")
            line1 = HeldText(a.held, a.param);
        else if (EndsWith(name, "MAIL"))
            line1 = "Mail for a Pokemon";
        else if (EndsWith(name, "APRICORN"))
            line1 = "Made into a ball";
        else if (EndsWith(name, "STONE") && party)
            line1 = "Evolves some Pokemon";
        else if (party && (EndsWith(name, " HEAL") || name == "ANTIDOTE" || name == "AWAKENING"))
            line1 = "Cures a status";
        else if (party && pp)
            line1 = a.param < 0 ? "Refills all PP" : "Refills " + std::to_string(a.param) + " PP";
        else if (party && hp && a.param != 0)
            line1 = a.param < 0 ? "Restores all HP" : "Restores " + std::to_string(a.param) + " HP";
        else if (party)
            line1 = "Used on a Pokemon";
        else if (a.battle == "ITEMMENU_CLOSE")
            line1 = "Used in battle";
        else if (a.field == "ITEMMENU_CURRENT" || a.field == "ITEMMENU_CLOSE")
            line1 = "Used out of battle";
        else
            line1 = "Held or sold";
        std::string line2 = a.price > 0 ? "Price: " + std::to_string(a.price) : "Price: none";
        if (line1.size() > kDescribedWidth || line2.size() > kDescribedWidth)
            throw ImportError("the description of item " + name + " is longer than 20 characters");
        out[static_cast<std::size_t>(k)] = {line1, line2};
    }
    return out;
}

std::vector<int> ItemOrder(const Items& items)
{
    // Alphabetical by name, "é" counted as "E", then the TMs and HMs in number order.
    auto key = [&](int k) {
        std::string s = items.names[static_cast<std::size_t>(k)];
        std::size_t at;
        while ((at = s.find("\xC3\xA9")) != std::string::npos)
            s.replace(at, 2, "E");
        return s;
    };
    std::vector<int> order;
    for (int k = 1; k <= kOrdinaryItems; ++k)
        if (!items.names[static_cast<std::size_t>(k)].empty())
            order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    for (int k = kFirstTmItem; k < kFirstTmItem + 57; ++k)
        order.push_back(k);
    if (static_cast<int>(order.size()) != kItemListCount)
        throw ImportError("the item list has " + std::to_string(order.size()) + " entries, expected " +
                          std::to_string(kItemListCount));
    return order;
}

std::vector<Record> ItemRecords(const std::string& mapItemsPath, const MapIndex& maps,
                                const PlaceTable& places, const Items& items,
                                const AsmConstants& itemConstants)
{
    TsvTable t = ReadTsv(mapItemsPath, "crystal/map_items.tsv");
    int cMap = t.Column("map"), cKind = t.Column("kind"), cItem = t.Column("item");
    std::vector<Record> out;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        int line = t.rowLines[r];
        const GameMap* m = maps.ByName(t.Field(r, cMap));
        if (!m)
            FailAt(t.name, line, "unknown map " + t.Field(r, cMap));
        const std::string& kind = t.Field(r, cKind);
        if (kind != "ball" && kind != "hidden")
            FailAt(t.name, line, "kind must be ball or hidden, not " + kind);
        int item = items.Number(t.Field(r, cItem), itemConstants);
        if (item == 0 || items.names[static_cast<std::size_t>(item)].empty())
            FailAt(t.name, line, "unknown or unused item " + t.Field(r, cItem));
        Record rec;
        rec.item = true;
        rec.place = places.PlaceOfLandmark(m->landmark);
        rec.itemName = items.names[static_cast<std::size_t>(item)];
        rec.subLocation = SubLocation(MapPart(m->constant, maps.landmarkConstants[static_cast<std::size_t>(m->landmark)]),
                                      kind == "ball" ? "Item ball" : "Hidden item");
        if (rec.subLocation.empty())
            FailAt(t.name, line, "the sub-location of " + m->name + " does not fit 30 characters");
        rec.map = m->constant;
        rec.mapOrder = m->order;
        rec.method = 10;
        out.push_back(rec);
    }
    return out;
}

} // namespace qw::import::maps
