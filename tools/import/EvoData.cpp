// Evolutions, level-up learnsets and egg moves of the second generation, matched to
// species by their labels.
#include <set>

#include "import/GameSources.h"

namespace qw::import {

namespace {

const char* const kStones[][2] = {{"MOON_STONE", "Moon"},      {"FIRE_STONE", "Fire"},
                                  {"WATER_STONE", "Water"},    {"LEAF_STONE", "Leaf"},
                                  {"THUNDERSTONE", "Thunder"}, {"SUN_STONE", "Sun"}};

// Splits a listing into blocks under labels ending in `suffix`; returns species number
// -> statements. Labels of no species fail unless listed in `ignored`.
std::map<int, std::vector<AsmStatement>> LabelBlocks(const AsmFile& f, const std::string& suffix,
                                                     const std::map<std::string, int>& byKey,
                                                     const std::set<std::string>& ignored)
{
    std::map<int, std::vector<AsmStatement>> out;
    for (const auto& label : f.Labels()) {
        if (label.size() <= suffix.size() ||
            label.compare(label.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string stem = label.substr(0, label.size() - suffix.size());
        if (ignored.count(stem))
            continue;
        auto it = byKey.find(NameKey(stem));
        if (it == byKey.end()) {
            for (const auto& st : f.Statements())
                if (st.label == label)
                    f.Fail(st, "label " + label + " names no species");
            f.Fail(1, "label " + label + " names no species");
        }
        if (out.count(it->second))
            f.Fail(1, "two blocks for " + label);
        out[it->second] = *f.Block(label);
    }
    return out;
}

std::vector<AsmStatement> DbRows(const AsmFile& f, const std::vector<AsmStatement>& block)
{
    std::vector<AsmStatement> db;
    for (const auto& st : block) {
        if (st.op.empty())
            continue;
        if (!st.Is("db"))
            f.Fail(st, "unexpected " + st.op + " in a species block");
        db.push_back(st);
    }
    return db;
}

std::vector<LearnEntry> ReadLearnset(const AsmFile& f, const AsmConstants& c,
                                     const std::vector<AsmStatement>& db, std::size_t& i)
{
    std::vector<LearnEntry> out;
    for (; i < db.size(); ++i) {
        const auto& st = db[i];
        if (st.args.size() == 1 && c.Value(st.args[0], f, st) == 0)
            return out;
        if (st.args.size() != 2)
            f.Fail(st, "expected level, move");
        LearnEntry e;
        e.level = static_cast<int>(c.Value(st.args[0], f, st));
        e.move = static_cast<int>(c.Value(st.args[1], f, st));
        if (e.level < 1 || e.level > 100 || e.move < 1 || e.move > 251)
            f.Fail(st, "level or move out of range");
        out.push_back(e);
    }
    f.Fail(db.empty() ? 1 : db.back().line, "learnset without its end row");
}

} // namespace

void LoadEvolutionsAndLearnsets(GameSources& src, GameData& gd,
                                const std::map<std::string, int>& byKey)
{
    for (const char* game : {"crystal", "gold-silver"}) {
        bool crystal = std::string(game) == "crystal";
        const AsmFile& f = src.File(std::string(game) + "/data/pokemon/evos_attacks.asm");
        const AsmConstants& c = src.Constants(game);
        auto blocks = LabelBlocks(f, "EvosAttacks", byKey, {});
        if (blocks.size() != 251)
            f.Fail(1, "expected 251 EvosAttacks blocks");
        for (auto& [no, block] : blocks) {
            Species& s = gd.species[static_cast<std::size_t>(no - 1)];
            auto db = DbRows(f, block);
            std::size_t i = 0;
            std::vector<Evolution> evos;
            for (; i < db.size(); ++i) {
                const auto& st = db[i];
                const auto& a = st.args;
                if (a.size() == 1 && c.Value(a[0], f, st) == 0)
                    break;
                Evolution e;
                auto target = [&](const std::string& t) {
                    long long v = c.Value(t, f, st);
                    if (v < 1 || v > 251)
                        f.Fail(st, "evolution target out of range");
                    return static_cast<int>(v);
                };
                const std::string& m = a.at(0);
                if (m == "EVOLVE_LEVEL" && a.size() == 3) {
                    e.method = "level";
                    e.level = static_cast<int>(c.Value(a[1], f, st));
                    e.target = target(a[2]);
                } else if (m == "EVOLVE_STAT" && a.size() == 4) {
                    e.method = "stat";
                    e.level = static_cast<int>(c.Value(a[1], f, st));
                    static const std::map<std::string, std::string> conds = {
                        {"ATK_GT_DEF", "atk>def"},
                        {"ATK_LT_DEF", "atk<def"},
                        {"ATK_EQ_DEF", "atk=def"}};
                    auto it = conds.find(a[2]);
                    if (it == conds.end())
                        f.Fail(st, "unknown stat condition " + a[2]);
                    e.condition = it->second;
                    e.target = target(a[3]);
                } else if (m == "EVOLVE_ITEM" && a.size() == 3) {
                    e.method = "stone";
                    for (const auto& stone : kStones)
                        if (a[1] == stone[0])
                            e.stone = stone[1];
                    if (e.stone.empty())
                        f.Fail(st, "unknown evolution stone " + a[1]);
                    e.target = target(a[2]);
                } else if (m == "EVOLVE_TRADE" && a.size() == 3) {
                    e.method = "trade";
                    if (c.Value(a[1], f, st) != -1)
                        e.item = src.ItemName(game, a[1], f, st);
                    e.target = target(a[2]);
                } else if (m == "EVOLVE_HAPPINESS" && a.size() == 3) {
                    static const std::map<std::string, std::string> times = {
                        {"TR_ANYTIME", "happiness"},
                        {"TR_MORNDAY", "happiness_day"},
                        {"TR_NITE", "happiness_night"}};
                    auto it = times.find(a[1]);
                    if (it == times.end())
                        f.Fail(st, "unknown happiness time " + a[1]);
                    e.method = it->second;
                    e.target = target(a[2]);
                } else {
                    f.Fail(st, "unknown evolution row");
                }
                evos.push_back(e);
            }
            if (i >= db.size())
                f.Fail(block.empty() ? 1 : block.back().line, "evolutions without their end row");
            ++i;
            auto learn = ReadLearnset(f, c, db, i);
            if (crystal) {
                s.evolutions = evos;
                s.learnsets[Game::Crystal] = learn;
            } else {
                s.learnsets[Game::GoldSilver] = learn;
            }
        }
    }
    for (const auto& s : gd.species)
        for (const auto& e : s.evolutions) {
            Species& t = gd.species[static_cast<std::size_t>(e.target - 1)];
            if (t.preEvolution && t.preEvolution != s.no)
                FailAt("crystal/data/pokemon/evos_attacks.asm", 0,
                       t.constant + " evolves from two species");
            t.preEvolution = s.no;
        }

    for (const char* game : {"crystal", "gold-silver"}) {
        const AsmFile& f = src.File(std::string(game) + "/data/pokemon/egg_moves.asm");
        const AsmConstants& c = src.Constants(game);
        auto blocks = LabelBlocks(f, "EggMoves", byKey, {"No"});
        for (auto& [no, block] : blocks) {
            std::vector<int> moves;
            bool ended = false;
            for (const auto& st : DbRows(f, block)) {
                if (st.args.size() != 1)
                    f.Fail(st, "expected one move");
                long long m = c.Value(st.args[0], f, st);
                if (m == -1) {
                    ended = true;
                    break;
                }
                if (m < 1 || m > 251)
                    f.Fail(st, "move out of range");
                moves.push_back(static_cast<int>(m));
            }
            if (!ended)
                f.Fail(block.empty() ? 1 : block.back().line, "egg moves without their end row");
            Species& s = gd.species[static_cast<std::size_t>(no - 1)];
            (std::string(game) == "crystal" ? s.eggMovesCrystal : s.eggMovesGoldSilver) = moves;
        }
    }
}

} // namespace qw::import
