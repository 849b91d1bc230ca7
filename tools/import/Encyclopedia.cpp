// Encyclopedia entries of our own: sentences built from the facts of each edition
// (its sizes, evolutions, wild places, version differences), word-wrapped into six
// lines of 20 characters. Each edition orders and words them differently.
#include <algorithm>
#include <functional>

#include "import/Texts.h"

namespace qw::import {

std::size_t CharCount(const std::string& utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::vector<std::string> WrapText(const std::string& text, std::size_t width)
{
    std::vector<std::string> lines;
    std::string cur;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        if (CharCount(word) > width)
            throw ImportError("the word \"" + word + "\" is longer than a line of "
                              + std::to_string(width));
        if (cur.empty())
            cur = word;
        else if (CharCount(cur) + 1 + CharCount(word) <= width)
            cur += " " + word;
        else {
            lines.push_back(cur);
            cur = word;
        }
    }
    if (!cur.empty())
        lines.push_back(cur);
    return lines;
}

namespace {

enum Ed { kRed, kYellow, kSilver, kGold, kCrystal };

std::string Size(int height, int weight)
{
    std::string in = std::to_string(height % 100);
    if (in.size() < 2)
        in = "0" + in;
    return std::to_string(height / 100) + "'" + in + "\", " + std::to_string(weight / 10) + "."
         + std::to_string(weight % 10) + " lb";
}

std::string JoinOr(const std::vector<std::string>& v, const char* last)
{
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i)
            out += i + 1 == v.size() ? std::string(" ") + last + " " : ", ";
        out += v[i];
    }
    return out;
}

const char* EggGroupName(const std::string& g)
{
    static const std::map<std::string, const char*> m = {
        {"MONSTER", "Monster"}, {"WATER_1", "Water 1"},   {"BUG", "Bug"},
        {"FLYING", "Flying"},   {"GROUND", "Field"},      {"FAIRY", "Fairy"},
        {"PLANT", "Grass"},     {"HUMANSHAPE", "Human-Like"}, {"WATER_3", "Water 3"},
        {"MINERAL", "Mineral"}, {"INDETERMINATE", "Amorphous"}, {"WATER_2", "Water 2"},
        {"DITTO", "Ditto"},     {"DRAGON", "Dragon"},     {"NONE", "Undiscovered"}};
    auto it = m.find(g);
    return it == m.end() ? "" : it->second;
}

class EntryWriter {
public:
    EntryWriter(const GameData& gd, int edition, int species)
        : gd_(gd), ed_(edition), s_(gd.Of(species)), gen1_(edition <= kYellow)
    {
    }

    std::array<std::string, 6> Write()
    {
        using F = std::string (EntryWriter::*)() const;
        static const std::vector<F> orders[5] = {
            {&EntryWriter::Category, &EntryWriter::Evolution, &EntryWriter::Where,
             &EntryWriter::SizeText, &EntryWriter::Types, &EntryWriter::BestStat,
             &EntryWriter::Catch},
            {&EntryWriter::Category, &EntryWriter::Where, &EntryWriter::Types,
             &EntryWriter::Evolution, &EntryWriter::BestStat, &EntryWriter::SizeText,
             &EntryWriter::Catch},
            {&EntryWriter::Category, &EntryWriter::Where, &EntryWriter::Evolution,
             &EntryWriter::Held, &EntryWriter::Gender, &EntryWriter::SizeText,
             &EntryWriter::Types, &EntryWriter::Eggs, &EntryWriter::BestStat},
            {&EntryWriter::Category, &EntryWriter::Evolution, &EntryWriter::Where,
             &EntryWriter::Gender, &EntryWriter::Held, &EntryWriter::Types,
             &EntryWriter::SizeText, &EntryWriter::BestStat, &EntryWriter::Eggs},
            {&EntryWriter::Category, &EntryWriter::Where, &EntryWriter::Evolution,
             &EntryWriter::Held, &EntryWriter::Eggs, &EntryWriter::Gender,
             &EntryWriter::BestStat, &EntryWriter::SizeText, &EntryWriter::Catch},
        };
        std::vector<std::string> lines;
        for (F f : orders[ed_]) {
            std::string sentence = (this->*f)();
            if (sentence.empty())
                continue;
            auto more = WrapText(sentence, 20);
            if (lines.size() + more.size() > 6)
                continue;
            lines.insert(lines.end(), more.begin(), more.end());
        }
        std::array<std::string, 6> out;
        for (std::size_t i = 0; i < lines.size(); ++i)
            out[i] = lines[i];
        return out;
    }

private:
    std::string Category() const
    {
        const std::string& c = gen1_ ? s_.gen1Category : s_.category;
        static const char* const kForms[5] = {"The {} Pokemon.", "A {} Pokemon.",
                                              "Known as the {} Pokemon.", "The {} Pokemon.",
                                              "It is called the {} Pokemon."};
        std::string f = kForms[ed_];
        return f.replace(f.find("{}"), 2, TitleCase(c));
    }

    std::string SizeText() const
    {
        return gen1_ ? "Size: " + Size(s_.gen1Height, s_.gen1Weight) + "."
                     : "It measures " + Size(s_.height, s_.weight) + ".";
    }

    std::string Types() const
    {
        const std::string& t1 = gen1_ ? s_.gen1Type1 : s_.type1;
        const std::string& t2 = gen1_ ? s_.gen1Type2 : s_.type2;
        std::string t = t2.empty() ? t1 : t1 + "/" + t2;
        return ed_ % 2 ? "Its type is " + t + "." : "A " + t + " type.";
    }

    std::string BestStat() const
    {
        static const char* const kGen1[] = {"HP", "Attack", "Defense", "Speed", "Special"};
        static const char* const kGen2[] = {"HP", "Attack", "Defense", "Speed",
                                            "special attack", "special defense"};
        std::size_t best = 0;
        if (gen1_) {
            for (std::size_t i = 1; i < 5; ++i)
                if (s_.gen1Stats[i] > s_.gen1Stats[best])
                    best = i;
            return std::string("Its best stat is ") + kGen1[best] + ".";
        }
        for (std::size_t i = 1; i < 6; ++i)
            if (s_.stats[i] > s_.stats[best])
                best = i;
        return std::string("Strongest in ") + kGen2[best] + ".";
    }

    std::string Catch() const
    {
        int r = s_.catchRate;
        if (r <= 3)
            return "Very hard to catch.";
        if (r <= 45)
            return "Hard to catch.";
        if (r <= 75)
            return "Takes some work to catch.";
        if (r < 150)
            return "Not hard to catch.";
        return "Easy to catch.";
    }

    std::string Gender() const
    {
        const std::string& g = s_.femaleShare;
        if (g == "-")
            return "It has no gender.";
        if (g == "0")
            return "Always male.";
        if (g == "100")
            return "Always female.";
        if (g == "12.5")
            return "Most are male.";
        if (g == "25")
            return "Three in four are male.";
        if (g == "75")
            return "Three in four are female.";
        return ed_ == kGold ? "Half are female." : "";
    }

    std::string Held() const
    {
        if (s_.itemCommon.empty() && s_.itemRare.empty())
            return "";
        if (s_.itemCommon == s_.itemRare)
            return "Holds " + s_.itemCommon + " in the wild.";
        std::vector<std::string> items;
        for (const auto* i : {&s_.itemCommon, &s_.itemRare})
            if (!i->empty())
                items.push_back(*i);
        return "May hold " + JoinOr(items, "or") + ".";
    }

    std::string Eggs() const
    {
        if (s_.eggGroup1 == "NONE")
            return "It has never been seen to breed.";
        if (s_.eggGroup1 == "DITTO")
            return "Breeds with any Pokemon that can.";
        std::string g = EggGroupName(s_.eggGroup1);
        if (s_.eggGroup2 != s_.eggGroup1)
            g += " and " + std::string(EggGroupName(s_.eggGroup2));
        return "Egg group: " + g + ".";
    }

    std::string Method(const Evolution& e) const
    {
        if (e.method == "level" || e.method == "stat")
            return "at level " + std::to_string(e.level);
        if (e.method == "stone")
            return "with a " + e.stone + " Stone";
        if (e.method == "trade")
            return e.item.empty() ? "when traded" : "when traded holding " + e.item;
        if (e.method == "happiness")
            return "when it is very fond of you";
        if (e.method == "happiness_day")
            return "when fond of you, by day";
        return "when fond of you, at night";
    }

    std::string Evolution() const
    {
        const auto& evos = gen1_ ? s_.gen1Evolutions : s_.evolutions;
        std::string from;
        int pre = 0;
        for (const auto& o : gd_.species) {
            if (gen1_ && o.no > 151)
                continue;
            for (const auto& e : gen1_ ? o.gen1Evolutions : o.evolutions)
                if (e.target == s_.no)
                    pre = o.no;
        }
        if (pre)
            from = "It evolves from " + gd_.Of(pre).name + ".";
        if (evos.empty())
            return from.empty() ? (ed_ == kCrystal || ed_ == kRed ? "It does not evolve." : "")
                                : from;
        std::vector<std::string> names;
        for (const auto& e : evos)
            names.push_back(gd_.Of(e.target).name);
        std::string into;
        if (evos.size() == 1)
            into = "It evolves into " + names[0] + " " + Method(evos[0]) + ".";
        else if (evos[0].method == "stat")
            into = "At level " + std::to_string(evos[0].level) + " it becomes " + JoinOr(names, "or")
                 + ", by its Attack and Defense.";
        else
            into = "It can evolve into " + JoinOr(names, "or") + ".";
        // Evolved forms that evolve again say both when there is room.
        return from.empty() || ed_ == kYellow || ed_ == kSilver ? into : from + " " + into;
    }

    const std::vector<WildPlace>& WildOf(const char* game) const
    {
        return gd_.wild.at(game)[static_cast<std::size_t>(s_.no - 1)];
    }

    // "Route 1 and Route 2" from the named places; the way of the first when no place
    // has a name.
    static std::string PlaceList(const std::vector<WildPlace>& w, bool times)
    {
        std::vector<std::string> names;
        for (const auto& p : w) {
            if (p.place.empty())
                continue;
            std::string n = p.place;
            if (times && p.how == "grass" && !p.times.empty()) {
                bool night = p.times.find("night") != std::string::npos;
                bool day = p.times.find("day") != std::string::npos
                        || p.times.find("morning") != std::string::npos;
                if (night && !day)
                    n += " at night";
                else if (day && !night)
                    n += " by day";
            }
            if (std::find(names.begin(), names.end(), n) == names.end())
                names.push_back(n);
            if (names.size() == 2)
                break;
        }
        return JoinOr(names, "and");
    }

    static std::string Way(const std::vector<WildPlace>& w)
    {
        for (const auto& p : w) {
            if (p.how == "fishing")
                return "It is hooked with a rod.";
            if (p.how == "trees")
                return "It drops from shaken trees.";
            if (p.how == "rocks")
                return "It hides in smashed rocks.";
        }
        return "";
    }

    std::string Where() const
    {
        auto found = [&](const std::vector<WildPlace>& w, const char* verb) {
            std::string places = PlaceList(w, ed_ == kCrystal);
            if (!places.empty())
                return std::string(verb) + " " + places + ".";
            return Way(w);
        };
        if (ed_ == kRed) {
            const auto& r = WildOf("Red");
            const auto& b = WildOf("Blue");
            if (!r.empty() && b.empty())
                return "Only Red has it wild: " + PlaceList(r, false) + ".";
            if (r.empty() && !b.empty())
                return "Only Blue has it wild: " + PlaceList(b, false) + ".";
            if (r.empty())
                return "Not found in the wild.";
            return found(r, "Found at");
        }
        if (ed_ == kYellow) {
            const auto& y = WildOf("Yellow");
            return y.empty() ? "Not seen in the wild in Yellow." : found(y, "Seen at");
        }
        if (ed_ == kSilver || ed_ == kGold) {
            const auto& mine = WildOf(ed_ == kGold ? "Gold" : "Silver");
            const auto& other = WildOf(ed_ == kGold ? "Silver" : "Gold");
            const char* me = ed_ == kGold ? "Gold" : "Silver";
            const char* them = ed_ == kGold ? "Silver" : "Gold";
            if (mine.empty() && !other.empty())
                return std::string("Not wild in ") + me + "; " + them + " has it.";
            if (mine.empty())
                return "Not met in the wild.";
            std::string s = found(mine, ed_ == kGold ? "Met at" : "Lives at");
            if (other.empty())
                s += std::string(" Wild only in ") + me + ".";
            return s;
        }
        const auto& c = WildOf("Crystal");
        return c.empty() ? "Not met in the wild in Crystal." : found(c, "Wild at");
    }

    const GameData& gd_;
    int ed_;
    const Species& s_;
    bool gen1_;
};

} // namespace

std::array<std::string, 6> WriteEncyclopedia(const GameData& gd, int edition, int species)
{
    return EntryWriter(gd, edition, species).Write();
}

} // namespace qw::import
