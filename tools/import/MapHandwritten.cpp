// The hand-written table of encounters the tables do not place: gifts, eggs, one-time
// and weekday Pokemon, roaming, swarms, the Bug Catching Contest, prizes and in-game
// trades. Each row is checked against the tables where they can say something.
#include <algorithm>

#include "import/MapModel.h"
#include "import/Strings.h"
#include "import/Texts.h"
#include "tsv/Tsv.h"

namespace qw::import::maps {

namespace {

const char* const kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                             "Friday", "Saturday", "Sunday"};

struct Trade {
    int wanted = 0;  // the species the player gives
    int offered = 0; // the species the player receives
    int line = 0;
    bool used = false;
};

} // namespace

std::vector<Record> HandwrittenRecords(const std::string& handwrittenPath, const WildSources& src,
                                       const MapIndex& maps, const PlaceTable& places,
                                       const Species& species, const std::string& game)
{
    TsvTable t = ReadTsv(handwrittenPath, "dataset/handwritten.tsv");
    int cEvent = t.Column("event"), cSpecies = t.Column("species"), cMap = t.Column("map"),
        cSub = t.Column("sublocation"), cDays = t.Column("days"), cSource = t.Column("source");
    // The games a row holds for: "GS" (both), "G", "S" and/or "C". A table without the
    // column holds Crystal's facts only. The rows of `game` become records.
    int cGames = -1;
    for (std::size_t i = 0; i < t.header.size(); ++i)
        if (t.header[i] == "games")
            cGames = static_cast<int>(i);

    // Tables the rows are checked against.
    std::vector<Trade> trades;
    auto tradeBlock = src.trades.Block("NPCTrades", src.defines);
    if (!tradeBlock)
        FailAt(src.trades.Name(), 0, "no NPCTrades table");
    for (const AsmStatement& st : *tradeBlock)
        if (st.Is("npctrade")) {
            if (st.args.size() < 3)
                src.trades.Fail(st, "npctrade needs dialog set, wanted and offered species");
            trades.push_back(Trade{species.Number(st.args[1], src.trades, st),
                                   species.Number(st.args[2], src.trades, st), st.line});
        }
    std::vector<int> contest;
    auto contestBlock = src.contest.Block("ContestMons");
    if (!contestBlock)
        FailAt(src.contest.Name(), 0, "no ContestMons table");
    for (const AsmStatement& st : *contestBlock)
        if (st.Is("db")) {
            if (st.args.size() != 4)
                src.contest.Fail(st, "expected chance, species, lowest and highest level");
            if (st.args[0] == "-1")
                break;
            int s = species.Number(st.args[1], src.contest, st);
            if (std::find(contest.begin(), contest.end(), s) == contest.end())
                contest.push_back(s);
        }
    std::vector<SwarmTable> swarms = ReadSwarms(src.swarmGrass, maps, species);
    auto fishSwarms = FishSwarmGroups(src.fish, species);

    std::vector<Record> out;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        int line = t.rowLines[r];
        auto fail = [&](const std::string& what) { FailAt(t.name, line, what); };
        const std::string& event = t.Field(r, cEvent);
        const std::string& who = t.Field(r, cSpecies);
        const std::string& where = t.Field(r, cMap);
        std::string sub = t.Field(r, cSub);
        if (t.Field(r, cSource).empty() || t.Field(r, cSource) == "-")
            fail("every row needs a source");
        bool applies = cGames < 0 && game == "C";
        if (cGames >= 0) {
            std::vector<std::string> games = Split(t.Field(r, cGames), " ");
            for (const std::string& g : games) {
                if (g != "GS" && g != "G" && g != "S" && g != "C")
                    fail("games must be GS, G, S and/or C, not \"" + t.Field(r, cGames) + "\"");
                applies = applies || g == game || (g == "GS" && (game == "G" || game == "S"));
            }
        }
        // Rows of the other games are checked when those games are imported.
        if (!applies)
            continue;
        static const char* const kEvents[] = {"gift",  "egg",     "static", "weekday", "roaming",
                                              "swarm", "contest", "prize",  "trade"};
        if (std::find_if(std::begin(kEvents), std::end(kEvents),
                         [&](const char* e) { return event == e; }) == std::end(kEvents))
            fail("unknown event " + event);

        // Where: a map of maps.asm or one of our places off the map.
        Record base;
        const GameMap* m = maps.ByName(where);
        if (m) {
            base.place = places.PlaceOfLandmark(m->landmark);
            base.map = m->constant;
            base.mapOrder = m->order;
        } else {
            base.place = places.PlaceOfKey(where);
            base.map = where;
            if (base.place == 0)
                fail("unknown map or place " + where);
        }
        base.event = event;
        base.method = event == "trade" ? 8 : 7;
        base.code = event == "trade" ? 9 : 8;

        // Who.
        std::vector<int> who_;
        if (who == "*") {
            if (event != "contest")
                fail("\"*\" stands for the contest table only");
            who_ = contest;
        } else {
            auto it = species.byConstant.find(who);
            if (it == species.byConstant.end())
                fail("unknown species " + who);
            who_.push_back(it->second);
        }

        // What the tables say about the row.
        if (event == "trade" && applies) {
            auto tr = std::find_if(trades.begin(), trades.end(),
                                   [&](const Trade& x) { return x.offered == who_[0] && !x.used; });
            if (tr == trades.end())
                fail("no unmatched in-game trade offers " + who);
            tr->used = true;
            sub += ", for " + species.names[static_cast<std::size_t>(tr->wanted)];
        }
        if (event == "swarm") {
            bool grass = std::any_of(swarms.begin(), swarms.end(), [&](const SwarmTable& s) {
                return s.map == base.map &&
                       std::find(s.species.begin(), s.species.end(), who_[0]) != s.species.end();
            });
            bool fishing = false;
            if (m && m->fishGroup.rfind("FISHGROUP_", 0) == 0) {
                std::string g;
                for (char c : m->fishGroup.substr(10))
                    if (c != '_')
                        g += c;
                auto it = fishSwarms.find(g);
                fishing = it != fishSwarms.end() && it->second.count(who_[0]);
            }
            if (!grass && !fishing)
                fail(who + " is in no swarm table of " + where);
        }
        if (event == "contest" && who != "*" &&
            std::find(contest.begin(), contest.end(), who_[0]) == contest.end())
            fail(who + " is not in the contest table");
        if (CharCount(sub) > static_cast<std::size_t>(kMaxSubLocation) || sub.empty())
            fail("the sub-location must have 1..30 characters: " + sub);
        base.subLocation = sub;

        // When: any day, or a list of days.
        std::vector<int> days;
        if (t.Field(r, cDays) == "-") {
            days.push_back(0);
        } else {
            for (const std::string& d : Split(t.Field(r, cDays), ",")) {
                auto it = std::find_if(std::begin(kDays), std::end(kDays),
                                       [&](const char* n) { return d == n; });
                if (it == std::end(kDays))
                    fail("unknown day " + d);
                days.push_back(static_cast<int>(it - std::begin(kDays)) + 1);
            }
        }
        if (!applies)
            continue;
        for (int s : who_)
            for (int d : days) {
                Record rec = base;
                rec.species = s;
                rec.day = d;
                out.push_back(rec);
            }
    }
    for (const Trade& tr : trades)
        if (!tr.used)
            FailAt(src.trades.Name(), tr.line,
                   "the trade offering " + species.names[static_cast<std::size_t>(tr.offered)] +
                       " has no row in handwritten.tsv");
    return out;
}

} // namespace qw::import::maps
