// The project's own move texts: two short description lines and one effect sentence
// per move, written from the move's effect and figures.
#include <map>

#include "import/Texts.h"

namespace qw::import {

namespace {

struct EffectText {
    const char* shortText; // two lines of at most 20 characters once wrapped
    const char* longText;  // the effect sentence; {c} = effect chance, {p} = power
};

// Keyed by the effect constant without its EFFECT_ prefix.
const std::map<std::string, EffectText>& Effects()
{
    static const std::map<std::string, EffectText> m = {
        {"ACCURACY_DOWN",
         {"Makes the foe less accurate.", "Lowers the target's accuracy by one stage."}},
        {"ACCURACY_DOWN_HIT",
         {"Hits and may lower accuracy.",
          "Deals damage with a {c}% chance to lower the target's accuracy."}},
        {"ALL_UP_HIT",
         {"Hits; may raise all the user's stats.",
          "Deals damage with a {c}% chance to raise all of the user's stats by one stage."}},
        {"ALWAYS_HIT",
         {"An attack that never misses.",
          "Deals damage and ignores accuracy and evasion: it always hits."}},
        {"ATTACK_DOWN", {"Lowers the foe's Attack.", "Lowers the target's Attack by one stage."}},
        {"ATTACK_DOWN_2",
         {"Sharply lowers the foe's Attack.", "Lowers the target's Attack by two stages."}},
        {"ATTACK_DOWN_HIT",
         {"Hits and may lower Attack.",
          "Deals damage with a {c}% chance to lower the target's Attack."}},
        {"ATTACK_UP", {"Raises the user's Attack.", "Raises the user's Attack by one stage."}},
        {"ATTACK_UP_2",
         {"Sharply raises the user's Attack.", "Raises the user's Attack by two stages."}},
        {"ATTACK_UP_HIT",
         {"Hits; may raise the user's Attack.",
          "Deals damage with a {c}% chance to raise the user's Attack."}},
        {"ATTRACT",
         {"Infatuates a foe of the other gender.",
          "Infatuates a target of the opposite gender, who may then fail to attack."}},
        {"BATON_PASS",
         {"Switches, passing on stat changes.",
          "The user switches out and the replacement keeps its stat changes and some conditions."}},
        {"BEAT_UP",
         {"Every healthy party member attacks.",
          "Each party member without a status problem joins in one hit on the target."}},
        {"BELLY_DRUM",
         {"Trades half its HP for top Attack.",
          "The user loses half of its maximum HP and its Attack rises to the highest stage."}},
        {"BIDE",
         {"Waits two turns, then strikes back.",
          "The user endures two turns, then deals back twice the damage it took."}},
        {"BURN_HIT",
         {"Hits and may burn the foe.", "Deals damage with a {c}% chance to burn the target."}},
        {"CONFUSE", {"Leaves the foe confused.", "Confuses the target."}},
        {"CONFUSE_HIT",
         {"Hits and may confuse the foe.",
          "Deals damage with a {c}% chance to confuse the target."}},
        {"CONVERSION",
         {"Takes the type of one of its moves.",
          "Changes the user's type to the type of one of its own moves."}},
        {"CONVERSION2",
         {"Takes a type that resists the foe.",
          "Changes the user's type to one that resists the type of the target's last move."}},
        {"COUNTER",
         {"Returns a physical hit doubled.",
          "Deals twice the damage of the physical move that last hit the user."}},
        {"CURSE",
         {"Differs for Ghost types and others.",
          "A Ghost-type user gives up half its HP to curse the target; any other user trades Speed "
          "for Attack and Defense."}},
        {"DEFENSE_CURL",
         {"Curls up to raise its Defense.",
          "Raises the user's Defense by one stage and makes Rollout stronger."}},
        {"DEFENSE_DOWN",
         {"Lowers the foe's Defense.", "Lowers the target's Defense by one stage."}},
        {"DEFENSE_DOWN_2",
         {"Sharply lowers the foe's Defense.", "Lowers the target's Defense by two stages."}},
        {"DEFENSE_DOWN_HIT",
         {"Hits and may lower Defense.",
          "Deals damage with a {c}% chance to lower the target's Defense."}},
        {"DEFENSE_UP", {"Raises the user's Defense.", "Raises the user's Defense by one stage."}},
        {"DEFENSE_UP_2",
         {"Sharply raises the user's Defense.", "Raises the user's Defense by two stages."}},
        {"DEFENSE_UP_HIT",
         {"Hits; may raise the user's Defense.",
          "Deals damage with a {c}% chance to raise the user's Defense."}},
        {"DESTINY_BOND",
         {"If the user faints, so does the foe.",
          "If the user faints before its next move, the attacker faints too."}},
        {"DISABLE",
         {"Stops the foe using its last move.",
          "The target cannot use its last move for a few turns."}},
        {"DOUBLE_HIT", {"Hits the foe twice in a row.", "Strikes twice in one turn."}},
        {"DREAM_EATER",
         {"Eats a sleeper's dream to heal.",
          "Works only on a sleeping target; the user regains half of the damage dealt."}},
        {"EARTHQUAKE",
         {"Hits hard, doubly on a digger.",
          "Deals damage; a target that is underground takes double damage."}},
        {"ENCORE",
         {"Makes the foe repeat its last move.",
          "The target must repeat its last move for a few turns."}},
        {"ENDURE",
         {"Survives any hit this turn.",
          "The user keeps at least 1 HP this turn; it may fail if used in a row."}},
        {"EVASION_DOWN",
         {"Makes the foe easier to hit.", "Lowers the target's evasion by one stage."}},
        {"EVASION_UP",
         {"Makes the user harder to hit.", "Raises the user's evasion by one stage."}},
        {"FALSE_SWIPE",
         {"A hit that always leaves 1 HP.",
          "Deals damage but always leaves the target with at least 1 HP."}},
        {"FLAME_WHEEL",
         {"Thaws the user; may burn the foe.",
          "Thaws a frozen user and deals damage with a {c}% chance to burn the target."}},
        {"FLINCH_HIT",
         {"Hits and may make the foe flinch.",
          "Deals damage with a {c}% chance to make the target flinch."}},
        {"FLY",
         {"Flies up, strikes on the next turn.",
          "The user flies up on the first turn, out of reach of most moves, and strikes on the "
          "second."}},
        {"FOCUS_ENERGY",
         {"Raises the critical hit ratio.", "Makes the user's critical hits more likely."}},
        {"FORCE_SWITCH",
         {"Ends a wild battle or swaps the foe.",
          "Ends a battle against a wild Pokemon, or forces a trainer's Pokemon to switch out."}},
        {"FORESIGHT",
         {"Lets Normal moves hit Ghosts.",
          "Ignores the target's evasion and lets Normal and Fighting moves hit a Ghost."}},
        {"FREEZE_HIT",
         {"Hits and may freeze the foe.", "Deals damage with a {c}% chance to freeze the target."}},
        {"FRUSTRATION",
         {"Stronger the less it likes you.",
          "Deals more damage the less the user is attached to its trainer."}},
        {"FURY_CUTTER",
         {"Grows stronger each hit in a row.",
          "Doubles its power on every consecutive hit, up to a limit."}},
        {"FUTURE_SIGHT",
         {"Hits two turns after it is used.", "The damage falls on the target two turns later."}},
        {"GUST",
         {"Hits double on a flying foe.",
          "Deals damage; a target in the air takes double damage."}},
        {"HEAL", {"Restores half of the user's HP.", "The user regains half of its maximum HP."}},
        {"HEAL_BELL",
         {"Cures the party's status problems.",
          "Heals the status problems of every Pokemon in the user's party."}},
        {"HIDDEN_POWER",
         {"Type and power vary with the user.",
          "Its type and power depend on the user's individual values."}},
        {"HYPER_BEAM",
         {"Very strong; the user must rest.",
          "Deals great damage; the user must recharge on the next turn."}},
        {"JUMP_KICK",
         {"Hurts the user if it misses.", "Deals damage; if it misses, the user is hurt instead."}},
        {"LEECH_HIT",
         {"Drains half the damage as HP.", "Deals damage and the user regains half of it."}},
        {"LEECH_SEED",
         {"Drains HP from the foe each turn.", "Plants a seed that drains some of the target's HP "
                                               "every turn to the user; Grass types resist it."}},
        {"LEVEL_DAMAGE",
         {"Damage equals the user's level.", "Deals damage equal to the user's level."}},
        {"LIGHT_SCREEN",
         {"Halves special damage taken.",
          "Halves special damage to the user's side for five turns."}},
        {"LOCK_ON",
         {"The next move cannot miss.", "Takes aim so that the user's next move hits for sure."}},
        {"MAGNITUDE",
         {"Power varies at random.",
          "Deals damage of a randomly chosen power; a target underground takes double."}},
        {"MEAN_LOOK",
         {"The foe can no longer escape.", "The target can neither flee nor be switched out."}},
        {"METRONOME", {"Uses any move at random.", "Uses a randomly chosen move."}},
        {"MIMIC",
         {"Copies the foe's last move.",
          "Replaces Mimic with the target's last move for the rest of the battle."}},
        {"MIRROR_COAT",
         {"Returns a special hit doubled.",
          "Deals twice the damage of the special move that last hit the user."}},
        {"MIRROR_MOVE", {"Uses the foe's last move.", "Uses the move the target used last."}},
        {"MIST",
         {"Guards against stat lowering.", "Protects the user's stats from being lowered."}},
        {"MOONLIGHT",
         {"Heals; more so at night.",
          "The user regains HP; how much depends on the time of day and the weather."}},
        {"MORNING_SUN",
         {"Heals; more so in the morning.",
          "The user regains HP; how much depends on the time of day and the weather."}},
        {"MULTI_HIT", {"Hits two to five times.", "Strikes two to five times in one turn."}},
        {"NIGHTMARE",
         {"Hurts a sleeping foe each turn.",
          "A sleeping target loses a quarter of its HP every turn while it sleeps."}},
        {"OHKO",
         {"Knocks out the foe in one hit.",
          "Knocks out the target at once if it hits; fails on a faster target."}},
        {"PAIN_SPLIT",
         {"Shares out the HP of both.",
          "The user and the target each end up with the average of their HP."}},
        {"PARALYZE", {"Paralyzes the foe.", "Paralyzes the target."}},
        {"PARALYZE_HIT",
         {"Hits and may paralyze the foe.",
          "Deals damage with a {c}% chance to paralyze the target."}},
        {"PAY_DAY",
         {"Scatters coins to pick up.",
          "Deals damage and scatters money that is picked up after the battle."}},
        {"PERISH_SONG",
         {"All who hear it faint in 3 turns.", "Every Pokemon on the field that hears it faints "
                                               "after three turns unless switched out."}},
        {"POISON", {"Poisons the foe.", "Poisons the target."}},
        {"POISON_HIT",
         {"Hits and may poison the foe.", "Deals damage with a {c}% chance to poison the target."}},
        {"POISON_MULTI_HIT",
         {"Hits twice; may poison the foe.",
          "Strikes twice, each hit with a {c}% chance to poison the target."}},
        {"PRESENT",
         {"A gift that may heal the foe.",
          "Deals damage of random power, or sometimes restores the target's HP."}},
        {"PRIORITY_HIT",
         {"Always strikes first.", "Deals damage and moves before ordinary moves."}},
        {"PROTECT",
         {"Shields the user for one turn.",
          "Protects the user from moves this turn; it may fail if used in a row."}},
        {"PSYCH_UP",
         {"Copies the foe's stat changes.", "The user takes over the target's stat changes."}},
        {"PSYWAVE",
         {"Damage varies with the user's level.",
          "Deals a random amount of damage, up to one and a half times the user's level."}},
        {"PURSUIT",
         {"Double power on a fleeing foe.",
          "Deals damage; a target that switches out this turn is hit first, with double power."}},
        {"RAGE",
         {"Attack rises each time it is hit.",
          "Deals damage; the user's Attack rises whenever it is hit while raging."}},
        {"RAIN_DANCE",
         {"Calls rain for five turns.",
          "Makes it rain for five turns: Water moves grow stronger, Fire moves weaker."}},
        {"RAMPAGE",
         {"Rages for turns, then is confused.",
          "The user attacks for two or three turns in a row and then becomes confused."}},
        {"RAPID_SPIN",
         {"Spins free of traps and seeds.",
          "Deals damage and frees the user from binding moves, Leech Seed and Spikes."}},
        {"RAZOR_WIND",
         {"Builds up, then hits next turn.",
          "The user charges on the first turn and strikes on the second."}},
        {"RECOIL_HIT",
         {"The user is hurt by the recoil.",
          "Deals damage; the user takes a quarter of it as recoil."}},
        {"REFLECT",
         {"Halves physical damage taken.",
          "Halves physical damage to the user's side for five turns."}},
        {"RESET_STATS",
         {"Undoes every stat change.", "Removes the stat changes of every Pokemon on the field."}},
        {"RETURN",
         {"Stronger the more it likes you.",
          "Deals more damage the more the user is attached to its trainer."}},
        {"REVERSAL",
         {"Stronger when the user is weak.", "Its power grows as the user's HP falls."}},
        {"ROLLOUT",
         {"Rolls for 5 turns, ever harder.",
          "Attacks for five turns, doubling its power each turn until it misses."}},
        {"SACRED_FIRE",
         {"Thaws the user; may burn the foe.",
          "Thaws a frozen user and deals damage with a {c}% chance to burn the target."}},
        {"SAFEGUARD",
         {"Guards the party from status.",
          "Protects the user's side from status problems for five turns."}},
        {"SANDSTORM",
         {"Whips up a storm of sand.",
          "Raises a sandstorm for five turns that hurts all but Rock, Ground and Steel types."}},
        {"SELFDESTRUCT",
         {"Huge damage, but the user faints.", "Deals great damage and the user faints."}},
        {"SKETCH",
         {"Copies the foe's move for good.",
          "Permanently replaces Sketch with the target's last move."}},
        {"SKULL_BASH",
         {"Tucks in its head, hits next turn.",
          "Raises the user's Defense on the first turn and strikes on the second."}},
        {"SKY_ATTACK",
         {"Glows first, strikes next turn.",
          "The user charges on the first turn and strikes on the second."}},
        {"SLEEP", {"Puts the foe to sleep.", "Makes the target fall asleep."}},
        {"SLEEP_TALK",
         {"Uses a random move while asleep.",
          "Works only while the user sleeps: it uses one of its other moves at random."}},
        {"SNORE",
         {"An attack made while asleep.", "Works only while the user sleeps; deals damage with a "
                                          "{c}% chance to make the target flinch."}},
        {"SOLARBEAM",
         {"Takes in sunlight, fires next turn.", "The user charges on the first turn and strikes "
                                                 "on the second; in sunshine it strikes at once."}},
        {"SPEED_DOWN", {"Lowers the foe's Speed.", "Lowers the target's Speed by one stage."}},
        {"SPEED_DOWN_2",
         {"Sharply lowers the foe's Speed.", "Lowers the target's Speed by two stages."}},
        {"SPEED_DOWN_HIT",
         {"Hits and may lower Speed.",
          "Deals damage with a {c}% chance to lower the target's Speed."}},
        {"SPEED_UP_2",
         {"Sharply raises the user's Speed.", "Raises the user's Speed by two stages."}},
        {"SPIKES",
         {"Scatters spikes on the foe's side.",
          "Hurts every Pokemon that the opponent sends in afterwards."}},
        {"SPITE",
         {"Cuts the PP of the foe's last move.",
          "Takes a few PP from the move the target used last."}},
        {"SPLASH", {"Splashes about to no effect.", "Does nothing at all."}},
        {"SP_ATK_UP",
         {"Raises the user's special attack.", "Raises the user's special attack by one stage."}},
        {"SP_DEF_DOWN_HIT",
         {"Hits; may lower special defense.",
          "Deals damage with a {c}% chance to lower the target's special defense."}},
        {"SP_DEF_UP_2",
         {"Sharply raises special defense.", "Raises the user's special defense by two stages."}},
        {"STATIC_DAMAGE",
         {"Always deals the same damage.", "Always deals exactly {p} HP of damage."}},
        {"STOMP",
         {"Hits; may make the foe flinch.", "Deals damage with a {c}% chance to make the target "
                                            "flinch; double power on a foe that used Minimize."}},
        {"SUBSTITUTE",
         {"Makes a decoy out of its own HP.",
          "The user gives up a quarter of its HP to make a substitute that takes hits for it."}},
        {"SUNNY_DAY",
         {"Brings harsh sunshine.",
          "Makes the sun shine for five turns: Fire moves grow stronger, Water moves weaker."}},
        {"SUPER_FANG",
         {"Cuts the foe's HP in half.",
          "Deals damage equal to half of the target's remaining HP."}},
        {"SWAGGER",
         {"Confuses, but raises its Attack.",
          "Confuses the target and raises its Attack by two stages."}},
        {"SYNTHESIS",
         {"Heals; more so in sunshine.",
          "The user regains HP; how much depends on the time of day and the weather."}},
        {"TELEPORT", {"Flees from a wild battle.", "Ends a battle against a wild Pokemon."}},
        {"THIEF",
         {"Hits and may steal the foe's item.",
          "Deals damage and takes the target's held item if the user holds none."}},
        {"THUNDER",
         {"May paralyze; sure to hit in rain.",
          "Deals damage with a {c}% chance to paralyze the target; it never misses in rain."}},
        {"TOXIC",
         {"Badly poisons, worse every turn.",
          "Badly poisons the target; the damage grows every turn."}},
        {"TRANSFORM",
         {"Turns into a copy of the foe.",
          "The user takes on the target's form, type, stats and moves."}},
        {"TRAP_TARGET",
         {"Traps and hurts the foe for turns.",
          "Deals damage and traps the target, hurting it again for two to five turns."}},
        {"TRIPLE_KICK", {"Kicks up to three times.", "Kicks up to three times, harder each time."}},
        {"TRI_ATTACK",
         {"May burn, freeze or paralyze the foe.",
          "Deals damage with a {c}% chance to burn, freeze or paralyze the target."}},
        {"TWISTER",
         {"Hits; double on a flying foe.", "Deals damage with a {c}% chance to make the target "
                                           "flinch; a target in the air takes double."}},
    };
    return m;
}

// Texts of single moves whose effect is shared with moves that behave differently.
const std::map<std::string, EffectText>& MoveOverrides()
{
    static const std::map<std::string, EffectText> m = {
        {"REST",
         {"Sleeps two turns to heal fully.",
          "The user falls asleep for two turns and regains all of its HP and health."}},
        {"DIG",
         {"Digs in, strikes on the next turn.",
          "The user burrows underground on the first turn, out of reach of most moves, and strikes "
          "on the second."}},
        {"STRUGGLE",
         {"Used when no PP are left.", "Used only when no other move can be; the user takes a "
                                       "quarter of the damage as recoil."}},
        {"DOUBLE_EDGE",
         {"The user is hurt by the recoil.",
          "Deals damage; the user takes a quarter of it as recoil."}},
        {"TRIPLE_KICK", {"Kicks up to three times.", "Kicks up to three times, harder each time."}},
    };
    return m;
}

std::string Fill(std::string t, const Move& m)
{
    for (auto [key, value] :
         {std::pair<std::string, int>{"{c}", m.effectChance}, {"{p}", m.power}}) {
        for (std::size_t p; (p = t.find(key)) != std::string::npos;)
            t.replace(p, key.size(), std::to_string(value));
    }
    return t;
}

const EffectText* TextOf(const Move& m)
{
    auto o = MoveOverrides().find(m.constant);
    if (o != MoveOverrides().end())
        return &o->second;
    if (m.effect == "EFFECT_NORMAL_HIT")
        return nullptr;
    auto e = Effects().find(m.effect.substr(m.effect.rfind("EFFECT_", 0) == 0 ? 7 : 0));
    if (e == Effects().end())
        throw ImportError("crystal/data/moves/moves.asm: no text for the effect " + m.effect +
                          " of " + m.name);
    return &e->second;
}

} // namespace

MoveTexts WriteMoveTexts(const Move& m)
{
    MoveTexts t;
    std::string shortText;
    if (const EffectText* e = TextOf(m)) {
        shortText = e->shortText;
        t.effect = Fill(e->longText, m);
    } else {
        const char* strength = m.power <= 40   ? "light"
                               : m.power <= 70 ? "fair"
                               : m.power <= 95 ? "strong"
                                               : "great";
        shortText = "A " + m.type + " attack of " + strength + " power.";
    }
    auto lines = WrapText(shortText, 20);
    if (lines.size() > 2)
        throw ImportError("move " + m.name +
                          ": the description does not fit two lines: " + shortText);
    t.line1 = lines.size() > 0 ? lines[0] : "";
    t.line2 = lines.size() > 1 ? lines[1] : "";
    return t;
}

} // namespace qw::import
