/*
 * Writes the two parts of the sheet that follow from the character's kit: its benefits and
 * drawbacks, and the starting money. Both work from constant tables whose rows pair a condition on
 * the character with a text or a percentage, tested in row order. The money begins with a purse
 * chosen by class, passes through each matching kit row, and is printed beside the formula that
 * explains it. The character is only read, but rolling the money draws on the dice shared with the
 * rest of the sheet.
 */
#include "stage4/abilities/kits.h"

#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

using enum kitnum;

// Turns a kit code into a plain function of the character, so that a table row can name its kit as
// a constant. It fits wherever a row takes a condition, as getsmaximum does in kitmoney.
template <kitnum kit>
bool haskit(const Character& c) {
    // Reads the flag and not c.kit, which kitbenefits uses for the heading; the two have to agree
    // for the notes to fit the name above them.
    return c.kitflag[kit];
}

// Rows come out in this order, so lines that continue one another, such as the two on the
// Pugilist's punch, must stay adjacent. Where part of a text depends on the character, THEN
// supplies it after the fixed part; the Assassin's first row is built wholly that way. Barbarian
// and Merchant have no row here, though both count in the starting money.
constexpr Note kitnotes[] = {
    {haskit<Acrobat>, "-2 bonus on armor class vs. hurled missiles"},
    {haskit<Acrobat>, "+2 on tumbling, tightrope, jump checks if unarmored"},
    {haskit<Acrobat>, "If wearing more than studded leather, -1 on these / point of AC."},
    {haskit<Amazon>, "+2 on first attack and damage against a naive man"},
    {haskit<Amazon>, "-2 on reaction from male-dominated societies"},
    {haskit<AnimalMaster>, "Choose your animal with help from your referee"},
    {haskit<AnimalMaster>, "Communicate with one kind of little animal companion-helper"},
    {haskit<AnimalMaster>, "Lose 10% if experience points if animal dies through master's fault."},
    {haskit<Assassin>, "",
     THEN(c.hasprof[profcode::Herbalism] ? "Herbalist-Assassin has 10%+" : "Assassin has ",
          "5%/level to notice and identify poisons.")},
    {haskit<Assassin>, "Nobody likes assassins (-4 on reaction if known)."},
    {haskit<Beggar>, "Free non-weapon proficiency was awarded."},
    {haskit<Beggar>, "-4 on reaction from rich people."},
    {haskit<Cavalier>, "+2 on saves vs. mind-affecting magic."},
    {haskit<Cavalier>, "They have a code of honor which can make things difficult."},
    {haskit<Diplomat>, "+2 on reactions while acting diplomatic."},
    {haskit<Diplomat>, "Can be a dangerous profession."},
    {haskit<Explorer>, "Free survival proficiencies have been granted."},
    {haskit<Explorer>, "Explorers do not settle down."},
    {haskit<Gladiator>, "+1 gladiator bonus with favorite weapon noted."},
    {haskit<Gladiator>, "-1 on initiative because of showmanship."},
    {haskit<Jester>, "+1 on charisma while working an audience."},
    {haskit<Jester>, "-1 on reaction while trying to be serious."},
    {haskit<Mariner>, "+2 on reaction from sailors, ship captains, and aquatic races."},
    {haskit<Mariner>, "+1 \"to hit\" using a net."},
    {haskit<Mariner>, "-2 on reactions from others when out of sight of the sea."},
    {haskit<Mystic>, "May raise one subability score by +2 after meditating."},
    {haskit<Mystic>, "Not interested in material things."},
    {haskit<Noble>, "+2 on reactions from upper-class folks."},
    {haskit<Noble>, "Vendors tend to overcharge nobles."},
    {haskit<Outlaw>, "Every outlaw has a hideout."},
    {haskit<Outlaw>, "Outlaws are subject to capture by the law."},
    {haskit<PeasantHero>, "May expect help from fellow country-folk."},
    {haskit<PeasantHero>, "Will be asked for help by them, too."},
    {haskit<Pirate>, "+1 on attacks while at sea"},
    {haskit<Pirate>, "All pirates have some kind of hideaway on land."},
    {haskit<Pirate>, "-2 on reaction rolls from land-folks who know ", THEN(heshe[c.sex], " is a pirate.")},
    {haskit<Pirate>, "All pirates have made enemies."},
    {haskit<Pugilist>, "Unlike others, can punch a monster or animal and"},
    {haskit<Pugilist>, "       not immediately be subject to the opponent's free attack."},
    {haskit<Pugilist>, "-1 on reactions from the middle-class, -2 from the upper."},
    {haskit<Rider>, "Choose your mount with help from the referee."},
    {haskit<Rider>, "There are severe penalties if the mount is harmed or dies."},
    {haskit<Savage>, "Bonuses to non-weapon proficiencies have been awarded."},
    {haskit<Scholar>, "+1 on intelligence or wisdom checks (decide with your referee)"},
    {haskit<Scholar>, "-1 on initiative rolls when fighting"},
    {haskit<Scout>, "+1 on all nonweapon proficiency checks in wilderness or caves"},
    {haskit<Scout>, "-1 on all nonweapon proficiency checks in towns or dungeons"},
    {haskit<Sharpshooter>, "Sharpshooter bonuses have been assigned."},
    {haskit<Sharpshooter>, "-1 on initiative in hand-to-hand combat."},
    {haskit<Smuggler>, "+2 on appraising",
     THEN(c.hasprof[profcode::Appraising] ? " (included already)" : " (proficiency not yet taken)")},
    {haskit<Smuggler>, "All smugglers have enemies."},
    {haskit<Soldier>, "Free proficiency has been assigned."},
    {haskit<Soldier>, "A free weapon was given by the military."},
    {haskit<Spy>, "+2 on reaction rolls from NPC's."},
    {haskit<Spy>, "In trouble if cover is blown."},
    {haskit<Swashbuckler>, "+2 on armor class if armored in studded leather or less"},
    {WHEN(c.kitflag[Swashbuckler] && c.classdefensebonus),
     "  NOTE: This is not cumulative with purchased \"defense bonus\"."},
    {haskit<Swashbuckler>, "Swashbucklers' lives tend to be exciting."},
    {haskit<Thug>, "+1 on all damage rolls"},
    {haskit<Thug>, "All thugs have enemies, including law-enforcement."},
    {haskit<Weaponmaster>, "Weapon show-off.  Causes the opponents to have -2 initiative x 2 rounds."},
    {haskit<Weaponmaster>, "Cannot be proficient in more than one weapon type."},
};

// In tens of gold pieces.
struct Purse {
    // The roll plus the constant is multiplied by ten: {1, 4, 1} means 2 to 5 tens, or 20 to 50
    // gold pieces. The formula repeats these numbers as text and must be changed along with them.
    int dice, sides, plus;
    std::string_view formula;
};

// The first match wins, so a character flagged as both warrior and priest gets the warrior's 5d4.
// Whoever matches none of the tests falls through to the last and smallest purse.
Purse classpurse(const Character& c) {
    if (c.iswarrior) return {5, 4, 0, "5d4 x 10"};
    if (c.ispriest || c.isdruid || c.ismonk || c.iscrusader || c.isshaman) return {3, 6, 0, "3d6 x 10"};
    if (c.isrogue || c.isbard) return {2, 6, 0, "2d6 x 10"};
    return {1, 4, 1, "(1d4+1) x 10"};
}

// Used twice: startingmoney asks it whether to skip the roll, and a row of kitmoney uses it to add
// the remark. Sharing one test keeps the amount and its explanation in step.
bool getsmaximum(const Character& c) { return c.kitflag[Explorer] || c.kitflag[Merchant] || c.kitflag[Smuggler]; }

// A percentage of 100 leaves the amount alone, so such a row serves only to add its remark to the
// formula.
struct KitMoney {
    Condition when;
    int percent;
    std::string_view remark;
};

// Rows are not exclusive: each one that matches applies to the amount left by the rows before it.
// The Cavalier stays at 100 because the increase depends on social class, which is left to the
// reader of the sheet.
constexpr KitMoney kitmoney[] = {
    {haskit<Assassin>, 150, " x 150%; assassin"},
    {haskit<Barbarian>, 100, ", spent at start, barbarian"},
    {haskit<Cavalier>, 100, "; increase by 50% if upper-class"},
    {haskit<Diplomat>, 200, " x 2; diplomat"},
    {haskit<Noble>, 200, " x 2; noble"},
    {haskit<PeasantHero>, 50, " x 50%; peasant hero"},
    {haskit<Swashbuckler>, 120, " x 120%; swashbuckler"},
    {getsmaximum, 100, "; class maximum"},
    {haskit<Mystic>, 100, "; isn't carrying it, mystic"},
    {haskit<Savage>, 100, "; all spent on savage equipment or gone"},
};

}  // namespace

void kitbenefits(const Character& c, Writer& sheet) {
    // Leaves before the heading, so that no kit name, colon or blank line appears for a character
    // without a kit.
    if (c.kit == NoKit) return;
    sheet.line(kitnames[c.kit], ':');
    writenotes(c, sheet, kitnotes, listbullet);
    sheet.line();
}

void startingmoney(const Character& c, Writer& sheet, Dice& dice) {
    // A psionicist leaves here before any die is rolled, and no kit percentage is applied.
    if (c.charclass == classcode::Psionicist)
        return sheet.line("Check with your referee about psionicist starting funds.");

    const Purse purse = classpurse(c);
    // The maximum is worked out without touching the dice: a warrior Explorer gets 10 * (0 + 5 *
    // 4) = 200 gold pieces. With the last purse a Smuggler gets 10 * (1 + 1 * 4) = 50.
    int gold = 10 * (purse.plus + (getsmaximum(c) ? purse.dice * purse.sides : dice.roll(purse.dice, purse.sides)));
    // Starts as the class formula and gathers the remark of each matching row, so that the printed
    // formula accounts for the printed amount.
    Text<80> formula = purse.formula;
    for (const KitMoney& kit : kitmoney) {
        if (!kit.when(c)) continue;
        // Multiplying before dividing matters in whole numbers: 70 at 120% gives 8400 / 100 = 84,
        // while 120 / 100 taken first would be 1 and lose the bonus.
        gold = gold * kit.percent / 100;
        formula += kit.remark;
    }
    // Completes "beg" to "begins" for a first-level character and to "began" for one who set out
    // earlier.
    sheet.line("If rolling randomly, this character beg", c.level == 1 ? "ins" : "an", " adventuring with ", gold,
               " gold pieces.");
    sheet.line("  (Formula is ", formula, ".)");
    sheet.line();
}

}  // namespace stargen::stage4
