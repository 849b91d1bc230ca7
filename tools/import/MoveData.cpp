// Move facts of both generations and the TM/HM numberings.
#include <cstdio>

#include "import/GameSources.h"

namespace qw::import {

namespace {

struct MoveRow {
    std::string constant, effect, type;
    int power = 0, accuracy = 0, pp = 0, chance = 0;
};

std::vector<MoveRow> ReadMoveTable(GameSources& src, const std::string& game, std::size_t args)
{
    const AsmFile& f = src.File(game + "/data/moves/moves.asm");
    const AsmConstants& c = src.Constants(game);
    auto block = f.Block("Moves");
    if (!block)
        f.Fail(1, "no Moves table");
    std::vector<MoveRow> out;
    for (const auto& st : *block) {
        if (!st.Is("move"))
            continue;
        if (st.args.size() != args)
            f.Fail(st, "expected " + std::to_string(args) + " move values");
        MoveRow r;
        r.constant = st.args[0];
        r.effect = st.args[1];
        r.power = static_cast<int>(c.Value(st.args[2], f, st));
        r.type = st.args[3];
        // The accuracy and chance columns are written in percent in these tables.
        r.accuracy = static_cast<int>(c.Value(st.args[4], f, st));
        r.pp = static_cast<int>(c.Value(st.args[5], f, st));
        if (args > 6)
            r.chance = static_cast<int>(c.Value(st.args[6], f, st));
        if (r.accuracy < 0 || r.accuracy > 100 || r.chance < 0 || r.chance > 100)
            f.Fail(st, "accuracy or effect chance is not a percentage");
        if (c.Value(r.constant, f, st) != static_cast<long long>(out.size()) + 1)
            f.Fail(st, "move " + r.constant + " out of order");
        out.push_back(r);
    }
    return out;
}

std::vector<std::string> ReadNames(GameSources& src, const std::string& rel, std::size_t count)
{
    const AsmFile& f = src.File(rel);
    std::vector<std::string> out;
    for (const auto& st : f.Statements()) {
        if (!st.Is("li"))
            continue;
        auto n = Unquote(st.operands);
        if (!n)
            f.Fail(st, "expected a quoted name");
        out.push_back(*n);
    }
    if (out.size() < count)
        f.Fail(1, "expected " + std::to_string(count) + " names");
    out.resize(count);
    return out;
}

std::string Label(const char* prefix, int n)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

// The games write power 1 for a move whose damage is computed in battle (Seismic Toss,
// Return, Hidden Power, ...); the dataset stores 0 for "no fixed power".
int FixedPower(int power)
{
    return power == 1 ? 0 : power;
}

} // namespace

void LoadMoves(GameSources& src, GameData& gd)
{
    auto rows = ReadMoveTable(src, "crystal", 7);
    if (rows.size() != 251)
        FailAt("crystal/data/moves/moves.asm", 0, "expected 251 moves");
    auto names = ReadNames(src, "crystal/data/moves/names.asm", 251);
    const AsmFile& mf = src.File("crystal/data/moves/moves.asm");
    for (int i = 0; i < 251; ++i) {
        const MoveRow& r = rows[static_cast<std::size_t>(i)];
        Move m;
        m.no = i + 1;
        m.constant = r.constant;
        m.name = names[static_cast<std::size_t>(i)];
        m.effect = r.effect;
        const std::string* type = TypeNameOf(r.type, false);
        if (!type)
            mf.Fail(1, "unknown type " + r.type + " of " + r.constant);
        m.type = *type;
        m.power = FixedPower(r.power);
        m.pp = r.pp;
        m.accuracy = r.accuracy;
        m.effectChance = r.chance;
        gd.moves.push_back(std::move(m));
    }

    // First generation: moves 1..165 with the same numbers and names.
    auto rby = ReadMoveTable(src, "red-blue", 6);
    auto rbyNames = ReadNames(src, "red-blue/data/moves/names.asm", rby.size());
    if (rby.size() != 165)
        FailAt("red-blue/data/moves/moves.asm", 0, "expected 165 moves");
    for (std::size_t i = 0; i < rby.size(); ++i) {
        Move& m = gd.moves[i];
        if (rby[i].constant != m.constant || rbyNames[i] != m.name)
            FailAt("red-blue/data/moves/names.asm", 0,
                   "move " + std::to_string(i + 1) + " differs from Crystal's: " + rbyNames[i]);
        m.inRby = true;
        const std::string* type = TypeNameOf(rby[i].type, true);
        if (!type)
            FailAt("red-blue/data/moves/moves.asm", 0, "unknown type " + rby[i].type);
        m.gen1Type = *type;
        m.gen1Effect = rby[i].effect;
        // Fixed-damage, level-damage and one-hit moves have no power of their own; the
        // two generations encode that differently (SONICBOOM 1 and 20, NIGHT SHADE 0
        // and 1), so the first generation keeps the second's figure for them.
        const bool noOwnPower = m.gen1Effect == "SPECIAL_DAMAGE_EFFECT" ||
                                m.gen1Effect == "OHKO_EFFECT" ||
                                m.gen1Effect == "SUPER_FANG_EFFECT";
        m.gen1Power = noOwnPower ? m.power : FixedPower(rby[i].power);
        m.gen1Accuracy = rby[i].accuracy;
        m.gen1Pp = rby[i].pp;
    }

    // TM/HM numberings: the item files define TMnn_MOVE / HMnn_MOVE / MTnn_MOVE.
    auto slots = [&](const std::string& game, std::vector<TmHmSlot>& out, bool tutors) {
        const AsmConstants& c = src.Constants(game);
        const AsmFile& f = src.File(game + "/constants/item_constants.asm");
        const AsmStatement& at = f.Statements().front();
        int tms = static_cast<int>(c.Value("NUM_TMS", f, at));
        int hms = static_cast<int>(c.Value("NUM_HMS", f, at));
        int mts = tutors ? static_cast<int>(c.Value("NUM_TUTORS", f, at)) : 0;
        for (int n = 1; n <= tms + hms + mts; ++n) {
            std::string label = n <= tms         ? Label("TM", n)
                                : n <= tms + hms ? Label("HM", n - tms)
                                                 : Label("MT", n - tms - hms);
            TmHmSlot s;
            s.label = label;
            s.number = n;
            s.move = static_cast<int>(c.Value(label + "_MOVE", f, at));
            if (s.move < 1 || s.move > 251)
                f.Fail(at, label + " teaches no known move");
            out.push_back(s);
        }
    };
    slots("red-blue", gd.rbyTmHm, false);
    slots("crystal", gd.gscTmHm, true);
    if (gd.rbyTmHm.size() != 55 || gd.gscTmHm.size() != 60)
        FailAt("crystal/constants/item_constants.asm", 0, "expected 55 and 57 + 3 TM/HM slots");
    for (const auto& s : gd.gscTmHm)
        if (s.number <= 57)
            gd.moves[static_cast<std::size_t>(s.move - 1)].gscTmHm = s.label;
}

} // namespace qw::import
