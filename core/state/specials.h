/*
 * Records which abilities a character has bought with race, class and traits, plus the bookkeeping
 * of those purchases. The structs hold data only: nothing here charges points, checks that two
 * abilities go together or applies an effect. RacialAbilities and ClassAbilities keep a named flag
 * for most abilities, with a few Bytes where an amount is needed, while Specials and Traits add
 * arrays indexed by number or code. Each struct compares member by member, so a new field joins
 * the comparison without further work.
 */
#pragma once

#include "core/base/array.h"
#include "core/base/number.h"
#include "core/base/text.h"
#include "core/state/codes/person.h"

namespace stargen {

// Abilities bought with the race.
struct RacialAbilities {
    bool raceaxebonus{}, racebetterbalance{}, racebrewing{}, raceclosetoearth{}, racehealthbonus{}, racecrossbowbonus{};
    bool racedeterminestability{}, racedetermineage{}, racedenseskin{}, racedefensebonus{}, racedetectpoison{};
    bool raceevaluategems{}, raceexperthaggler{}, racehpbonus{}, raceillusionresist{}, racemacebonus{};
    // meleebonus and racialsaves lack the race prefix but belong to the race like their
    // neighbours; the class twin of racialsaves is classracialsaves.
    bool racemeldintostone{}, meleebonus{}, raceminingdetection{}, racemoremuscles{}, racepickbonus{}, racialsaves{};
    bool raceshortswordbonus{}, racestealth{}, racestonetell{}, racewarhammerbonus{}, raceaimbonus{}, racebowbonus{};
    bool racecoldresist{}, racecompanionanimal{}, racewaterbreathing{}, racedaggerbonus{}, raceheatresist{};
    bool racejavelinbonus{}, racelesssleep{}, racemagicid{}, racereasonbonus{}, raceresistsleepcharm{};
    bool racesecretdoors{}, racespeakwithplants{}, racespearbonus{}, racespellabilities{}, raceswordbonus{};
    bool racetridentbonus{}, raceanimalfriendship{}, racedartbonus{}, raceengineeringbonus{}, raceforestmovement{};
    bool racefreeze{}, racehideinwoods{}, raceidentifypotions{}, raceslingbonus{}, racedetectevil{};
    bool racereactionbonus{}, racetaunt{}, racekeensmell{}, raceacutetaste{}, racedamagebonus{}, racefitnessbonus{};
    bool racelongswordbonus{}, racestaminabonus{}, racepoisonresist{}, racetoughhide{}, racexpbonus{};
    bool racewillpowerbonus{}, racedarkness{}, racegoodlooks{}, raceintuitionbonus{}, raceknowledgebonus{};
    // From halfdamagefire to surprisebonus the names carry no race prefix, and ClassAbilities has
    // no twin for them.
    bool raceleadershipbonus{}, racelightspell{}, halfdamagefire{}, halfdamagecold{}, savefireelecpoison{};
    bool magicres10{}, savemindmagic{}, surprisebonus{};
    // Kept apart from Specials::infravisionbought; nothing here adds the two together.
    Byte infravision;  // in feet

    bool operator==(const RacialAbilities&) const = default;
};

// Abilities bought with a class. Most racial abilities have a twin here.
struct ClassAbilities {
    // Twins swap the prefix, so raceaxebonus pairs with classaxebonus. They are separate members:
    // setting or clearing one leaves the other as it is, and code that asks whether the character
    // has the ability by either road must read both.
    bool classaxebonus{}, causedisease{}, classbetterbalance{}, classbrewing{}, classclosetoearth{}, classhealthbonus{};
    bool classcrossbowbonus{}, classdeterminestability{}, classdetermineage{}, classdenseskin{}, classdetectpoison{};
    bool classevaluategems{}, classexperthaggler{}, classhpbonus{}, classillusionresist{}, classmacebonus{};
    bool classlongswordbonus{}, classmeldintostone{}, classminingdetection{}, classmoremuscles{}, classpickbonus{};
    bool classracialsaves{}, classshortswordbonus{}, classstealth{}, classstonetell{}, classwarhammerbonus{};
    // classwaterbreathing is the twin of racewaterbreathing; the plain waterbreathing further down
    // is a third, separate flag.
    bool classaimbonus{}, classbowbonus{}, classcoldresist{}, classcompanionanimal{}, classwaterbreathing{};
    bool classdaggerbonus{}, classheatresist{}, classjavelinbonus{}, classlesssleep{}, classmagicid{};
    bool classreasonbonus{}, classresistsleepcharm{}, classsecretdoors{}, classspeakwithplants{}, classspearbonus{};
    bool classspellabilities{}, classswordbonus{}, classtridentbonus{}, classanimalfriendship{}, classdartbonus{};
    bool classengineeringbonus{}, classforestmovement{}, increasedmovement{}, classfreeze{}, classhideinwoods{};
    bool circleofpower{}, classidentifypotions{}, classslingbonus{}, classdetectevil{}, detectgood{};
    bool classreactionbonus{}, classtaunt{}, classkeensmell{}, classacutetaste{}, classfitnessbonus{};
    bool classstaminabonus{}, classpoisonresist{}, classtoughhide{}, classdamagebonus{}, classxpbonus{};
    bool classwillpowerbonus{}, classdarkness{}, classgoodlooks{}, classintuitionbonus{}, classknowledgebonus{};
    // The three armoredwizard flags are independent members, not one grade, so the type lets
    // padded, leather and any be set together.
    bool classleadershipbonus{}, classlightspell{}, armoredwizardpadded{}, armoredwizardleather{}, armoredwizardany{};
    bool casttimeallwizard{}, casttimeallpriest{}, casttimeoneschool{}, detectmagicdaily{}, extendoneschool{};
    // Numbered names such as spiritpowers1 to spiritpowers3 are separate flags, not a count:
    // setting spiritpowers3 does not set the two before it.
    bool extendallwizard{}, extendonesphere{}, extendallpriest{}, inspireenrage1{}, inspireenrage2{}, spiritpowers1{};
    bool spiritpowers2{}, spiritpowers3{}, bardspellsleather{}, bardspellsarmor{}, bardenchanter{}, bardillusionist{};
    bool bardsong{}, bardscrollsearly{}, bardwizarditems{}, palaltspheres{}, palhispellpower{}, palspellssooner{};
    bool ranaltspells{}, ranhispellpower{}, ranspellsstart4{}, ranspellsstart6{}, enhancedcastlevel{}, wizardhd6{};
    bool wizardhd8{}, priestlywizard{}, readmagic{}, resistsleepcharmmage{}, weaponspecability{}, altermoods{};
    bool autospellsany{}, autospellsoneschool{}, backstab{}, bonusspellsoneschool{}, bonusspellsanymage{};
    bool bonusspellspriest{}, hasbribe{}, buildwarmachines{}, charmresistbard{}, climbasranger{}, hasclimbwalls{};
    // classdefensebonus, the twin of racedefensebonus, stands here and not among the other twins
    // above.
    bool communicatecreatures{}, countereffects{}, curedisease{}, classdefensebonus{}, hasdetectillusion{};
    bool hasdetectmagic{}, hasdetectnoise{}, detectundead{}, elementalspellbonus{}, animalempathy{}, hasescapebonds{};
    bool wizardfightsasrogue{}, wizardfightsaspriest{}, warriorconbonus{}, experthealer{}, faithfulmount{};
    bool hasfindtraps{}, findwildernesstraps{}, fireelecresist{}, followerslevel10{}, followersanytime{};
    bool followersasranger{}, wizardfollowers8{}, bowallowed{}, layonhands{}, allsavesplus2{}, hashideinshadows{};
    bool historyasbard{}, priesthd10{}, fighterhd12{}, identifyasdruid{}, woodscharmimmune7{}, woodscharmimmune1{};
    // diseaseimmunity and immunetodisease are two members with nearly the same name. Writing one
    // does not write the other, so check which one a rule reads before changing it.
    bool diseaseimmunity{}, immunetodisease{}, intensemagic{}, knowalignment{}, leadtroops{}, learningbonus15{};
    bool learningbonus25{}, psilightlyarmored{}, psidefensemodes{}, contactattackmodes{}, contactattacksplus{};
    bool psifollowers9{}, penetratingmind{}, psychicadept{}, rangeboostprimary{}, rangeboostall{}, psifullyarmed{};
    bool mentalacbonus{}, psilightlyarmed{}, psidefenseearly{}, psimediumarmed{}, psifollowersanytime{};
    bool saveenchantment1{}, priestfamiliar{}, priestbrewspotions{}, turnintootter{}, turnintodolphin{};
    bool polymorph1perday{}, polymorph3perday{}, polymorphatwill{}, nemesishp{}, avengerintuition{}, forbiddenlore{};
    bool gypsydivination{}, magicres2perlevel{}, hasmovesilently{}, multispecialization{}, nocomponents{};
    bool hasopenlocks{}, passwithouttrace{}, haspickpockets{}, palspellsmuchsooner{}, rangerpriestspells{};
    bool protfromevil{}, purifywater{}, rallyfriends{}, rangeuponeschool25{}, rangeuponeschool50{}, rangeupall25{};
    bool rangeupall50{}, hasreadlanguages{}, researchoneschool{}, researchany{}, resistcharmpaladin{};
    bool resistenergydrain{}, scrolluse10{}, scrolluse1{}, secretlanguage{}, shapechange7{}, shapechangeearly{};
    bool soundresist{}, speakwithanimals{}, specialenemy{}, spelldurationincrease{}, spellresist{}, thievescant{};
    bool trackingability{}, hastunneling{}, twoweaponability{}, operatewarmachines{}, strongfitpriest{};
    bool priestfightsaswarrior{}, weaponallowance{}, wizardlypriest{}, bardwizardspells{}, supervisor{}, immunefire{};
    bool immunelightning{}, immunecold{}, immunepoison{}, immuneenergydrain{}, linguist{}, inciterage{}, soothingword{};
    bool suggestiondaily{}, preachwell{}, immuneparalysis{}, immunecharm{}, communemonthly{}, detectlie{};
    bool immuneconfusion{}, waterbreathing{}, saveelectricity4{}, detecttreasure{}, prophecy{}, hasbasethaco{};
    // Nothing here keeps hasbasethaco in step with basethaco, or isminorpriest and isminorwizard
    // with their levels below; code that sets a flag has to see to its number too.
    bool isminorpriest{}, isminorwizard{}, cureinsanity{}, causeinsanity{}, freefighterprofs{}, freewizardprofs{};
    bool freerogueprofs{}, unarmedcombat{}, acimprovement{}, freepriestprofs{};
    // Two runs of ten fill the 20 places: 191 to 200 gives 200 - 191 + 1 = 10, and 282 to 291
    // gives 10 more. The number of the special is therefore not a valid index here and has to be
    // mapped to 1 to 20 first.
    Array<bool, 1, 20> specialtaken;  // the specials 191 to 200 and 282 to 291, which have no flag by name
    // basethaco starts at 20, so setting every number to 0 does not give the same state as a
    // freshly built ClassAbilities.
    Byte savebonus, minorwizardlevel, minorpriestlevel, basethaco = 20;

    bool operator==(const ClassAbilities&) const = default;
};

// The rest of what the specials leave behind.
struct Specials {
    // mentalacbought is a number, while mentalacbonus in ClassAbilities is a flag.
    Byte infravisionbought, swimfaster, throwfarther, mentalacbought;
    bool racialweaponbonus{};
    // Indexed by the special's own number, unlike specialtaken: special 285 has its phase at place
    // 285.
    Array<Byte, 1, 299> specialslot;     // the dual-class phase that bought the special
    // These take part in the comparison, so two characters with the same purchases can still
    // compare unequal.
    Text<21> specialtext, specialtext2;  // the last two sort keys of a menu
    Array<bool, 1, 29> dailybonus;       // one more spell a day, by class and spell level

    bool operator==(const Specials&) const = default;
};

struct Traits {
    // The bounds are the codes themselves, so the first place is Allure and the last
    // ObscureKnowledge. Reordering traitcode changes which traits fit.
    Array<bool, traitcode::Allure, traitcode::ObscureKnowledge> traitflag;
    // This trait sits outside the array, so a loop over traitflag misses it and needs a separate
    // look at this member.
    bool lasttraitflag{};  // Precise Memory

    bool operator==(const Traits&) const = default;
};

}  // namespace stargen
