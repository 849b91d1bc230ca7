// Our two description lines per ordinary item, from the item table, the evolutions, the
// wild holders and the hand-written facts.
#include "import/ItemTexts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "import/GameData.h"
#include "import/Texts.h"
#include "tsv/Tsv.h"

namespace qw::import::maps {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kWidth = kDescribedWidth;
constexpr const char* kHandwrittenName = "dataset/handwritten_items.tsv";

bool Fits(const std::string& line)
{
    return CharCount(line) <= kWidth;
}

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void AddOnce(std::vector<int>& list, int value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// One way of writing a fact: whole lines, or (tail) a short text appended to the line
// before it after "; ".
struct Form {
    std::vector<std::string> lines;
    bool tail = false;
};
// The ways of writing one fact, the preferred one first.
using Block = std::vector<Form>;

void AddForm(Block& block, std::vector<std::string> lines, bool tail = false)
{
    if (lines.empty() || lines.size() > 2)
        return;
    for (const std::string& l : lines)
        if (!Fits(l))
            return;
    for (const Form& f : block)
        if (f.lines == lines && f.tail == tail)
            return;
    block.push_back(Form{std::move(lines), tail});
}

// The names wrapped into lines of 20 after `prefix`: "Evolves VULPIX," "GROWLITHE, EEVEE".
// With `tight` the names are joined by "," alone.
std::vector<std::string> WrapList(const std::string& prefix, const std::vector<std::string>& names,
                                  bool tight)
{
    std::vector<std::string> lines;
    std::string line = prefix;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string token = names[i] + (i + 1 < names.size() ? "," : "");
        if (line.empty()) {
            line = token;
            continue;
        }
        bool afterPrefix = line == prefix;
        std::string joined = line + (afterPrefix || !tight ? " " : "") + token;
        if (Fits(joined)) {
            line = joined;
        } else {
            lines.push_back(line);
            line = token;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& names, const std::string& sep)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : sep) + n;
    return out;
}

Block StoneBlock(const std::vector<std::string>& names)
{
    Block b;
    for (const char* prefix : {"Evolves", ""})
        for (bool tight : {false, true})
            AddForm(b, WrapList(prefix, names, tight));
    return b;
}

Block TradeBlock(const std::vector<std::string>& names)
{
    Block b;
    AddForm(b, {"Trade holding it to", "evolve " + Join(names, ", ")});
    AddForm(b, {"Trade: " + Join(names, ", ")});
    AddForm(b, WrapList("Trade:", names, false));
    return b;
}

// Out of 256, as the games draw their chances, in whole percent.
std::string Percent256(long long param)
{
    return std::to_string((param * 100 + 128) / 256) + "%";
}

// What the held effect of the attribute table does: two lines, one line and the short
// text that may follow another fact.
Block HeldBlock(const std::string& name, const std::string& held, long long param)
{
    std::vector<std::string> two;
    std::string one, tail;
    static const struct {
        const char* held;
        const char* cure;
        const char* one;
    } kCures[] = {
        {"HELD_HEAL_POISON", "Cures poison", "Held: cures poison"},
        {"HELD_HEAL_FREEZE", "Cures freezing", "Held: thaws ice"},
        {"HELD_HEAL_BURN", "Cures a burn", "Held: cures a burn"},
        {"HELD_HEAL_SLEEP", "Wakes it from sleep", "Held: wakes it up"},
        {"HELD_HEAL_PARALYZE", "Cures paralysis", "Held: ends paralysis"},
        {"HELD_HEAL_STATUS", "Cures any status", "Held: cures status"},
        {"HELD_HEAL_CONFUSION", "Ends confusion", "Held: ends confusion"},
    };
    static const struct {
        const char* held;
        const char* line1;
        const char* line2;
        const char* one;
    } kPlain[] = {
        {"HELD_LEFTOVERS", "Held: heals a little", "HP every turn", "Held: slowly heals"},
        {"HELD_RESTORE_PP", "Restores PP", "Held: when PP is out", "Held: refills PP"},
        {"HELD_CLEANSE_TAG", "Held by the lead:", "fewer wild Pokemon", "Held: fewer battles"},
        {"HELD_METAL_POWDER", "Held by DITTO:", "its defenses rise", "Held: DITTO defends"},
        {"HELD_ESCAPE", "Held: always escapes", "from wild battles", "Held: sure escape"},
        {"HELD_CRITICAL_UP", "Held: raises the", "critical hit rate", "Held: more criticals"},
        {"HELD_AMULET_COIN", "Held: double prize", "money if it fought", "Held: double money"},
    };
    const std::string boost = "_BOOST";
    if (held == "HELD_BERRY") {
        two = {"Heals " + std::to_string(param) + " HP", "Held: used at low HP"};
        one = "Held: heals " + std::to_string(param) + " HP";
    } else if (held.rfind("HELD_", 0) == 0 && EndsWith(held, boost)) {
        std::string type = held.substr(5, held.size() - 5 - boost.size());
        for (std::size_t i = 1; i < type.size(); ++i)
            type[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(type[i])));
        std::string pct = "+" + std::to_string(param) + "%";
        two = {"Held: " + type + " moves", "get " + pct + " power"};
        tail = type + " " + pct;
    } else if (held == "HELD_FLINCH") {
        two = {"Held: foe may flinch", "on about " + Percent256(param) + " of hits"};
        tail = "flinch " + Percent256(param);
    } else if (held == "HELD_QUICK_CLAW") {
        two = {"Held: may move first", "about " + Percent256(param) + " of turns"};
        one = "Held: " + Percent256(param) + " go first";
    } else if (held == "HELD_FOCUS_BAND") {
        two = {"Held: " + Percent256(param) + " chance to", "live on with 1 HP"};
        one = "Held: " + Percent256(param) + " hold on";
    } else if (held == "HELD_BRIGHTPOWDER") {
        two = {"Held: foes miss more", "(accuracy -" + std::to_string(param) + "/256)"};
        one = "Held: foes miss more";
    } else {
        for (const auto& c : kCures)
            if (held == c.held) {
                two = {c.cure, "Held: used by itself"};
                one = c.one;
            }
        for (const auto& p : kPlain)
            if (held == p.held) {
                two = {p.line1, p.line2};
                one = p.one;
            }
    }
    if (two.empty())
        throw ImportError("crystal/data/items/attributes.asm: unknown held effect " + held +
                          " of " + name);
    if (one.empty() && !tail.empty())
        one = "Held: " + tail;
    Block b;
    AddForm(b, two);
    AddForm(b, {one});
    if (!tail.empty())
        AddForm(b, {tail}, true);
    return b;
}

// The lines of the first `count` blocks with the forms `pick`; empty when they do not
// fit two lines.
std::vector<std::string> Layout(const std::vector<Block>& blocks,
                                const std::vector<std::size_t>& pick)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < pick.size(); ++i) {
        const Form& f = blocks[i][pick[i]];
        if (f.tail) {
            if (lines.empty())
                return {};
            std::string joined = lines.back() + "; " + f.lines[0];
            if (!Fits(joined))
                return {};
            lines.back() = joined;
        } else {
            lines.insert(lines.end(), f.lines.begin(), f.lines.end());
        }
        if (lines.size() > 2)
            return {};
    }
    return lines;
}

// As many blocks as fit, in order; among the ways of writing them the first that fits,
// earlier blocks keeping their preferred forms longest.
std::vector<std::string> Pack(const std::vector<Block>& blocks)
{
    for (std::size_t count = blocks.size(); count > 0; --count) {
        std::vector<std::size_t> pick(count, 0);
        while (true) {
            std::vector<std::string> lines = Layout(blocks, pick);
            if (!lines.empty())
                return lines;
            std::size_t i = count;
            while (i > 0 && ++pick[i - 1] == blocks[i - 1].size())
                pick[--i] = 0;
            if (i == 0)
                break;
        }
    }
    return {};
}

std::vector<std::string> Names(const std::vector<int>& species, const ItemFacts& facts)
{
    std::vector<std::string> out;
    for (int s : species)
        out.push_back(facts.speciesNames.at(static_cast<std::size_t>(s)));
    return out;
}

// Printable ASCII and the é of POKé: what the dataset's texts may hold.
bool PlainText(const std::string& s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA9)
            ++i;
        else if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

int HandwrittenItem(const std::string& text, const Items& items, const AsmConstants& itemConstants)
{
    int n = items.Number(text, itemConstants);
    if (n == 0)
        for (int k = 1; k <= kOrdinaryItems; ++k)
            if (items.names[static_cast<std::size_t>(k)] == text)
                n = k;
    return n;
}

} // namespace

ItemFacts::ItemFacts()
    : handwritten(kOrdinaryItems + 1), stoneEvolves(kOrdinaryItems + 1),
      tradeEvolves(kOrdinaryItems + 1), wildHolders(kOrdinaryItems + 1), speciesNames(252)
{
}

void ReadItemEvolutions(const AsmFile& evosAttacks, const Species& species, const Items& items,
                        const AsmConstants& itemConstants, ItemFacts& facts)
{
    std::map<std::string, int> byKey;
    for (const auto& [constant, no] : species.byConstant)
        byKey[NameKey(constant)] = no;
    const std::string suffix = "EvosAttacks";
    int current = 0;
    for (const AsmStatement& st : evosAttacks.Active()) {
        if (!st.label.empty() && st.label[0] != '.') {
            current = 0;
            if (EndsWith(st.label, suffix) && st.label.size() > suffix.size()) {
                auto it = byKey.find(NameKey(st.label.substr(0, st.label.size() - suffix.size())));
                if (it == byKey.end())
                    evosAttacks.Fail(st, "no species for the label " + st.label);
                current = it->second;
            }
        }
        if (!st.Is("db") || st.args.empty() ||
            (st.args[0] != "EVOLVE_ITEM" && st.args[0] != "EVOLVE_TRADE"))
            continue;
        if (st.args.size() != 3)
            evosAttacks.Fail(st, "an item evolution needs 3 values");
        if (current == 0)
            evosAttacks.Fail(st, "an evolution outside a species block");
        if (st.args[0] == "EVOLVE_TRADE" && st.args[1] == "-1")
            continue;
        int item = items.Number(st.args[1], itemConstants);
        if (item < 1 || item > kOrdinaryItems)
            evosAttacks.Fail(st, "unknown item " + st.args[1]);
        auto& list = st.args[0] == "EVOLVE_ITEM" ? facts.stoneEvolves : facts.tradeEvolves;
        AddOnce(list[static_cast<std::size_t>(item)], current);
    }
}

void ReadWildHolder(const AsmFile& baseStats, const Species& species, const Items& items,
                    const AsmConstants& itemConstants, ItemFacts& facts)
{
    std::vector<AsmStatement> db;
    for (const AsmStatement& st : baseStats.Active())
        if (st.Is("db"))
            db.push_back(st);
    if (db.size() < 6 || db[0].args.empty())
        baseStats.Fail(1, "expected at least 6 db rows of base data");
    auto s = species.byConstant.find(db[0].args[0]);
    if (s == species.byConstant.end())
        baseStats.Fail(db[0], "unknown species " + db[0].args[0]);
    if (db[5].args.size() != 2)
        baseStats.Fail(db[5], "expected 2 values (held items)");
    for (const std::string& constant : db[5].args) {
        if (constant == "NO_ITEM")
            continue;
        int item = items.Number(constant, itemConstants);
        if (item < 1 || item > kOrdinaryItems)
            baseStats.Fail(db[5], "unknown item " + constant);
        AddOnce(facts.wildHolders[static_cast<std::size_t>(item)], s->second);
    }
}

std::map<std::string, int> FishingLevels(const AsmFile& fish)
{
    std::map<std::string, std::map<long long, int>> counts;
    std::string label;
    for (const AsmStatement& st : fish.Active()) {
        if (!st.label.empty())
            label = st.label;
        if (!st.Is("db") || st.args.size() != 3)
            continue;
        auto level = ParseAsmNumber(st.args[2]);
        if (!level)
            continue;
        for (const char* rod : {"Old", "Good", "Super"})
            if (EndsWith(label, std::string("_") + rod))
                ++counts[rod][*level];
    }
    std::map<std::string, int> out;
    for (const auto& [rod, levels] : counts) {
        long long best = 0;
        int seen = 0;
        for (const auto& [level, n] : levels)
            if (n > seen) {
                best = level;
                seen = n;
            }
        out[rod] = static_cast<int>(best);
    }
    return out;
}

void ReadHandwrittenItems(const std::string& path, const Items& items,
                          const AsmConstants& itemConstants,
                          const std::map<std::string, int>& fishingLevels, ItemFacts& facts)
{
    TsvTable t = ReadTsv(path, kHandwrittenName);
    int cItem = t.Column("item"), cFact = t.Column("fact"), cSource = t.Column("source");
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        int line = t.rowLines[r];
        const std::string& name = t.Field(r, cItem);
        const std::string& fact = t.Field(r, cFact);
        if (fact.empty() || t.Field(r, cSource).empty())
            FailAt(t.name, line, "every row needs a fact and a source");
        int item = HandwrittenItem(name, items, itemConstants);
        if (item == 0)
            FailAt(t.name, line, "unknown item " + name);
        if (item > kOrdinaryItems || items.names[static_cast<std::size_t>(item)].empty())
            FailAt(t.name, line, name + " is not a named ordinary item");
        const Items::Attr& a = items.attrs[static_cast<std::size_t>(item)];

        std::string filled;
        for (std::size_t i = 0; i < fact.size(); ++i) {
            if (fact[i] != '{') {
                if (fact[i] == '}')
                    FailAt(t.name, line, "a \"}\" without \"{\"");
                filled += fact[i];
                continue;
            }
            std::size_t end = fact.find('}', i);
            if (end == std::string::npos)
                FailAt(t.name, line, "a \"{\" without \"}\"");
            std::string key = fact.substr(i + 1, end - i - 1);
            i = end;
            if (key == "param") {
                if (a.param == 0)
                    FailAt(t.name, line, name + " has no parameter for {param}");
                filled += a.param < 0 ? "all" : std::to_string(a.param);
            } else if (key == "price" || key == "sell") {
                if (a.price <= 0)
                    FailAt(t.name, line, name + " has no price for {" + key + "}");
                filled += std::to_string(key == "price" ? a.price : a.price / 2);
            } else if (key.rfind("fish:", 0) == 0 && fishingLevels.count(key.substr(5))) {
                filled += std::to_string(fishingLevels.at(key.substr(5)));
            } else {
                FailAt(t.name, line, "unknown value {" + key + "}");
            }
        }
        if (!PlainText(filled))
            FailAt(t.name, line, "a fact holds only printable ASCII and \xC3\xA9");
        if (filled[0] == '-')
            FailAt(t.name, line, "a fact may not begin with \"-\"");
        if (!Fits(filled))
            FailAt(t.name, line, "\"" + filled + "\" is longer than 20 characters");
        auto& list = facts.handwritten[static_cast<std::size_t>(item)];
        if (list.size() == 2)
            FailAt(t.name, line, name + " has more than two facts");
        list.push_back(filled);
    }
}

ItemFacts ReadItemFacts(const std::string& gamedataDir, const std::string& handwrittenPath,
                        const Items& items, const AsmConstants& itemConstants,
                        const Species& species)
{
    const fs::path crystal = fs::path(gamedataDir) / "crystal";
    auto load = [&](const std::string& rel) {
        return AsmFile::Load((crystal / rel).string(), "crystal/" + rel);
    };
    ItemFacts facts;
    for (std::size_t s = 1; s < species.names.size() && s < facts.speciesNames.size(); ++s)
        facts.speciesNames[s] = species.names[s];

    ReadItemEvolutions(load("data/pokemon/evos_attacks.asm"), species, items, itemConstants, facts);

    const std::string baseDir = "data/pokemon/base_stats";
    std::error_code ec;
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(crystal / baseDir, ec))
        if (e.path().extension() == ".asm")
            files.push_back(e.path().filename().string());
    if (ec || files.empty())
        FailAt("crystal/" + baseDir, 0, "no base data files");
    std::sort(files.begin(), files.end());
    for (const std::string& f : files)
        ReadWildHolder(load(baseDir + "/" + f), species, items, itemConstants, facts);
    for (auto& holders : facts.wildHolders)
        std::sort(holders.begin(), holders.end());

    ReadHandwrittenItems(handwrittenPath, items, itemConstants,
                         FishingLevels(load("data/wild/fish.asm")), facts);
    return facts;
}

std::vector<std::pair<std::string, std::string>> ItemDescriptions(const Items& items,
                                                                  const ItemFacts& facts)
{
    std::vector<std::pair<std::string, std::string>> out(kOrdinaryItems + 1);
    for (int k = 1; k <= kOrdinaryItems; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const std::string& name = items.names[i];
        if (name.empty())
            continue;
        const Items::Attr& a = items.attrs[i];

        std::vector<Block> blocks;
        if (!facts.handwritten[i].empty())
            blocks.push_back(Block{Form{facts.handwritten[i]}});
        if (!facts.stoneEvolves[i].empty())
            blocks.push_back(StoneBlock(Names(facts.stoneEvolves[i], facts)));
        if (!facts.tradeEvolves[i].empty())
            blocks.push_back(TradeBlock(Names(facts.tradeEvolves[i], facts)));
        if (a.held != "HELD_NONE")
            blocks.push_back(HeldBlock(name, a.held, a.param));
        std::erase_if(blocks, [](const Block& b) { return b.empty(); });
        if (blocks.empty())
            throw ImportError(std::string(kHandwrittenName) + ": the item " + name +
                              " has no facts; give it a row");

        std::vector<std::string> lines = Pack(blocks);
        std::vector<std::string> fillers;
        std::vector<std::string> holders = Names(facts.wildHolders[i], facts);
        if (!holders.empty())
            for (const char* sep : {", ", ","})
                if (Fits("Wild " + Join(holders, sep))) {
                    fillers.push_back("Wild " + Join(holders, sep));
                    break;
                }
        fillers.push_back(a.price > 0 ? "Price: " + std::to_string(a.price) : "Price: none");
        for (const std::string& f : fillers)
            if (lines.size() < 2 && std::find(lines.begin(), lines.end(), f) == lines.end())
                lines.push_back(f);
        if (lines.size() != 2)
            throw ImportError("the description of item " + name + " does not make two lines");
        for (const std::string& l : lines)
            if (l.empty() || !Fits(l) || l[0] == '-')
                throw ImportError("the description line \"" + l + "\" of item " + name +
                                  " is empty, too long or begins with \"-\"");
        out[i] = {lines[0], lines[1]};
    }
    return out;
}

} // namespace qw::import::maps
