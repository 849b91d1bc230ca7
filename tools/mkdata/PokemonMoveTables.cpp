// The move half of the data set: move records, the alphabetical move order, effect
// texts, the first-generation move and TM/HM tables, TM/HM and tutor compatibility,
// the four learnsets, egg moves and breeding partners.
#include <algorithm>
#include <numeric>
#include <set>

#include "mkdata/PokemonTablesInternal.h"

namespace qw::mkdata {

namespace {

std::string Where(const DatasetTable& t, std::size_t r, const std::string& what)
{
    return t.Name() + ":" + std::to_string(t.Line(r)) + ": " + what;
}

int MoveOf(const MoveNumbers& moves, const DatasetTable& t, std::size_t r,
           const std::string& column)
{
    auto it = moves.find(t.Text(r, column));
    if (it == moves.end())
        t.Fail(r, column + " \"" + t.Text(r, column) + "\" is not a move name");
    return it->second;
}

// "TM01" -> 1, "HM05" -> 55 (with 50 TMs); 0 for anything else.
int TmHmNumber(const std::string& label)
{
    if (label.size() != 4 || (label.compare(0, 2, "TM") != 0 && label.compare(0, 2, "HM") != 0))
        return 0;
    if (!std::isdigit(static_cast<unsigned char>(label[2])) ||
        !std::isdigit(static_cast<unsigned char>(label[3])))
        return 0;
    int n = (label[2] - '0') * 10 + (label[3] - '0');
    return label[0] == 'T' ? (n >= 1 && n <= 50 ? n : 0) : (n >= 1 && n <= 7 ? 50 + n : 0);
}

std::vector<std::string> Words(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    while (b < s.size()) {
        std::size_t e = s.find(' ', b);
        if (e == std::string::npos)
            e = s.size();
        if (e > b)
            out.push_back(s.substr(b, e - b));
        b = e + 1;
    }
    return out;
}

} // namespace

MoveNumbers FillMoves(const std::string& dir, DataSet& set)
{
    DatasetTable t = ReadDataset(dir, "moves.tsv");
    if (t.Rows() != static_cast<std::size_t>(kMoveCount))
        throw std::runtime_error(t.Name() + ": expected 251 rows");
    MoveNumbers numbers;
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        int m = static_cast<int>(r) + 1;
        if (t.Number(r, "move", 1, kMoveCount) != m)
            t.Fail(r, "move out of order (expected " + std::to_string(m) + ")");
        MoveRecord& rec = set.moves[m];
        rec.name = ToCp1252(t.Text(r, "name"), Where(t, r, "name"));
        if (rec.name.empty())
            t.Fail(r, "empty name");
        CheckLength(Where(t, r, "name"), rec.name, 12);
        if (!numbers.emplace(t.Text(r, "name"), m).second)
            t.Fail(r, "second move named " + t.Text(r, "name"));
        rec.desc1 = ToCp1252(t.Text(r, "desc1"), Where(t, r, "desc1"));
        rec.desc2 = ToCp1252(t.Text(r, "desc2"), Where(t, r, "desc2"));
        CheckLength(Where(t, r, "desc1"), rec.desc1, 20);
        CheckLength(Where(t, r, "desc2"), rec.desc2, 20);
        rec.type = TypeCode(t, r, "type");
        const std::string& tm = t.Text(r, "gsc_tmhm");
        rec.gscTmHm = static_cast<Byte>(TmHmNumber(tm));
        if (!tm.empty() && !rec.gscTmHm)
            t.Fail(r, "gsc_tmhm \"" + tm + "\" is not TM01..TM50 or HM01..HM07");
        rec.power = static_cast<Byte>(t.Number(r, "power", 0, 255));
        rec.pp = static_cast<Byte>(t.Number(r, "pp", 0, 255));
        rec.accuracy = static_cast<Byte>(t.Number(r, "accuracy", 0, 100));
        rec.effectChance = static_cast<Byte>(t.Number(r, "effect_chance", 0, 100));
        set.rbymoves[m] = static_cast<Byte>(t.Number(r, "in_rby", 0, 1));
        const std::string& effect = t.Text(r, "effect_text");
        if (!effect.empty())
            set.effects.emplace_back(rec.name, ToCp1252(effect, Where(t, r, "effect_text")));
    }
    std::vector<int> order(kMoveCount);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return set.moves[a].name < set.moves[b].name; });
    for (int p = 1; p <= kMoveCount; ++p)
        set.movesort[p] = static_cast<Byte>(order[static_cast<std::size_t>(p - 1)]);

    // The first generation's TM/HM moves.
    DatasetTable tm = ReadDataset(dir, "tmhm.tsv");
    std::set<int> rby;
    for (std::size_t r = 0; r < tm.Rows(); ++r) {
        if (tm.Text(r, "generation") != "RBY")
            continue;
        int n = tm.Number(r, "number", 1, 55);
        if (TmHmNumber(tm.Text(r, "label")) != n || !rby.insert(n).second)
            tm.Fail(r, "label and number disagree or repeat");
        int m = MoveOf(numbers, tm, r, "move");
        if (!set.rbymoves[m])
            tm.Fail(r, "a first-generation TM/HM teaches a move the first generation lacks");
        set.rbyTmHm[n] = static_cast<Byte>(m);
    }
    if (rby.size() != 55)
        throw std::runtime_error(tm.Name() + ": expected the 55 RBY TM/HM rows");
    return numbers;
}

namespace {

void FillTmHm(const std::string& dir, const MoveNumbers& moves, DataSet& set)
{
    DatasetTable tm = ReadDataset(dir, "tmhm.tsv");
    std::map<std::string, int> tutorMove; // MT01.. -> move
    for (std::size_t r = 0; r < tm.Rows(); ++r)
        if (tm.Text(r, "generation") == "GSC" && tm.Text(r, "label").rfind("MT", 0) == 0)
            tutorMove[tm.Text(r, "label")] = MoveOf(moves, tm, r, "move");
    static const int kTutorColumns[3] = {58, 85, 53};

    DatasetTable t = ReadDataset(dir, "pokemon_tmhm.tsv");
    std::set<std::pair<int, std::string>> seen;
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        int s = t.Number(r, "species", 1, kSpeciesCount);
        const std::string& v = t.Text(r, "version");
        if (!seen.insert({s, v}).second)
            t.Fail(r, "second row of species " + std::to_string(s) + " version " + v);
        auto labels = Words(t.Text(r, "tmhm"));
        if (v == "RB" || v == "Y") {
            if (s > 151)
                t.Fail(r, "a first-generation row for a second-generation species");
            // Red/Blue and Yellow merged: a TM either version teaches.
            for (const auto& l : labels) {
                int n = TmHmNumber(l);
                if (n < 1 || n > 55)
                    t.Fail(r, "\"" + l + "\" is not a first-generation TM/HM");
                set.rbyMvLrn[s][n] = 1;
            }
        } else if (v == "C") {
            std::vector<int> numbers;
            for (const auto& l : labels) {
                if (l.rfind("MT", 0) == 0) {
                    auto it = tutorMove.find(l);
                    if (it == tutorMove.end())
                        t.Fail(r, "\"" + l + "\" is no tutor of tmhm.tsv");
                    const int* col =
                        std::find(std::begin(kTutorColumns), std::end(kTutorColumns), it->second);
                    if (col == std::end(kTutorColumns))
                        t.Fail(r, "tutor " + l + " teaches none of the three tutor moves");
                    set.moveTut[s][static_cast<std::size_t>(col - kTutorColumns)] = 1;
                    continue;
                }
                int n = TmHmNumber(l);
                if (!n)
                    t.Fail(r, "\"" + l + "\" is not a TM/HM label");
                numbers.push_back(n);
            }
            std::sort(numbers.begin(), numbers.end());
            numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
            if (numbers.size() > static_cast<std::size_t>(kTmHmRowSize))
                t.Fail(r, "species " + std::to_string(s) + " has " +
                              std::to_string(numbers.size()) + " TM/HM (at most 57)");
            for (std::size_t i = 0; i < numbers.size(); ++i)
                set.gscTmHmLists[s][static_cast<long long>(i) + 1] = static_cast<Byte>(numbers[i]);
        } else if (v != "GS") {
            t.Fail(r, "version \"" + v + "\" is not RB, Y, GS or C");
        }
    }
}

void FillLearnsets(const std::string& dir, const MoveNumbers& moves, DataSet& set)
{
    DatasetTable t = ReadDataset(dir, "learnsets.tsv");
    std::vector<std::vector<int>> used(kVersionCount + 1, std::vector<int>(kSpeciesCount + 1, 0));
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        const std::string& v = t.Text(r, "version");
        int version = v == "R" ? 1 : v == "Y" ? 2 : v == "G" ? 3 : v == "C" ? 4 : 0;
        if (!version)
            t.Fail(r, "version \"" + v + "\" is not R, Y, G or C");
        int s = t.Number(r, "species", 1, version <= 2 ? 151 : kSpeciesCount);
        int level = t.Number(r, "level", 1, 100);
        int m = MoveOf(moves, t, r, "move");
        int& n = used[static_cast<std::size_t>(version)][static_cast<std::size_t>(s)];
        if (n >= kLearnsetPairs)
            t.Fail(r, "species " + std::to_string(s) + " version " + v +
                          " has more than 20 learnset pairs");
        ++n;
        set.learnsets[version][s][n] = LearnPair{static_cast<Byte>(m), static_cast<Byte>(level)};
    }
}

// Egg moves as the games list them, given to every later stage of the family too.
void FillEggMoves(const std::string& dir, const MoveNumbers& moves, DataSet& set)
{
    DatasetTable t = ReadDataset(dir, "egg_moves.tsv");
    for (std::size_t r = 0; r < t.Rows(); ++r) {
        const std::string& v = t.Text(r, "version");
        if (v != "GS" && v != "C")
            t.Fail(r, "version \"" + v + "\" is not GS or C");
        Matrix251& table = v == "GS" ? set.brdmvsGs : set.brdmvsC;
        int m = MoveOf(moves, t, r, "move");
        std::vector<int> family = {t.Number(r, "species", 1, kSpeciesCount)};
        for (std::size_t i = 0; i < family.size(); ++i) {
            table(family[i], m) = 1;
            for (const EvolutionEntry& e : set.evol[family[i]])
                if (std::find(family.begin(), family.end(), e.target) == family.end())
                    family.push_back(e.target);
        }
    }
}

// Breeding partners by the second-generation rules: a shared egg group and a possible
// male-female pair; Ditto with every species that can breed but Ditto; none for the
// group that cannot breed. Genderless species so breed only with Ditto.
void FillBreeding(const std::string& dir, DataSet& set)
{
    DatasetTable t = ReadDataset(dir, "pokemon.tsv");
    std::vector<std::set<std::string>> groups(kSpeciesCount + 1);
    for (std::size_t r = 0; r < t.Rows(); ++r)
        groups[r + 1] = {t.Text(r, "egg_group1"), t.Text(r, "egg_group2")};
    auto canBreed = [&](int s) { return !groups[static_cast<std::size_t>(s)].count("NONE"); };
    auto isDitto = [&](int s) { return groups[static_cast<std::size_t>(s)].count("DITTO") != 0; };
    auto hasMale = [&](int s) { return set.gender[s] >= 2 && set.gender[s] <= 7; };
    auto hasFemale = [&](int s) { return set.gender[s] >= 1 && set.gender[s] <= 6; };
    for (int a = 1; a <= kSpeciesCount; ++a)
        for (int b = 1; b <= kSpeciesCount; ++b) {
            bool ok = false;
            if (canBreed(a) && canBreed(b)) {
                if (isDitto(a) || isDitto(b)) {
                    ok = !(isDitto(a) && isDitto(b));
                } else {
                    bool shared = false;
                    for (const auto& g : groups[static_cast<std::size_t>(a)])
                        shared = shared || groups[static_cast<std::size_t>(b)].count(g);
                    ok = shared && ((hasMale(a) && hasFemale(b)) || (hasFemale(a) && hasMale(b)));
                }
            }
            set.brdpoke(a, b) = ok ? 1 : 0;
        }
}

} // namespace

void FillLearning(const std::string& dir, const MoveNumbers& moves, DataSet& set)
{
    FillTmHm(dir, moves, set);
    FillLearnsets(dir, moves, set);
    FillEggMoves(dir, moves, set);
    FillBreeding(dir, set);
}

} // namespace qw::mkdata
