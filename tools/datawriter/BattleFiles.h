#pragma once
// The optional data files of the games' own battle figures, written as extra files of a
// data set: rbymvfig.bin (the first generation's move figures, 251 x 5 bytes: type,
// power, accuracy, PP, effect chance; all 0 for a move it lacks), typechrt.bin (the two
// type charts, 17 x 17 bytes each in tenths by attacker then defender, then the second
// chart's Foresight flags, 17 x 17 bytes) and rbypoke.bin (151 x 4 bytes: Red/Blue's and
// Yellow's catch rates, the two first-generation types) and rbymvtxt.txt (three lines
// per move: our description lines and effect sentence for the first generation's move,
// all empty where the second's texts hold).
#include <vector>

#include "datawriter/DataSet.h"

namespace qw {

struct BattleTables {
    Table1<MoveFigures, kMoveCount> rbyMoveFigures;
    Table1<TypeChart, 2> typeCharts;
    Table1<RbySpeciesFacts, kRbySpeciesCount> rbySpecies;
    Table1<RbyMoveText, kMoveCount> rbyMoveTexts;
};

std::vector<unsigned char> SerializeRbyMoveFigures(const BattleTables& t);
std::vector<unsigned char> SerializeTypeCharts(const BattleTables& t);
std::vector<unsigned char> SerializeRbySpecies(const BattleTables& t);
std::vector<unsigned char> SerializeRbyMoveTexts(const BattleTables& t);

// Puts the four files into set.extraFiles.
void AddBattleFiles(DataSet& set, const BattleTables& t);

} // namespace qw
