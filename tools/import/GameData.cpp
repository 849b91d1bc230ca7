// Reading the species and move facts of the four games.
#include "import/GameData.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "import/GameSources.h"
#include "tsv/Tsv.h"

namespace qw::import {

namespace fs = std::filesystem;

std::string NameKey(const std::string& s)
{
    std::string k;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c)))
            k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

std::string TitleCase(const std::string& s)
{
    std::string out = TitleWords(s);
    // Small joining words stay in lower case inside a name ("Ruins of Alph").
    for (const char* w : {" Of ", " The ", " And "}) {
        std::string word = w;
        for (std::size_t p; (p = out.find(word)) != std::string::npos;)
            for (std::size_t i = 1; i + 1 < word.size(); ++i)
                out[p + i] =
                    static_cast<char>(std::tolower(static_cast<unsigned char>(out[p + i])));
    }
    return out;
}

std::string TitleWords(const std::string& s)
{
    std::string out;
    bool start = true;
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            out += start ? static_cast<char>(std::toupper(u)) : static_cast<char>(std::tolower(u));
            start = false;
        } else {
            out += c;
            start = !(c == '\'' || std::isdigit(u) || u >= 0x80);
        }
    }
    return out;
}

const std::string* TypeNameOf(const std::string& constant, bool firstGeneration)
{
    struct Type {
        const char* constant;
        std::string name;
        bool firstGeneration;
    };
    static const Type kTypes[] = {{"NORMAL", "Normal", true},
                                  {"FIRE", "Fire", true},
                                  {"WATER", "Water", true},
                                  {"GRASS", "Grass", true},
                                  {"ELECTRIC", "Electric", true},
                                  {"ICE", "Ice", true},
                                  {"FIGHTING", "Fighting", true},
                                  {"POISON", "Poison", true},
                                  {"GROUND", "Ground", true},
                                  {"FLYING", "Flying", true},
                                  {"PSYCHIC_TYPE", "Psychic", true},
                                  {"BUG", "Bug", true},
                                  {"ROCK", "Rock", true},
                                  {"GHOST", "Ghost", true},
                                  {"DRAGON", "Dragon", true},
                                  {"DARK", "Dark", false},
                                  {"STEEL", "Steel", false},
                                  {"CURSE_TYPE", "", false}};
    for (const Type& t : kTypes)
        if (constant == t.constant)
            return firstGeneration && !t.firstGeneration ? nullptr : &t.name;
    return nullptr;
}

namespace {

std::string TypeName(const AsmFile& f, const AsmStatement& st, const std::string& constant)
{
    const std::string* name = TypeNameOf(constant, false);
    if (!name)
        f.Fail(st, "unknown type " + constant);
    return *name;
}

std::string TmHmLabel(long long number, long long tms, long long hms)
{
    char buf[24];
    if (number <= tms)
        std::snprintf(buf, sizeof buf, "TM%02lld", number);
    else if (number <= tms + hms)
        std::snprintf(buf, sizeof buf, "HM%02lld", number - tms);
    else
        std::snprintf(buf, sizeof buf, "MT%02lld", number - tms - hms);
    return buf;
}

// The `db` statements of a listing block with the given argument counts.
std::vector<AsmStatement> Ops(const std::vector<AsmStatement>& sts, const char* op)
{
    std::vector<AsmStatement> out;
    for (const auto& s : sts)
        if (s.Is(op))
            out.push_back(s);
    return out;
}

// The species base-data file of one second-generation game.
struct Gen2Base {
    int species = 0;
    std::array<int, 6> stats{};
    std::string type1, type2;
    int catchRate = 0;
    std::string item1, item2, gender, egg1, egg2;
    std::vector<std::string> tmhm; // labels
};

Gen2Base ReadGen2Base(const AsmFile& f, const AsmConstants& c, const std::set<std::string>& defs)
{
    Gen2Base b;
    auto sts = f.Active(defs);
    auto db = Ops(sts, "db");
    if (db.size() < 7)
        f.Fail(1, "expected at least 7 db rows of base data");
    auto need = [&](const AsmStatement& st, std::size_t n, const char* what) {
        if (st.args.size() != n)
            f.Fail(st, std::string("expected ") + std::to_string(n) + " values (" + what + ")");
    };
    b.species = static_cast<int>(c.Value(db[0].args.at(0), f, db[0]));
    need(db[1], 6, "base stats");
    for (int i = 0; i < 6; ++i)
        b.stats[static_cast<std::size_t>(i)] =
            static_cast<int>(c.Value(db[1].args[static_cast<std::size_t>(i)], f, db[1]));
    need(db[2], 2, "types");
    b.type1 = TypeName(f, db[2], db[2].args[0]);
    b.type2 = TypeName(f, db[2], db[2].args[1]);
    need(db[3], 1, "catch rate");
    b.catchRate = static_cast<int>(c.Value(db[3].args[0], f, db[3]));
    need(db[5], 2, "held items");
    b.item1 = db[5].args[0];
    b.item2 = db[5].args[1];
    need(db[6], 1, "gender ratio");
    b.gender = db[6].args[0];
    auto dn = Ops(sts, "dn");
    if (dn.size() != 1 || dn[0].args.size() != 2)
        f.Fail(dn.empty() ? 1 : dn[0].line, "expected one dn row of two egg groups");
    b.egg1 = dn[0].args[0];
    b.egg2 = dn[0].args[1];
    auto tm = Ops(sts, "tmhm");
    if (tm.size() != 1)
        f.Fail(1, "expected one tmhm row");
    long long tms = c.Value("NUM_TMS", f, tm[0]), hms = c.Value("NUM_HMS", f, tm[0]);
    for (const auto& m : tm[0].args)
        b.tmhm.push_back(TmHmLabel(c.Value(m + "_TMNUM", f, tm[0]), tms, hms));
    return b;
}

std::string FemaleShare(const AsmFile& f, const AsmStatement& st, const std::string& g)
{
    static const std::map<std::string, std::string> m = {
        {"GENDER_F0", "0"},     {"GENDER_F12_5", "12.5"}, {"GENDER_F25", "25"},
        {"GENDER_F50", "50"},   {"GENDER_F75", "75"},     {"GENDER_F100", "100"},
        {"GENDER_UNKNOWN", "-"}};
    auto it = m.find(g);
    if (it == m.end())
        f.Fail(st, "unknown gender ratio " + g);
    return it->second;
}

} // namespace

GameData LoadGameData(const std::string& gamedataDir, const std::string& handwrittenPath,
                      const std::string& rbyHandwrittenPath, const std::string& heldPath)
{
    GameSources src(gamedataDir);
    GameData gd;
    const AsmConstants& C = src.Constants("crystal");

    // Species numbers and names.
    {
        const AsmFile& consts = src.File("crystal/constants/pokemon_constants.asm");
        auto all = C.EnumeratedIn(consts.Name());
        long long count = C.Value("NUM_POKEMON", consts, consts.Statements().front());
        if (count != 251 || all.size() < 251)
            consts.Fail(1, "expected 251 species");
        const AsmFile& names = src.File("crystal/data/pokemon/names.asm");
        auto dn = Ops(names.Statements(), "dname");
        if (dn.size() < 251)
            names.Fail(1, "expected 251 dname rows");
        for (int i = 0; i < 251; ++i) {
            Species s;
            s.no = i + 1;
            s.constant = all[static_cast<std::size_t>(i)].first;
            if (all[static_cast<std::size_t>(i)].second != s.no)
                consts.Fail(1, "species " + s.constant + " is not number " + std::to_string(s.no));
            auto n = Unquote(dn[static_cast<std::size_t>(i)].args.at(0));
            if (!n)
                names.Fail(dn[static_cast<std::size_t>(i)], "expected a quoted name");
            s.name = *n;
            gd.species.push_back(std::move(s));
        }
    }
    std::map<std::string, int> byKey;
    for (const auto& s : gd.species)
        byKey[NameKey(s.constant)] = s.no;

    // Second-generation base data.
    auto itemName = [&](const AsmFile& f, const AsmStatement& st, const std::string& constant) {
        return src.ItemName("crystal", constant, f, st);
    };
    for (const auto& entry : src.ListDir("crystal/data/pokemon/base_stats", ".asm")) {
        const AsmFile& f = src.File("crystal/data/pokemon/base_stats/" + entry);
        Gen2Base b = ReadGen2Base(f, C, {});
        if (b.species < 1 || b.species > 251)
            f.Fail(1, "species number out of range");
        Species& s = gd.species[static_cast<std::size_t>(b.species - 1)];
        if (!s.file.empty())
            f.Fail(1, "second base data file for " + s.constant);
        s.file = fs::path(entry).stem().string();
        s.stats = b.stats;
        s.type1 = b.type1;
        s.type2 = b.type2 == b.type1 ? "" : b.type2;
        s.catchRate = b.catchRate;
        const AsmStatement& at = f.Statements().front();
        s.itemCommon = b.item1 == "NO_ITEM" ? "" : itemName(f, at, b.item1);
        s.itemRare = b.item2 == "NO_ITEM" ? "" : itemName(f, at, b.item2);
        s.femaleShare = FemaleShare(f, at, b.gender);
        auto egg = [&](const std::string& e) {
            if (e.rfind("EGG_", 0) != 0)
                f.Fail(at, "unknown egg group " + e);
            return e.substr(4);
        };
        s.eggGroup1 = egg(b.egg1);
        s.eggGroup2 = egg(b.egg2);
        s.tmhmCrystal = b.tmhm;

        const AsmFile& gs = src.File("gold-silver/data/pokemon/base_stats/" + entry);
        Gen2Base g = ReadGen2Base(gs, src.Constants("gold-silver"), {"_GOLD"});
        if (g.species != b.species || g.stats != b.stats || g.catchRate != b.catchRate)
            gs.Fail(1, "base data differs from Crystal's beyond the TM/HM list");
        s.tmhmGoldSilver = g.tmhm;
    }
    for (const auto& s : gd.species)
        if (s.file.empty())
            FailAt("crystal/data/pokemon/base_stats", 0, "no base data for " + s.constant);

    // Encyclopedia facts.
    {
        TsvTable t = src.Tsv("crystal/dex_facts.tsv");
        int cf = t.Column("species_file"), cc = t.Column("category"), ch = t.Column("height_ft_in"),
            cw = t.Column("weight_tenth_lb");
        std::map<std::string, Species*> byFile;
        for (auto& s : gd.species)
            byFile[s.file] = &s;
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            auto it = byFile.find(t.Field(r, cf));
            if (it == byFile.end())
                FailAt(t.name, t.rowLines[r], "unknown species file " + t.Field(r, cf));
            it->second->category = t.Field(r, cc);
            it->second->height = static_cast<int>(t.Number(r, ch));
            it->second->weight = static_cast<int>(t.Number(r, cw));
        }
        for (const auto& s : gd.species)
            if (s.category.empty())
                FailAt(t.name, 0, "no row for " + s.file);
    }
    {
        TsvTable t = src.Tsv("japanese_names.tsv");
        int cs = t.Column("species"), cn = t.Column("japanese_name");
        if (t.rows.size() != 251)
            FailAt(t.name, 0, "expected 251 rows");
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            long long no = t.Number(r, cs);
            if (no != static_cast<long long>(r) + 1)
                FailAt(t.name, t.rowLines[r], "species out of order");
            gd.species[r].japaneseName = t.Field(r, cn);
        }
    }
    {
        const AsmFile& f = src.File("crystal/data/pokemon/dex_order_new.asm");
        auto db = Ops(*f.Block("NewPokedexOrder"), "db");
        if (db.size() != 251)
            f.Fail(1, "expected 251 species in NewPokedexOrder");
        int pos = 0;
        for (const auto& st : db) {
            long long no = C.Value(st.args.at(0), f, st);
            if (no < 1 || no > 251 || gd.species[static_cast<std::size_t>(no - 1)].evolutionNo)
                f.Fail(st, "species listed twice or out of range");
            gd.species[static_cast<std::size_t>(no - 1)].evolutionNo = ++pos;
        }
    }
    {
        const AsmFile& f = src.File("crystal/data/pokemon/gen1_base_special.asm");
        auto db = Ops(*f.Block("KantoMonSpecials"), "db");
        if (db.size() != 151)
            f.Fail(1, "expected 151 specials");
        for (std::size_t i = 0; i < 151; ++i)
            gd.species[i].gen1Special = static_cast<int>(C.Value(db[i].args.at(0), f, db[i]));
    }
    {
        const AsmFile& f = src.File("crystal/data/pokemon/unown_words.asm");
        for (int i = 0; i < 26; ++i) {
            std::string label = std::string("UnownWord") + static_cast<char>('A' + i);
            auto block = f.Block(label);
            if (!block || block->empty() || !(*block)[0].Is("unownword"))
                f.Fail(1, "no unownword row for " + label);
            auto w = Unquote((*block)[0].operands);
            if (!w)
                f.Fail((*block)[0], "expected a quoted word");
            gd.unownWords[static_cast<std::size_t>(i)] = *w;
        }
    }

    LoadMoves(src, gd);
    LoadEvolutionsAndLearnsets(src, gd, byKey);
    LoadFirstGeneration(src, gd, byKey);
    LoadWildPlaces(src, gd, byKey);
    if (!handwrittenPath.empty() && std::filesystem::exists(handwrittenPath))
        LoadHandwrittenWild(src, gd, handwrittenPath);
    if (!rbyHandwrittenPath.empty() && std::filesystem::exists(rbyHandwrittenPath))
        LoadHandwrittenWildFirstGeneration(src, gd, rbyHandwrittenPath);
    if (!heldPath.empty() && std::filesystem::exists(heldPath))
        LoadHeldBattles(src, gd, heldPath, handwrittenPath);
    MarkAlwaysHeld(gd);
    return gd;
}

void MarkAlwaysHeld(GameData& gd)
{
    for (Species& s : gd.species) {
        s.itemAlways.clear();
        if (s.heldBattlePlaces.empty() || s.itemCommon.empty())
            continue;
        bool always = true;
        for (const char* game : {"Gold", "Silver", "Crystal"}) {
            auto g = gd.wild.find(game);
            if (g == gd.wild.end())
                continue;
            for (const WildPlace& w : g->second[static_cast<std::size_t>(s.no - 1)])
                always = always && w.how == "static" &&
                         std::any_of(
                             s.heldBattlePlaces.begin(), s.heldBattlePlaces.end(),
                             [&](const std::string& p) { return NameKey(p) == NameKey(w.place); });
        }
        if (always)
            s.itemAlways = s.itemCommon;
    }
}

} // namespace qw::import
