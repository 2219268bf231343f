/*
 * Builds the menu of kits open to a character and records the one picked. choosekit gets its list
 * from kitmenu, which walks kitrules in table order and keeps a kit only if it passes three tests:
 * the era, the character's domain, and the kit's own limits on abilities, class, school and race.
 * Those tests read the character as it stands, so race, class flags, specialty, abilities,
 * alignment, milieu and domain must be settled before the call. The choice ends up in c.kit and
 * c.kitflag, and for one kit in chainmailonly as well.
 */
#include "stage2/packages/kits.h"

#include "core/rules/concerns.h"
#include "core/screens/displays.h"
#include "core/screens/menu.h"

namespace stargen::stage2 {
namespace {

using enum racecode;
using enum kitnum;

bool isgood(const Character& c) { return goodalignments.has(c.alignment); }
bool isundead(const Character& c) { return c.charclass == classcode::Undead; }
bool instoneage(const Character& c) { return c.milieu == milieucode::StoneAge; }

// Stamina and health of 13 are needed whatever the class. Paladins and bards are refused even if
// they hold a second class that would pass.
bool fitforbarbarian(const Character& c) {
    using enum focuscode;
    // Worked out for everyone but used only when ispriest is set: a priest must be a druid or have
    // one of these concerns, while a non-priest skips the test.
    const bool wildpriest = c.isdruid || hasconcern(c, {Wilderness, Nature, Animals, Metalworking, Hunting, Strength});
    return c.stamina >= 13 && c.health >= 13 && !c.ispaladin && !c.isbard && (!c.ispriest || wildpriest);
}

// Each calling brings its own minimum, and a character of several callings must meet them all: a
// warrior-wizard with strength 13 and intelligence 12 fails. A character with none of the three
// flags is judged by race alone.
bool fitforcavalier(const Character& c) {
    return oneof(c.race, {Human, HalfElf, Elf, Dwarf}) && (!c.iswarrior || c.strength >= 13) &&
           (!c.iswizard || c.intelligence >= 13) && (!c.ispriest || c.wisdom >= 13);
}

// Short names for the class flags, so that a rule can list the classes it bars. They are pointers
// to members and hold no value until applied to a character with c.*flag.
constexpr Flag warrior = &Character::iswarrior, paladin = &Character::ispaladin, ranger = &Character::isranger,
               knight = &Character::solamnicknight, druid = &Character::isdruid, crusader = &Character::iscrusader,
               monk = &Character::ismonk, shaman = &Character::isshaman, wizard = &Character::iswizard,
               rogue = &Character::isrogue, bard = &Character::isbard;

// Ranges follow the order of racecode, so a race inserted between the two ends joins the set, and
// with it each rule below that uses the set.
constexpr RaceSet commonraces = RaceSet::range(Human, HalfOgre);
constexpr RaceSet outlandraces = RaceSet::range(Bariaur, Genasi) | RaceSet{Githyanki};
constexpr RaceSet conspicuousraces{HalfOgre, Alaghi, Bugbear, Centaur, Giff, Minotaur, Ogre, Swanmay, Wemic};

// One kit and what it asks of a character. A field left out sets no limit, so a rule names only
// its exceptions; Noble, for example, bars shamans and one race and has no ability minimum.
struct KitRule {
    kitnum kit;
    Condition when = WHEN(true);
    // Unused places stay null and are skipped by suits. Gladiator fills all six, so a rule with a
    // seventh class needs a larger array.
    std::array<Flag, 6> notclasses{};
    SchoolSet notschools;
    RaceSet onlyraces;  // empty for any; a campaign's own race passes as well
    RaceSet notraces;
};

// The order here is the order of the menu. The class, school and race lists hold whatever `when`
// says: a stone-age character passes the Barbarian condition without the stamina and health test,
// yet a monk is still refused. A limit meant for one calling is written so that the others pass
// it: under Sharpshooter a priest needs bowallowed, and a character who is no priest does not.
constexpr KitRule kitrules[] = {
    {.kit = Acrobat,
     .when = WHEN(c.balance >= 14 && c.stamina >= 12),
     .notclasses = {crusader, shaman},
     .notraces = conspicuousraces | RaceSet{TinkerGnome}},
    {.kit = Amazon, .when = WHEN(c.sex != sexcode::Male), .notschools = {schoolcode::Alchemist}},
    {.kit = AnimalMaster, .when = WHEN(c.fitness >= 10 && c.intuition >= 12)},
    {.kit = Assassin,
     .when = WHEN(!isgood(c) && c.reason >= 10 && c.willpower >= 12),
     .notclasses = {knight, druid, shaman}},
    {.kit = Barbarian,
     .when = WHEN(instoneage(c) || fitforbarbarian(c)),
     .notclasses = {monk},
     .notschools = {schoolcode::Alchemist, schoolcode::Geometrist}},
    {.kit = Beggar,
     .when = WHEN((chaoticalignments.has(c.alignment) || c.alignment == aligncode::NoAlignment) && c.leadership >= 10),
     .notclasses = {paladin, wizard, druid, crusader, shaman},
     .onlyraces = commonraces | RaceSet{Kobold, MongrelFolk, ThriKreen, Genasi}},
    {.kit = Cavalier, .when = WHEN(isgood(c) && fitforcavalier(c)), .notclasses = {rogue, bard, shaman, monk}},
    {.kit = Diplomat,
     .when = WHEN(c.intuition >= 12 && c.appearance >= 12 && c.knowledge >= 10),
     .notclasses = {shaman},
     .onlyraces = RaceSet::range(Human, Halfling) | outlandraces | RaceSet{Centaur, Githzerai, Satyr, Swanmay}},
    {.kit = Explorer, .when = WHEN(c.willpower >= 12 && c.knowledge >= 12), .notclasses = {monk, shaman}},
    {.kit = Gladiator,
     .when = WHEN(c.muscle >= 13 && c.fitness >= 13 && c.charclass != classcode::Tinker),
     .notclasses = {paladin, ranger, wizard, rogue, bard, monk},
     .notschools = {schoolcode::ShadowWizard, schoolcode::SongWizard}},
    {.kit = Jester,
     .when = WHEN(c.isbard || c.isrogue || isundead(c)),
     .notclasses = {shaman, crusader, monk},
     .onlyraces = outlandraces | RaceSet{Human, HalfElf, Gnome, Halfling, HalfOrc, HalfOgre, Goblin, Kobold}},
    {.kit = Mariner,
     .when = WHEN(c.knowledge >= 13),
     .notclasses = {monk},
     .notraces = {Dwarf, Aarakocra, Alaghi, Bullywug, Centaur, MongrelFolk, Ogre, Orc, Satyr, Swanmay, ThriKreen,
                  Wemic}},
    {.kit = Merchant,
     .when = WHEN(c.knowledge >= 9 && c.appearance >= 9),
     .notclasses = {paladin, ranger, druid, crusader, shaman, monk},
     .notraces = {Alaghi, Minotaur, MongrelFolk, Ogre, Satyr, Swanmay, ThriKreen, Wemic}},
    {.kit = Mystic,
     .when = WHEN(c.intuition >= 13),
     .notclasses = {rogue, bard},
     .onlyraces = outlandraces |
                  RaceSet{Human, HalfElf, Elf, Gnome, Halfling, Aarakocra, Alaghi, Centaur, Githzerai, Swanmay, Wemic}},
    {.kit = Noble, .notclasses = {shaman}, .notraces = {MongrelFolk}},
    {.kit = Outlaw, .when = WHEN(c.stamina >= 12 && c.health >= 12), .notclasses = {knight, shaman, crusader}},
    {.kit = PeasantHero, .notclasses = {shaman, crusader}, .notschools = {schoolcode::Alchemist}},
    {.kit = Pirate, .when = WHEN(c.health >= 12 && c.balance >= 12), .notclasses = {knight, shaman, crusader, monk}},
    {.kit = Pugilist,
     .when = WHEN(c.muscle >= 14 && c.balance >= 14),
     .notclasses = {wizard},
     .notschools = {schoolcode::ShadowWizard},
     .notraces = {Aarakocra, Alaghi, Bullywug, Centaur, LizardFolk, Minotaur, Swanmay, ThriKreen, Wemic}},
    {.kit = Rider,
     .when = WHEN(c.leadership >= 13),
     .notclasses = {monk},
     .notschools = {schoolcode::SongWizard},
     .onlyraces = commonraces | RaceSet::range(Tiefling, Genasi) |
                  RaceSet{Flind, Githzerai, Goblin, Kobold, Ogre, Swanmay, Githyanki}},
    {.kit = Savage,
     .when = WHEN(instoneage(c) || c.fitness >= 13),
     .notclasses = {paladin, crusader, monk},
     .notschools = {schoolcode::Alchemist, schoolcode::Geometrist},
     .notraces = {Githzerai, Swanmay}},
    {.kit = Scholar,
     .when = WHEN(c.knowledge >= 13),
     .notclasses = {warrior, shaman, crusader},
     .onlyraces = commonraces | outlandraces | RaceSet{Centaur, Githzerai, Swanmay}},
    {.kit = Scout, .when = WHEN(c.intuition >= 12), .notclasses = {monk}},
    {.kit = Sharpshooter,
     .when = WHEN(c.aim >= 13 && (!c.ispriest || c.bowallowed) && c.charclass != classcode::Psionicist),
     .notclasses = {knight, wizard, monk},
     .notraces = {Bugbear, LizardFolk, Minotaur, Ogre, Wemic}},
    {.kit = Soldier,
     .when = WHEN(c.fitness >= 12),
     .notclasses = {shaman, monk},
     .notraces = {Aarakocra, Alaghi, Githzerai, Minotaur, MongrelFolk, Swanmay, ThriKreen, Wemic}},
    {.kit = Smuggler, .when = WHEN(c.willpower >= 12), .notclasses = {shaman, crusader, monk}},
    {.kit = Spy,
     .when = WHEN(c.reason >= 13 && c.appearance >= 13),
     .notclasses = {shaman},
     .notraces = conspicuousraces},
    {.kit = Swashbuckler, .when = WHEN(c.balance >= 12 && c.reason >= 12), .notclasses = {shaman, monk}},
    {.kit = Thug,
     .when = WHEN(!isgood(c) && c.muscle >= 10 && c.appearance >= 10 && (c.iswarrior || c.isrogue || isundead(c))),
     .notclasses = {bard, shaman, monk, crusader},
     .notraces = {Aarakocra, Kobold, Satyr, Swanmay}},
    {.kit = Weaponmaster,
     .when = WHEN(c.stamina >= 13 && c.aim >= 13 && !c.weaponlesswizard && !c.weaponlesspriest &&
                  (c.iswarrior || c.ispriest || c.isrogue || isundead(c))),
     .notclasses = {monk, shaman}},
};
// Catches a kit added to kitnum without a rule. It compares counts only, so a kit entered twice in
// place of another would still compile.
static_assert(std::size(kitrules) == every<kitnum>.size());

// Joins the parts of a rule; all must hold. A single barred flag is enough to refuse a character
// of several classes.
bool suits(const Character& c, const KitRule& rule) {
    // The null test must come first, because applying a null member pointer to a character is
    // undefined.
    const bool barredclass = std::ranges::any_of(rule.notclasses, [&](Flag flag) { return flag && c.*flag; });
    // A campaign race passes onlyraces without being named there, but notraces is tested
    // separately and can still refuse it.
    const bool listedrace = rule.onlyraces.empty() || rule.onlyraces.has(c.race) || iscampaignrace(c.race);
    return rule.when(c) && !barredclass && !rule.notschools.has(c.specialty) && listedrace &&
           !rule.notraces.has(c.race);
}

// Limits kits by the character's domain, whatever the abilities. Two domains have a short list of
// kits that are allowed, one has none, and the others a list of kits that are barred.
bool knownindomain(domaincode domain, kitnum kit) {
    switch (domain) {
        case domaincode::NoDomain: return true;
        case domaincode::AbberNomad: return oneof(kit, {AnimalMaster, Assassin, Mystic, Pugilist, Scout, Sharpshooter});
        case domaincode::Odiare: return oneof(kit, {Acrobat, Pugilist});
        // Leaves NoKit as the only entry of the menu, since kitmenu adds that one without asking
        // here.
        case domaincode::Sebuan: return false;
        case domaincode::Kalidnay: return !oneof(kit, {Amazon, Explorer, Weaponmaster});
        // Covers each domain not named above, including one added to the enum later. It differs
        // from Kalidnay only in barring Gladiator too.
        default: return !oneof(kit, {Amazon, Explorer, Weaponmaster, Gladiator});
    }
}

Menu<kitnum> kitmenu(const Character& c) {
    Menu<kitnum> menu;
    // Goes in before any test, so the menu is never empty and choice 1 is always to go without a
    // kit.
    menu.add(NoKit);
    for (const KitRule& rule : kitrules) {
        // In the Stone Age these four are the only kits considered, and they must still pass the
        // domain and rule tests. In other eras this test lets everything through.
        const bool knowninera = !instoneage(c) || oneof(rule.kit, {AnimalMaster, Barbarian, Rider, Savage});
        if (knowninera && knownindomain(c.domain, rule.kit) && suits(c, rule)) menu.add(rule.kit);
    }
    return menu;
}

}  // namespace

// Menu numbers are positions in this character's own list, not kit codes: if Acrobat is refused
// and Amazon accepted, Amazon is entry 2. The number must therefore be turned back into a kit
// through the same menu.
void choosekit(Character& c, Dialogue& ask) {
    const Menu<kitnum> menu = kitmenu(c);
    const int choice = ask.number(1, menu.size(), [&] {
        ask.clear();
        showheader(c, ask);
        Columns{.left = {1, 41}, .rows = 15, .top = 6}.show(ask, menu.size(), [&](int entry) {
            // NoKit gets its text here, so kitnames is consulted only for real kits.
            return concat(padded(entry), ". ", menu[entry] == NoKit ? "No Kit" : kitnames[menu[entry]]);
        });
        ask.writeat(1, 23, "Enter your choice (1-", menu.size(), "): ");
    });
    c.kit = menu[choice];
    // NoKit sets no flag. Flags of other kits are not cleared, so this expects a character who has
    // not chosen before.
    if (c.kit != NoKit) c.kitflag[c.kit] = true;
    if (c.kit == Weaponmaster) c.chainmailonly = true;
}

}  // namespace stargen::stage2
