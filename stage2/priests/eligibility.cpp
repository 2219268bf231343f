/*
 * Works out which areas of concern a character may choose by passing one Verdicts object through a
 * chain of rules. Domain, faction and element speak first, then abilities, kind of priest,
 * alignment, career and favourites, and the paladin and ranger limits come last. Because an
 * earlier verdict on an area stands against later ones, moving a call in suitableareas changes the
 * result. offeredareas then takes out what the character already holds and sees to it that a first
 * pick is never empty.
 */
#include "stage2/priests/eligibility.h"

#include "core/rules/concerns.h"
#include "core/rules/levels.h"
#include "stage2/priests/favourites.h"

namespace stargen::stage2 {
namespace {

using enum focuscode;

// Both the starting offer and the set that dropallbut and listonly drop from, so an area outside
// this range is never offered.
constexpr FocusSet everyarea = FocusSet::range(Generic, Wine);

// Rules are applied in order, and the first that lists or drops an area decides it.
class Verdicts {
public:
    // Each call skips areas the other set already has, so the two sets never overlap. Listing
    // offers nothing new, since undropped areas are on offer anyway; it shields an area from later
    // drops. A lawful Doomguard keeps Darkness this way, although byalignment drops it for lawful
    // characters.
    void list(const FocusSet& areas) { listed_ = listed_ | (areas - dropped_); }
    void drop(const FocusSet& areas) { dropped_ = dropped_ | (areas - listed_); }
    void dropallbut(const FocusSet& areas) { drop(everyarea - areas); }
    // The list call must come first, or the drop would take these areas too. Areas that an earlier
    // rule dropped stay dropped.
    void listonly(const FocusSet& areas) {
        list(areas);
        drop(everyarea);
    }

    // What no rule has dropped is listed.
    FocusSet offered() const { return everyarea - dropped_; }

private:
    FocusSet listed_, dropped_;
};

// Runs first, so nothing later overrides it: an evil character of Kalidnay keeps Earth, which
// byalignment would drop.
void bydomain(const Character& c, Verdicts& areas) {
    if (c.domain == domaincode::Kalidnay) areas.listonly({Earth, Fire, FreshWater, Wind});
    if (c.domain == domaincode::Tepestani) areas.listonly({Generic});
}

void byfaction(const Character& c, Verdicts& areas) {
    switch (c.faction) {
        case factioncode::Doomguard:
            areas.list({Apathy, Cold, Darkness, Death, Disease});
            areas.drop({Beauty, Crafts, Healing, Love, Luck, Marriage, Vanity});
            break;
        case factioncode::DustFolk:
            areas.list({Death});
            areas.drop({BirthAndYouth, Dawn});
            break;
        case factioncode::Harmonium:
            areas.list({Bigotry, Cities, Guardianship, Kindness, Light, Love, Missions, Peace, Repentance});
            areas.drop({Freedom});
            break;
        case factioncode::Merkhants: areas.listonly({Commerce, Greed, Wealth}); break;
        default: break;
    }
}

// Holds for named sects too, whereas the race favourites, with their own element table, are empty
// for them.
void byelement(const Character& c, Verdicts& areas) {
    if (c.elementkind == elementcode::Air) areas.list({Sky, Storms, Wind});
    if (c.elementkind == elementcode::Earth) areas.list({Earth, Metalworking});
    if (c.elementkind == elementcode::Fire) areas.list({Fire, Metalworking});
    if (c.elementkind == elementcode::Water) areas.list({Fishing, FreshWater, Oceans});
}

// A score of 11 drops an area and 12 keeps it. Some classes are exempt from the intelligence,
// strength and dexterity rules, and the last rule needs all three scores to be low.
void byabilities(const Character& c, Verdicts& areas) {
    constexpr int gifted = 12;
    if (c.intelligence < gifted && !c.iswizard) areas.drop({Communication, Literature, Magic, Philosophy, Trickery});
    if (c.strength < gifted && !c.isfighter && !c.ispaladin) areas.drop({Strength, War});
    if (c.charisma < gifted) areas.drop({Beauty, Love});
    if (c.dexterity < gifted && !c.isthief) areas.drop({Crafts, MusicAndDance, Theft});
    if (c.dexterity < gifted && c.constitution < gifted && c.strength < gifted)
        areas.drop({Athletics, Fishing, Hunting});
}

// A character of two kinds keeps what both sets share: Fire, Storms and Strength for a crusader
// who is also a shaman. None of the sets has Generic, so it goes too unless an earlier rule listed
// it.
void bypriestkind(const Character& c, Verdicts& areas) {
    if (c.naturecleric)
        areas.dropallbut(
            {Agriculture, Animals, Earth, Fire, Fishing, FreshWater, Hunting, Nature, Oceans, Storms, Wind, Wine});
    if (c.iscrusader)
        areas.dropallbut({Bigotry, Cities, Cruelty, Fire, Freedom, Greed, Guardianship, Hate, Justice, Kindness,
                          Metalworking, Missions, Storms, Strength, Tyranny, Vengeance, War});
    if (c.isshaman)
        areas.dropallbut({Ancestors,  Animals, Cold,     Death, Earth,      Fertility, Fire,   Fishing,
                          FreshWater, Healing, Hunting,  Light, Moon,       Nature,    Oceans, Sky,
                          Stars,      Storms,  Strength, Sun,   Wilderness, Wind});
    if (c.ismonk)
        areas.dropallbut({Athletics, Bigotry, Cruelty, Death, Healing, Ignorance, Kindness, Knowledge, Literature,
                          Magic, Oracles, Peace, Philosophy, Repentance, Time});
}

constexpr FocusSet goodareas{Ancestors,  Art,  Athletics, Beauty,        BirthAndYouth, Dawn,       Kindness, Light,
                             Literature, Love, Marriage,  MusicAndDance, Peace,         Repentance, Stars,    Sun};
constexpr FocusSet evilareas{Apathy, Bigotry, Cruelty, Disease, Greed, Hate, Ignorance, Misfortune, Tyranny, Vanity};
constexpr FocusSet neverevilareas{Agriculture,  Crafts,  Earth,   Fertility, Fishing,    FreshWater,
                                  Guardianship, Healing, Hunting, Knowledge, Luck,       Metalworking,
                                  Missions,     Moon,    Nature,  Oceans,    Oracles,    Philosophy,
                                  Sky,          Time,    Travel,  Wealth,    Wilderness, Wind};

// The two broad drops come first and the exceptions for single alignments follow. A chaotic
// neutral character, for example, loses Animals, Cities and Justice but keeps Freedom, Lust and
// Madness.
void byalignment(const Character& c, Verdicts& areas) {
    using enum aligncode;
    areas.drop(c.isevil ? neverevilareas : evilareas);
    if (!c.isgood) areas.drop(goodareas);

    const bool evil = evilalignments.has(c.alignment);
    if (evil || oneof(c.alignment, {LawfulNeutral, ChaoticNeutral})) areas.drop({Animals});
    if (evil || oneof(c.alignment, {LawfulNeutral, TrueNeutral})) areas.drop({Freedom});
    if (evil || c.alignment == ChaoticNeutral) areas.drop({Cities, Commerce, Communication, Destiny});
    if (!evil && c.alignment != ChaoticNeutral) areas.drop({Lust});
    if (!c.islawful || c.isevil) areas.drop({Justice});
    if (c.islawful) areas.drop({Darkness});
    if (!c.ischaotic && !c.isgood) areas.drop({Madness});
    if (oneof(c.alignment, {LawfulGood, NeutralGood})) areas.drop({Trickery});
    if (c.alignment == LawfulGood) areas.drop({Vengeance});
    if (c.islawful || c.isevil) areas.drop({Wine});

    const bool paladin = c.charclass == classcode::Paladin || hasphase(c, {classcode::Paladin});
    // For a good paladin nothing above has dropped these areas as a group, so listing them shields
    // them from the limit at the end of suitableareas. Art, Beauty, Marriage and MusicAndDance can
    // stay on offer this way, though paladinareas lacks them.
    if (paladin && !racepantheonlocked(c)) areas.list(goodareas);
}

// Runs before byfavourites, so a favourite cannot bring back Magic or Theft once dropped here.
void bycareer(const Character& c, Verdicts& areas) {
    if (c.charclass == classcode::DualClass && c.wizardmax == 0) areas.drop({Magic});
    if (c.charclass == classcode::DualClass && c.roguemax == 0) areas.drop({Theft});
}

// A specialist wizard or a Genasi has no choice beyond its favourites, unless its class is one of these.
bool boundtofavourites(const Character& c) {
    using enum classcode;
    constexpr ClassSet unbound{Cleric,       Paladin,     Ranger,   FighterCleric, ClericThief, FighterClericThief,
                               RangerCleric, RangerThief, Crusader, Monk,          Shaman};
    // Tested before the class exemptions, so the lock binds even a ranger or a paladin.
    if (racepantheonlocked(c)) return true;
    if (c.isranger || c.ispaladin || unbound.has(c.charclass)) return false;
    const bool specialist = !c.multispecialist && c.packagechoice != schoolcode::NoSpecialty && !isdualclassed(c);
    return specialist || c.elementkind != elementcode::NoElement;
}

void byfavourites(const Character& c, Verdicts& areas) {
    if (!racepantheonlocked(c)) areas.list(racefavourites(c));
    areas.list(specialtyfavourites(c) | factionfavourites(c));
    // Whatever earlier rules listed survives along with the favourites. A favourite dropped
    // earlier does not return: an evil Abjurer loses Healing to byalignment and is left with
    // Magic.
    if (boundtofavourites(c)) areas.drop(everyarea);
}

constexpr FocusSet anchoriteareas{Generic, Cities, Guardianship, Healing, Kindness, Peace};
constexpr FocusSet paladinareas{
    Generic, Ancestors, Athletics,  Bigotry,    BirthAndYouth, Cities,   Dawn,       Freedom,   Guardianship, Hate,
    Healing, Ignorance, Justice,    Kindness,   Knowledge,     Light,    Literature, Love,      Metalworking, Missions,
    Nature,  Peace,     Philosophy, Repentance, Stars,         Strength, Sun,        Vengeance, War};
constexpr FocusSet rangerareas{Animals, Art,    Fishing, Freedom,  Guardianship,
                               Hunting, Nature, Oceans,  Strength, Wilderness};

FocusSet suitableareas(const Character& c, bool firstpick) {
    Verdicts areas;
    bydomain(c, areas);
    byfaction(c, areas);
    byelement(c, areas);
    if (c.charclass == classcode::Anchorite) areas.dropallbut(anchoriteareas);
    if (!c.namedsects) byabilities(c, areas);
    if (firstpick) bypriestkind(c, areas);
    byalignment(c, areas);
    bycareer(c, areas);
    byfavourites(c, areas);
    // These limits follow byfavourites so that favourites outlast them. A good ranger who favours
    // the areas of the elf row still has Stars, which is not in rangerareas.
    if (c.ispaladin) areas.dropallbut(paladinareas);
    if (c.isranger) areas.dropallbut(rangerareas);
    return areas.offered();
}

}  // namespace

FocusSet offeredareas(const Character& c, bool firstpick) {
    FocusSet areas = suitableareas(c, firstpick);
    // Starts after Generic, which therefore is not removed for being held already.
    for (const focuscode area : codesfrom<Agriculture, Wine>) {
        if (hasconcern(c, area)) areas.remove(area);
    }
    if (c.concernsanity) areas.remove(Madness);
    // Without this a first pick could have nothing to choose from. On later picks an empty set is
    // left as it is and means that no area remains.
    if (areas.empty() && firstpick) areas.add(Generic);
    return areas;
}

}  // namespace stargen::stage2
