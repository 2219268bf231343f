/*
 * Writes the racial section of a sheet, mostly from constant tables. offraces prints the fixed
 * lines of the matching row first, then text that depends on the character's sex, element or
 * animal, and last a referral to the referee for campaign races. These steps are separate tests on
 * the race, so one race can get lines from a row and from a function, as Bariaur does. The
 * character is only read, and the order of the calls is the order on the sheet.
 */
#include "stage5/off_races.h"

#include <array>

namespace stargen::stage5 {
namespace {

using enum racecode;

// Each phrase carries its own indent and dashes, because offraces prints a line exactly as it
// stands.
constexpr std::string_view chargeattack = "  -- charge attack (+2, double damage with impaling weapon)";
constexpr std::string_view movesilently = "  -- move silently (40% + 5%/level)";
constexpr std::string_view infravision = "  -- infravision (60 feet)";
constexpr std::string_view amphibious = "  -- amphibious";
constexpr std::string_view leap = "  -- leap 30 feet forward, 10 feet into air";
constexpr std::string_view getsattackedlast = "  -- gets attacked last";
constexpr std::string_view hardtosurprise = "  -- hard to surprise (+2 on surprise checks)";
constexpr std::string_view tracking = "  -- tracking (50% + 5%/level)";
constexpr std::string_view immunetomaze = "  -- immune to \"maze\" spells";
constexpr std::string_view fearlessness = "  -- fearlessness (i.e., +3 on saves vs. fear)";
constexpr std::string_view soundmimicry = "  -- sound mimicry";
constexpr std::string_view pickpockets = "  -- pick pockets (70% + 5%/level)";
constexpr std::string_view magicalpipes = "  -- create magical pipes";
constexpr std::string_view magicresistance = "  -- magic resistance";
constexpr std::string_view antennae = "  -- antennae (-1 on darkness-related combat penalties in 15')";
constexpr std::string_view paralyzingbite = "  -- paralyzing bite (level 5 and up)";
constexpr std::string_view dodgemissiles = "  -- dodge missiles (level 7 and up)";
constexpr std::string_view racialweapon = "  -- racial weapon (chatkcha, at level 5)";
constexpr std::string_view swanform = "  -- swan form";
constexpr std::string_view claustrophobia = "  -- claustrophobia (-3 \"to hit\" indoors or underground)";
constexpr std::string_view largesize = "  -- large size, takes greater damage from many weapons";
constexpr std::string_view dehydration = "  -- susceptible to dehydration";
constexpr std::string_view lightsensitive = "  -- light-sensitive (-1 \"to hit\" in daylight or \"continual light\")";
constexpr std::string_view hideousappearance = "  -- hideous appearance";
constexpr std::string_view easilydistracted = "  -- easily distracted";
constexpr std::string_view inhumanform = "  -- inhuman form, cannot wear ordinary armor";
constexpr std::string_view largeweapons = "  -- can use large human weapons one-handed without penalty";
// MongrelFolk and Satyr hide at a flat 80% and 90%, so their rows spell the line out instead of
// using this one. A change here does not reach them.
constexpr std::string_view hide = "  -- hide in natural surroundings (35% + 5%/level)";
// A heading only. Each row that uses it puts a line indented by eight spaces directly after it, so
// the two must stay together and in this order.
constexpr std::string_view racialenemies = "  -- racial enemies";

// The lines stand in print order. Places that a row leaves out become empty views, which offraces
// skips.
struct RaceLines {
    racecode race;
    // Seven is what the fullest rows, ThriKreen and Githyanki, need. An eighth line in a row does
    // not compile until this bound is raised. Flind fills one place and leaves six empty.
    std::array<std::string_view, 7> lines;
};

// Rows are found by their race and not by position, so their order is free. Genasi and AnimalFolk
// have no row, since functions below build their whole text.
constexpr RaceLines racelines[] = {
    {HalfOrc, {racialenemies, "        "}},
    {HalfOgre, {racialenemies, "        (-4 to hit gnomes and dwarves)"}},
    {Aarakocra, {chargeattack, claustrophobia, inhumanform}},
    {Alaghi, {movesilently, hide, inhumanform, largesize}},
    {Bugbear,
     {infravision, "  -- surprise opponents (-3 on surprise)", largesize, racialenemies, "        (-4 to hit gnomes)"}},
    {Bullywug,
     {chargeattack, "  -- surprise opponents (-2 chameleon, -6 leap from concealment)", amphibious, leap, dehydration}},
    {Centaur, {chargeattack, largesize, inhumanform}},
    {Flind, {hide}},
    {Giff, {magicresistance, largesize}},
    {Githzerai, {infravision, magicresistance}},
    {Gnoll, {racialenemies, "        (-4 to hit gnomes)"}},
    {Goblin,
     {infravision, "  -- detect new construction (25%)", lightsensitive, racialenemies,
      "        (dwarves and gnomes attack at +1)"}},
    {Hobgoblin,
     {infravision, "  -- detect new construction (40%)", "  -- detect sloping passages (40%)",
      "  -- detect sliding or shifting walls (40%)", racialenemies, "        (dwarves attack at +1)"}},
    {Kobold, {infravision, getsattackedlast, lightsensitive, racialenemies, "        (gnomes attack at +1)"}},
    {LizardFolk, {amphibious, dehydration}},
    {Minotaur, {infravision, hardtosurprise, tracking, immunetomaze, fearlessness, largesize}},
    {MongrelFolk, {"  -- hide in natural surroundings (80%)", soundmimicry, pickpockets, hideousappearance}},
    {Ogre, {largesize, racialenemies, "        (-4 to hit dwarves and gnomes)"}},
    {Orc,
     {infravision, "  -- detect new construction (35%)", "  -- detect sloping passages (25%)", lightsensitive,
      racialenemies, "        (dwarves attack at +1)"}},
    {Satyr, {"  -- hide in natural surroundings (90%)", infravision, hardtosurprise, magicalpipes, easilydistracted}},
    {Swanmay, {swanform}},
    {ThriKreen,
     {leap, antennae, paralyzingbite, dodgemissiles, racialweapon, inhumanform,
      "  -- may use weapon and bite on same round"}},
    {Wemic, {leap, largesize, inhumanform, "  -- may use weapon and natural attacks on same round"}},
    {Bariaur, {"  -- strict vegetarian"}},
    {Firbolg, {largeweapons, largesize}},
    {Verbeeg, {largeweapons, largesize, "  -- supposedly will not wear armor better than splint mail."}},
    {Voadkyn, {largeweapons, largesize, "  -- supposedly will not wear armor better than leather."}},
    {RogueModron, {"Rogue modrons are now acceptable PC choices.", "  All are cubical, like normal quadrones."}},
    {Githyanki,
     {"Githyanki are members of a race of egg-laying humanoids", "  most of whom dwell in the astral.",
      "They can move at 96' on the astral.", "If any rise above level 11 in any class,",
      "  their lich-queen knows it and goes after them.", "Your referee will probably want to discuss other",
      "  possibilities abilities and limitation."}},
};

// The name is set into two sentences and the spell between quotation marks, so both are bare
// words. The gift is a complete line with its own indent.
struct GenasiElement {
    std::string_view name, spell, gift;
};

// The rows hold no code of their own: their order alone ties them to elementcode, so a new element
// must be added at the same place in both.
constexpr ByCode<elementcode, GenasiElement> genasielements{
    {"Air", "Levitate", "  They do not breathe."},
    {"Earth", "Pass Without Trace", "  They can appraise stoneware and gemstones."},
    {"Fire", "Affect Normal Fires", "  They are immune to normal fire."},
    {"Water", "Create Water", "  They breate water as easily as air."},
};

// Chooses between the two attack phrases in animalfolk. An animal that is not listed here is
// described as having no effective attack, and so is a new one until it is added.
bool bites(animalcode animal) {
    using enum animalcode;
    return oneof(animal, {Crab, Crane, Dog, Duck, Monkey, Raccoon, Rat});
}

// Comes after the vegetarian line of the Bariaur row. The two tests are separate, so a sex code
// that is neither Male nor Female adds nothing.
void bariaur(const Character& c, Writer& sheet) {
    if (c.sex == sexcode::Male) sheet.line("  -- charge requires 30 feet, save or take equal damage");
    if (c.sex == sexcode::Female) sheet.lines({"  -- +2 on surprise", "  -- +3 on all saves vs. magic"});
}

void genasi(const Character& c, Writer& sheet) {
    // The code is used directly as an index, so a Genasi must have a real element by the time the
    // sheet is written.
    const GenasiElement& element = genasielements[c.elementkind];
    sheet.line("Genasi are offspring of humans and elemental creatures.");
    sheet.line(element.name, " genasi can cast \"", element.spell, "\" once per day regardless of class.");
    // The element's name is reused as the first half of a compound: Fire gives "saves vs.
    // Fire-based magic."
    sheet.line("  They get +1 per five levels on saves vs. ", element.name, "-based magic.");
    sheet.line(element.gift);
}

// For this race racemenugroup holds the animal: it picks the name here and decides the attack
// through bites. The name is put into sentences in the singular, after "any other" and "The".
void animalfolk(const Character& c, Writer& sheet) {
    const std::string_view name = c.charactername;
    const std::string_view animal = animalnames[c.racemenugroup];
    sheet.line(name, " can change form once per day per level,");
    sheet.line("  so long as hit points are > 12 of maximum.");
    sheet.line(name, " in human form easily passes for human.");
    // The bipedal form is two inches shorter than the stored height, so 70 is printed as 68.
    sheet.line(name, " in bipedal form is ", c.height - 2, " inches tall");
    sheet.line("  and has normal animal senses and respiration.");
    sheet.line(name, " in animal form looks like any other ", animal, '.');
    // Takes the hit points stored for the character's level, not a running total, and prints half
    // of them in brackets: 30 gives "half [15] hp."
    sheet.line("  The ", animal, " has half [", dividerounding(c.hitpoints[c.level], 2), "] hp.");
    sheet.line("  Hit points lost in any form are deducted from this.");
    sheet.line("  The ", animal, " has AC 6 and ", bites(c.racemenugroup) ? "bites for 1 hp." : "no effective attack.");
    sheet.line("All ", hisher[c.sex], " human clothing and gear falls away when");
    // The pronoun is joined directly to "self", so the entries of himher must not end in a space.
    sheet.line("  ", name, " turns ", himher[c.sex], "self back into a ", animal, '.');
    sheet.line(name, " has infravision to:");
    // The uneven indents line up the last digits of 60 and 120.
    sheet.lines({"     60 feet in bipedal form", "    120 feet in animal form", "     (none)  in human form."});
    sheet.line(name, " can communicate in any form with any ", animal, ',');
    sheet.line("  or with any other shape-changing animal.");
}

}  // namespace

void offraces(const Character& c, Writer& sheet) {
    for (const RaceLines& row : racelines) {
        // The loop goes on after a match, so a second row for the same race would add its lines to
        // those of the first.
        if (row.race != c.race) continue;
        for (const std::string_view line : row.lines) {
            // Only the unfilled places of a row are empty. A line made of spaces, such as the
            // second one of HalfOrc, is not empty and comes out as a blank line.
            if (!line.empty()) sheet.line(line);
        }
    }
    // These come after the table so that a row's fixed lines precede the text that depends on the
    // character.
    if (c.race == Bariaur) bariaur(c, sheet);
    if (c.race == Genasi) genasi(c, sheet);
    if (c.race == AnimalFolk) animalfolk(c, sheet);
    // Asked whatever has been printed so far, so this line can also follow a race's own text.
    if (iscampaignrace(c.race)) sheet.line("Ask your referee about racial abilities and appearance.");
}

}  // namespace stargen::stage5
