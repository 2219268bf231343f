/*
 * Answers whether a character holds a special ability, grants it, moves its number and words its
 * label. A code leads to a table row, and the row to the place in Character where the ability is
 * recorded: a flag, a pair of flags that keep class and race purchases apart, or an entry of
 * `specialtaken`. Infravision is held as a distance and is dealt with before the row's pointers
 * are used. Four abilities also carry a number, kept apart from the flag, so granting one and
 * stepping it are two separate calls.
 */
#include "core/rules/specials.h"

namespace stargen {
namespace {

using C = Character;
using enum specialcode;

// A row takes one of three forms: a flag alone, a flag with a racial twin, or `taken` with both
// pointers left null. `flagof` tells them apart. The row for Infravision fits none of them and
// must not reach `flagof`.
struct Special {
    std::string_view name;
    Flag flag = nullptr;        // bought with a class, or either way if there is no racial twin
    // When this is null, an ability bought with the race sets `flag` and then counts as held with
    // the class as well. "Alter Moods" is such a row; "Acute Taste" has two flags and keeps the
    // purchases apart.
    Flag racialflag = nullptr;  // bought with the race
    // Zero means that the row doesn't use `specialtaken`, which is why the numbers start at 1 and
    // entry 0 isn't reached from here.
    int taken = 0;              // its entry of `specialtaken`, if it has no flag by name
};

// Infravision has no flag: it is held as a range in feet.
constexpr int infravisionrange = 60;

// Rows are found by position, so they have to follow the order of specialcode; a row put in or
// taken out without its code shifts the later abilities to another's name and flag. The `taken`
// numbers don't depend on the position: they run from 1 to 20, each used once, and a repeated
// number would switch two abilities on together. The names for base THACO, minor priest and minor
// wizard end in a space because a number is put right after them.
constexpr ByCode<specialcode, Special> specials{
    {"Active Sense of Smell", &C::classkeensmell, &C::racekeensmell},
    {"Acute Taste", &C::classacutetaste, &C::raceacutetaste},
    {"Aim Bonus", &C::classaimbonus, &C::raceaimbonus},
    {"Alter Moods", &C::altermoods},
    {"Animal Friendship", &C::classanimalfriendship, &C::raceanimalfriendship},
    {"Automatic Spells (Any)", &C::autospellsany},
    {"Axe Bonus", &C::classaxebonus, &C::raceaxebonus},
    {"Backstab (as thief / ranger)", &C::backstab},
    {"Better Balance", &C::classbetterbalance, &C::racebetterbalance},
    {"Bonus Spells (1 Sc, Mage)", &C::bonusspellsoneschool},
    {"Bonus Spells (Priestly)", &C::bonusspellspriest},
    {"Bow Bonus", &C::classbowbonus, &C::racebowbonus},
    {"Brewing", &C::classbrewing, &C::racebrewing},
    {"Bribe", &C::hasbribe},
    {"Build War Machines", &C::buildwarmachines},
    {"Cast Time Reduction (All W)", &C::casttimeallwizard},
    {"Charm Resistance (+1, as bard)", &C::charmresistbard},
    {"Climb as Ranger", &C::climbasranger},
    {"Climb Walls", &C::hasclimbwalls},
    {"Close to the Earth", &C::classclosetoearth, &C::raceclosetoearth},
    {"Cold Resistance", &C::classcoldresist, &C::racecoldresist},
    {"Communicate With Creatures", &C::communicatecreatures},
    {"Confer Water Breathing", &C::classwaterbreathing, &C::racewaterbreathing},
    {"Counter Effects (as bard)", &C::countereffects},
    {"Crossbow Bonus", &C::classcrossbowbonus, &C::racecrossbowbonus},
    {"Cure Disease 1/wk/3 lvls", &C::curedisease},
    {"Dagger Bonus", &C::classdaggerbonus, &C::racedaggerbonus},
    {"Darkness Spell", &C::classdarkness, &C::racedarkness},
    {"Military Dart Bonus", &C::classdartbonus, &C::racedartbonus},
    {"Defense Bonus (+2 unarmored)", &C::classdefensebonus, &C::racedefensebonus},
    {"Dense Skin", &C::classdenseskin, &C::racedenseskin},
    {"Detect Evil", &C::classdetectevil, &C::racedetectevil},
    {"Detect Illusion (as thief)", &C::hasdetectillusion},
    {"Detect Magic daily", &C::detectmagicdaily},
    {"Detect Noise", &C::hasdetectnoise},
    {"Detect Poison", &C::classdetectpoison, &C::racedetectpoison},
    {"Detect Undead", &C::detectundead},
    {"Determine Age (Bldg, 1-5 on d6", &C::classdetermineage, &C::racedetermineage},
    {"Determine Stability, 1-4 on d6", &C::classdeterminestability, &C::racedeterminestability},
    {"Elemental Spell Bonus", &C::elementalspellbonus},
    {"Empathy With Animals", &C::animalempathy},
    {"Engineering Bonus", &C::classengineeringbonus, &C::raceengineeringbonus},
    {"Escape Bonds", &C::hasescapebonds},
    {"Evaluate Gems (as dwarf)", &C::classevaluategems, &C::raceevaluategems},
    {"Expert Haggler (10% cheaper)", &C::classexperthaggler, &C::raceexperthaggler},
    {"Expert Healer", &C::experthealer},
    {"Extend Spell Duration (1 sch)", &C::extendoneschool},
    {"Faithful Mount", &C::faithfulmount},
    {"Find/Remove Traps", &C::hasfindtraps},
    {"Fire-Electr.Resist.(+2 save)", &C::fireelecresist},
    {"Fitness Bonus", &C::classfitnessbonus, &C::racefitnessbonus},
    {"Followers (any time)", &C::followersanytime},
    {"Followers (Level 10)", &C::followerslevel10},
    {"Followers (as Ranger)", &C::followersasranger},
    {"Forest Movement", &C::classforestmovement, &C::raceforestmovement},
    {"Freeze (as gnome)", &C::classfreeze, &C::racefreeze},
    {"Bow & Arrow Allowed", &C::bowallowed},
    {"Good Looks", &C::classgoodlooks, &C::racegoodlooks},
    {"Health Bonus", &C::classhealthbonus, &C::racehealthbonus},
    {"All Saving Throws at +2", &C::allsavesplus2},
    {"Heat Resistance", &C::classheatresist, &C::raceheatresist},
    {"Hide in Woods (as gnome)", &C::classhideinwoods, &C::racehideinwoods},
    {"Hide in Shadows", &C::hashideinshadows},
    {"History (as bard)", &C::historyasbard},
    {"Hit Point Bonus", &C::classhpbonus, &C::racehpbonus},
    {"Priest HD 1d10", &C::priesthd10},
    {"Identify, as Druid", &C::identifyasdruid},
    {"Illusion Resistant, +2 saves", &C::classillusionresist, &C::raceillusionresist},
    {"Immune Woods-Charm (Level 1)", &C::woodscharmimmune1},
    {"Immune Woods-Charm (Level 7)", &C::woodscharmimmune7},
    {"Immunity to Disease", &C::diseaseimmunity},
    {"Racial Saving Throw Bonuses", &C::racialsaves},
    {"Infravision"},
    {"Intuition Bonus", &C::classintuitionbonus, &C::raceintuitionbonus},
    {"Javelin Bonus", &C::classjavelinbonus, &C::racejavelinbonus},
    {"Know Alignment", &C::knowalignment},
    {"Knowledge Bonus", &C::classknowledgebonus, &C::raceknowledgebonus},
    {"Lead Troops", &C::leadtroops},
    {"Leadership Bonus", &C::classleadershipbonus, &C::raceleadershipbonus},
    {"Learning Bonus +15%", &C::learningbonus15},
    {"Longsword Bonus", &C::classlongswordbonus, &C::racelongswordbonus},
    {"Mace Bonus", &C::classmacebonus, &C::racemacebonus},
    {"Magic Identification (as elf)", &C::classmagicid, &C::racemagicid},
    {"Magic Resistance 2%/level", &C::magicres2perlevel},
    {"Meld Into Stone (as dwarf)", &C::classmeldintostone, &C::racemeldintostone},
    {"Mining Detection", &C::classminingdetection, &C::raceminingdetection},
    {"More Muscles", &C::classmoremuscles, &C::racemoremuscles},
    {"Move Silently", &C::hasmovesilently},
    {"Open Locks", &C::hasopenlocks},
    {"Pass Without Trace", &C::passwithouttrace},
    {"Military Pick Bonus", &C::classpickbonus, &C::racepickbonus},
    {"Poison Resistance", &C::classpoisonresist, &C::racepoisonresist},
    {"Identify Potions (as gnome)", &C::classidentifypotions, &C::raceidentifypotions},
    {"Prot. From Evil (as paladin)", &C::protfromevil},
    {"Purify Water", &C::purifywater},
    {"Rally Friends", &C::rallyfriends},
    {"Range Up (1 sch 25%)", &C::rangeuponeschool25},
    {"Reaction Bonus", &C::classreactionbonus, &C::racereactionbonus},
    {"Read Languages", &C::hasreadlanguages},
    {"Read Magic", &C::readmagic},
    {"Reason Bonus", &C::classreasonbonus, &C::racereasonbonus},
    {"Resist Sleep-Charm (as elf)", &C::classresistsleepcharm, &C::raceresistsleepcharm},
    {"Cause Disease 1/wk/3 lvls", &C::causedisease},
    {"Resist Charm (+2, as paladin)", &C::resistcharmpaladin},
    {"Resist Energy Drain", &C::resistenergydrain},
    {"Resist Sleep-Charm (+1, mage)", &C::resistsleepcharmmage},
    {"Secret Doors (as elf)", &C::classsecretdoors, &C::racesecretdoors},
    {"Secret Language (as druid)", &C::secretlanguage},
    {"Shapechange (Animals, Level 7)", &C::shapechange7},
    {"Shapechange (Animals, Early)", &C::shapechangeearly},
    {"Short Sword Bonus", &C::classshortswordbonus, &C::raceshortswordbonus},
    {"Sling Bonus", &C::classslingbonus, &C::raceslingbonus},
    {"Sound Resistance (as bard)", &C::soundresist},
    {"Speak With Animals", &C::speakwithanimals},
    {"Speak With Plants", &C::classspeakwithplants, &C::racespeakwithplants},
    {"Spear Bonus", &C::classspearbonus, &C::racespearbonus},
    {"Spell Abilities", &C::classspellabilities, &C::racespellabilities},
    {"Spell Duration Increase", &C::spelldurationincrease},
    {"Spell Resistance", &C::spellresist},
    {"Immune to Fire", &C::immunefire},
    {"Immune to Lightning", &C::immunelightning},
    {"Immune to Cold", &C::immunecold},
    {"Immune to Poison", &C::immunepoison},
    {"Immune to Energy Drain", &C::immuneenergydrain},
    {"Linguist", &C::linguist},
    {"Incite Berserk Rage", &C::inciterage},
    {"Soothing Word", &C::soothingword},
    {"Suggestion (as spell) daily", &C::suggestiondaily},
    {"Preach Well, once daily", &C::preachwell},
    {"Immume to Paralysis", &C::immuneparalysis},
    {"Immune to Charm", &C::immunecharm},
    {"Commune (as spell) x1 / month", &C::communemonthly},
    {"Detect Lie once daily", &C::detectlie},
    {"Immune to Confusion & Feeblemi", &C::immuneconfusion},
    {"Water Breathing", &C::waterbreathing},
    {"Save +4 vs. Electricity", &C::saveelectricity4},
    {"Detect Treasure", &C::detecttreasure},
    {"Prophecy", &C::prophecy},
    {"Stamina Bonus", &C::classstaminabonus, &C::racestaminabonus},
    {"Stealth (as demihuman)", &C::classstealth, &C::racestealth},
    {"Command Undead", &C::cancommandundead},
    {"Stone Tell (once per day)", &C::classstonetell, &C::racestonetell},
    {"Supervisor", &C::supervisor},
    {"Sword Bonus", &C::classswordbonus, &C::raceswordbonus},
    {"Taunt", &C::classtaunt, &C::racetaunt},
    {"Thieves's Cant", &C::thievescant},
    {"Tracking", &C::trackingability},
    {"Trident Bonus", &C::classtridentbonus, &C::racetridentbonus},
    {"Tunneling", &C::hastunneling},
    {"Turn Undead", &C::canturnundead},
    {"Two-Weapon Style", &C::twoweaponability},
    {"Warhammer Bonus", &C::classwarhammerbonus, &C::racewarhammerbonus},
    {"Operate War Machines", &C::operatewarmachines},
    {"Strong-Fit Priest", &C::strongfitpriest},
    {"Weapon Allowance", &C::weaponallowance},
    {"Weapon Specialization", &C::weaponspecability},
    {"Willpower Bonus", &C::classwillpowerbonus, &C::racewillpowerbonus},
    {"Wizardly Priest (Schools)", &C::wizardlypriest},
    {"Wizard Spells (as bard)", &C::bardwizardspells},
    {"Melee Combat Bonus", &C::meleebonus},
    {"Saving Throw Bonuses", &C::classracialsaves},
    {"Companion Animal (as elf)", &C::classcompanionanimal, &C::racecompanionanimal},
    {"Less Sleep", &C::classlesssleep, &C::racelesssleep},
    {"Damage Bonus", &C::classdamagebonus, &C::racedamagebonus},
    {"Tough Hide", &C::classtoughhide, &C::racetoughhide},
    {"Experience Point Bonus", &C::classxpbonus, &C::racexpbonus},
    {"Light Spell", &C::classlightspell, &C::racelightspell},
    {"Pick Pockets", &C::haspickpockets},
    {"Scroll-Use Level 10", &C::scrolluse10},
    {"Scroll Use Level 1", &C::scrolluse1},
    {"Fighter HD 1d12", &C::fighterhd12},
    {"Increased Movement", &C::increasedmovement},
    {"Multiple Weapon Specialization", &C::multispecialization},
    {"Circle of Power", &C::circleofpower},
    {"Lay-on Hands (Healing)", &C::layonhands},
    {"Immune to Disease", &C::immunetodisease},
    {"Find/Remove Wilderness Traps", &C::findwildernesstraps},
    {"Priest Spells for Rangers", &C::rangerpriestspells},
    {"Armored Wizard (Padded)", &C::armoredwizardpadded},
    {"Wizard HD 1d6", &C::wizardhd6},
    {"Warrior High-Constitution Bonus", &C::warriorconbonus},
    {"Priestly Wizard (Spheres)", &C::priestlywizard},
    {"Wizard Fights as Rogue", &C::wizardfightsasrogue},
    {"Intense Magic", &C::intensemagic},
    {"No Components", &C::nocomponents},
    {"Research Bonus (1 sch)", &C::researchoneschool},
    {"Pal. Spells Much Sooner", &C::palspellsmuchsooner},
    {"Cause Insanity 1/wk/3 lvls", &C::causeinsanity},
    {"Cure Insanity 1/wk/3 lvls", &C::cureinsanity},
    {"Special Enemy (as Ranger)", &C::specialenemy},
    {.name = "Saves +2 vs. enchantment", .taken = 1},
    {.name = "VOID2", .taken = 2},
    {.name = "Psionic Attack Rolls +1", .taken = 3},
    {.name = "Fully-Armored Psionicist", .taken = 4},
    {.name = "Priestly Psionicist (Spheres)", .taken = 5},
    {.name = "Wizardly Psionicist (Schools)", .taken = 6},
    {.name = "Psionic Defense Rolls +1", .taken = 7},
    {.name = "Psionicist HD 1d8", .taken = 8},
    {.name = "Physical Combat Bonus", .taken = 9},
    {.name = "PSP Bonus (1d8/level)", .taken = 10},
    {"Base THACO ", &C::hasbasethaco},
    {"Minor Priest, Level ", &C::isminorpriest},
    {"Minor Wizard, Level ", &C::isminorwizard},
    {"Half-Dmg from Fire", &C::halfdamagefire},
    {"Half-Dmg from Cold", &C::halfdamagecold},
    {"Save +2 vs fire elecr poison", &C::savefireelecpoison},
    {"Magic Resistance 10%", &C::magicres10},
    {"Save +2 vs. Mind-Magic", &C::savemindmagic},
    {"Surprise-Check Bonus +1", &C::surprisebonus},
    {"Detect Good", &C::detectgood},
    {"Armored Wizard (Stud-Leather)", &C::armoredwizardleather},
    {"Armored Wizard (Any)", &C::armoredwizardany},
    {"Automatic Spells (1 scl)", &C::autospellsoneschool},
    {"Bonus Spells (Any Mage)", &C::bonusspellsanymage},
    {"Cast Time Reduc. (1 Sch)", &C::casttimeoneschool},
    {"Wizard Fights as Priest", &C::wizardfightsaspriest},
    {"Enhanced Cast Lvl (1 sch)", &C::enhancedcastlevel},
    {"Extend Spell Duration (W All)", &C::extendallwizard},
    {"Wizard-Followers (Level 8)", &C::wizardfollowers8},
    {"Wizard HD 1d8", &C::wizardhd8},
    {"Range Up (1 sch 50%)", &C::rangeuponeschool50},
    {"Range Up (All 25%)", &C::rangeupall25},
    {"Range Up (All 50%)", &C::rangeupall50},
    {"Research Bonus (Any)", &C::researchany},
    {"Cast Time Reduction (All P)", &C::casttimeallpriest},
    {"Priest Fights As Warrior", &C::priestfightsaswarrior},
    {"Extend Spell Duration (1 sph)", &C::extendonesphere},
    {"Extend Spell Duration (P All)", &C::extendallpriest},
    {"Inspire-Enrage +1", &C::inspireenrage1},
    {"Inspire-Enrage +2", &C::inspireenrage2},
    {"Spirit Powers (1 type)", &C::spiritpowers1},
    {"Spirit Powers (2 types)", &C::spiritpowers2},
    {"Spirit Powers (3 types)", &C::spiritpowers3},
    {"Bard Spells in Leather", &C::bardspellsleather},
    {"Bard Spells in Armor", &C::bardspellsarmor},
    {"Bard-Enchanter", &C::bardenchanter},
    {"Bard-Illusionist", &C::bardillusionist},
    {"Bard-Song", &C::bardsong},
    {"Bard-Scrolls Early", &C::bardscrollsearly},
    {"Bard Uses Wizard Items", &C::bardwizarditems},
    {"Alternate Spheres (Pal)", &C::palaltspheres},
    {"Hi Spell Power (Pal)", &C::palhispellpower},
    {"Pal. Spells Sooner", &C::palspellssooner},
    {"Alternate Spells (Ran)", &C::ranaltspells},
    {"Hi Spell Power (Rang)", &C::ranhispellpower},
    {"Ran. Spells Start 4", &C::ranspellsstart4},
    {"Ran. Spells Start 6", &C::ranspellsstart6},
    {"Fighter Pro's, no extra cost", &C::freefighterprofs},
    {"Priestly Pro's, no extra cost", &C::freepriestprofs},
    {"Wizard Pro's, no extra cost", &C::freewizardprofs},
    {"Rogue Pro's, no extra cost", &C::freerogueprofs},
    {"Armor Class Improvement", &C::acimprovement},
    {"Unarmed Combat Skills", &C::unarmedcombat},
    {"Learning Bonus +25%", &C::learningbonus25},
    {"Lightly-Armored Psionicist", &C::psilightlyarmored},
    {"Psionic Defense Modes", &C::psidefensemodes},
    {"Contact / Attack Modes", &C::contactattackmodes},
    {"Contact / Attacks Plus", &C::contactattacksplus},
    {"Psi Followers Level 9", &C::psifollowers9},
    {"Penetrating Mind", &C::penetratingmind},
    {"Psychic Adept -- Extra Powers", &C::psychicadept},
    {"Range Boost Primary Disc.", &C::rangeboostprimary},
    {"Range Boost All Discip.", &C::rangeboostall},
    {"Fully-Armed Psionicist", &C::psifullyarmed},
    {"Mental Armor Class Bonus", &C::mentalacbonus},
    {"Lightly-Armed Psionicist", &C::psilightlyarmed},
    {"Psi Defense Modes, Early", &C::psidefenseearly},
    {"Medium-Armed Psionicist", &C::psimediumarmed},
    {"Psi Followers, Any Time", &C::psifollowersanytime},
    {"Saves +1 vs. enchantment", &C::saveenchantment1},
    {"Priest \"Find Familiar\"", &C::priestfamiliar},
    {"Priest Brews Potions", &C::priestbrewspotions},
    {"Turn Into Otter", &C::turnintootter},
    {"Turn Into Dolphin", &C::turnintodolphin},
    {"Polymorph Self 1x/day", &C::polymorph1perday},
    {"Polymorph Self 3x/day", &C::polymorph3perday},
    {"Polymorph Self at will", &C::polymorphatwill},
    {"Extra HP vs nemesis", &C::nemesishp},
    {"Avenger intuition", &C::avengerintuition},
    {"Forbidden Lore", &C::forbiddenlore},
    {"Gypsy Divination", &C::gypsydivination},
    {.name = "Contact", .taken = 11},
    {.name = "Know More Attack Modes", .taken = 12},
    {.name = "Know More Defense Modes", .taken = 13},
    {.name = "Detect Psionics", .taken = 14},
    {.name = "Low PSP Cost, 1st Disc. Devot.", .taken = 15},
    {.name = "Psionic Attack of Choice", .taken = 16},
    {.name = "Psionic Defense of Choice", .taken = 17},
    {.name = "PSP Bonus (1d10/level)", .taken = 18},
    {.name = "Unarmed Combat Specialist", .taken = 19},
    {.name = "Low PSP Cost, 1st Discipline", .taken = 20},
};

// Kept outside the table since it is a second wording for SavingThrowBonus, not an ability with a
// code of its own. Both `specialname` and `heldlabel` use it.
constexpr std::string_view specialistsavesname = "Specialist Saving Throw Bonus";

// Ties an ability to the number that goes with it. `reached` points to the value now held, and
// `step` is what one more step adds to it, negative where the value improves by falling.
struct Steps {
    specialcode special;
    Byte Character::*reached;
    int step;
};

// THACO improves as it falls, so one step takes it from 20 to 19, while the other three rise by 1.
// The search stops at the first match, so a second row for the same ability would have no effect.
constexpr Steps steppedspecials[] = {
    {SavingThrowBonus, &C::savebonus, +1},
    {BaseThaco, &C::basethaco, -1},
    {MinorPriest, &C::minorpriestlevel, +1},
    {MinorWizard, &C::minorwizardlevel, +1},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an ability
// without a number. The callers rely on that null to tell stepped abilities from the rest.
const Steps* stepsof(specialcode special) {
    const Steps* found = std::ranges::find(steppedspecials, special, &Steps::special);
    return found == std::end(steppedspecials) ? nullptr : found;
}

// The number is joined on with nothing in between, so `name` has to bring its own space or sign:
// "Minor Priest, Level " at level 3 gives "Minor Priest, Level 3". Without steps, the name comes
// back unchanged.
std::string withnumber(const Character& c, specialcode special, std::string_view name) {
    const Steps* steps = stepsof(special);
    return steps ? concat(name, c.*steps->reached) : std::string(name);
}

// The flag that says whether a character, const or not, holds a special.
auto& flagof(auto& c, specialcode special, Bought as) {
    // The return type is deduced from both returns, so the entries of `specialtaken` and the named
    // flags must share one type. `hasspecial` reads through the reference and `applyability`
    // writes through it, which keeps the two on the same field.
    const Special& row = specials[special];
    // This test has to come first, as these rows have null flag pointers that must not be
    // followed. `as` plays no part here: purchases with the class and with the race share one
    // entry.
    if (row.taken > 0) return c.specialtaken[row.taken];
    // Asked for the racial version, "Tough Hide" leads to `racetoughhide`, while "Detect Noise",
    // which has no twin, falls back on `hasdetectnoise`.
    return c.*(as == Bought::WithRace && row.racialflag ? row.racialflag : row.flag);
}

// Gives a reference to the range itself, so the caller can read or set it. The two purchases have
// separate fields, and 0 in one says nothing about the other.
auto& infravisionof(auto& c, Bought as) { return as == Bought::WithRace ? c.infravision : c.infravisionbought; }

}  // namespace

std::string_view specialname(specialcode special) { return specials[special].name; }

// The order of the tests settles which wording wins. A specialist's saving throw bonus gets the
// specialist name even when asked for with the race; the racial wording, borrowed from
// RacialSaves, applies only without a specialty. The defense bonus is renamed by the way it was
// bought, the sling bonus by the character's race whichever way it was bought.
std::string_view specialname(const Character& c, specialcode special, Bought as) {
    if (special == DefenseBonus && as == Bought::WithRace) return "Defensive Bonus (as gnome)";
    if (special == SlingBonus && c.race == racecode::Kender) return "Hoopak Bonus";
    if (special == SavingThrowBonus && c.specialty != schoolcode::NoSpecialty) return specialistsavesname;
    if (special == SavingThrowBonus && as == Bought::WithRace) return specialname(RacialSaves);
    return specialname(special);
}

// Infravision has to be split off before `flagof`, which would follow the null pointer in its row.
// Any range above 0 counts as held.
bool hasspecial(const Character& c, specialcode special, Bought as) {
    return special == Infravision ? infravisionof(c, as) > 0 : flagof(c, special, as);
}

// Records that the ability is held but leaves the number of a stepped ability alone; `takestep`
// moves that. The writes are assignments, so granting the same ability again in the same way
// changes nothing more, and infravision stays at 60 instead of adding up to 120.
void applyability(Character& c, specialcode special, Bought as) {
    if (special == Infravision) {
        infravisionof(c, as) = infravisionrange;
        // The row has no flag to set, so the code below must not run for it.
        return;
    }
    flagof(c, special, as) = true;
    // For this ability the flag is not the whole effect: exceptional strength is a field of its
    // own, set whichever way the ability was bought.
    if (special == StrongFitPriest) c.exceptionalstrength = true;
}

bool hassteps(specialcode special) { return stepsof(special) != nullptr; }

// Looks one step ahead without changing the character: a minor wizard level of 2 gives 3. The 0
// for an ability without steps can also be a real result, since a base THACO of 1 steps to 0, so
// `hassteps` is the sure test.
int nextstep(const Character& c, specialcode special) {
    const Steps* steps = stepsof(special);
    return steps ? c.*steps->reached + steps->step : 0;
}

// Moves the number by the same amount that `nextstep` adds, so a value previewed there is the
// value reached here. An ability without steps is passed over silently. The ability's flag is
// neither tested nor set.
void takestep(Character& c, specialcode special) {
    if (const Steps* steps = stepsof(special)) c.*steps->reached += steps->step;
}

// Words the ability as bought with the class, so a Kender's sling bonus reads "Hoopak Bonus".
// Abilities with steps end in the number reached.
std::string phaselabel(const Character& c, specialcode special) {
    const std::string_view name = specialname(c, special, Bought::WithClass);
    // The saving throw names don't end in a space, so " +" goes in before the number: a bonus of 2
    // without a specialty gives "Saving Throw Bonuses +2". The joined string is a temporary, but
    // it lives until `withnumber` has built its own result.
    return withnumber(c, special, concat(name, special == SavingThrowBonus ? " +" : ""));
}

// Doesn't check that the ability is held; it words whatever the fields contain. `plus` is the
// separator for the saving throw bonus and is ignored for the rest.
std::string heldlabel(const Character& c, specialcode special, std::string_view plus) {
    // Reads the range bought with the class, not the racial one: 60 gives "Infravision 60 feet".
    if (special == Infravision) return concat(specialname(special), ' ', c.infravisionbought, " feet");
    // The specialist wording is used here whatever the specialty. With `plus` as " +", a bonus of
    // 1 ends the label in "+1".
    if (special == SavingThrowBonus) return concat(specialistsavesname, plus, c.savebonus);
    // Takes the catalogue name, without the wordings that depend on the character, and adds the
    // number for base THACO and the minor priest and wizard levels.
    return withnumber(c, special, specialname(special));
}

}  // namespace stargen
