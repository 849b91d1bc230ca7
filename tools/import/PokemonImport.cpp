#include "import/PokemonImport.h"

#include "import/BattleImport.h"
#include "import/GameData.h"
#include "import/Texts.h"
#include "tsv/Tsv.h"

namespace qw::import {

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string Num(int v)
{
    return std::to_string(v);
}

std::string Join(const std::vector<std::string>& v)
{
    std::string out;
    for (const auto& s : v)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

void WritePokemon(const GameData& gd, const std::string& dir)
{
    Rows rows;
    for (const auto& s : gd.species)
        rows.push_back({Num(s.no),
                        s.name,
                        s.type1,
                        s.type2,
                        Num(s.stats[0]),
                        Num(s.stats[1]),
                        Num(s.stats[2]),
                        Num(s.stats[3]),
                        Num(s.stats[4]),
                        Num(s.stats[5]),
                        Num(s.catchRate),
                        s.femaleShare,
                        s.eggGroup1,
                        s.eggGroup2,
                        s.itemCommon,
                        s.itemRare,
                        s.itemAlways,
                        s.category,
                        Num(s.height),
                        Num(s.weight),
                        s.japaneseName,
                        Num(s.evolutionNo),
                        s.no <= 151 ? Num(s.gen1Special) : ""});
    WriteTsv(dir + "/pokemon.tsv",
             {"species",       "name",           "type1",       "type2",      "hp",
              "attack",        "defense",        "speed",       "sp_attack",  "sp_defense",
              "catch_rate",    "female_percent", "egg_group1",  "egg_group2", "item_common",
              "item_rare",     "item_always",    "category",    "height",     "weight",
              "japanese_name", "evolution_no",   "gen1_special"},
             rows);
}

void WriteEncyclopedia(const GameData& gd, const std::string& dir)
{
    Rows rows;
    for (int e = 0; e < 5; ++e) {
        int count = e <= 1 ? 151 : 251;
        for (int s = 1; s <= count; ++s) {
            auto lines = WriteEncyclopedia(gd, e, s);
            std::vector<std::string> row = {Num(s), kEditionNames[static_cast<std::size_t>(e)]};
            row.insert(row.end(), lines.begin(), lines.end());
            rows.push_back(row);
        }
    }
    WriteTsv(dir + "/encyclopedia.tsv",
             {"species", "edition", "line1", "line2", "line3", "line4", "line5", "line6"}, rows);
}

void WriteEvolutions(const GameData& gd, const std::string& dir)
{
    Rows rows;
    for (const auto& s : gd.species)
        for (const auto& e : s.evolutions)
            rows.push_back({Num(s.no), Num(e.target), e.method,
                            e.method == "level" || e.method == "stat" ? Num(e.level) : "",
                            e.condition, e.stone, e.item});
    WriteTsv(dir + "/evolutions.tsv",
             {"species", "target", "method", "level", "condition", "stone", "item"}, rows);
}

void WriteMoves(const GameData& gd, const std::string& dir)
{
    Rows rows;
    for (const auto& m : gd.moves) {
        MoveTexts t = WriteMoveTexts(m);
        rows.push_back({Num(m.no), m.name, m.type, Num(m.power), Num(m.pp), Num(m.accuracy),
                        Num(m.effectChance), m.gscTmHm, m.inRby ? "1" : "0", m.effect, t.line1,
                        t.line2, t.effect});
    }
    WriteTsv(dir + "/moves.tsv",
             {"move", "name", "type", "power", "pp", "accuracy", "effect_chance", "gsc_tmhm",
              "in_rby", "effect", "desc1", "desc2", "effect_text"},
             rows);

    Rows tm;
    for (const auto& s : gd.rbyTmHm)
        tm.push_back({"RBY", s.label, Num(s.number), gd.MoveOf(s.move).name});
    for (const auto& s : gd.gscTmHm)
        tm.push_back({"GSC", s.label, Num(s.number), gd.MoveOf(s.move).name});
    WriteTsv(dir + "/tmhm.tsv", {"generation", "label", "number", "move"}, tm);
}

void WriteLearning(const GameData& gd, const std::string& dir)
{
    Rows tm;
    for (const auto& s : gd.species) {
        if (s.no <= 151) {
            tm.push_back({Num(s.no), "RB", Join(s.tmhmRedBlue)});
            tm.push_back({Num(s.no), "Y", Join(s.tmhmYellow)});
        }
        tm.push_back({Num(s.no), "GS", Join(s.tmhmGoldSilver)});
        tm.push_back({Num(s.no), "C", Join(s.tmhmCrystal)});
    }
    WriteTsv(dir + "/pokemon_tmhm.tsv", {"species", "version", "tmhm"}, tm);

    Rows learn;
    const std::pair<Game, const char*> versions[] = {
        {Game::RedBlue, "R"}, {Game::Yellow, "Y"}, {Game::GoldSilver, "G"}, {Game::Crystal, "C"}};
    for (const auto& [game, letter] : versions)
        for (const auto& s : gd.species) {
            auto it = s.learnsets.find(game);
            if (it == s.learnsets.end())
                continue;
            for (const auto& e : it->second)
                learn.push_back({letter, Num(s.no), Num(e.level), gd.MoveOf(e.move).name});
        }
    WriteTsv(dir + "/learnsets.tsv", {"version", "species", "level", "move"}, learn);

    Rows egg;
    for (const char* v : {"GS", "C"})
        for (const auto& s : gd.species)
            for (int m : std::string(v) == "GS" ? s.eggMovesGoldSilver : s.eggMovesCrystal)
                egg.push_back({v, Num(s.no), gd.MoveOf(m).name});
    WriteTsv(dir + "/egg_moves.tsv", {"version", "species", "move"}, egg);

    Rows unown;
    for (int i = 0; i < 26; ++i)
        unown.push_back({std::string(1, static_cast<char>('A' + i)),
                         gd.unownWords[static_cast<std::size_t>(i)]});
    WriteTsv(dir + "/unown.tsv", {"letter", "word"}, unown);
}

} // namespace

void ImportSpecies(const std::string& gamedataDir, const std::string& outDir,
                   const CrystalWild& crystalWild)
{
    GameData gd = LoadGameData(gamedataDir, outDir + "/handwritten.tsv",
                               outDir + "/handwritten_rby.tsv", outDir + "/handwritten_held.tsv");
    if (crystalWild) {
        gd.wild["Crystal"] = crystalWild();
        MarkAlwaysHeld(gd);
    }
    WritePokemon(gd, outDir);
    WriteEncyclopedia(gd, outDir);
    WriteEvolutions(gd, outDir);
    WriteMoves(gd, outDir);
    WriteLearning(gd, outDir);
    WriteBattleTables(gd, gamedataDir, outDir);
}

} // namespace qw::import
