// First-generation facts: base data, TM/HM lists, learnsets and evolutions of Red/Blue
// and Yellow, and the first-generation encyclopedia facts.
#include <cstdio>
#include <set>

#include "import/GameSources.h"

namespace qw::import {

namespace {

int SpeciesOf(const AsmFile& f, const AsmStatement& st, const std::string& constant,
              const std::map<std::string, int>& byKey)
{
    std::string c = constant.rfind("DEX_", 0) == 0 ? constant.substr(4) : constant;
    auto it = byKey.find(NameKey(c));
    if (it == byKey.end() || it->second > 151)
        f.Fail(st, "unknown first-generation species " + constant);
    return it->second;
}

std::string Gen1TmLabel(const AsmConstants& c, const AsmFile& f, const AsmStatement& st,
                        const std::string& move)
{
    long long n = c.Value(move + "_TMNUM", f, st);
    char buf[24];
    if (n <= 50)
        std::snprintf(buf, sizeof buf, "TM%02lld", n);
    else
        std::snprintf(buf, sizeof buf, "HM%02lld", n - 50);
    return buf;
}

bool IgnoredLabel(const std::string& stem)
{
    return stem.rfind("MissingNo", 0) == 0 || stem.rfind("Fossil", 0) == 0 || stem == "MonGhost";
}

} // namespace

void LoadFirstGeneration(GameSources& src, GameData& gd, const std::map<std::string, int>& byKey)
{
    for (Game game : {Game::RedBlue, Game::Yellow}) {
        const std::string dir = game == Game::RedBlue ? "red-blue" : "yellow";
        const AsmConstants& c = src.Constants(dir);
        std::map<int, std::vector<int>> level1;
        std::set<int> seen;
        for (const auto& entry : src.ListDir(dir + "/data/pokemon/base_stats", ".asm")) {
            const AsmFile& f = src.File(dir + "/data/pokemon/base_stats/" + entry);
            std::vector<AsmStatement> db, tm;
            for (const auto& st : f.Active({})) {
                if (st.Is("db"))
                    db.push_back(st);
                else if (st.Is("tmhm"))
                    tm.push_back(st);
            }
            if (db.size() < 6 || tm.size() != 1)
                f.Fail(1, "expected the base data rows and one tmhm row");
            int no = SpeciesOf(f, db[0], db[0].args.at(0), byKey);
            if (!seen.insert(no).second)
                f.Fail(db[0], "second base data file of the species");
            Species& s = gd.species[static_cast<std::size_t>(no - 1)];
            if (db[1].args.size() != 5)
                f.Fail(db[1], "expected 5 base stats");
            std::array<int, 5> stats{};
            for (std::size_t i = 0; i < 5; ++i)
                stats[i] = static_cast<int>(c.Value(db[1].args[i], f, db[1]));
            // The level-1 moves: the row of four moves after the picture pointers.
            const AsmStatement* moves = nullptr;
            for (const auto& st : db)
                if (st.args.size() == 4 && st.comment.find("level 1") != std::string::npos)
                    moves = &st;
            if (!moves)
                f.Fail(1, "no level-1 learnset row");
            for (const auto& m : moves->args) {
                long long v = c.Value(m, f, *moves);
                if (v < 0 || v > 165)
                    f.Fail(*moves, "move out of range");
                if (v)
                    level1[no].push_back(static_cast<int>(v));
            }
            std::vector<std::string> labels;
            for (const auto& m : tm[0].args)
                if (m != "UNUSED") // the padding bit after the 55 flags
                    labels.push_back(Gen1TmLabel(c, f, tm[0], m));
            const std::string* type1 =
                db[2].args.size() == 2 ? TypeNameOf(db[2].args[0], true) : nullptr;
            const std::string* type2 =
                db[2].args.size() == 2 ? TypeNameOf(db[2].args[1], true) : nullptr;
            if (!type1 || !type2)
                f.Fail(db[2], "expected two first-generation types");
            std::string t1 = *type1, t2 = *type2;
            if (db[3].args.size() != 1)
                f.Fail(db[3], "expected the catch rate");
            const int catchRate = static_cast<int>(c.Value(db[3].args[0], f, db[3]));
            (game == Game::RedBlue ? s.gen1CatchRedBlue : s.gen1CatchYellow) = catchRate;
            if (game == Game::RedBlue) {
                s.gen1Stats = stats;
                s.gen1Type1 = t1;
                s.gen1Type2 = t2 == t1 ? "" : t2;
                s.tmhmRedBlue = labels;
            } else {
                if (stats != s.gen1Stats)
                    f.Fail(db[1], "Yellow's base stats differ from Red/Blue's");
                s.tmhmYellow = labels;
            }
        }
        if (seen.size() != 151)
            FailAt(dir + "/data/pokemon/base_stats", 0, "expected 151 species");

        const AsmFile& f = src.File(dir + "/data/pokemon/evos_moves.asm");
        std::set<int> learned;
        for (const auto& label : f.Labels()) {
            const std::string suffix = "EvosMoves";
            if (label.size() <= suffix.size() ||
                label.compare(label.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::string stem = label.substr(0, label.size() - suffix.size());
            if (IgnoredLabel(stem))
                continue;
            auto block = *f.Block(label);
            int no = SpeciesOf(f, block.empty() ? AsmStatement{} : block.front(), stem, byKey);
            if (!learned.insert(no).second)
                f.Fail(block.front(), "second block for " + label);
            std::vector<AsmStatement> db;
            for (const auto& st : block)
                if (st.Is("db"))
                    db.push_back(st);
                else if (!st.op.empty())
                    f.Fail(st, "unexpected " + st.op + " in a species block");
            std::size_t i = 0;
            std::vector<Evolution> evos;
            for (; i < db.size(); ++i) {
                const auto& st = db[i];
                const auto& a = st.args;
                if (a.size() == 1 && c.Value(a[0], f, st) == 0)
                    break;
                Evolution e;
                if (a[0] == "EVOLVE_LEVEL" && a.size() == 3) {
                    e.method = "level";
                    e.level = static_cast<int>(c.Value(a[1], f, st));
                    e.target = SpeciesOf(f, st, a[2], byKey);
                } else if (a[0] == "EVOLVE_ITEM" && a.size() == 4) {
                    static const std::map<std::string, std::string> stones = {
                        {"MOON_STONE", "Moon"},
                        {"FIRE_STONE", "Fire"},
                        {"WATER_STONE", "Water"},
                        {"LEAF_STONE", "Leaf"},
                        {"THUNDER_STONE", "Thunder"}};
                    auto it = stones.find(a[1]);
                    if (it == stones.end())
                        f.Fail(st, "unknown evolution stone " + a[1]);
                    e.method = "stone";
                    e.stone = it->second;
                    e.target = SpeciesOf(f, st, a[3], byKey);
                } else if (a[0] == "EVOLVE_TRADE" && a.size() == 3) {
                    e.method = "trade";
                    e.target = SpeciesOf(f, st, a[2], byKey);
                } else {
                    f.Fail(st, "unknown evolution row");
                }
                evos.push_back(e);
            }
            if (i >= db.size())
                f.Fail(block.empty() ? 1 : block.back().line, "evolutions without their end row");
            std::vector<LearnEntry> learn;
            for (int m : level1[no])
                learn.push_back(LearnEntry{1, m});
            for (++i; i < db.size(); ++i) {
                const auto& st = db[i];
                if (st.args.size() == 1 && c.Value(st.args[0], f, st) == 0)
                    break;
                if (st.args.size() != 2)
                    f.Fail(st, "expected level, move");
                LearnEntry e{static_cast<int>(c.Value(st.args[0], f, st)),
                             static_cast<int>(c.Value(st.args[1], f, st))};
                if (e.level < 1 || e.level > 100 || e.move < 1 || e.move > 165)
                    f.Fail(st, "level or move out of range");
                learn.push_back(e);
            }
            if (i >= db.size())
                f.Fail(block.back().line, "learnset without its end row");
            Species& s = gd.species[static_cast<std::size_t>(no - 1)];
            s.learnsets[game] = learn;
            if (game == Game::RedBlue)
                s.gen1Evolutions = evos;
        }
        if (learned.size() != 151)
            f.Fail(1, "expected 151 species blocks");
    }

    TsvTable t = src.Tsv("red-blue/dex_facts.tsv");
    int cl = t.Column("entry_label"), cc = t.Column("category"), cf = t.Column("feet"),
        ci = t.Column("inches"), cw = t.Column("weight_tenth_lb");
    std::set<int> facts;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        if (IgnoredLabel(t.Field(r, cl)))
            continue;
        auto it = byKey.find(NameKey(t.Field(r, cl)));
        if (it == byKey.end() || it->second > 151 || !facts.insert(it->second).second)
            FailAt(t.name, t.rowLines[r], "unknown or repeated entry " + t.Field(r, cl));
        Species& s = gd.species[static_cast<std::size_t>(it->second - 1)];
        s.gen1Category = t.Field(r, cc);
        long long inches = t.Number(r, ci);
        if (inches < 0 || inches > 11)
            FailAt(t.name, t.rowLines[r], "inches out of range");
        s.gen1Height = static_cast<int>(t.Number(r, cf) * 100 + inches);
        s.gen1Weight = static_cast<int>(t.Number(r, cw));
    }
    if (facts.size() != 151)
        FailAt(t.name, 0, "expected 151 entries");
}

} // namespace qw::import
