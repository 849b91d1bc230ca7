#include "catch/PokeCatchRatio.h"

#include <algorithm>
#include <cmath>

#include "data/DataStore.h"
#include "shell/Gauge.h"

namespace qw {

int DefaultMaxHP(const DataStore& ds, int species)
{
    return 2 * ds.BaseStat(species, 0) + 203;
}

std::string CatchPercentText(long double chance)
{
    if (chance < 0)
        return "0%";
    const long long percent = static_cast<long long>(std::nearbyint(chance * 100));
    return std::to_string(percent) + "%";
}

std::string BallNote(BallKind ball)
{
    switch (ball) {
    case BallKind::LureBall:
        return "Only makes sense if you fished for this Pokemon";
    case BallKind::FriendBall:
        return "Does not enhance catch ratio, however increases happiness of caught Pokemon";
    case BallKind::MoonBall:
        return "Due to a bug does not enhance catch ratio as expected";
    default:
        return {};
    }
}

std::string WildLevelCaption(const DataStore& ds, int species)
{
    return ds.SpeciesName(species) + "'s level:";
}

unsigned KeepHPFraction(const DataStore& ds, int species, CatchRatioState& st)
{
    const long double f = st.maxHP == 0 ? 1.0L : static_cast<long double>(st.hpLeft) / st.maxHP;
    st.maxHP = DefaultMaxHP(ds, species);
    st.hpLeft = static_cast<int>(std::nearbyint(st.maxHP * f));
    st.hpLeftBound = st.maxHP;
    st.trackMax = st.maxHP;
    st.trackPos = st.hpLeft;
    return kWroteMaxHP | kWroteHPLeft | kWroteTrackBar;
}

CatchRatioDisplay UpdateCatchRatio(const DataStore& ds, int species, CatchRatioState& st,
                                   bool maxHPFocused, QRgb buttonFace)
{
    CatchRatioDisplay d;
    d.hpEditsEnabled = st.hpKnown;

    const int m = st.maxHP;
    st.hpLeftBound = m;
    if (st.hpLeft > m) {
        st.hpLeft = m;
        d.written |= kWroteHPLeft;
    }
    if (st.maxHP == 0) {
        if (maxHPFocused)
            return d; // the user is typing: never divide by 0
        st.maxHP = DefaultMaxHP(ds, species);
        d.written |= kWroteMaxHP;
    }
    if (!st.hpKnown)
        d.written |= KeepHPFraction(ds, species, st);
    // The bound is the current max HP, also when steps above replaced it.
    st.hpLeftBound = st.maxHP;

    const BallKind ball = st.ball;
    d.conditionShown = ball == BallKind::LureBall || ball == BallKind::LoveBall;
    d.fishingShown = ball == BallKind::LureBall;
    d.loveBallShown = ball == BallKind::LoveBall;
    d.levelPanelShown = ball == BallKind::LevelBall;
    d.note = BallNote(ball);
    d.noteShown = !d.note.empty();

    const BallRule rule = ApplyBallRule(ds.CatchRate(species), species, ball, st.yourLevel,
                                        st.wildLevel, st.condition);
    d.chance = CatchChanceOfRate(rule.rate, st.hpLeft, st.maxHP, st.status);
    d.percentText = CatchPercentText(d.chance);
    d.gauge = QImage(kCatchGaugeWidth, kCatchGaugeHeight, QImage::Format_RGB32);
    DrawGauge(d.gauge, kCatchGaugeFrom, d.percentText, kCatchGaugeTo, static_cast<double>(d.chance),
              buttonFace);
    d.modifierText = rule.modifierText;
    d.computed = true;
    return d;
}

} // namespace qw
