#include "datawriter/BattleFiles.h"

namespace qw {

namespace {

using Out = std::vector<unsigned char>;

template <class M> void PutSquare(Out& out, const M& m)
{
    for (const auto& row : m)
        out.insert(out.end(), row.begin(), row.end());
}

} // namespace

Out SerializeRbyMoveFigures(const BattleTables& t)
{
    Out out;
    for (const MoveFigures& m : t.rbyMoveFigures)
        out.insert(out.end(), {m.type, m.power, m.accuracy, m.pp, m.effectChance});
    return out;
}

Out SerializeTypeCharts(const BattleTables& t)
{
    Out out;
    PutSquare(out, t.typeCharts[1].tenths);
    PutSquare(out, t.typeCharts[2].tenths);
    PutSquare(out, t.typeCharts[2].foresight);
    return out;
}

Out SerializeRbySpecies(const BattleTables& t)
{
    Out out;
    for (const RbySpeciesFacts& f : t.rbySpecies)
        out.insert(out.end(), {f.catchRedBlue, f.catchYellow, f.type1, f.type2});
    return out;
}

Out SerializeRbyMoveTexts(const BattleTables& t)
{
    Out out;
    for (const RbyMoveText& m : t.rbyMoveTexts)
        for (const std::string* line : {&m.desc1, &m.desc2, &m.effect}) {
            out.insert(out.end(), line->begin(), line->end());
            out.insert(out.end(), {'\r', '\n'});
        }
    return out;
}

void AddBattleFiles(DataSet& set, const BattleTables& t)
{
    set.extraFiles["rbymvfig.bin"] = SerializeRbyMoveFigures(t);
    set.extraFiles["typechrt.bin"] = SerializeTypeCharts(t);
    set.extraFiles["rbypoke.bin"] = SerializeRbySpecies(t);
    set.extraFiles["rbymvtxt.txt"] = SerializeRbyMoveTexts(t);
}

} // namespace qw
