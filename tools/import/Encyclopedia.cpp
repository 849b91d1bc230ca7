// Encyclopedia entries of our own: sentences built from the facts of each edition
// (its sizes, evolutions, wild places, version differences), word-wrapped into six
// lines of 20 characters. Each edition orders and words them differently.
#include <algorithm>
#include <cctype>
#include <functional>

#include "import/Strings.h"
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
    for (const std::string& word : Words(text, ' ')) {
        if (CharCount(word) > width)
            throw ImportError("the word \"" + word + "\" is longer than a line of " +
                              std::to_string(width));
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

std::string Article(const std::string& word)
{
    std::string w;
    for (char c : word)
        w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto starts = [&](const char* p) { return w.rfind(p, 0) == 0; };
    for (const char* p : {"uni", "use", "usu", "uti", "eu", "one", "once"})
        if (starts(p))
            return "a";
    for (const char* p : {"hour", "honest", "honor", "heir"})
        if (starts(p))
            return "an";
    return !w.empty() && std::string("aeiou").find(w[0]) != std::string::npos ? "an" : "a";
}

namespace {

// Stands for a blank that must not break a line.
constexpr char kKeep = '\x1F';

// Blanks of a name kept on one line.
std::string Keep(std::string s)
{
    std::replace(s.begin(), s.end(), ' ', kKeep);
    return s;
}

// The same with a capital, to begin a sentence.
std::string CapitalArticle(const std::string& word)
{
    std::string a = Article(word);
    a[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(a[0])));
    return a;
}

// A place name as a sentence writes it: the region map's "Mt.Mortar" is "Mt. Mortar".
std::string ProsePlace(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        out += name[i];
        if (name[i] == '.' && i > 0 && i + 1 < name.size() &&
            std::islower(static_cast<unsigned char>(name[i - 1])) &&
            std::isupper(static_cast<unsigned char>(name[i + 1])))
            out += ' ';
    }
    return out;
}

enum Ed { kRed, kYellow, kSilver, kGold, kCrystal };

std::string Size(int height, int weight)
{
    std::string in = std::to_string(height % 100);
    if (in.size() < 2)
        in = "0" + in;
    return std::to_string(height / 100) + "'" + in + "\", " + std::to_string(weight / 10) + "." +
           std::to_string(weight % 10) + kKeep + "lb";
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
    static const std::map<std::string, const char*> m = {{"MONSTER", "Monster"},
                                                         {"WATER_1", "Water 1"},
                                                         {"BUG", "Bug"},
                                                         {"FLYING", "Flying"},
                                                         {"GROUND", "Field"},
                                                         {"FAIRY", "Fairy"},
                                                         {"PLANT", "Grass"},
                                                         {"HUMANSHAPE", "Human-Like"},
                                                         {"WATER_3", "Water 3"},
                                                         {"MINERAL", "Mineral"},
                                                         {"INDETERMINATE", "Amorphous"},
                                                         {"WATER_2", "Water 2"},
                                                         {"DITTO", "Ditto"},
                                                         {"DRAGON", "Dragon"},
                                                         {"NONE", "Undiscovered"}};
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
        using W = EntryWriter;
        static const std::vector<F> orders[5] = {
            {&W::Category, &W::Evolution, &W::Where, &W::PreEvolution, &W::SizeText, &W::Types,
             &W::BestStat, &W::Catch},
            {&W::Category, &W::Where, &W::PreEvolution, &W::Evolution, &W::Types, &W::BestStat,
             &W::SizeText, &W::Catch},
            {&W::Category, &W::Where, &W::Evolution, &W::Held, &W::PreEvolution, &W::Gender,
             &W::SizeText, &W::Types, &W::Eggs, &W::BestStat},
            {&W::Category, &W::PreEvolution, &W::Evolution, &W::Where, &W::Gender, &W::Held,
             &W::Types, &W::SizeText, &W::BestStat, &W::Eggs},
            {&W::Category, &W::Where, &W::Evolution, &W::PreEvolution, &W::Held, &W::Eggs,
             &W::Gender, &W::BestStat, &W::SizeText, &W::Catch},
        };
        std::vector<std::string> lines;
        for (F f : orders[ed_]) {
            std::string sentence = (this->*f)();
            if (sentence.empty())
                continue;
            auto more = WrapText(sentence, 20);
            for (auto& line : more)
                std::replace(line.begin(), line.end(), kKeep, ' ');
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
        static const char* const kForms[5] = {"The {} Pokemon.", "{} Pokemon.",
                                              "Known as the {} Pokemon.", "The {} Pokemon.",
                                              "It is called the {} Pokemon."};
        std::string f = kForms[ed_];
        std::string word = TitleCase(c);
        if (ed_ == kYellow)
            word = CapitalArticle(word) + " " + word;
        return f.replace(f.find("{}"), 2, word);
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
        return ed_ % 2 ? "Its type is " + t + "." : CapitalArticle(t) + " " + t + " type.";
    }

    std::string BestStat() const
    {
        static const char* const kGen1[] = {"HP", "Attack", "Defense", "Speed", "Special"};
        static const char* const kGen2[] = {"HP",    "Attack",         "Defense",
                                            "Speed", "special attack", "special defense"};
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
        // The same item in both slots is held about a quarter of the time.
        if (s_.itemCommon == s_.itemRare)
            return "Often holds " + s_.itemCommon + " in the wild.";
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
        if (s_.eggGroup2 == s_.eggGroup1)
            return "Egg group: " + g + ".";
        return "Egg groups: " + g + " and " + EggGroupName(s_.eggGroup2) + ".";
    }

    std::string Method(const Evolution& e) const
    {
        if (e.method == "level" || e.method == "stat")
            return std::string("at level") + kKeep + std::to_string(e.level);
        if (e.method == "stone")
            return "with " + Article(e.stone) + " " + e.stone + " Stone";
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
        if (evos.empty())
            return PreEvolutionNo() ? ""
                                    : (ed_ == kCrystal || ed_ == kRed ? "It does not evolve." : "");
        std::vector<std::string> names;
        for (const auto& e : evos)
            names.push_back(Name(e.target));
        std::string into;
        if (evos.size() == 1)
            into = "It evolves into " + names[0] + " " + Method(evos[0]) + ".";
        else if (evos[0].method == "stat")
            into = std::string("At level") + kKeep + std::to_string(evos[0].level) +
                   " it becomes " + JoinOr(names, "or") + ", by its Attack and Defense.";
        else
            into = "It can evolve into " + JoinOr(names, "or") + ".";
        return into;
    }

    int PreEvolutionNo() const
    {
        int pre = 0;
        for (const auto& o : gd_.species) {
            if (gen1_ && o.no > 151)
                continue;
            for (const auto& e : gen1_ ? o.gen1Evolutions : o.evolutions)
                if (e.target == s_.no)
                    pre = o.no;
        }
        return pre;
    }

    std::string PreEvolution() const
    {
        int pre = PreEvolutionNo();
        if (!pre)
            return "";
        return ed_ % 2 ? Name(pre) + " evolves into it." : "It evolves from " + Name(pre) + ".";
    }

    const std::vector<WildPlace>& WildOf(const char* game) const
    {
        return gd_.wild.at(game)[static_cast<std::size_t>(s_.no - 1)];
    }

    // When a grass place meets the species ("by day"); empty for the other ways and
    // for any time of day.
    static std::string TimeTag(const WildPlace& p)
    {
        if (p.how != "grass" || p.times.empty())
            return "";
        bool morning = p.times.find("morning") != std::string::npos;
        bool day = p.times.find("day") != std::string::npos;
        bool night = p.times.find("night") != std::string::npos;
        if (night)
            return morning || day ? "" : "at night";
        // "by day" is the day itself, with or without the morning before it.
        return day ? "by day" : "in the morning";
    }

    // "Route 1 and Route 2" from the first two named places ("by day at ..." when
    // times are asked for and the places share one); the way of the first when no
    // place has a name.
    static std::string PlaceList(const std::vector<WildPlace>& w, bool times)
    {
        std::vector<std::string> names, tags;
        for (const auto& p : w) {
            std::string name = Keep(ProsePlace(p.place));
            if (p.place.empty() || std::find(names.begin(), names.end(), name) != names.end())
                continue;
            names.push_back(name);
            tags.push_back(times ? TimeTag(p) : "");
            if (names.size() == 2)
                break;
        }
        if (names.empty())
            return "";
        if (std::all_of(tags.begin(), tags.end(),
                        [&](const std::string& t) { return t == tags[0]; }))
            return (tags[0].empty() ? "" : tags[0] + " ") + "at " + JoinOr(names, "and");
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!tags[i].empty())
                names[i] += " " + tags[i];
        return "at " + JoinOr(names, "and");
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
            if (p.how == "roaming")
                return "It roams the routes of Johto.";
        }
        return "";
    }

    static std::string Exclusive(const char* game, const std::vector<WildPlace>& w)
    {
        std::string places = PlaceList(w, false);
        return std::string("Only ") + game + " has it wild" +
               (places.empty() ? "" : ", " + places) + ".";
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
                return Exclusive("Red", r);
            if (r.empty() && !b.empty())
                return Exclusive("Blue", b);
            if (r.empty())
                return "Not found in the wild.";
            return found(r, "Found");
        }
        if (ed_ == kYellow) {
            const auto& y = WildOf("Yellow");
            return y.empty() ? "Not seen in the wild in Yellow." : found(y, "Seen");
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
            std::string s = found(mine, ed_ == kGold ? "Met" : "Lives");
            if (other.empty())
                s += std::string(" Wild only in ") + me + ".";
            return s;
        }
        const auto& c = WildOf("Crystal");
        return c.empty() ? "Not met in the wild in Crystal." : found(c, "Wild");
    }

    // A species name as the program shows it ("NIDORAN F"), kept on one line: the
    // blank is a placeholder until the lines are wrapped.
    std::string Name(int species) const
    {
        std::string out;
        const std::string& n = gd_.Of(species).name;
        for (std::size_t i = 0; i < n.size(); ++i) {
            if (n.compare(i, 3, "\xE2\x99\x80") == 0 || n.compare(i, 3, "\xE2\x99\x82") == 0) {
                out += kKeep;
                out += n[i + 2] == '\x80' ? 'F' : 'M';
                i += 2;
            } else {
                out += n[i];
            }
        }
        return out;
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
