/*
 * Writes what a race gives and costs, and how others regard it. Races built with points get the
 * specials they bought, followed by sub-race drawbacks; the others get a heading and a marker in
 * the template, and one kind of minotaur gets both. Notes on ancestry and reputation are a
 * separate step that needs none of the first. Most of the text lives in tables of conditions and
 * lines, so the order of the rows is the order on the sheet.
 */
#include "stage4/abilities/racial.h"

#include "core/rules/specials.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

using enum racecode;
using enum specialcode;

// The races that are built with points. All others are described by stage 5; the minotaur of Krynn is both.
constexpr RaceSet pointraces =
    RaceSet::range(Human, HalfOgre) | RaceSet::range(Bariaur, Aasimar) | RaceSet::range(SilvanestiElf, TinkerGnome);

// clang-format off
constexpr specialcode racialspecials[] = {
    ActiveSenseOfSmell, AcuteTaste, AimBonus, AnimalFriendship, AxeBonus, BetterBalance, BowBonus, Brewing,
    CloseToTheEarth, ColdResistance, CompanionAnimal, ConferWaterBreathing, CrossbowBonus, DaggerBonus, DamageBonus,
    DarknessSpell, DartBonus, DefenseBonus, DenseSkin, DetectEvil, DetectPoison, DetermineAge, DetermineStability,
    EngineeringBonus, EvaluateGems, ExperienceBonus, ExpertHaggler, FitnessBonus, ForestMovement, Freeze, GoodLooks,
    HalfDamageFromCold, HalfDamageFromFire, HealthBonus, HeatResistance, HideInWoods, HitPointBonus, IllusionResistant,
    IntuitionBonus, Infravision, JavelinBonus, KnowledgeBonus, LeadershipBonus, LessSleep, LightSpell, LongswordBonus,
    MaceBonus, MagicIdentification, MagicResistance10, MeldIntoStone, MeleeCombatBonus, MiningDetection, MoreMuscles,
    PickBonus, PoisonResistance, IdentifyPotions, ReactionBonus, ReasonBonus, ResistSleepCharmAsElf,
    SaveVsFireElectricityPoison, SaveVsMindMagic, RacialSaves, SecretDoors, ShortSwordBonus, SlingBonus,
    SpeakWithPlants, SpearBonus, SpellAbilities, StaminaBonus, Stealth, StoneTell, SurpriseBonus, SwordBonus, Taunt,
    ToughHide, TridentBonus, WarhammerBonus, WillpowerBonus,
};
// clang-format on

constexpr Note miningodds[] = {
    {WHEN(c.race == Dwarf), "      Approximate depth:       1-3 on d6"},
    {WHEN(c.race == Gnome), "      Approximate depth:       1-4 on d6"},
    {WHEN(c.race == Dwarf), "      Sliding-shifting walls:  1-4 on d6"},
    {WHEN(c.race == Dwarf || c.race == Gnome), "      Notice grade or slope:   1-5 on d6"},
    {WHEN(c.race == Halfling), "      Notice grade or slope:   1-3 on d4"},
    {WHEN(c.race == HalfOrc), "      Notice grade or slope:     1 on d4"},
    {WHEN(c.race == Dwarf), "      Stonework traps, etc.:   1-3 on d6"},
    {WHEN(c.race == Dwarf), "      Notice new construction: 1-5 on d6"},
    {WHEN(c.race == HalfOrc), "      Notice new construction: 1-2 on d6"},
    {WHEN(c.race == Gnome || c.race == Halfling), "      Determine direction:     1-3 on d6"},
    {WHEN(c.race == Gnome), "      Unsafe wall, ceil, flr:  1-7 on d10"},
};

// Shared by gray dwarves, deep dwarves and dark elves, so that a change of wording reaches all
// three.
constexpr std::string_view sunlightpenalty = "  -- -1 penalty on all rolls in bright sunlight / \"Continual Light\"";

// Most rows test a sub-race flag, not the race itself, and one character may match several. The
// rows carry their own dashes because racialpurchases hands writenotes no bullet.
constexpr Note drawbacks[] = {
    {WHEN(c.graydwarf), sunlightpenalty},
    {WHEN(c.graydwarf), "  -- -2 penalty on reactions from other dwarves"},
    {WHEN(c.deepdwarf), sunlightpenalty},
    {WHEN(c.hilldwarf), "  -- -2 penalty on reaction-initiative on or near lakes, rivers, seas"},
    {WHEN(c.aquaticelf), "  -- must return to water within # days = Fitness"},
    {WHEN(c.darkelf), sunlightpenalty},
    {WHEN(c.darkelf), "  -- -2 on reactions from other elves"},
    {WHEN(c.grayelf), "  -- -1 on reactions from other elves, -2 from non-elves"},
    {WHEN(c.woodelf), "  -- -1 on reactions from everyone except wood elves"},
    {WHEN(c.deepgnome), "  -- -2 on reactions from everyone except deep gnomes"},
    {WHEN(c.forestgnome), "  -- cannot have infravision"},
    {WHEN(c.stouthalfling), "  -- -1 on reactions from elves"},
    {WHEN(c.tallfellowhalfling), "  -- -2 on reactions from dwarves"},
    {WHEN(c.highelf), "  -- -2 on saves vs. illusions"},
    {WHEN(c.race == HalfOrc), "  -- -2 on reactions from unenlightened humans"},
    {WHEN(c.race == HalfOgre), "  -- considered \"Large\" for determine damage if struck"},
};

// The last row is an empty text that sets the block off from what follows. A race given a new row
// here must also be added to that condition if it is to have the same gap.
constexpr Note reputations[] = {
    {WHEN(c.race == Elf), "/Elves are of a different order of creatures,"},
    {WHEN(c.race == Elf), "  and do not grow weak or die from old age."},
    {WHEN(c.race == Elf), "All elves tend to find dwarves annoying."},
    {WHEN(c.race == Dwarf), "All dwarves tend to find elves annoying."},
    {WHEN(c.race == HalfOrc), "  Sadly, any ", THEN(c.racename[c.race], " will encounter discrimination.")},
    {WHEN((c.race == Elf && c.elfkin) || c.race == Dwarf || c.race == HalfOrc), ""},
};

// Writes one purchased special, leaving the line open after its name so that details such as the
// range of infravision can follow. The line() after those details closes it.
void racialspecial(const Character& c, Writer& sheet, specialcode special) {
    // Returns early because the kender's line replaces the usual name and already has its dashes.
    if (special == SlingBonus && c.race == Kender) return sheet.line("  -- Hoopak Staff and Hoopak Sling Bonus");
    sheet.write(listbullet, specialname(c, special, Bought::WithRace));
    if (special == Infravision) sheet.write(' ', c.infravision, " feet");
    if (special == MeleeCombatBonus) {
        // For a gnome or a dwarf this remark ends the line that holds the name. The defense remark
        // then starts a line of its own, which is closed below.
        if (c.race == Gnome) sheet.line(" (+1 to hit kobolds and goblins)");
        if (c.race == Dwarf) sheet.line(" (+1 to hit orcs, half-orcs, goblins & hobgoblins)");
        sheet.write("        (defense bonuses against certain large opponents)");
    }
    sheet.line();
    // The odds must follow the closed line, as they are whole lines themselves. Their rows cover
    // dwarves, gnomes, halflings and half-orcs; for other races none of them applies.
    if (special == MiningDetection) writenotes(c, sheet, miningodds);
}

// The heading is written even if nothing was bought. The list then follows the order of
// racialspecials, and a special missing from that table is not shown here even if the character
// has it.
void racialpurchases(const Character& c, Writer& sheet) {
    sheet.line(c.charactername, " spent racial bonus points to gain the following:");
    for (const specialcode special : racialspecials) {
        // Asks only about specials bought with the race, so the same special gained by another
        // route does not appear under this heading.
        if (hasspecial(c, special, Bought::WithRace)) racialspecial(c, sheet, special);
    }
    // A human gets an empty text in place of the second heading, as the drawbacks concern other
    // races.
    sheet.lines({"", c.race == Human ? "" : "More racial attributes:"});
    writenotes(c, sheet, drawbacks);
    sheet.line();
}

// The marker has to stand directly under the race's name, since what stage 5 tells goes in at that
// place. The armor class and the blank line come after it.
void offworldrace(const Character& c, TemplateWriter& sheet) {
    sheet.line(c.racename[c.race], "...:");
    sheet.marker(markercode::OffRaces);
    // Ten counts as the ordinary value and goes unmentioned; a racialac of 7 prints "natural armor
    // class is 7."
    if (c.racialac != 10) sheet.line(c.racename[c.race], " natural armor class is ", c.racialac, '.');
    sheet.line();
}

// The name begins these lines, so it is written from the character itself: one typed with a page-break mark reads
// whole.
void ancestry(const Character& c, Writer& sheet) {
    if (c.race == HalfElf) {
        // The text so far ends in "a", and each choice completes the article: "n Aquatic" gives
        // "an Aquatic Elf", " Dark" gives "a Dark Elf", and a bare "n" gives "an Elf". If both
        // flags are set, the aquatic one wins.
        sheet.line('/', c.charactername, "'s parents were a Human and a",
                   c.aquatichalfelf ? "n Aquatic"
                   : c.halfdarkelf  ? " Dark"
                                    : "n",
                   " Elf.");
    }
    if (c.race == HalfOrc) sheet.line('/', c.charactername, " is of mixed racial ancestry.");
}

}  // namespace

void racialabilities(const Character& c, TemplateWriter& sheet) {
    // Only in this milieu does the minotaur have purchases to list; elsewhere it takes the
    // off-world route alone.
    const bool krynnminotaur = c.race == Minotaur && c.milieu == milieucode::Dragonlance;
    if (pointraces.has(c.race) || krynnminotaur) racialpurchases(c, sheet);
    // A second test and not an else, because the minotaur of Krynn must pass through both: first
    // its purchases, then the marker for stage 5.
    if (!pointraces.has(c.race)) offworldrace(c, sheet);
}

void racenotes(const Character& c, Writer& sheet) {
    if (!c.shortsheet) {
        ancestry(c, sheet);
        writenotes(c, sheet, reputations);
    }
    // Stands outside the test for a short sheet because it is a rule of play, while the lines
    // above it are only color.
    if (c.race == Elf) sheet.line("A dead ", c.racename[c.race], " cannot be raised by \"Raise Dead\".");
}

}  // namespace stargen::stage4
