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
        // Places stands for the place sentence, whose forms Where() gives.
        using W = EntryWriter;
        static const std::vector<F> orders[5] = {
            {&W::Category, &W::Evolution, &W::Places, &W::PreEvolution, &W::SizeText, &W::Types,
             &W::BestStat, &W::Catch},
            {&W::Category, &W::Places, &W::PreEvolution, &W::Evolution, &W::Types, &W::BestStat,
             &W::SizeText, &W::Catch},
            {&W::Category, &W::Places, &W::Evolution, &W::Held, &W::PreEvolution, &W::Gender,
             &W::SizeText, &W::Types, &W::Eggs, &W::BestStat},
            {&W::Category, &W::PreEvolution, &W::Evolution, &W::Places, &W::Gender, &W::Held,
             &W::Types, &W::SizeText, &W::BestStat, &W::Eggs},
            {&W::Category, &W::Places, &W::Evolution, &W::PreEvolution, &W::Held, &W::Eggs,
             &W::Gender, &W::BestStat, &W::SizeText, &W::Catch},
        };
        // Every sentence is wrapped alone; one that does not fit is left out. The place
        // sentence is never left out: until it is written, room stays for its shortest
        // form, and it takes the longest form that fits.
        auto wrap = [](const std::string& sentence) {
            auto more = WrapText(sentence, 20);
            for (auto& line : more)
                std::replace(line.begin(), line.end(), kKeep, ' ');
            return more;
        };
        const std::vector<std::string> whereForms = Where();
        // A species met in the wild names a place; "Not met in the wild" may give way.
        std::size_t reserved = 0;
        if (MetInTheWild()) {
            reserved = 6;
            for (const std::string& form : whereForms)
                reserved = std::min(reserved, wrap(form).size());
        }
        std::vector<std::string> lines;
        for (F f : orders[ed_]) {
            if (f == &W::Places) {
                bool placed = false;
                for (const std::string& form : whereForms) {
                    auto more = wrap(form);
                    if (lines.size() + more.size() <= 6) {
                        lines.insert(lines.end(), more.begin(), more.end());
                        placed = true;
                        break;
                    }
                }
                if (!placed && MetInTheWild())
                    throw ImportError("the place sentence of " + s_.name + " in edition " +
                                      std::to_string(ed_ + 1) + " does not fit its six lines");
                reserved = 0;
                continue;
            }
            std::string sentence = (this->*f)();
            if (sentence.empty())
                continue;
            auto more = wrap(sentence);
            if (lines.size() + more.size() + reserved > 6)
                continue;
            lines.insert(lines.end(), more.begin(), more.end());
        }
        std::array<std::string, 6> out;
        for (std::size_t i = 0; i < lines.size(); ++i)
            out[i] = lines[i];
        return out;
    }

  private:
    // The place sentence's position in an order.
    std::string Places() const { return {}; }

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
        if (!s_.itemAlways.empty())
            return "It always holds " + s_.itemAlways + ".";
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

    // The times of day at which a place meets the species, over every way it is met
    // there: bits 1 morning, 2 day, 4 night. Grass and fishing carry their times; the
    // other ways (surfing, trees, one-time and other events) meet it at any time.
    static int PlaceTimes(const std::vector<WildPlace>& w, const std::string& place)
    {
        int mask = 0;
        for (const auto& p : w) {
            if (p.place != place)
                continue;
            if (p.times.empty())
                return 7;
            static const char* const kTimes[] = {"morning", "day", "night"};
            for (int b = 0; b < 3; ++b)
                if (p.times.find(kTimes[b]) != std::string::npos)
                    mask |= 1 << b;
        }
        return mask;
    }

    // What a sentence says of those times: "in the morning" (morning only), "by day"
    // (the day with or without the morning), "at night" (night only); nothing when the
    // species is there at any time, or in the morning and at night, or by day and at
    // night, which no single time describes.
    static std::string TimeTag(int mask)
    {
        switch (mask) {
        case 1:
            return "in the morning";
        case 2:
        case 3:
            return "by day";
        case 4:
            return "at night";
        default:
            return "";
        }
    }

    // The first `count` named places of `w` not in `skip`, in their order.
    static std::vector<std::string> Named(const std::vector<WildPlace>& w, std::size_t count,
                                          const std::vector<WildPlace>* keep = nullptr)
    {
        std::vector<std::string> out;
        for (const auto& p : w) {
            if (out.size() == count)
                break;
            if (p.place.empty() || std::find(out.begin(), out.end(), p.place) != out.end())
                continue;
            if (keep && std::none_of(keep->begin(), keep->end(),
                                     [&](const WildPlace& o) { return o.place == p.place; }))
                continue;
            out.push_back(p.place);
        }
        return out;
    }

    // "at Route 1 and Route 2"; with times, "by day at Route 1 and Route 2" when the
    // places share one, else each place with its own: "at Route 29, and in the morning
    // at Route 30". Empty without a place.
    static std::string PlaceList(const std::vector<WildPlace>& w,
                                 const std::vector<std::string>& places, bool times)
    {
        if (places.empty())
            return "";
        std::vector<std::string> names, tags;
        for (const std::string& p : places) {
            names.push_back(Keep(ProsePlace(p)));
            tags.push_back(times ? TimeTag(PlaceTimes(w, p)) : "");
        }
        if (std::all_of(tags.begin(), tags.end(),
                        [&](const std::string& t) { return t == tags[0]; }))
            return (tags[0].empty() ? "" : tags[0] + " ") + "at " + JoinOr(names, "and");
        std::string out;
        for (std::size_t i = 0; i < names.size(); ++i)
            out += (i ? ", and " : "") + (tags[i].empty() ? "" : tags[i] + " ") + "at " + names[i];
        return out;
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

    // Whether the edition meets the species in a wild battle (Red's lines: Red or Blue).
    bool MetInTheWild() const
    {
        if (ed_ == kRed)
            return !WildOf("Red").empty() || !WildOf("Blue").empty();
        return !WildOf(ed_ == kYellow   ? "Yellow"
                       : ed_ == kSilver ? "Silver"
                       : ed_ == kGold   ? "Gold"
                                        : "Crystal")
                    .empty();
    }

    // The forms of the place sentence, the longest first: with two places, then with
    // one; the way the species is met when no place has a name.
    std::vector<std::string> Where() const
    {
        const bool times = ed_ == kCrystal;
        auto found = [&](const std::vector<WildPlace>& w, const std::string& lead,
                         const std::string& tail = {}, const std::vector<WildPlace>* keep = nullptr,
                         const std::string& unnamed = {}) {
            std::vector<std::string> forms;
            for (std::size_t n : {2, 1}) {
                std::string places = PlaceList(w, Named(w, n, keep), times);
                if (!places.empty())
                    forms.push_back(lead + places + "." + tail);
            }
            if (forms.empty())
                forms.push_back(unnamed.empty() ? Way(w) + tail : unnamed);
            return forms;
        };
        if (ed_ == kRed) {
            // Red's lines stand for Red and Blue: they name the places both games share,
            // or say which game has which.
            const auto& r = WildOf("Red");
            const auto& b = WildOf("Blue");
            if (!r.empty() && b.empty())
                return found(r, "Only Red has it wild, ", {}, nullptr, "Only Red has it wild.");
            if (r.empty() && !b.empty())
                return found(b, "Only Blue has it wild, ", {}, nullptr, "Only Blue has it wild.");
            if (r.empty())
                return {"Not found in the wild."};
            std::vector<std::string> red = Named(r, 1), blue = Named(b, 1);
            if (!Named(r, 1, &b).empty() || red.empty() || blue.empty())
                return found(r, "Found ", {}, &b);
            return {"Found in Red " + PlaceList(r, red, false) + ", in Blue " +
                    PlaceList(b, blue, false) + "."};
        }
        if (ed_ == kYellow) {
            const auto& y = WildOf("Yellow");
            if (y.empty())
                return {"Not seen in the wild in Yellow."};
            return found(y, "Seen ");
        }
        if (ed_ == kSilver || ed_ == kGold) {
            const auto& mine = WildOf(ed_ == kGold ? "Gold" : "Silver");
            const auto& other = WildOf(ed_ == kGold ? "Silver" : "Gold");
            const std::string me = ed_ == kGold ? "Gold" : "Silver";
            const std::string them = ed_ == kGold ? "Silver" : "Gold";
            if (mine.empty() && !other.empty())
                return {"Not wild in " + me + "; " + them + " has it."};
            if (mine.empty())
                return {"Not met in the wild."};
            const std::string lead = ed_ == kGold ? "Met " : "Lives ";
            if (!other.empty())
                return found(mine, lead);
            // Without its tail when the tail leaves no room for a place.
            std::vector<std::string> forms = found(mine, lead, " Wild only in " + me + ".");
            for (const std::string& f : found(mine, lead))
                forms.push_back(f);
            return forms;
        }
        const auto& c = WildOf("Crystal");
        if (c.empty())
            return {"Not met in the wild in Crystal."};
        return found(c, "Wild ");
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
