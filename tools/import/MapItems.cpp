// The items: names, attributes, the list order, and the items lying on the maps (the
// description lines are written in ItemTexts.cpp).
#include <algorithm>

#include "import/MapModel.h"
#include "tsv/Tsv.h"

namespace qw::import::maps {

namespace {

constexpr const char* kUnusedName = "TERU-SAMA";

std::string Digits2(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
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
        it.names[static_cast<std::size_t>(n)] =
            name == kUnusedName || name == "?" ? "" : GameText(name);
        if (!it.names[static_cast<std::size_t>(n)].empty())
            ++it.namedOrdinary;
    }
    if (n < kOrdinaryItems)
        FailAt(namesAsm.Name(), 0,
               "only " + std::to_string(n) + " item names, expected " +
                   std::to_string(kOrdinaryItems) + " ordinary items");
    if (it.namedOrdinary != kNamedOrdinaryItems)
        FailAt(namesAsm.Name(), 0,
               std::to_string(it.namedOrdinary) + " named ordinary items; the item list needs " +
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
        throw ImportError("the item list has " + std::to_string(order.size()) +
                          " entries, expected " + std::to_string(kItemListCount));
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
        rec.part =
            MapPart(m->constant, maps.landmarkConstants[static_cast<std::size_t>(m->landmark)]);
        rec.how = kind == "ball" ? "Item ball" : "Hidden item";
        rec.subLocation = SubLocation(rec.part, rec.how);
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
