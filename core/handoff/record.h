// The hand-off record: for each of the seven files, the items of one character in their order. This order is the
// file format. `put` is a reader or a writer; it takes single items and whole arrays, the first index outermost.
#pragma once

#include <span>
#include <string_view>

#include "core/state/character.h"

namespace stargen::record {

// clang-format off
struct Texts     { static constexpr std::string_view stem = "kxtext"; };
// `Element` is the type of one item in memory. Generic code that is handed one of these tags gets
// the file stem and the item type from it, and the tag's own type picks the matching `layout`
// overload. `Texts` has no `Element`, so code that uses the item type has to treat the texts
// apart.
struct LongInts  { static constexpr std::string_view stem = "kxlongin"; using Element = std::int32_t; };
// Signed 16 bits hold -32768 to 32767. Moving a field from this layout to another changes two
// files at once: the items behind it move up by one here and down by one there, and files written
// before no longer match.
struct Integers  { static constexpr std::string_view stem = "kxintege"; using Element = std::int16_t; };
// Two fields of this layout are listed twice. A writer stores the same value at both places; with
// a reader that assigns in order, the value at the later place is the one that stays.
struct Booleans  { static constexpr std::string_view stem = "kxboolea"; using Element = bool; };
// Holds 0 to 255. A field that can drop below zero does not belong in this file: -1 converted to
// this type becomes 255. Such a field needs the short integers or the integers.
struct Bytes     { static constexpr std::string_view stem = "kxbyte";   using Element = std::uint8_t; };
// Holds -128 to 127, so scores and modifiers here may be negative, but a value such as 200 does
// not fit and would need the bytes or the integers.
struct ShortInts { static constexpr std::string_view stem = "kxshorti"; using Element = std::int8_t; };
// An item is a double in memory, but the packed form in real.h has 39 bits of mantissa where a
// double has 52. A value such as 0.1 therefore comes back slightly changed, and a value read back
// should not be compared for equality with the one that was written.
struct Reals     { static constexpr std::string_view stem = "kxreal";   using Element = double; };
// clang-format on

// Visits the files. The long integers come last: their file decides how many characters a set holds.
void foreachfile(auto visit) {
    // Each call passes an empty tag of another type, so the visitor has to be generic, such as a
    // lambda with an `auto` parameter. The calls are written out because a loop cannot run over
    // values of different types. A new file needs its tag, its layout and a call here, before the
    // last one.
    visit(Texts{});
    visit(Integers{});
    visit(Booleans{});
    visit(Bytes{});
    visit(ShortInts{});
    visit(Reals{});
    // An exception from the visitor ends the function at once, so this file is not reached when
    // one of the other six has failed. With a visitor that writes, the number of characters thus
    // stays as it was until the other files have their items. Keep this call at the end.
    visit(LongInts{});
}

// The part of an array that is stored.
auto entries(auto& array, auto first, auto last) { return std::span(&array[first], &array[last] + 1); }

// Lists 354 texts in four runs. The race names are split: Human to AnimalFolk open the second run,
// while Campaign1 to Campaign5 stand at the very end, 350 to 354. Putting the campaign names next
// to the others would move all that lies between by five places and break files already written.
// Of `profspecific`, entries 1 to 60 are stored. Both parameters are references: a reader needs a
// character it can change, a writer may pass a constant one, and `put` keeps its state, such as
// its place in the file, from call to call.
void layout(Texts, auto& c, auto& put) {
    // 1 to 15
    put(c.charactername, c.charactertitle, c.playername, c.refereename, c.appearance1, c.appearance2, c.appearance3,
        c.appearance4, c.wildtalentname, c.wildcattalent, c.wildcatdefense, c.findtrapslabel, c.specialtyname,
        c.undeadlookstext, c.focusname);
    // 16 to 341
    put(entries(c.racename, racecode::Human, racecode::AnimalFolk), c.levelclass, entries(c.profspecific, 1, 60),
        c.classname, c.traitline);
    // 342 to 349
    put(c.specialtext, c.specialtext2, c.familiaranimal, c.familiarname, c.damagetext, c.homeplanename, c.factionname,
        c.domainname);
    // 350 to 354
    put(entries(c.racename, racecode::Campaign1, racecode::Campaign5));
}

// A single array makes up a character's whole part of this file. It is passed without bounds, so
// resizing `levelxp` changes the length of that part directly. Since the set's size is taken from
// this file, such a change also upsets the count for sets written earlier, not just the values
// read from them.
void layout(LongInts, auto& c, auto& put) {
    // 1 to 120
    put(c.levelxp);
}

// Lists 382 items. After the hit point tables come two runs of single values, 276 to 296 and 297
// to 322, and then two whole arrays for the races. `spareint1` at 290 and `spareint2` at 318 take
// up a place like the others; without the first, `backstabmult` would be read from 290 instead of
// 291, and all that follows would be off by one as well. `hitpoints` is stored from entry 1 up to
// and including `maxlevelrows`, so a change to that constant moves everything behind it too.
void layout(Integers, auto& c, auto& put) {
    // 1 to 275
    put(entries(c.hitpoints, 1, maxlevelrows));
    // Goes level by level, not class by class: the five entries of level 0 come first, in the
    // order fighter, priest, rogue, wizard, psionic, then the five of level 1. Passing the five
    // arrays whole would store all fighter entries before the first priest entry, which is another
    // format. Level 0 is included, so the loop makes `maxlevel` + 1 rounds, unlike the level loop
    // in the bytes, which starts at 1.
    for (int k = 0; k <= maxlevel; ++k) put(c.fighterhp[k], c.priesthp[k], c.roguehp[k], c.wizardhp[k], c.psionichp[k]);
    // 276 to 296
    put(c.disadvpoints, c.extradisadv, c.unlistedpoints, c.wizarddisadv, c.priestdisadv, c.wizardadv, c.priestadv,
        c.thiefbonuspoints, c.skillpoints, c.skillchoice, c.tohitroll, c.meleeadj, c.missileadj, c.gearweight,
        c.spareint1, c.backstabmult, c.x, c.x2, c.x3, c.x4, c.x5);
    // 297 to 322
    put(c.height, c.heightupper, c.heightlower, c.detectmagic, c.escapebonds, c.pickpockets, c.openlocks, c.findtraps,
        c.removetraps, c.movesilently, c.detectillusion, c.bribeofficial, c.digtunnel, c.hideinshadows, c.detectnoise,
        c.climbwalls, c.readlanguages, c.turnlevel, c.weight, c.maxpresslb, c.weightallow, c.spareint2, c.baseage,
        c.age, c.maxage, c.charpoints);
    // 323 to 382
    put(c.raceheightweight, c.customracestats);
}

// The shortest layout, with three single values. They stand apart from the other height and
// stamina fields, which are in the integers and short integers, because the type of a field
// decides its file. Adding a real here lengthens the part of each character, so older files would
// be read out of step from the second character on.
void layout(Reals, auto& c, auto& put) {
    // 1 to 3
    put(c.heightbase, c.heightspread, c.staminafactor);
}

// Lists 969 items: slots, psionic tables, then single values from 767 to 883, and two whole
// arrays. `handicapslot` is stored from ChainMailOnly to ThiefWeaponsOnly, so the values of these
// two codes and all between them are part of the format. The entries of `sparebyte` are scattered,
// not in one run: 1 to 4 are at 795 to 798, 5 to 11 at 807 to 813, and 12 at 818. They cannot be
// replaced by one span over the array. `race` and `racecopy` are stored as two separate items, one
// after the other.
void layout(Bytes, auto& c, auto& put) {
    // 1 to 326
    put(c.specialslot, entries(c.handicapslot, handicapcode::ChainMailOnly, handicapcode::ThiefWeaponsOnly));
    // 327 to 766
    put(c.psidisciplines);
    // Stored in pairs by index: the attack entry for 1, the defense entry for 1, then both for 2,
    // up to 5. Entry 0 is left out, so a reader leaves whatever the character held there, and code
    // that needs a value in it has to set it itself.
    for (int k = 1; k <= 5; ++k) put(c.attackmodes[k], c.defensemodes[k]);
    // The same pairing, by level. Level 0 has no place in the file. The number of pairs follows
    // `maxlevel`, so raising that constant by one adds a pair here and moves the science and
    // devotion tables and all later bytes.
    for (int k = 1; k <= maxlevel; ++k) put(c.sciencedisc[k], c.devotiondisc[k]);
    // Covers each discipline in the array from its first, with entries 1 to 18 of each, whether or
    // not they are in use. The fixed length keeps later items at the same place for all
    // characters. `auto&` is needed: with a plain `auto` the span would refer to a copy, and what
    // a reader put there would be lost at the end of the round.
    for (auto& discipline : c.sciences) put(entries(discipline, 1, 18));
    // Starts once the sciences of all disciplines are stored, so a discipline's sciences and
    // devotions are not side by side. With 55 entries each, the second discipline's first devotion
    // comes 55 places after the first one's. Merging this loop with the one above would change the
    // format.
    for (auto& discipline : c.devotions) put(entries(discipline, 1, 55));
    // 767 to 794
    put(c.racemenugroup, c.udcausedisease, c.udcausewounds, c.undeadchabonus, c.undeadconbonus, c.undeaddexbonus,
        c.udagingtouch, c.uddraincha, c.uddraincon, c.uddraindex, c.uddrainint, c.uddrainlevel, c.uddrainstr,
        c.uddrainwis, c.udflightspeed, c.udflightclass, c.undeadintbonus, c.undeadmagicres, c.udregeneration,
        c.udhitbyweapon, c.undeadstrbonus, c.undeadwisbonus, c.undeadhitdie, c.undeadattacksas, c.undeadac,
        c.handicappoints, c.undeadmaxearned, c.undeadminearned);
    // 795 to 818
    put(c.sparebyte[1], c.sparebyte[2], c.sparebyte[3], c.sparebyte[4], c.wildodds, c.wildroll, c.racialhp,
        c.mentalacbought, c.savebonus, c.minorwizardlevel, c.minorpriestlevel, c.basethaco, c.sparebyte[5],
        c.sparebyte[6], c.sparebyte[7], c.sparebyte[8], c.sparebyte[9], c.sparebyte[10], c.sparebyte[11], c.familiarhp,
        c.estrstrength, c.estrmuscle, c.estrstamina, c.sparebyte[12]);
    // 819 to 846
    put(c.alignment, c.multitalented, c.familiarkind, c.sex, c.charclass, c.level, c.jawb1, c.jawb2, c.jawb3, c.jawb4,
        c.suspendedclass1, c.suspendedclass2, c.suspendedclass3, c.advancingclass, c.fighterlevel, c.roguelevel,
        c.wizardlevel, c.priestlevel, c.psioniclevel, c.psiassignlevels, c.jawblevels1, c.jawblevels2, c.jawblevels3,
        c.fightermax, c.roguemax, c.wizardmax, c.priestmax, c.psionicmax);
    // 847 to 883
    put(c.coloring, c.hairtype, c.hairgrowth, c.langnum, c.specialty, c.strengthplus, c.race, c.racecopy,
        c.fighterxppct, c.priestxppct, c.psionicxppct, c.wizardxppct, c.roguexppct, c.familiarwildchance, c.dicemethod,
        c.hpclass, c.levelchoices, c.toplevel, c.infravisionbought, c.infravision, c.kit, c.swimfaster, c.throwfarther,
        c.milieu, c.focus, c.homeplane, c.faction, c.npcgrade, c.chronokind, c.npchp, c.wpnofchoice, c.wpnofexpertise,
        c.sharpshooterwpn, c.gladiatorwpn, c.sectfreeprof, c.elementkind, c.ravenloftraces);
    // 884 to 969
    put(c.profrating, c.racemaxlevel);
}

// Lists 592 items. The level table comes first, then 22 single values from `domain` to
// `appearance` and 18 from `anclan` to `rearac`; the rest is proficiency tables and race
// modifiers. `spareshort1` holds place 156 between `thac0` and `armorclass`, and has to be read
// and written like its neighbours to keep the armor values in place. Before a new value is added
// to one of the single runs, note that all the tables behind it would move, so older files would
// give wrong costs and modifiers rather than an error.
void layout(ShortInts, auto& c, auto& put) {
    // 1 to 120
    put(c.levelthac0);
    // 121 to 142
    put(c.domain, c.heritage, c.strength, c.intelligence, c.wisdom, c.dexterity, c.constitution, c.charisma,
        c.splitcap1, c.splitcap2, c.muscle, c.stamina, c.aim, c.balance, c.health, c.fitness, c.reason, c.knowledge,
        c.intuition, c.willpower, c.leadership, c.appearance);
    // 143 to 160
    put(c.anclan, c.futlan, c.anchist, c.futhist, c.modlan, c.instruments, c.trainanimals, c.airmounts, c.landmounts,
        c.sports, c.survplanes, c.fortel, c.thac0, c.spareshort1, c.armorclass, c.racialac, c.unequippedac, c.rearac);
    // 161 to 592
    for (const profcode k : every<profcode>) put(c.profcost[k], c.profbase[k], c.profmod[k]);
    // Three entries for each code, as in the loop above, but the middle one is the rating here and
    // the base there. The number and order of the codes in `every<hiprofcode>` are part of the
    // format: a code added at the front would make the old first code's cost be read from the
    // fourth place, where older files hold the cost of the second.
    for (const hiprofcode k : every<hiprofcode>) put(c.hiprofcost[k], c.hiprofrating[k], c.hiprofmod[k]);
    // Passed whole, as the end of the file's items. Its place depends on the two loops before it,
    // so it moves when a code is added to either enumeration, even though nothing in this line
    // changes.
    put(c.customracemods);
}

// Two flags are stored twice: `freerogueprofs` at 926 and 927, and `racedefensebonus` at 1512 and 1549.
void layout(Booleans, auto& c, auto& put) {
    // 1 to 835
    put(c.dailybonus, c.hasprof, c.hashiprof, c.fightingstyle);
    // Stored weapon by weapon, with all flags of one weapon together. The order of
    // `every<weaponcode>` decides which weapon a group belongs to: swapping two codes would
    // exchange the flags of those weapons when older files are read, with no error to show it. A
    // new code lengthens the file and moves `handicap` and everything behind it.
    for (const weaponcode k : every<weaponcode>) {
        // Eight flags make a group. The flag at place f of the n-th weapon is item 8 * (n - 1) + f
        // of this loop: `weaponmaster`, the fifth, is item 21 for the third weapon, since 8 * 2 +
        // 5 = 21. A ninth flag added here would cost one item for each weapon, not one in all.
        put(c.weaponprof[k], c.weaponracebonus[k], c.weaponclassbonus[k], c.weaponspecialized[k], c.weaponmaster[k],
            c.weaponhighmaster[k], c.weapongrandmaster[k], c.weaponavailable[k]);
    }
    // The whole array is stored here, whereas the matching `handicapslot` in the bytes is cut to a
    // range of codes; the two therefore need not have the same number of items. This array ends
    // the part of the file whose length depends on enumerations, at 835. The named flags that
    // follow are placed by counting on from there, so when a table above grows, the ranges given
    // in the comments below have to be moved by the same number.
    put(c.handicap);
    // 836 to 865
    put(c.psionicistrules, c.whiterobe, c.redrobe, c.blackrobe, c.solamnicknight, c.hairwordset, c.krynncleric,
        c.godpaladine, c.godmajere, c.godkirijolith, c.godmishakal, c.godhabbakuk, c.godbranchala, c.godgilean,
        c.godsirrion, c.godreorx, c.godchislev, c.godzivilyn, c.godshinare, c.godtakhisis, c.godsargonnas, c.godmorgion,
        c.godchemosh, c.godzeboim, c.godhiddukel, c.godsolinari, c.godlunitari, c.godnuitari, c.namedsects,
        c.offworldclergy);
    // 866 to 918
    put(c.undeadpowerflag, c.udpsionicist, c.udanimalform, c.undeadlooksflag, c.udallergen, c.udanchor,
        c.udanimalrepulsion, c.uddamagecrushing, c.uddamagecold, c.uddamagefire, c.uddamagelightning,
        c.uddamagepiercing, c.uddamageslashing, c.udmaterialbane, c.vulnerabletofog, c.vulnerabletomoonlight,
        c.vulnerabletorain, c.vulnerabletosunlight, c.undeadward, c.udesp, c.udpsiwildtalent, c.udchangeself,
        c.udanimalsummoning, c.udclaws, c.udcoldimmunity, c.udcoldresistance, c.udcreateundead, c.udelectricityimmunity,
        c.udcharmgaze, c.udelectricityresistance, c.udfearaura, c.udinvisible, c.udhorroraura, c.udfangs,
        c.udfireimmunity, c.udfireresistance, c.udkeening, c.udmagicjar, c.udmonstersummoning, c.udmultipleattacks,
        c.udodorofcorruption, c.udparalysis, c.udpriestspells, c.udresistcrushing, c.udresistpiercing,
        c.udresistslashing, c.udshadowform, c.udrejuvenation, c.udspiderclimb, c.udtalons, c.udwraithform,
        c.udunholynature, c.udwizardspells);
    // 919 to 949
    put(c.planar, c.clueless, c.sectfighterprofs, c.sectwizardprofs, c.sectthiefprofs, c.freefighterprofs,
        c.freewizardprofs, c.freerogueprofs, c.freerogueprofs, c.unarmedcombat, c.acimprovement, c.freepriestprofs,
        c.shortsheet, c.nocombatpast20, c.offerhiprofs, c.unlimitedlevels, c.strictdualclass, c.psiassignall, c.elfkin,
        c.dwarfkin, c.gnomekin, c.halflingkin, c.bakalikin, c.ravenloftwarnings, c.ravenloftnatives, c.athleteweights,
        c.customraces, c.undeadpcs, c.allowanimalfolk, c.handedautoall, c.spendanything);
    // 950 to 983
    put(c.groupaxes, c.grouppicks, c.grouphammers, c.groupbows, c.groupmaces, c.groupclubs, c.groupflails,
        c.groupcrossbows, c.groupdaggers, c.grouplances, c.groupspearpolearms, c.grouppoleaxes, c.groupbills,
        c.groupglaives, c.groupbeakedpolearms, c.groupspears, c.groupjavelins, c.groupancientswords, c.groupromanswords,
        c.grouparabswords, c.grouporientalswords, c.groupshortswords, c.groupmediumswords, c.grouplargeswords,
        c.groupfencing, c.groupchains, c.groupmartialarts, c.grouprifles, c.groupshotguns, c.grouphandguns,
        c.groupmatchlocks, c.grouphandmatch, c.groupwheellocks, c.groupsnaplocks);
    // 984 to 1021
    put(c.armorprof, c.shieldprof, c.racialweaponbonus, c.aboveracialmax, c.usetitle, c.usetraits, c.cancommandundead,
        c.canturnundead, c.turnundeadflag, c.islawful, c.ischaotic, c.isgood, c.isevil, c.weaknoarmor, c.weaknoshield,
        c.racenoarmor, c.classnoarmor, c.classnoshield, c.classstuddedonly, c.chainonly, c.classleatheronly,
        c.nonmetalarmor, c.sectnoarmor, c.sectnoshield, c.sectleatheronly, c.sectnonmetal, c.sectstuddedonly,
        c.sectchainonly, c.hasfamiliar, c.dualclassnewtables, c.isranger, c.ispaladin, c.isthief, c.isfighter,
        c.ismagician, c.thiefphaseflag, c.thiefpointsokay, c.splittraps);
    // 1022 to 1050
    put(c.tallfellowhalfling, c.hairfoothalfling, c.stouthalfling, c.iscorporeal, c.isskeleton, c.iszombie, c.isghoul,
        c.iswight, c.isghast, c.ismummy, c.isvampire, c.islich, c.isincorporeal, c.isshadow, c.iswraith, c.isspectre,
        c.isghost, c.askunicorn, c.unicornstatus, c.isnonplayer, c.exceptionalstrength, c.spareflag[1],
        c.dragonkingspsionics, c.willandwaypsionics, c.nopsionics, c.usesubabilities, c.allpsionic, c.newclericspells,
        c.appearanceflag);
    // 1051 to 1190
    put(c.earthminor, c.earthranger, c.earthpriest, c.earthmajor, c.earthpriestmajor, c.fireminor, c.fireranger,
        c.firepriest, c.firemajor, c.firepriestmajor, c.waterminor, c.waterranger, c.waterpriest, c.watermajor,
        c.waterpriestmajor, c.astralminor, c.astralranger, c.astralpriest, c.astralmajor, c.astralpriestmajor,
        c.airminor, c.airranger, c.airpriest, c.airmajor, c.airpriestmajor, c.elementalminor, c.elementalranger,
        c.elementalpriest, c.elementalmajor, c.elementalpriestmajor, c.protectionminor, c.protectionranger,
        c.protectionpriest, c.protectionmajor, c.protectionpriestmajor, c.guardianminor, c.guardianranger,
        c.guardianpriest, c.guardianmajor, c.guardianpriestmajor, c.healingminor, c.healingranger, c.healingpriest,
        c.healingmajor, c.healingpriestmajor, c.necromanticminor, c.necromanticranger, c.necromanticpriest,
        c.necromanticmajor, c.necromanticpriestmajor, c.sunminor, c.sunranger, c.sunpriest, c.sunmajor,
        c.sunpriestmajor, c.combatminor, c.combatranger, c.combatpriest, c.combatmajor, c.combatpriestmajor,
        c.charmminor, c.charmranger, c.charmpriest, c.charmmajor, c.charmpriestmajor, c.creationminor, c.creationranger,
        c.creationpriest, c.creationmajor, c.creationpriestmajor, c.divinationminor, c.divinationranger,
        c.divinationpriest, c.divinationmajor, c.divinationpriestmajor, c.summoningminor, c.summoningranger,
        c.summoningpriest, c.summoningmajor, c.summoningpriestmajor, c.animalminor, c.animalranger, c.animalpriest,
        c.animalmajor, c.animalpriestmajor, c.plantminor, c.plantranger, c.plantpriest, c.plantmajor,
        c.plantpriestmajor, c.weatherminor, c.weatherranger, c.weatherpriest, c.weathermajor, c.weatherpriestmajor,
        c.allminor, c.allranger, c.allpriest, c.allmajor, c.allpriestmajor, c.chaosminor, c.chaosranger, c.chaospriest,
        c.chaosmajor, c.chaospriestmajor, c.lawminor, c.lawranger, c.lawpriest, c.lawmajor, c.lawpriestmajor,
        c.numbersminor, c.numbersranger, c.numberspriest, c.numbersmajor, c.numberspriestmajor, c.thoughtminor,
        c.thoughtranger, c.thoughtpriest, c.thoughtmajor, c.thoughtpriestmajor, c.timeminor, c.timeranger, c.timepriest,
        c.timemajor, c.timepriestmajor, c.travelersminor, c.travelersranger, c.travelerspriest, c.travelersmajor,
        c.travelerspriestmajor, c.warminor, c.warranger, c.warpriest, c.warmajor, c.warpriestmajor, c.wardsminor,
        c.wardsranger, c.wardspriest, c.wardsmajor, c.wardspriestmajor);
    // 1191 to 1252
    put(c.abjurationschool, c.alchemyschool, c.alterationschool, c.conjurationschool, c.forceschool, c.mentalschool,
        c.dimensionschool, c.artificeschool, c.divinationschool, c.enchantmentschool, c.geometryschool,
        c.illusionschool, c.invocationschool, c.necromancyschool, c.shadowschool, c.songschool, c.spareschool,
        c.goodcleric, c.evilcleric, c.familiarbites, c.iswarrior, c.isrogue, c.isbard, c.ispriest, c.isdruid,
        c.iscrusader, c.ismonk, c.isshaman, c.isavenger, c.isanchorite, c.isarcanist, c.isgypsy, c.ishalfvistani,
        c.ispsionicist, c.iswizard, c.gotnumber, c.spareflag[2], c.wildernessnote, c.haswildtalent, c.familiarhastalent,
        c.dashlevels, c.spareflag[3], c.spareflag[4], c.spareflag[5], c.spareflag[6], c.spareflag[7], c.spareflag[8],
        c.disciplinepicked, c.defensepicked, c.attackpicked);
    // 1253 to 1343
    put(c.deepdwarf, c.graydwarf, c.hilldwarf, c.mountaindwarf, c.classaxebonus, c.causedisease, c.classbetterbalance,
        c.classbrewing, c.classclosetoearth, c.classhealthbonus, c.classcrossbowbonus, c.classdeterminestability,
        c.classdetermineage, c.classdenseskin, c.classdetectpoison, c.classevaluategems, c.classexperthaggler,
        c.classhpbonus, c.classillusionresist, c.classmacebonus, c.classlongswordbonus, c.classmeldintostone,
        c.classminingdetection, c.classmoremuscles, c.classpickbonus, c.classracialsaves, c.classshortswordbonus,
        c.classstealth, c.classstonetell, c.classwarhammerbonus, c.aquaticelf, c.darkelf, c.highelf, c.woodelf,
        c.grayelf, c.classaimbonus, c.classbowbonus, c.classcoldresist, c.classcompanionanimal, c.classwaterbreathing,
        c.classdaggerbonus, c.classheatresist, c.classjavelinbonus, c.classlesssleep, c.classmagicid,
        c.classreasonbonus, c.classresistsleepcharm, c.classsecretdoors, c.classspeakwithplants, c.classspearbonus,
        c.classspellabilities, c.classswordbonus, c.classtridentbonus, c.classanimalfriendship, c.classdartbonus,
        c.spareclassability, c.classengineeringbonus, c.classforestmovement, c.increasedmovement, c.classfreeze,
        c.classhideinwoods, c.circleofpower, c.classidentifypotions, c.classslingbonus, c.classdetectevil, c.detectgood,
        c.classreactionbonus, c.classtaunt, c.classkeensmell, c.classacutetaste, c.classfitnessbonus,
        c.classstaminabonus, c.classpoisonresist, c.classtoughhide, c.classdamagebonus, c.classxpbonus, c.rockgnome,
        c.deepgnome, c.forestgnome, c.halfdarkelf, c.aquatichalfelf, c.classwillpowerbonus, c.classdarkness,
        c.standardhalfogre, c.standardhalforc, c.standardhalfelf, c.classgoodlooks, c.classintuitionbonus,
        c.classknowledgebonus, c.classleadershipbonus, c.classlightspell);
    // 1344 to 1433
    put(c.armoredwizardpadded, c.armoredwizardleather, c.armoredwizardany, c.casttimeallwizard, c.casttimeallpriest,
        c.casttimeoneschool, c.spareflag[9], c.detectmagicdaily, c.extendoneschool, c.extendallwizard,
        c.extendonesphere, c.extendallpriest, c.inspireenrage1, c.inspireenrage2, c.spiritpowers1, c.spiritpowers2,
        c.spiritpowers3, c.bardspellsleather, c.bardspellsarmor, c.bardenchanter, c.bardillusionist, c.bardsong,
        c.bardscrollsearly, c.bardwizarditems, c.palaltspheres, c.palhispellpower, c.palspellssooner, c.ranaltspells,
        c.ranhispellpower, c.ranspellsstart4, c.ranspellsstart6, c.enhancedcastlevel, c.wizardhd6, c.wizardhd8,
        c.priestlywizard, c.readmagic, c.resistsleepcharmmage, c.weaponspecability, c.altermoods, c.autospellsany,
        c.autospellsoneschool, c.backstab, c.bonusspellsoneschool, c.bonusspellsanymage, c.bonusspellspriest,
        c.hasbribe, c.buildwarmachines, c.charmresistbard, c.climbasranger, c.hasclimbwalls, c.communicatecreatures,
        c.countereffects, c.curedisease, c.classdefensebonus, c.hasdetectillusion, c.hasdetectmagic, c.hasdetectnoise,
        c.detectundead, c.elementalspellbonus, c.animalempathy, c.hasescapebonds, c.wizardfightsasrogue,
        c.wizardfightsaspriest, c.warriorconbonus, c.experthealer, c.faithfulmount, c.hasfindtraps,
        c.findwildernesstraps, c.fireelecresist, c.followerslevel10, c.followersanytime, c.followersasranger,
        c.wizardfollowers8, c.bowallowed, c.layonhands, c.allsavesplus2, c.hashideinshadows, c.historyasbard,
        c.priesthd10, c.fighterhd12, c.identifyasdruid, c.woodscharmimmune7, c.woodscharmimmune1, c.diseaseimmunity,
        c.immunetodisease, c.intensemagic, c.knowalignment, c.leadtroops, c.learningbonus15, c.learningbonus25);
    // 1434 to 1502
    put(c.psilightlyarmored, c.psidefensemodes, c.contactattackmodes, c.contactattacksplus, c.psifollowers9,
        c.penetratingmind, c.psychicadept, c.rangeboostprimary, c.rangeboostall, c.psifullyarmed, c.mentalacbonus,
        c.psilightlyarmed, c.psidefenseearly, c.psimediumarmed, c.psifollowersanytime, c.saveenchantment1,
        c.priestfamiliar, c.priestbrewspotions, c.turnintootter, c.turnintodolphin, c.polymorph1perday,
        c.polymorph3perday, c.polymorphatwill, c.nemesishp, c.avengerintuition, c.forbiddenlore, c.gypsydivination,
        c.magicres2perlevel, c.hasmovesilently, c.multispecialization, c.nocomponents, c.hasopenlocks,
        c.passwithouttrace, c.haspickpockets, c.palspellsmuchsooner, c.rangerpriestspells, c.protfromevil,
        c.purifywater, c.rallyfriends, c.rangeuponeschool25, c.rangeuponeschool50, c.rangeupall25, c.rangeupall50,
        c.hasreadlanguages, c.researchoneschool, c.researchany, c.resistcharmpaladin, c.resistenergydrain,
        c.scrolluse10, c.scrolluse1, c.secretlanguage, c.shapechange7, c.shapechangeearly, c.soundresist,
        c.speakwithanimals, c.specialenemy, c.spelldurationincrease, c.spellresist, c.thievescant, c.trackingability,
        c.hastunneling, c.twoweaponability, c.operatewarmachines, c.strongfitpriest, c.priestfightsaswarrior,
        c.weaponallowance, c.wizardlypriest, c.bardwizardspells, c.supervisor);
    // 1503 to 1581
    put(c.raceaxebonus, c.racebetterbalance, c.racebrewing, c.raceclosetoearth, c.racehealthbonus, c.racecrossbowbonus,
        c.racedeterminestability, c.racedetermineage, c.racedenseskin, c.racedefensebonus, c.racedetectpoison,
        c.raceevaluategems, c.raceexperthaggler, c.racehpbonus, c.raceillusionresist, c.racemacebonus,
        c.racemeldintostone, c.meleebonus, c.raceminingdetection, c.racemoremuscles, c.racepickbonus, c.racialsaves,
        c.raceshortswordbonus, c.racestealth, c.racestonetell, c.racewarhammerbonus, c.raceaimbonus, c.racebowbonus,
        c.racecoldresist, c.racecompanionanimal, c.racewaterbreathing, c.racedaggerbonus, c.raceheatresist,
        c.racejavelinbonus, c.racelesssleep, c.racemagicid, c.racereasonbonus, c.raceresistsleepcharm,
        c.racesecretdoors, c.racespeakwithplants, c.racespearbonus, c.racespellabilities, c.raceswordbonus,
        c.racetridentbonus, c.raceanimalfriendship, c.racedartbonus, c.racedefensebonus, c.raceengineeringbonus,
        c.raceforestmovement, c.racefreeze, c.racehideinwoods, c.raceidentifypotions, c.raceslingbonus,
        c.racedetectevil, c.racereactionbonus, c.racetaunt, c.racekeensmell, c.raceacutetaste, c.racedamagebonus,
        c.racefitnessbonus, c.racelongswordbonus, c.racestaminabonus, c.racepoisonresist, c.racetoughhide,
        c.racexpbonus, c.spareflag[10], c.racewillpowerbonus, c.racedarkness, c.racegoodlooks, c.raceintuitionbonus,
        c.raceknowledgebonus, c.raceleadershipbonus, c.racelightspell, c.halfdamagefire, c.halfdamagecold,
        c.savefireelecpoison, c.magicres10, c.savemindmagic, c.surprisebonus);
    // 1582 to 1611
    put(c.chainmailonly, c.priesthd4, c.priesthd6, c.priestfightsmage, c.priestfightsrogue, c.priestweaponsonly,
        c.learnpenalty15, c.learnpenalty25, c.leatheronly, c.noabjuration, c.noarmor, c.noconjuration, c.nodivination,
        c.noenchantment, c.noillusion, c.noinvocation, c.nomagicarmor, c.nomagicweapons, c.nomagicarms, c.nomissiles,
        c.nonecromancy, c.nopotions, c.nowealth, c.norings, c.noshield, c.weaponnoshield, c.noalteration, c.studdedonly,
        c.thiefweaponsonly, c.wildtalenttrait);
    // 1612 to 1685
    put(c.concerngeneric, c.concernagriculture, c.concernancestors, c.concernanimals, c.concernartsy,
        c.concernathletics, c.concernbeauty, c.concernbirth, c.concerncities, c.concerncold, c.concerncommerce,
        c.concerncommunications, c.concerncrafts, c.concerncruelty, c.concerndarkness, c.concerndawn, c.concerndeath,
        c.concerndestiny, c.concerndisease, c.concernearth, c.concernfertility, c.concernfire, c.concernfishing,
        c.concernfreedom, c.concernfreshwater, c.concernguardianship, c.concernhate, c.concernhealing, c.concernhunting,
        c.concernjustice, c.concernkindness, c.concernknowing, c.concernlight, c.concernliterature, c.concernlove,
        c.concernluck, c.concernmadness, c.concernsanity, c.concernmagic, c.concernmarriage, c.concernmetalworking,
        c.concernmissions, c.concernmoon, c.concernmusic, c.concernnature, c.concernoceans, c.concernoracles,
        c.concernpeace, c.concernphilosophy, c.concernrepentance, c.concernsky, c.concernstars, c.concernstorms,
        c.concernstrength, c.concernsun, c.concerntheft, c.concerntime, c.concerntravel, c.concerntrickery,
        c.concernvengeance, c.concernwar, c.concernwealth, c.concernwilderness, c.concernwind, c.concernwine,
        c.multispecialist, c.concernvanity, c.concerngreed, c.concernlust, c.concerntyranny, c.concernbigotry,
        c.concernapathy, c.concernmisfortune, c.concernignorance);
    // 1686 to 1709
    put(c.immunefire, c.immunelightning, c.immunecold, c.immunepoison, c.immuneenergydrain, c.linguist, c.inciterage,
        c.soothingword, c.suggestiondaily, c.preachwell, c.immuneparalysis, c.immunecharm, c.communemonthly,
        c.detectlie, c.immuneconfusion, c.waterbreathing, c.saveelectricity4, c.detecttreasure, c.prophecy,
        c.hasbasethaco, c.isminorpriest, c.isminorwizard, c.cureinsanity, c.causeinsanity);
    // 1710 to 1786
    put(c.kitflag, c.traitflag, c.specialtaken, c.lasttraitflag);
    // 1787 to 1833
    put(c.allaxpickhammer, c.allaxes, c.allpicks, c.allhammers, c.allbows, c.allclubmaceflail, c.allmaces, c.allclubs,
        c.allflails, c.allcrossbows, c.alldaggers, c.alllances, c.allspearpolearms, c.allpolearms, c.allpoleaxes,
        c.allbills, c.allglaives, c.allbeaked, c.allspearjavelin, c.allspears, c.alljavelins, c.allswords,
        c.allancientswords, c.allromanswords, c.allmideastswords, c.allorientswords, c.allshortswords,
        c.allmediumswords, c.alllargeswords, c.allfencing, c.allchainrope, c.allmartialarts, c.allfirearms, c.allrifles,
        c.allshotguns, c.allhandguns, c.allhandmatch, c.allmatchlocks, c.allwheellocks, c.allsnaplocks, c.specialized,
        c.usespellsmagic, c.beginner, c.backstabdex, c.weaponlesswizard, c.weaponlesspriest, c.usetomeofmagic);
}

}  // namespace stargen::record
