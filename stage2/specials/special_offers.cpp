/*
 * Works out which specials a character may pick on a race or class screen, and the price of each.
 * Every row of the table joins a special, a price, a test on the Buyer and a note on how earlier
 * ownership counts. offerspecials builds one Buyer from the character and the kind of purchase,
 * then walks the table from top to bottom; a row becomes an offer when its test passes and
 * alreadyowned does not reject it. The character is only read here, so a list describes the moment
 * of the call and has to be asked for again after a pick.
 */
#include "core/rules/levels.h"
#include "stage2/specials/buyer.h"
#include "stage2/specials/offers.h"

namespace stargen::stage2 {
namespace {

using enum focuscode;
using enum milieucode;
using enum racecode;
using enum schoolcode;
using enum specialcode;

// Says how far earlier ownership hides a rule; alreadyowned is the one place that reads it. The
// values are compared for equality and not ranked, so their order carries no meaning.
// LeadershipBonus is the one row with the middle value, and rows that name none get the first.
enum class Offered {
    // Ownership counts across both kinds of purchase. Infravision can be open to a racial buyer
    // and to one who studies as a ShadowWizard: a character who took it with the race does not see
    // it again with the class.
    UntilOwned,           // as a racial or as a class ability
    // A LeadershipBonus held from the race leaves the offer standing; one held with the class, or
    // stamped with a dual-class phase, removes it.
    UntilOwnedWithClass,  // the racial twin is no obstacle
    // The test of the row decides alone, so the offer returns however often the special was taken.
    // MinorWizard, for one, comes up for a NonAdventurer with an intelligence of 12 or more on
    // each call, held or not.
    Always,
};

// The rows are filled by position, so the order of these fields is part of the table's format. A
// special may have more than one row if the tests cannot pass together. UnarmedCombatSpecialist
// has two: the first needs `ispsionicist` and `psionicistrules` both set, the second begins by
// denying exactly that, so a buyer gets one offer at most. Loosening either test would list the
// special twice, because nothing later removes duplicates.
struct SpecialRule {
    // Names what is offered, and through number() also the slot that alreadyowned looks up. It is
    // not a unique key of the table.
    specialcode special;
    // Either a plain number, the same for every buyer, or a PRICE expression that looks at the
    // buyer. Bribe costs 10 with `crossclassthief` set and 5 otherwise; ClimbWalls also asks for
    // that flag but lets a bard off, so a bard with it still pays 5. Both forms are called in the
    // same way, with the buyer as the argument.
    Price price;
    // Has to carry every condition except ownership of the row's own special. That includes
    // rivals: alreadyowned does not know that ShapechangeLevel7 and ShapechangeEarly exclude each
    // other, so each of the two tests denies the flag of the other. Many tests have the form
    // `(c.racial || c.focused) && (...)`, where the first half says that race or focus counts in
    // this purchase and the second which races or concerns qualify. A Minotaur with neither flag
    // set therefore gets no DenseSkin offer, and with `racial` set he does.
    BuyerTest when;
    // Stands last and has a default, so that a row can leave it out. A row that must stay on offer
    // after it was taken has to say so itself.
    Offered offered = Offered::UntilOwned;
};

// The price in the WeaponSpecialization row, which calls this through PRICE. It does not decide
// who may buy: the test of that row does, and this is asked only after the test has passed. The
// first line that matches wins, so the order of the checks is part of the price list. It has to
// stand above the table, whose row names it.
int specializationprice(const Buyer& c) {
    // Comes first so that War outweighs the class: a bard who serves War pays 5 and never reaches
    // the 10 of the next line.
    if (c.isfighter || c.serves({War})) return 5;
    // Must stay ahead of the check for `fighterlike`. A paladin with that flag set would otherwise
    // pay 5; here he pays 10, unless he serves War.
    if (c.isbard || c.ispaladin) return 10;
    // What is left pays 5 as a crusader or with `fighterlike` set, and 15 otherwise. A buyer whom
    // the row lets in by `isrogue` alone, for example, falls through all the checks to 15.
    return c.iscrusader || c.fighterlike ? 5 : 15;
}

// The order matters: it decides which offers a full menu loses, and how like names are sorted.
// clang-format off
constexpr SpecialRule specialrules[] = {
    {ActiveSenseOfSmell, 5,
     WHEN(c.nonadventurer || c.studies({AirWizard}) ||
          ((c.racial || c.focused) &&
           (c.undead || c.bakalikin || c.is({Aasimar, HalfOrc, IrdaOgre, Minotaur, Tiefling}) ||
            c.serves({Agriculture, Animals, Beauty, Bigotry, Disease, Guardianship, Hunting, Lust, Wind}))))},
    {AcuteTaste, 5,
     WHEN(c.nonadventurer || ((c.racial || c.focused || c.iscorporeal) &&
                              (c.bakalikin || c.undead || c.is({Aasimar, HalfOrc, IrdaOgre, Minotaur, Tiefling}) ||
                               c.serves({Agriculture, Animals, Beauty, Disease, Guardianship, Healing, Wine}))))},
    {AimBonus, 10,
     WHEN((c.isavenger ||
           ((c.racial || c.focused) &&
            (c.elfkin || c.halflingkin || c.bakalikin || c.is({Aasimar, Human, IrdaOgre, Kender, Tiefling}) ||
             c.serves({Art, Athletics, Cities, Crafts, Dawn, Fishing, Hate, Light, Luck, Metalworking, MusicAndDance,
                       Stars, Storms, Sun, Vengeance, Wind})))) &&
          c.usesubabilities && c.dexterity < 25)},
    {AlterMoods, 5,
     WHEN(c.isbard || c.undead || c.studies({SongWizard}) ||
          (c.focused &&
           (c.studies({Mentalist}) ||
            c.serves({Ancestors, Apathy,        Art,      Athletics,     Beauty,     Bigotry,    BirthAndYouth,
                      Cities,    Communication, Dawn,     Fertility,     Freedom,    Greed,      Guardianship,
                      Hate,      Ignorance,     Kindness, Light,         Literature, Love,       Lust,
                      Madness,   Marriage,      Missions, MusicAndDance, Peace,      Repentance, Sun,
                      Trickery,  Tyranny,       Vanity,   Vengeance,     Wealth}))))},
    {AnimalFriendship, 10,
     WHEN((c.isbard || c.nonadventurer ||
           ((c.racial || c.focused) && (c.gnomekin || c.serves({Agriculture, Animals, Beauty, Fertility, FreshWater,
                                                                Kindness, Missions, Sky, Travel})))) &&
          c.charclass != classcode::Undead)},
    {AutomaticSpellsAny, 5, WHEN(c.iswizard || c.ismagician)},
    {AxeBonus, 5,
     WHEN(c.studies({IceWizard}) ||
          ((c.racial || c.focused) && (c.dwarfkin || c.iscrusader || c.is({HalfOgre, HalfOrc, Human}) ||
                                       c.serves({Cold, Cruelty, Tyranny, War}))))},
    {Backstab, 10,
     WHEN((c.isavenger || c.isranger || c.thieflike ||
           ((c.focused || c.iscorporeal) &&
            (c.undead || c.serves({Bigotry, Cruelty, Darkness, Death, Greed, Hate, Ignorance, Lust, Misfortune, Theft,
                                   Trickery, Tyranny, Vanity, Vengeance})))) &&
          !c.isgypsy)},
    {BetterBalance, 10,
     WHEN((c.racial || c.focused) && c.usesubabilities &&
          (c.dwarfkin || c.elfkin || c.halflingkin || c.bakalikin ||
           c.is({Aasimar, Human, IrdaOgre, Kender, Tiefling}) ||
           c.serves({Athletics, BirthAndYouth, Crafts, Destiny, FreshWater, Healing, Light, Luck, Metalworking,
                     MusicAndDance, Stars, Sun})) &&
          c.dexterity < 25)},
    {BonusSpellsOneSchool, 10, WHEN(c.iswizard && (c.usespellsmagic || !c.ismagician))},
    {BonusSpellsPriestly, 5, WHEN(c.druidlike || (c.focused && c.serves({Nature})))},
    {BowBonus, 5,
     WHEN((c.isranger || c.studies({AirWizard}) ||
           ((c.racial || c.focused) &&
            (c.elfkin || c.iscrusader || c.is({HalfElf, HalfOgre, HalfOrc, Human}) ||
             c.serves({Cities, Cruelty, Dawn, Hunting, Luck, Sky, Tyranny, Vengeance, War, Wilderness, Wind})))) &&
          !c.aquaticelf)},
    {Brewing, 5,
     WHEN((c.racial || c.focused) &&
          (c.dwarfkin || c.is({Tiefling}) || c.serves({Agriculture, Apathy, Crafts, Ignorance, Lust, Wealth, Wine})))},
    {Bribe, PRICE(c.crossclassthief ? 10 : 5),
     WHEN((c.thieflike || c.nonadventurer || c.crossclassthief ||
           (c.focused && c.serves({Apathy, Commerce, Communication, Cruelty, Greed, Ignorance, Lust, Misfortune, Theft,
                                   Trickery, Tyranny, Wealth}))) &&
          !c.isavenger)},
    {BuildWarMachines, 5,
     WHEN((c.fighterlike ||
           (c.focused && (c.iscrusader || c.studies({Artificer}) || c.serves({Cities, Crafts, Guardianship, War})))) &&
          !c.isavenger)},
    {CastTimeAllWizard, 5, WHEN(c.iswizard || c.ismagician)},
    {CharmResistance, 5,
     WHEN((c.isbard || c.isavenger || c.studies({IceWizard}) ||
           (c.focused && c.serves({Apathy, Art, Beauty, Bigotry, Cold, Commerce, Disease, Hate, Vanity, Vengeance}))) &&
          c.charclass != classcode::Undead)},
    {ClimbAsRanger, 10, WHEN(c.isranger || (c.focused && c.serves({Animals, Hunting, Nature, Travel, Wilderness})))},
    {ClimbWalls, PRICE(c.crossclassthief && !c.isbard ? 10 : 5),
     WHEN(c.isbard || c.thieflike || c.crossclassthief ||
          ((c.focused || c.iscorporeal) && (c.undead || c.serves({Athletics, Cities, Earth, Theft}))))},
    {CloseToTheEarth, 5,
     WHEN(c.studies({EarthWizard}) ||
          ((c.racial || c.focused) && (c.dwarfkin || c.serves({Agriculture, Ancestors, Earth}))))},
    {ColdResistance, 5,
     WHEN(c.druidlike || c.studies({Abjurer, FireWizard, IceWizard}) ||
          ((c.racial || c.focused) && (c.elfkin || c.is({HalfElf}) ||
                                       c.serves({Agriculture, Apathy, Athletics, Cold, Dawn, Fire, Fishing, FreshWater,
                                                 Guardianship, Light, Nature, Oceans, Sky, Sun, Travel}))))},
    {CommunicateWithCreatures, 10,
     WHEN(c.druidlike || (c.focused && (c.ismonk || c.studies({Mentalist}) ||
                                        c.serves({Animals, Communication, Healing, Hunting, Justice, Kindness,
                                                  Knowledge, Love, Missions, Nature, Peace, Wilderness}))))},
    {ConferWaterBreathing, 10,
     WHEN(c.studies({AirWizard, WaterWizard}) ||
          ((c.racial || c.focused) && (c.elfkin || c.serves({Animals, Cold, Fishing, FreshWater, Oceans, Wind}))))},
    {CounterEffects, 10,
     WHEN(c.isbard || (c.focused && c.serves({Apathy, BirthAndYouth, Communication, Hate, Marriage})))},
    {CrossbowBonus, 5,
     WHEN((c.racial || c.focused) &&
          (c.dwarfkin || c.iscrusader || c.is({HalfOrc, Human}) || c.serves({Cities, Vengeance, War, Wind})) &&
          c.milieu > Crusades && c.milieu != Dragonlance)},
    {CureDisease, 10, WHEN(c.ispaladin || (c.focused && c.serves({Disease, Healing, Kindness, Love})))},
    {DaggerBonus, 5,
     WHEN((c.racial || c.focused) && (c.elfkin || c.gnomekin || c.is({HalfOgre, HalfOrc, Human, Tiefling}) ||
                                      c.serves({Crafts, Cruelty, Tyranny, Vengeance})))},
    {DarknessSpell, 5,
     WHEN(c.undead || c.studies({Necromancer, ShadowWizard}) ||
          ((c.racial || c.focused) &&
           (c.is({NeidarDwarf, Tiefling}) || c.serves({Apathy, Cold, Darkness, Death, Guardianship, Hate, Ignorance,
                                                       Lust, Madness, Misfortune, Moon, Stars, Storms, Vengeance}))))},
    {DartBonus, 5,
     WHEN((c.racial || c.focused) && (c.iscrusader || c.is({HalfOrc}) || c.serves({Disease, War, Wind})) &&
          !c.livesin({Crusades, LateMedieval, EarlyModern, VictorianEra}))},
    {DefenseBonus, 10,
     WHEN(c.fighterlike || c.thieflike || c.studies({Abjurer}) ||
          ((c.racial || c.focused) &&
           (c.gnomekin || c.iscrusader ||
            c.serves({Athletics, BirthAndYouth, Cities, Destiny, Guardianship, Peace, Theft, War}))))},
    {DenseSkin, 10,
     WHEN((c.racial || c.focused) &&
          (c.dwarfkin || c.bakalikin || c.is({Bakali, IrdaOgre, JarakSinn, Minotaur, Tiefling}) ||
           c.serves({Animals, Apathy, Cruelty, Marriage})))},
    {DetectEvil, 5,
     WHEN(c.undead || c.isavenger || c.isarcanist || c.ispaladin || c.nonadventurer || c.studies({Necromancer}) ||
          c.serves({Generic}) ||
          ((c.racial || c.focused) &&
           (c.is({Aasimar, Halfling}) || c.serves({BirthAndYouth, Cities, Death, Freedom, Justice, Kindness, Light,
                                                   Missions, Oracles, Repentance, Sun, Vengeance}))))},
    {DetectGood, 5,
     WHEN(c.isavenger || c.undead || c.nonadventurer || c.studies({Necromancer}) || c.serves({Generic}) ||
          (c.focused && (oneof(c.alignment, evilalignments) || c.is({Aasimar, Tiefling}) ||
                         c.serves({Bigotry, Cruelty, Freedom, Greed, Hate, Justice, Kindness, Light, Missions, Oracles,
                                   Repentance, Sun, Vengeance}))))},
    {DetectIllusion, PRICE(c.crossclassthief ? 15 : 10),
     WHEN((c.thieflike || c.crossclassthief || c.studies({Diviner}) ||
           (c.focused && c.serves({Art, Beauty, Oracles, Theft}))) &&
          !c.isavenger)},
    {DetectMagic, PRICE(c.crossclassthief && !c.isbard ? 15 : 10),
     WHEN((c.undead || c.isarcanist || c.isgypsy || c.iswizard || c.ismagician || c.thieflike || c.crossclassthief ||
           ((c.focused || c.studies({Diviner})) && c.serves({Crafts, Guardianship, Magic, Moon, Sun, Theft}))) &&
          !c.isavenger)},
    {DetectNoise, PRICE(c.crossclassthief && !c.isbard ? 10 : 5),
     WHEN(c.isranger || c.isbard || c.thieflike || c.undead || c.crossclassthief ||
          (c.focused &&
           c.serves({Beauty, BirthAndYouth, Guardianship, Hunting, Lust, Theft, Travel, Vengeance, Wilderness})))},
    {DetectPoison, 5,
     WHEN(
         c.undead || c.isarcanist || c.studies({Necromancer}) ||
         ((c.racial || c.focused) && (c.bakalikin || c.dwarfkin || c.is({Aasimar, IrdaOgre, Tiefling}) ||
                                      c.serves({Agriculture, Animals, Death, Disease, Guardianship, Healing, Wine}))))},
    {DetectUndead, 10,
     WHEN(c.nonadventurer || c.isarcanist || c.undead || c.studies({Necromancer}) || c.serves({Generic}) ||
          (c.focused && c.serves({Ancestors, Death, Guardianship, Missions, Peace, Repentance})))},
    {DetermineAge, 5,
     WHEN((c.racial || c.focused) && (c.dwarfkin || c.ismonk || c.studies({Diviner}) ||
                                      c.serves({Ancestors, Crafts, Knowledge, Literature, Magic, Oracles, Time})))},
    {DetermineStability, 5,
     WHEN(c.nonadventurer || c.studies({Diviner}) ||
          ((c.racial || c.focused) && (c.dwarfkin || c.serves({Earth, Guardianship, Oracles}))))},
    {ElementalSpellBonus, 5,
     WHEN(c.druidlike || ((c.racial || c.focused) && c.serves({Agriculture, Cold, Dawn, Destiny, Fire, FreshWater,
                                                               Metalworking, Nature, Storms, Wind})))},
    {EmpathyWithAnimals, 10,
     WHEN((c.isranger || c.nonadventurer ||
           (c.focused && (c.studies({Mentalist}) || c.serves({Agriculture, Animals, Communication, Hate, Hunting,
                                                              Kindness, Love, Madness, Peace, Wilderness})))) &&
          c.charclass != classcode::Undead)},
    {EngineeringBonus, 5,
     WHEN(c.nonadventurer || ((c.racial || c.focused) && (c.gnomekin || c.is({Aasimar}) || c.studies({Artificer}) ||
                                                          c.serves({Agriculture, Commerce, Crafts}))))},
    {EscapeBonds, PRICE(c.crossclassthief ? 15 : 10),
     WHEN(c.thieflike || c.nonadventurer || c.crossclassthief ||
          (c.focused && c.serves({Freedom, Luck, Madness, Theft, War})))},
    {EvaluateGems, 5,
     WHEN(c.nonadventurer || c.studies({EarthWizard}) ||
          ((c.racial || c.focused) && (c.dwarfkin || c.is({Aasimar, IrdaOgre, Tiefling}) ||
                                       c.serves({Beauty, Crafts, Earth, Greed, Light, Sun, Wealth}))))},
    {ExpertHaggler, 5,
     WHEN(c.nonadventurer ||
          ((c.racial || c.focused) &&
           (c.dwarfkin || c.is({Tiefling}) || c.serves({Cities, Communication, Crafts, Greed, Marriage}))))},
    {ExpertHealer, 5, WHEN(c.serves({Generic}) || (c.focused && c.serves({BirthAndYouth, Kindness, Love})))},
    {ExtendOneSchool, 10, WHEN(c.iswizard || c.ismagician)},
    {FaithfulMount, 5,
     WHEN((c.ispaladin || (c.focused && c.serves({Animals, Hunting, Travel}))) && c.charclass != classcode::Undead)},
    {FindRemoveTraps, PRICE(c.crossclassthief ? 15 : 10),
     WHEN((c.crossclassthief || c.thieflike || c.nonadventurer ||
           ((c.focused || c.iscorporeal) && (c.undead || c.serves({Guardianship, Luck, Theft, Trickery})))) &&
          !c.isavenger)},
    {FireElectricityResistance, 5,
     WHEN(c.druidlike || c.studies({FireWizard, WaterWizard}) ||
          (c.focused && c.serves({Fire, FreshWater, Luck, Metalworking, Nature, Storms, Wind})))},
    {FitnessBonus, 10,
     WHEN((c.isavenger || ((c.racial || c.focused) && (c.dwarfkin || c.bakalikin || c.iscrusader ||
                                                       c.is({Aasimar, HalfOgre, HalfOrc, Human, Tiefling}) ||
                                                       c.serves({Agriculture, Animals, Athletics, BirthAndYouth, Fire,
                                                                 Hunting, MusicAndDance, Sky, Vengeance, War})))) &&
          c.usesubabilities && c.constitution < 25)},
    {FollowersAnyTime, 10,
     WHEN((c.fighterlike || c.thieflike || c.serves({Generic}) ||
           (c.focused && (c.iscrusader || c.serves({Cities, Hate, Missions, Oceans, Theft, Tyranny, War})))) &&
          !c.isavenger && !c.isgypsy && !c.followerslevel10)},
    {FollowersLevel10, 5,
     WHEN((c.fighterlike || c.thieflike || c.serves({Generic}) ||
           (c.focused && (c.iscrusader || c.serves({Cities, Hate, Missions, Oceans, Theft, Tyranny, War})))) &&
          !c.isavenger && !c.followersanytime)},
    {FollowersAsRanger, 10, WHEN(c.isranger || (c.focused && c.serves({Fishing, Hunting, Nature, Wilderness})))},
    {ForestMovement, 10,
     WHEN(c.nonadventurer || ((c.focused || c.racial) &&
                              (c.race == NoRace || c.is({KagonestiElf}) || c.serves({Hunting, Nature, Wilderness}))))},
    {Freeze, 10,
     WHEN((c.racial || c.focused) && (c.gnomekin || c.bakalikin || c.is({KagonestiElf, Tiefling}) ||
                                      c.serves({Animals, MusicAndDance, Trickery})))},
    {BowAllowed, 10,
     WHEN(c.ispriest && !c.weaponlesspriest &&
          (c.iscrusader || c.racebowbonus || c.milieu == Dragonlance ||
           c.serves({Animals,    Art,      Athletics,    Cities,       Crafts,  Cruelty,    Darkness, Dawn,     Disease,
                     Freedom,    Greed,    Guardianship, Hate,         Hunting, Ignorance,  Justice,  Kindness, Light,
                     Literature, Love,     Lust,         Metalworking, Moon,    Philosophy, Sky,      Strength, Sun,
                     Theft,      Trickery, Tyranny,      Vengeance,    War,     Wilderness})))},
    {GoodLooks, 10,
     WHEN((c.studies({SongWizard}) ||
           ((c.racial || c.focused) && (c.is({Aasimar, Human, IrdaOgre, SilvanestiElf, Tiefling}) ||
                                        c.serves({Art, Athletics, Beauty, Fertility, Light, Lust, Marriage, Moon,
                                                  MusicAndDance, Sun, Vanity})))) &&
          c.usesubabilities && c.charisma < 25)},
    {HealthBonus, 10,
     WHEN((c.studies({WaterWizard}) ||
           ((c.racial || c.focused) &&
            (c.dwarfkin || c.halflingkin || c.bakalikin || c.is({Aasimar, HalfElf, Human, Kender, Tiefling}) ||
             c.serves({Agriculture, Ancestors, Animals, Athletics, BirthAndYouth, Fertility, FreshWater, Healing, Lust,
                       Oceans, Travel})))) &&
          c.usesubabilities && c.constitution < 25)},
    {AllSavesPlus2, 5,
     WHEN(c.ispaladin || ((c.focused || (c.solamnicknight && !c.racial)) &&
                          (c.solamnicknight || c.serves({Kindness, Luck, Peace, Repentance}))))},
    {HeatResistance, 5,
     WHEN(c.nonadventurer || c.studies({Abjurer, FireWizard, IceWizard}) ||
          ((c.racial || c.focused) &&
           (c.is({Aasimar, HalfElf, Tiefling}) || c.serves({Agriculture, Apathy, Athletics, Cold, Dawn, Fire,
                                                            FreshWater, Guardianship, Metalworking, Sky, Travel}))))},
    {HideInWoods, 10,
     WHEN(c.nonadventurer || ((c.racial || c.focused) &&
                              (c.gnomekin || c.halflingkin || c.bakalikin || c.is({KagonestiElf, Kender, Tiefling}) ||
                               c.serves({Animals, Hunting, Misfortune, Moon, Wilderness}))))},
    {HideInShadows, PRICE(c.crossclassthief ? 10 : 5),
     WHEN(c.isranger || c.thieflike || c.nonadventurer || c.crossclassthief || c.studies({ShadowWizard}) ||
          ((c.focused || c.iscorporeal) && (c.undead || c.serves({Darkness, Dawn, Theft, Trickery, Wilderness}))))},
    {History, 10,
     WHEN(c.isbard || c.undead ||
          (c.focused &&
           c.serves({Cities, Destiny, Justice, Literature, Missions, Repentance, Time, Travel, Tyranny, Wealth})))},
    {HitPointBonus, 10,
     WHEN((c.racial || c.focused) && (c.dwarfkin || c.iscrusader || c.is({Aasimar, HalfOgre, Human}) ||
                                      c.serves({Athletics, Healing, Luck, Strength, War})))},
    {PriestHitDie10, 10,
     WHEN((c.druidlike || c.serves({Generic}) ||
           (c.focused && (c.iscrusader || c.serves({Athletics, Cold, Healing, Nature, Storms, Strength, War})))) &&
          !c.priesthd4 && !c.priesthd6)},
    {IdentifyAsDruid, 5,
     WHEN(c.druidlike || c.nonadventurer ||
          (c.focused && c.serves({Agriculture, Animals, Healing, Hunting, Knowledge, Nature})))},
    {IllusionResistant, 5,
     WHEN((c.racial || c.focused) &&
          (c.dwarfkin || c.ismonk || c.is({Aasimar}) || c.serves({Art, Beauty, Knowledge, Light, Sun})))},
    {WoodsCharmImmunity1, 10,
     WHEN((c.druidlike || (c.focused && c.serves({Nature}))) && c.charclass != classcode::Undead &&
          !c.woodscharmimmune7)},
    {WoodsCharmImmunity7, 5,
     WHEN((c.druidlike || (c.focused && c.serves({Nature}))) && c.charclass != classcode::Undead)},
    {ImmunityToDisease, 10,
     WHEN((c.druidlike || (c.focused && c.serves({Disease, Fertility, Healing, Kindness, Nature}))) && !c.ispaladin &&
          c.charclass != classcode::Undead)},
    {RacialSaves, 10, WHEN(c.racial && (c.gnomekin || c.halflingkin || c.is({Dwarf, HalfOrc, Kender}))),
     Offered::Always},
    {Infravision, 10,
     WHEN((c.studies({ShadowWizard}) ||
           ((c.racial || c.focused) && (c.dwarfkin || c.elfkin || c.gnomekin || c.bakalikin || c.halflingkin ||
                                        c.is({Aasimar, HalfElf, HalfOgre, HalfOrc, IrdaOgre, Kender, Tiefling}) ||
                                        c.serves({Beauty, Darkness, Light, Moon, Sky, Sun})))) &&
          !c.forestgnome)},
    {IntuitionBonus, 10,
     WHEN((c.racial || c.focused) && c.usesubabilities &&
          (c.charclass == classcode::Tinker || c.is({Aasimar, Human, IrdaOgre, Tiefling}) ||
           c.serves({Ancestors, Destiny, Justice, Kindness, Literature, Philosophy})) &&
          c.wisdom < 25)},
    {JavelinBonus, 5,
     WHEN((c.racial || c.focused) &&
          (c.elfkin || c.iscrusader || c.is({Bakali, HalfOgre, HalfOrc, Human, JarakSinn}) ||
           c.serves({Athletics, Storms, War, Wind})) &&
          !c.livesin({LateMedieval, EarlyModern, VictorianEra}))},
    {KnowAlignment, 10,
     WHEN(c.undead || c.serves({Generic}) ||
          (c.focused && (c.ismonk || c.serves({Bigotry, Commerce, Communication, Guardianship, Hate, Justice, Knowledge,
                                               Missions, Oracles, Peace, Repentance}))))},
    {KnowledgeBonus, 10,
     WHEN((c.isarcanist || c.studies({Diviner}) ||
           ((c.racial || c.focused) &&
            (c.ismonk || c.charclass == classcode::Tinker || c.is({Aasimar, Human, IrdaOgre, Tiefling}) ||
             c.serves({Art, BirthAndYouth, Commerce, Hate, Justice, Knowledge, Literature, Magic, Oracles, Philosophy,
                       Stars, Sun, Trickery})))) &&
          c.usesubabilities && c.intelligence < 25)},
    {LeadTroops, 5,
     WHEN(c.fighterlike ||
          (c.focused && (c.iscrusader || c.serves({Cities, Freedom, Guardianship, Hate, Tyranny, War}))))},
    {LeadershipBonus, 10,
     WHEN((c.racial || c.focused) && c.usesubabilities &&
          (c.iscrusader || c.is({Aasimar, Human, IrdaOgre, Minotaur, Tiefling}) ||
           c.serves({Athletics, Cities, Commerce, Freedom, Guardianship, Tyranny, War})) &&
          c.charisma < 25),
     Offered::UntilOwnedWithClass},
    {LearningBonus15, 5, WHEN(c.iswizard && !c.ismagician && c.classwares)},
    {LongswordBonus, 5,
     WHEN((c.racial || c.focused) &&
          (c.iscrusader || c.is({Aasimar, HalfOgre, HalfOrc, Human}) ||
           c.serves({Cities, Metalworking, Vengeance, War})) &&
          c.milieu > RomanEra)},
    {MaceBonus, 5,
     WHEN((c.racial || c.focused) &&
          (c.dwarfkin || c.iscrusader || c.is({HalfOgre, HalfOrc, Human}) || c.serves({Metalworking, War})))},
    {MagicIdentification, 10,
     WHEN(c.isarcanist || ((c.racial || c.focused) &&
                           (c.elfkin || c.is({Aasimar, IrdaOgre, Tiefling}) || c.serves({Commerce, Crafts}))))},
    {MagicResistancePerLevel, 10,
     WHEN((c.fighterlike || c.studies({Abjurer}) ||
           (c.focused &&
            (c.iscrusader || c.serves({Ancestors, Guardianship, Kindness, Luck, Magic, Peace, Repentance, War})))) &&
          !c.magicres10)},
    {MeldIntoStone, 10, WHEN((c.racial || c.focused) && (c.dwarfkin || c.serves({Earth})))},
    {MiningDetection, 5,
     WHEN(c.nonadventurer || c.studies({EarthWizard}) ||
          ((c.racial || c.focused) && (c.dwarfkin || c.gnomekin || c.halflingkin || c.ismonk ||
                                       c.is({HalfOrc, Kender}) || c.serves({Earth, Knowledge}))))},
    {MoreMuscles, 10,
     WHEN((c.isavenger ||
           ((c.racial || c.focused) &&
            (c.dwarfkin || c.woodelf || c.bakalikin ||
             c.is({Aasimar, Bakali, HalfOgre, HalfOrc, Human, IrdaOgre, JarakSinn, KagonestiElf, Tiefling}) ||
             c.serves({Agriculture, Animals, Athletics, BirthAndYouth, Cruelty, Fertility, Freedom, Guardianship, Hate,
                       Healing, Hunting, Lust, Metalworking, Storms, Vanity, Vengeance})))) &&
          c.usesubabilities && c.strength < 25)},
    {MoveSilently, PRICE(c.isthief ? 5 : 10),
     WHEN(c.isranger || c.fighterlike || c.crossclassthief || c.ismonk || c.thieflike || c.serves({Generic}) ||
          ((c.focused || c.iscorporeal) &&
           (c.undead || c.serves({Ancestors, Animals, Fishing, Hunting, Theft, Travel, Trickery, War, Wilderness}))))},
    {OpenLocks, PRICE(c.crossclassthief ? 15 : 10),
     WHEN((c.crossclassthief || c.thieflike || c.nonadventurer ||
           ((c.focused || c.iscorporeal) && (c.ismonk || c.undead || c.serves({Cities, Greed, Luck, Theft})))) &&
          !c.isavenger)},
    {PassWithoutTrace, PRICE(c.ispriest || c.druidlike || c.serves({Nature}) ? 5 : 10),
     WHEN(c.druidlike || c.isranger ||
          ((c.ispriest || c.focused) &&
           (c.studies({Dimensionalist}) ||
            c.serves({Animals, Freedom, Hunting, Nature, Peace, Repentance, Stars, Sun, Travel, Wilderness}))))},
    {PickBonus, 5,
     WHEN((c.racial || c.focused) && (c.dwarfkin || c.iscrusader || c.serves({Earth, Metalworking, War})) &&
          c.milieu > BronzeAge)},
    {PoisonResistance, 5,
     WHEN(c.fighterlike || c.nonadventurer || c.studies({Necromancer}) ||
          ((c.racial || c.focused) && (c.iscrusader || c.bakalikin || c.is({Aasimar, HalfOgre, Tiefling}) ||
                                       c.serves({Agriculture, Animals, BirthAndYouth, Death, Disease, War, Wine}))))},
    {IdentifyPotions, 5,
     WHEN(c.isarcanist || c.nonadventurer ||
          ((c.racial || c.focused) && (c.gnomekin || c.ismonk || c.is({Aasimar, IrdaOgre, SilvanestiElf, Tiefling}) ||
                                       c.serves({Knowledge, Magic}))))},
    {ProtectionFromEvil, 5, WHEN(c.ispaladin || c.nonadventurer || (c.focused && c.serves({Cities, Dawn})))},
    {PurifyWater, 5,
     WHEN((c.druidlike || c.studies({WaterWizard}) ||
           (c.focused && c.serves({Agriculture, Beauty, BirthAndYouth, Fertility, Fishing, FreshWater, Healing,
                                   Kindness, Nature, Oceans, Wine}))) &&
          c.charclass != classcode::Undead)},
    {RallyFriends, 5,
     WHEN(c.isbard || c.nonadventurer ||
          (c.focused && c.serves({Athletics, Bigotry, BirthAndYouth, Greed, Literature, Love, Madness, Missions, Peace,
                                  Repentance, Vengeance})))},
    {RangeUpOneSchool25, 5,
     WHEN((c.iswizard || (c.focused && c.serves({Athletics, Sky}))) && !c.ismagician && c.classwares)},
    {ReactionBonus, 5,
     WHEN((c.racial || c.focused) &&
          (c.is({Aasimar, Halfling, QualinestiElf}) ||
           c.serves({Justice, Kindness, Lust, Marriage, Missions, MusicAndDance, Peace, Repentance})) &&
          c.charclass != classcode::Undead)},
    {ReadLanguages, PRICE(c.crossclassthief && !c.isbard ? 10 : 5),
     WHEN((c.isbard || c.thieflike || c.nonadventurer || c.crossclassthief ||
           (c.focused &&
            (c.ismonk || c.serves({Ancestors, Cities, Commerce, Communication, Knowledge, Literature, Theft})))) &&
          !c.isavenger)},
    {ReadMagic, 5, WHEN((c.iswizard || c.nonadventurer || (c.focused && c.serves({Magic}))) && c.classwares)},
    {ReasonBonus, 10,
     WHEN((c.racial || c.focused) && c.usesubabilities &&
          (c.elfkin || c.charclass == classcode::Tinker ||
           c.is({Aasimar, Halfling, Human, IrdaOgre, KrynnGnomoi, Tiefling}) || c.studies({Diviner}) ||
           c.serves({Guardianship, Kindness, Magic, Oracles, Peace, Philosophy, Repentance, Trickery})) &&
          c.intelligence < 25)},
    {ResistSleepCharmAsElf, PRICE(c.elfkin ? 10 : 5),
     WHEN(c.racial && (c.elfkin || c.is({HalfElf})) && c.charclass != classcode::Undead)},
    {CauseDisease, 10,
     WHEN((c.studies({Necromancer}) ||
           (c.focused && c.serves({Bigotry, Death, Disease, Ignorance, Lust, Misfortune}))) &&
          c.alignment > aligncode::TrueNeutral)},
    {ResistCharmAsPaladin, 5,
     WHEN((c.ispaladin || c.studies({Abjurer}) ||
           ((c.focused || (!c.racial && c.solamnicknight)) &&
            (c.solamnicknight || c.studies({Mentalist}) ||
             c.serves({Ancestors, BirthAndYouth, Freedom, Guardianship, Justice, Love, Philosophy})))) &&
          c.charclass != classcode::Undead)},
    {ResistEnergyDrain, 5,
     WHEN((c.serves({Generic}) || (c.focused && c.serves({BirthAndYouth, Cold, Light, Sun}))) &&
          c.charclass != classcode::Undead)},
    {ResistSleepCharmAsMage, 5,
     WHEN((c.ismagician || (c.focused && c.serves({Art, BirthAndYouth, Cold, Commerce, Guardianship, Hate, Justice,
                                                   Marriage, Philosophy}))) &&
          c.charclass != classcode::Undead)},
    {SecretDoors, 5,
     WHEN(c.studies({EarthWizard}) ||
          ((c.racial || c.focused) && (c.elfkin || c.halflingkin || c.is({HalfElf, Human}) || c.studies({Artificer}) ||
                                       c.serves({Art, Cities, Crafts, Earth}))))},
    {SecretLanguage, 5, WHEN(c.druidlike || (c.focused && c.serves({Nature})))},
    {ShapechangeLevel7, 10,
     WHEN((c.druidlike || ((c.focused || c.iscorporeal) && (c.undead || c.serves({Animals, Nature})))) &&
          !c.shapechangeearly)},
    {ShapechangeEarly, 15,
     WHEN((c.druidlike || ((c.focused || c.iscorporeal) && (c.undead || c.serves({Animals, Nature})))) &&
          !c.shapechange7)},
    {ShortSwordBonus, 5,
     WHEN((c.racial || c.focused) &&
          (c.dwarfkin || c.gnomekin || c.iscrusader || c.is({HalfOgre, HalfOrc, Human}) ||
           c.serves({Metalworking, War})) &&
          c.milieu > StoneAge)},
    {SlingBonus, 5,
     WHEN((c.racial || c.focused) &&
          (c.gnomekin || c.halflingkin || c.iscrusader || c.is({HalfOrc, Human}) || c.serves({Sky, War, Wind})))},
    {SoundResistance, 5,
     WHEN(c.isbard || c.studies({Abjurer, AirWizard, SongWizard}) ||
          (c.focused && c.serves({Apathy, Beauty, Guardianship, MusicAndDance, Wind})))},
    {SpeakWithAnimals, 10,
     WHEN(c.isranger || c.nonadventurer ||
          (c.focused &&
           c.serves({Agriculture, Animals, Communication, Fishing, Hunting, Oracles, Peace, Travel, Wilderness})))},
    {SpeakWithPlants, 10,
     WHEN(c.studies({Diviner}) || ((c.racial || c.focused) &&
                                   (c.elfkin || c.serves({Agriculture, Communication, Oracles, Wilderness, Wine}))))},
    {SpearBonus, 5,
     WHEN((c.racial || c.focused || c.studies({Diviner})) &&
          (c.elfkin || c.iscrusader || c.is({Aasimar, HalfOgre, HalfOrc, Human, Minotaur}) ||
           c.serves({Fishing, Hunting, Storms, War})))},
    {SpellAbilities, 15, WHEN(c.racial && c.elfkin)},
    {SpellDurationIncrease, 10, WHEN(c.serves({Generic}) || (c.focused && c.serves({Ancestors, Magic, Time})))},
    {SpellResistance, 5, WHEN(c.isfighter || (c.focused && c.serves({Kindness, Magic, Peace, Repentance, War})))},
    {ImmuneToFire, 10,
     WHEN(c.studies({Abjurer, FireWizard}) ||
          (c.focused && c.serves({Cold, Dawn, Fire, FreshWater, Guardianship, Metalworking, Sky, Travel})))},
    {ImmuneToLightning, 10,
     WHEN(c.studies({Abjurer, AirWizard}) || (c.focused && c.serves({Fishing, Guardianship, Sky, Storms})))},
    {ImmuneToCold, 10,
     WHEN(c.studies({Abjurer, IceWizard}) ||
          (c.focused && c.serves({Cold, Fishing, Guardianship, Oceans, Stars, Sun, Travel})))},
    {ImmuneToPoison, 10,
     WHEN(c.studies({Abjurer, Necromancer}) ||
          (c.focused && c.serves({Animals, Death, Disease, Guardianship, Light, Sun})))},
    {ImmuneToEnergyDrain, 15,
     WHEN(c.studies({Abjurer}) || (c.focused && c.serves({Dawn, Guardianship, Light, Strength, Sun})))},
    {Linguist, 10,
     WHEN(c.nonadventurer || (c.focused && (c.ismonk || c.serves({Cities, Communication, Knowledge, Literature, Love,
                                                                  Missions, Peace, Travel}))))},
    {InciteBerserkRage, 10,
     WHEN(c.focused && (c.iscrusader || c.serves({Bigotry, Cruelty, Dawn, Death, Fire, Freedom, Guardianship, Hate,
                                                  Ignorance, Lust, Madness, Storms, Tyranny, War, Wine})))},
    {SoothingWord, 10, WHEN(c.focused && c.serves({Animals,  Art,        Commerce,   Communication, Darkness, Dawn,
                                                  Destiny,  Fertility,  FreshWater, Guardianship,  Healing,  Ignorance,
                                                  Kindness, Light,      Literature, Love,          Missions, Moon,
                                                  Peace,    Philosophy, Repentance, Sun,           Wine}))},
    {Suggestion, 10,
     WHEN(c.focused && (c.studies({Mentalist}) ||
                        c.serves({Art, Beauty, BirthAndYouth, Commerce, Communication, Cruelty, Fertility, Greed, Hate,
                                  Ignorance, Love, Madness, Trickery, Tyranny, Vanity, Wealth, Wine})))},
    {PreachWell, 10,
     WHEN(c.focused && c.serves(
         {Art, Cities, Communication, Dawn, Guardianship, Hate, Kindness, Literature, Luck, Missions, Repentance}))},
    {ImmuneToParalysis, 10, WHEN(c.studies({Abjurer}) || (c.focused && c.serves({Athletics, Guardianship})))},
    {ImmuneToCharm, 10,
     WHEN(c.isavenger || c.studies({Abjurer}) ||
          (c.focused && (c.studies({Mentalist}) ||
                         c.serves({Art, Freedom, Guardianship, Hate, Justice, Love, Philosophy, Vengeance}))))},
    {Commune, 10,
     WHEN(c.focused && (c.ismonk || c.studies({Diviner}) ||
                        c.serves({BirthAndYouth, Communication, Destiny, Justice, Knowledge, Oracles})))},
    {DetectLie, 10,
     WHEN(c.isavenger || (c.focused && c.serves({BirthAndYouth, Communication, Guardianship, Justice, Missions, Oracles,
                                                 Repentance, Vengeance})))},
    {ImmuneToConfusion, 5,
     WHEN((c.focused || c.studies({Diviner})) && (c.ismonk || c.serves({Justice, Knowledge, Philosophy})))},
    {WaterBreathing, 10,
     WHEN((c.studies({WaterWizard}) || (c.focused && c.serves({Cold, Fishing, FreshWater, Oceans, Travel}))) &&
          !c.aquaticelf)},
    {SaveVsElectricity, 5, WHEN(c.focused && c.serves({Nature, Sky, Storms, Wilderness, Wind}))},
    {DetectTreasure, 10, WHEN(c.focused && (c.studies({Diviner}) || c.serves({Cities, Greed, Oracles, Wealth})))},
    {Prophecy, 10,
     WHEN(c.studies({Diviner}) || (c.focused && c.serves({Ancestors, Destiny, Guardianship, Misfortune, Oracles, Peace,
                                                          Repentance, Stars, Sun, Time})))},
    {StaminaBonus, 10,
     WHEN((c.isavenger || c.studies({IceWizard}) ||
           ((c.racial || c.focused) &&
            (c.bakalikin || c.iscrusader || c.dwarfkin ||
             c.is({Aasimar, Bakali, HalfOrc, Human, IrdaOgre, JarakSinn, KagonestiElf, Tiefling}) ||
             c.serves({Agriculture, Ancestors, Animals, Athletics, Cold, Dawn, Fishing, Freedom, Hunting, Metalworking,
                       Missions, MusicAndDance, Oceans, Storms, Travel, Vengeance, War})))) &&
          c.usesubabilities)},
    {Stealth, 10,
     WHEN(c.studies({AirWizard}) ||
          ((c.racial || c.focused) &&
           (c.dwarfkin || c.elfkin || c.gnomekin || c.bakalikin || c.halflingkin || c.is({HalfElf, Tiefling}) ||
            c.serves({Animals, Hunting, Lust, Moon, Theft, Wind}))))},
    {CommandUndead, 10,
     WHEN(c.undead || ((c.focused || (c.isarcanist && c.alignment > aligncode::ChaoticGood)) &&
                       (c.isarcanist || c.serves({Ancestors, Cruelty, Darkness, Death, Disease, Hate}))))},
    {StoneTell, 10,
     WHEN(c.studies({EarthWizard}) ||
          ((c.racial || c.focused) && (c.dwarfkin || c.serves({Communication, Earth, Oracles}))))},
    {Supervisor, 5, WHEN((c.fighterlike || (c.focused && c.serves({Commerce, War}))) && !c.isavenger)},
    {SwordBonus, 5,
     WHEN((c.racial || c.focused) && (c.elfkin || c.is({HalfElf, Minotaur}) || c.serves({Death, Tyranny})) &&
          c.milieu > StoneAge)},
    {Taunt, 5,
     WHEN((c.racial || c.focused) &&
          (c.halflingkin || c.is({Tiefling}) || c.serves({Bigotry, Cruelty, Hate, Ignorance, Lust, Madness, Vanity})))},
    {ThievesCant, 5,
     WHEN((c.thieflike || c.nonadventurer ||
           (c.focused && c.serves({Commerce, Communication, Darkness, Greed, Theft}))) &&
          !c.isgypsy)},
    {Tracking, 5,
     WHEN(c.isranger || c.nonadventurer || c.isavenger ||
          (c.focused && c.serves({Animals, Hunting, Justice, Vengeance, Wilderness})))},
    {TridentBonus, 5,
     WHEN((c.studies({WaterWizard}) ||
           ((c.racial || c.focused) && (c.elfkin || c.serves({Fishing, FreshWater, Metalworking, Oceans})))) &&
          c.milieu > StoneAge)},
    {Tunneling, PRICE(c.crossclassthief ? 15 : 10),
     WHEN((c.thieflike || c.crossclassthief || c.nonadventurer || c.studies({EarthWizard}) ||
           (c.focused && c.serves({Cities, Earth, Freedom, Theft}))) &&
          !c.isavenger)},
    {TurnUndead, 10,
     WHEN((c.ispaladin || c.undead || c.serves({Generic}) ||
           ((c.focused || (c.isarcanist && c.alignment < aligncode::LawfulEvil) || (c.solamnicknight && !c.racial)) &&
            (c.solamnicknight || c.isarcanist ||
             c.serves({BirthAndYouth, Darkness, Dawn, Healing, Kindness, Light, Love, Magic, Marriage, Missions,
                       MusicAndDance, Nature, Repentance, Strength, Sun, Time})))) &&
          c.faction != factioncode::Doomguard && (c.charclass == classcode::RangerCleric || !c.isranger))},
    {TwoWeaponStyle, PRICE(c.isranger ? 5 : 10), WHEN(c.isranger || (c.focused && c.serves({War})))},
    {WarhammerBonus, 5,
     WHEN((c.racial || c.focused) && (c.dwarfkin || c.iscrusader || c.serves({Storms, War})) && c.milieu > StoneAge)},
    {OperateWarMachines, 5,
     WHEN((c.fighterlike || c.nonadventurer || (c.focused && c.serves({Cities, Guardianship, Tyranny, War}))) &&
          !c.isavenger)},
    {StrongFitPriest, 10,
     WHEN((c.serves({Generic}) ||
           (c.focused && (c.iscrusader || c.serves({Cities, Freedom, Guardianship, Missions, Repentance, Storms,
                                                    Strength, Tyranny, War})))) &&
          (c.strength >= 16 || c.constitution >= 15) && c.ispriest)},
    {WeaponAllowance, 5,
     WHEN(c.ispriest && c.charclass != classcode::Psionicist && !c.weaponlesspriest &&
          (c.racetridentbonus || c.ispsionicist || c.iscrusader || c.raceaxebonus ||
           c.charclass == classcode::Runecaster || c.racecrossbowbonus || c.racedaggerbonus || c.racejavelinbonus ||
           c.racedartbonus || c.raceswordbonus || c.raceshortswordbonus || c.racespearbonus || c.racelongswordbonus ||
           c.serves({Animals, Athletics, Bigotry,      Cities,   Cruelty, Death,     Disease,      Fertility,  Fire,
                     Freedom, Generic,   Guardianship, Hate,     Hunting, Justice,   Metalworking, Repentance, Sky,
                     Storms,  Strength,  Theft,        Trickery, Tyranny, Vengeance, War,          Wilderness})))},
    {WeaponSpecialization, PRICE(specializationprice(c)),
     WHEN((c.ismagician ||
           ((c.usespellsmagic || !c.iswizard) &&
            (c.isbard || c.thieflike || c.iscrusader || c.fighterlike || c.ispsionicist || c.ispaladin || c.isranger ||
             c.druidlike || c.iscorporeal || c.iswarrior || c.isrogue ||
             c.serves({Generic, Guardianship, Metalworking, Nature, Theft, Tyranny, Vengeance, War})))) &&
          !c.weaponlesspriest && !c.weaponlesswizard && c.classwares &&
          (c.charclass != classcode::Psionicist || !c.psionicistrules))},
    {WillpowerBonus, 10,
     WHEN((c.racial || c.focused) && c.usesubabilities &&
          (c.is({Aasimar, Human, IrdaOgre, Tiefling}) || c.serves({Cold, Destiny, Justice})) && c.wisdom < 25)},
    {WizardlyPriest, 15,
     WHEN(c.ispriest && !c.iswizard && !c.isdruid && !c.isshaman && !c.iscrusader && !isdualclassed(c) &&
          c.intelligence >= 9 && !c.iswarrior && !c.isrogue && !c.ispsionicist)},
    {BardWizardSpells, 10, WHEN(c.isbard)},
    {MeleeCombatBonus, 10, WHEN((c.racial || c.ismagician) && (c.dwarfkin || c.gnomekin))},
    {SavingThrowBonus, 5, WHEN(c.classwares && c.iswizard && !c.ismagician), Offered::Always},
    {CompanionAnimal, 10, WHEN(c.racial && c.elfkin && c.charclass != classcode::Undead)},
    {LessSleep, 5,
     WHEN((c.studies({ShadowWizard}) ||
           ((c.racial || c.focused) && (c.elfkin || c.is({HalfElf}) || c.serves({Darkness, Lust, Travel})))) &&
          c.charclass != classcode::Undead)},
    {DamageBonus, 5,
     WHEN((c.racial || c.focused) && (c.is({HalfOgre}) || c.serves({Cruelty, Death, Guardianship, Hunting, Misfortune,
                                                                    Strength, Vengeance, War})))},
    {ToughHide, 10,
     WHEN((c.racial || c.focused) &&
          (c.is({Aasimar, HalfOgre, Human, IrdaOgre, Minotaur, Tiefling}) || c.serves({Guardianship})) &&
          c.charclass != classcode::Undead)},
    {ExperienceBonus, 10, WHEN((c.racial || c.focused) && (c.ismonk || c.is({Human}) || c.serves({Knowledge})))},
    {LightSpell, 5,
     WHEN((c.racial || c.focused) && (c.is({Aasimar}) || c.serves({Dawn, Light, Moon, Stars, Sun})) &&
          c.charclass != classcode::Undead)},
    {PickPockets, PRICE(c.crossclassthief ? 15 : 10),
     WHEN((c.isbard || c.thieflike || c.crossclassthief ||
           ((c.focused || c.undead) && (c.iscorporeal || c.serves({Commerce, Darkness, Greed, Theft})))) &&
          !c.isavenger)},
    {ScrollUseLevel10, 5, WHEN((c.isbard || (c.focused && c.serves({Theft}))) && !c.is({NyglaiDwarf}))},
    {ScrollUseLevel1, 10, WHEN((c.isbard || (c.focused && c.serves({Theft}))) && !c.is({NyglaiDwarf}))},
    {FighterHitDie12, 10, WHEN(c.isfighter && c.domain != domaincode::Cavitus)},
    {IncreasedMovement, 5,
     WHEN(c.fighterlike || c.nonadventurer ||
          (c.focused && (c.iscrusader || c.serves({Athletics, Commerce, Freedom, MusicAndDance, Travel, War}))))},
    {MultipleWeaponSpecialization, 10,
     WHEN((c.iswarrior || (c.focused && c.serves({War}))) &&
          (c.isfighter || c.serves({War}) || (!c.racial && c.solamnicknight)))},
    {CircleOfPower, 10, WHEN(c.ispaladin)},
    {LayOnHands, 5, WHEN(c.ispaladin || (c.focused && c.serves({Healing, Kindness, Light, Peace, Repentance, Sun})))},
    {ImmuneToDisease, 5,
     WHEN((c.ispaladin || (c.focused && c.serves({Healing, Kindness, Light, Sun}))) &&
          c.charclass != classcode::Undead)},
    {FindWildernessTraps, 10,
     WHEN(c.isranger || (c.focused && c.serves({Hunting, Missions, Nature, Travel, Wilderness})))},
    {RangerPriestSpells, 10, WHEN(c.isranger)},
    {ArmoredWizardPadded, 5, WHEN(c.usespellsmagic && c.iswizard && !c.chronomancer)},
    {WizardHitDie6, 10, WHEN(c.ismagician || (c.usespellsmagic && c.iswizard) || c.tinker)},
    {WarriorConstitutionBonus, 5, WHEN((c.ismagician || c.ispsionicist) && c.constitution >= 15)},
    {PriestlyWizard, 15,
     WHEN(!isdualclassed(c) && c.milieu != Dragonlance && c.ismagician && !c.ispriest && c.wisdom >= 9 &&
          c.charclass != classcode::DualClass && !c.iswarrior && !c.isrogue && !c.ispsionicist)},
    {WizardFightsAsRogue, PRICE(c.usespellsmagic ? 8 : 5),
     WHEN((c.iswizard || c.tinker) && !c.iswarrior && !c.ispriest && !c.isrogue && !c.ispsionicist &&
          c.chronokind != chronocode::TemporalChampion && c.classwares)},
    {IntenseMagic, 5, WHEN(c.iswizard && !c.ismagician && c.classwares)},
    {NoComponents, 10, WHEN((c.serves({Magic}) || (!c.ismagician && c.iswizard)) && c.classwares)},
    {ResearchOneSchool, 5, WHEN(c.iswizard && !c.ismagician && c.classwares)},
    {PaladinSpellsMuchSooner, PRICE(c.usespellsmagic ? 15 : 10), WHEN(!c.racial && (c.ispaladin || c.solamnicknight))},
    {CauseInsanity, 10, WHEN(c.undead || (c.focused && c.serves({Disease, Madness})))},
    {CureInsanity, 10,
     WHEN(c.focused && (c.concernsanity || c.serves({Healing, Kindness, Missions, Philosophy, Repentance})))},
    {SpecialEnemy, 5, WHEN(c.isranger || (c.focused && c.serves({Hate, Vengeance, War})))},
    {SavesVsEnchantment2, 10, WHEN(c.ispsionicist)},
    {PsionicAttackBonus, 10, WHEN(c.psionic && !c.psionicistrules)},
    {FullyArmoredPsionicist, 10, WHEN(c.ispsionicist && !c.iswizard)},
    {PriestlyPsionicist, 10,
     WHEN(c.ispsionicist && !isdualclassed(c) && !c.ispriest && !c.ispaladin && !c.isranger && !c.iswarrior &&
          !c.isrogue && !c.iswizard)},
    {WizardlyPsionicist, 10,
     WHEN(c.ispsionicist && !isdualclassed(c) && !c.isbard && !c.iswizard && !c.isrogue && !c.iswarrior &&
          !c.ispriest)},
    {PsionicDefenseBonus, 5, WHEN(c.psionic && !c.psionicistrules)},
    {PsionicistHitDie8, 10, WHEN(c.ispsionicist)},
    {PhysicalCombatBonus, 10, WHEN(c.ispsionicist)},
    {PspBonus8, 10, WHEN(c.psionic)},
    {BaseThaco, 5, WHEN(c.charclass == classcode::NonAdventurer && c.strength > 11), Offered::Always},
    {MinorPriest, 5, WHEN(c.charclass == classcode::NonAdventurer && c.wisdom > 11), Offered::Always},
    {MinorWizard, 5, WHEN(c.charclass == classcode::NonAdventurer && c.intelligence > 11), Offered::Always},
    {HalfDamageFromFire, 10, WHEN(c.is({Aasimar})), Offered::Always},
    {HalfDamageFromCold, 10, WHEN(c.is({Aasimar, Tiefling})), Offered::Always},
    {SaveVsFireElectricityPoison, 10, WHEN(c.is({Tiefling})), Offered::Always},
    {MagicResistance10, 10, WHEN(c.is({Aasimar})), Offered::Always},
    {SaveVsMindMagic, 10, WHEN(c.is({Aasimar})), Offered::Always},
    {SurpriseBonus, 10, WHEN(c.is({Aasimar})), Offered::Always},
    {ArmoredWizardLeather, 10, WHEN(c.usespellsmagic && c.iswizard && !c.chronomancer)},
    {ArmoredWizardAny, 15, WHEN(c.usespellsmagic && c.iswizard && !c.chronomancer)},
    {AutomaticSpellsOneSchool, 2, WHEN(c.usespellsmagic && c.iswizard && !c.chronomancer)},
    {BonusSpellsAnySchool, 15, WHEN(!c.racial && c.usespellsmagic && c.iswizard && !c.chronomancer)},
    {CastTimeOneSchool, 2, WHEN(!c.racial && c.usespellsmagic && c.iswizard && !c.chronomancer)},
    {WizardFightsAsPriest, 10,
     WHEN(!c.racial && c.usespellsmagic && c.iswizard && !c.iswarrior && !c.ispriest &&
          c.chronokind != chronocode::TemporalChampion)},
    {EnhancedCastingLevel, 10, WHEN(!c.racial && c.usespellsmagic && c.iswizard)},
    {ExtendAllWizard, 15, WHEN(!c.racial && c.usespellsmagic && c.iswizard)},
    {WizardFollowers, 10, WHEN(!c.racial && c.usespellsmagic && c.iswizard && !c.iswarrior)},
    {WizardHitDie8, 20, WHEN(!c.racial && (c.tinker || (c.usespellsmagic && c.iswizard)))},
    {RangeUpOneSchool50, 7, WHEN(!c.racial && c.usespellsmagic && c.iswizard)},
    {RangeUpAll25, 10, WHEN(!c.racial && c.usespellsmagic && c.iswizard)},
    {RangeUpAll50, 14, WHEN(!c.racial && c.usespellsmagic && c.iswizard)},
    {ResearchAnySchool, 10, WHEN(!c.racial && c.usespellsmagic && c.iswizard)},
    {CastTimeAllPriest, 5,
     WHEN(!c.racial && (c.ispriest || c.focused) && c.serves({Athletics, Crafts, Generic, Healing, Magic, Time}))},
    {PriestFightsAsWarrior, 20,
     WHEN(!c.racial && c.usespellsmagic && !c.iswarrior && c.ispriest &&
          (c.iscrusader || c.serves({Agriculture, Cities, Freedom, Generic, Guardianship, Hate, Metalworking, Missions,
                                     Repentance, Storms, Strength, Tyranny, Vengeance, War})))},
    {ExtendOneSphere, 10, WHEN(!c.racial && c.ispriest && c.serves({Ancestors, Magic, Time}) && c.usespellsmagic)},
    {ExtendAllPriest, 10, WHEN(!c.racial && c.ispriest && c.serves({Ancestors, Magic, Time}) && c.usespellsmagic)},
    {InspireEnrage1, 5,
     WHEN(!c.racial && c.usespellsmagic && c.ispriest &&
          (c.iscrusader || c.serves({Athletics, Bigotry, Freedom, Hate, War})))},
    {InspireEnrage2, 10,
     WHEN(!c.racial && c.usespellsmagic && c.ispriest &&
          (c.iscrusader || c.serves({Athletics, Bigotry, Freedom, Hate, War})))},
    {SpiritPowers1, 30,
     WHEN(!c.racial && c.usespellsmagic && c.ispriest &&
          (c.druidlike || c.serves({Agriculture, Animals, Fertility, Hunting, Nature, Wilderness})))},
    {SpiritPowers2, 35,
     WHEN(!c.racial && c.usespellsmagic && c.ispriest &&
          (c.druidlike || c.serves({Agriculture, Animals, Fertility, Hunting, Nature, Wilderness})))},
    {SpiritPowers3, 40,
     WHEN(!c.racial && c.usespellsmagic && c.ispriest &&
          (c.druidlike || c.serves({Agriculture, Animals, Fertility, Hunting, Nature, Wilderness})))},
    {BardEnchanter, 10, WHEN(!c.racial && c.usespellsmagic && c.isbard && !c.is({NyglaiDwarf}))},
    {BardIllusionist, 10, WHEN(!c.racial && c.usespellsmagic && c.isbard)},
    {BardSong, 10, WHEN(!c.racial && c.usespellsmagic && c.isbard)},
    {BardSpellsInLeather, 5, WHEN(!c.racial && c.usespellsmagic && c.isbard && !c.is({NyglaiDwarf}))},
    {BardSpellsInArmor, 10, WHEN(!c.racial && c.usespellsmagic && c.isbard && !c.is({NyglaiDwarf}))},
    {BardScrollsEarly, 10, WHEN(!c.racial && c.usespellsmagic && c.isbard && !c.is({NyglaiDwarf}))},
    {BardUsesWizardItems, 10, WHEN(!c.racial && c.usespellsmagic && c.isbard)},
    {PaladinAlternateSpheres, 5,
     WHEN(!c.racial && c.usespellsmagic && !c.ispriest && (c.solamnicknight || c.ispaladin))},
    {PaladinHighSpellPower, 7, WHEN(!c.racial && c.usespellsmagic && (c.ispaladin || c.solamnicknight))},
    {PaladinSpellsSooner, 10, WHEN(!c.racial && c.usespellsmagic && (c.ispaladin || c.solamnicknight))},
    {RangerAlternateSpells, 5, WHEN(!c.racial && c.usespellsmagic && !c.ispriest && c.isranger)},
    {RangerHighSpellPower, 7, WHEN(!c.racial && c.usespellsmagic && c.isranger)},
    {RangerSpellsStart4, 12, WHEN(!c.racial && c.usespellsmagic && c.isranger)},
    {RangerSpellsStart6, 7, WHEN(!c.racial && c.usespellsmagic && c.isranger)},
    {FreeFighterProfs, 5,
     WHEN(!c.racial && c.usespellsmagic && !c.iswarrior && !c.sectfighterprofs && c.strength >= 9)},
    {FreePriestProfs, 5, WHEN(!c.racial && c.usespellsmagic && !c.ispriest && c.wisdom >= 9)},
    {FreeWizardProfs, 5,
     WHEN(!c.racial && c.usespellsmagic && !c.iswizard && !c.sectwizardprofs && c.intelligence >= 9)},
    {FreeRogueProfs, 5,
     WHEN(!c.racial && c.usespellsmagic && !c.isrogue && !c.sectthiefprofs && (c.ismonk || c.dexterity >= 9))},
    {ArmorClassImprovement, 15, WHEN(!c.racial && c.usespellsmagic && c.ispriest)},
    {UnarmedCombatSkills, 15, WHEN(!c.racial && c.usespellsmagic && c.ispriest)},
    {LearningBonus25, 7, WHEN(!c.racial && c.usespellsmagic && c.iswizard && !c.ismagician)},
    {LightlyArmoredPsionicist, 5, WHEN(!c.racial && c.psionic && !c.iswizard && c.charclass != classcode::Undead)},
    {PsionicDefenseModes, 10, WHEN(!c.racial && c.psionic && !c.psionicistrules)},
    {ContactAttackModes, 5, WHEN(!c.racial && c.psionic && c.charclass != classcode::Undead && !c.psionicistrules)},
    {ContactAttacksPlus, 10, WHEN(!c.racial && c.psionic && !c.psionicistrules)},
    {PsiFollowersLevel9, 5, WHEN(!c.racial && c.psionic)},
    {PenetratingMind, 10, WHEN(!c.racial && c.psionic)},
    {PsychicAdept, 10, WHEN(!c.racial && c.psionic && !c.psionicistrules)},
    {RangeBoostPrimary, PRICE(c.psionicistrules ? 10 : 5), WHEN(!c.racial && c.psionic)},
    {RangeBoostAll, 10, WHEN(!c.racial && c.psionic && !c.psionicistrules)},
    {FullyArmedPsionicist, 15, WHEN(!c.racial && c.psionic && c.charclass != classcode::Undead && !c.psionicistrules)},
    {MentalArmorClassBonus, 10, WHEN(!c.racial && c.psionic && !c.psionicistrules)},
    {LightlyArmedPsionicist, 5, WHEN(!c.racial && c.psionic && c.charclass != classcode::Undead)},
    {PsionicDefenseModesEarly, 10, WHEN(!c.racial && c.psionic && !c.psionicistrules)},
    {MediumArmedPsionicist, 10, WHEN(!c.racial && c.psionic && c.charclass != classcode::Undead)},
    {PsiFollowersAnyTime, 10, WHEN(!c.racial && c.psionic)},
    {SavesVsEnchantment1, 5, WHEN(!c.racial && c.psionic && c.charclass != classcode::Undead)},
    {PriestFamiliar, 5,
     WHEN(!c.racial && !c.iswizard && c.ispriest && (c.isdruid || c.serves({Animals, Magic, Nature})))},
    {PriestBrewsPotions, 5, WHEN(!c.racial && !c.iswizard && c.ispriest && c.serves({Magic}))},
    {TurnIntoOtter, 5, WHEN(c.racial && c.is({DimernestiElf}))},
    {TurnIntoDolphin, 5, WHEN(c.racial && c.is({DargonestiElf}))},
    {PolymorphOnceDaily, 10, WHEN(c.racial && c.is({IrdaOgre}))},
    {PolymorphThriceDaily, 15, WHEN(c.racial && c.is({IrdaOgre}))},
    {PolymorphAtWill, 20, WHEN(c.racial && c.is({IrdaOgre}))},
    {NemesisHitPoints, 5, WHEN(c.isavenger)},
    {AvengerIntuition, 5, WHEN(c.isavenger)},
    {ForbiddenLore, 5, WHEN(c.isarcanist)},
    {GypsyDivination, 5, WHEN(c.isgypsy)},
    {Contact, 5, WHEN(c.ispsionicist && c.psionicistrules)},
    {KnowMoreAttackModes, 10, WHEN(c.ispsionicist && c.psionicistrules)},
    {KnowMoreDefenseModes, 10, WHEN(c.ispsionicist && c.psionicistrules)},
    {DetectPsionics, 5, WHEN(c.ispsionicist && c.psionicistrules)},
    {LowPspCostDevotions, 5, WHEN(c.ispsionicist && c.psionicistrules)},
    {PsionicAttackOfChoice, 10, WHEN(c.ispsionicist && c.psionicistrules)},
    {PsionicDefenseOfChoice, 10, WHEN(c.ispsionicist && c.psionicistrules)},
    {PspBonus10, 15, WHEN(c.ispsionicist && c.psionicistrules)},
    {UnarmedCombatSpecialist, 5, WHEN(c.ispsionicist && c.psionicistrules)},
    {LowPspCostDiscipline, 10, WHEN(c.ispsionicist && c.psionicistrules)},
    {UnarmedCombatSpecialist, 5,
     WHEN(!(c.ispsionicist && c.psionicistrules) &&
          (c.weaponlesswizard || c.weaponlesspriest ||
           c.serves({Athletics, Beauty, Freedom, Healing, Love, MusicAndDance, Peace})))},
};
// clang-format on

bool alreadyowned(const Character& c, const SpecialRule& rule) {
    // Has to come before the lookups. RacialSaves, when held, would be caught by one of the lines
    // below and drop off the list.
    if (rule.offered == Offered::Always) return false;
    // Two signs of a class ability, either of which is enough for both remaining kinds of rule.
    // The slot is above 0 once confirmpicks has stamped a dual-class phase of 1 to 4 on the
    // special. For any other character `classslot` is 0 and the stamp says nothing, and a pick of
    // the current phase has no stamp before its review, so those cases rest on hasspecial.
    if (c.specialslot[number(rule.special)] > 0 || hasspecial(c, rule.special, Bought::WithClass)) return true;
    // Reached only when the class does not hold the special. Suppose that the race gave both
    // AimBonus and LeadershipBonus. For AimBonus both halves are true and the offer is hidden. For
    // LeadershipBonus the first half is false, so the result is false and the offer stays. The
    // answer does not depend on which screen is asking, since the kind of purchase is not passed
    // in.
    return rule.offered == Offered::UntilOwned && hasspecial(c, rule.special, Bought::WithRace);
}

}  // namespace

// Gives the offers in table order, and an empty list when no row passes. Call it afresh after each
// pick, because a pick can close other rows besides its own: once `followersanytime` is set, the
// test of FollowersLevel10 fails as well. The same table serves both screens, and `as` chooses
// between them.
Offers<specialcode> offerspecials(const Character& c, Bought as) {
    // The only use of `as`: what differs between a race and a class purchase reaches the tests and
    // prices through this object. It is built once, ahead of the loop, so that all rows judge the
    // same buyer.
    const Buyer buyer(c, as);
    Offers<specialcode> offers;
    // Goes through the whole table even when the menu is already full, because a later row may
    // still claim the last place. Ending the loop at the limit would change which offers a full
    // menu shows.
    for (const SpecialRule& rule : specialrules) {
        // Both checks only read, so their order affects the work and not the result. A rejected
        // row must be skipped before the limit is looked at: otherwise a special that is not
        // offered at all could push out one that is.
        if (!rule.when(buyer) || alreadyowned(c, rule)) continue;
        // In a full menu the newest offer takes the place of the last one. If the limit were 3 and
        // rows A, B, C, D and E passed, the list would grow to A, B, C; D would then replace C and
        // E replace D, which leaves A, B, E. So the early rows keep their places and the last row
        // that passes is sure of one, while those in between are lost. Dropping before adding
        // keeps the size from ever going past the limit, which has to be at least 1 for there to
        // be something to drop.
        if (offers.size() == menulimit) offers.pop_back();
        // The price is worked out only now, for the buyer who passed the test: TwoWeaponStyle goes
        // in at 5 with `isranger` set and at 10 for someone who came in by serving War. It is not
        // compared here with the points that are left, so an offer on the list may cost more than
        // the character can pay.
        offers.push_back({rule.special, rule.price(buyer)});
    }
    // Holds `menulimit` offers at most. With exactly that many passing rows nothing is lost; with
    // two more, the two offers just before the final one are missing.
    return offers;
}

}  // namespace stargen::stage2
