/*
 * Holds the flags for a character's access to priest spheres and wizard schools. A sphere has five
 * flags, so that what a priesthood grants, what a ranger or paladin gets and what the spell lists
 * test can differ. The structs contain no logic: setting one flag changes no other, and code that
 * grants access must set each flag that it means. Every flag starts as false, so a fresh value
 * opens nothing.
 */
#pragma once

namespace stargen {

// For each sphere: `priest` and `priestmajor` list it for the priesthood, `ranger` for ranger or paladin spells, and
// `minor` and `major` are the access that the spell lists test.
struct Spheres {
    // The sphere called "all" is a sphere like the others and not a switch for them: `allmajor`
    // being true leaves `animalmajor` as it was.
    bool allminor{}, allranger{}, allpriest{}, allmajor{}, allpriestmajor{};
    bool animalminor{}, animalranger{}, animalpriest{}, animalmajor{}, animalpriestmajor{};
    bool astralminor{}, astralranger{}, astralpriest{}, astralmajor{}, astralpriestmajor{};
    bool charmminor{}, charmranger{}, charmpriest{}, charmmajor{}, charmpriestmajor{};
    bool combatminor{}, combatranger{}, combatpriest{}, combatmajor{}, combatpriestmajor{};
    bool creationminor{}, creationranger{}, creationpriest{}, creationmajor{}, creationpriestmajor{};
    bool divinationminor{}, divinationranger{}, divinationpriest{}, divinationmajor{}, divinationpriestmajor{};
    // The elemental sphere has flags apart from those of air, earth, fire and water below, so
    // access to the whole and to a single element can be recorded independently.
    bool elementalminor{}, elementalranger{}, elementalpriest{}, elementalmajor{}, elementalpriestmajor{};
    bool airminor{}, airranger{}, airpriest{}, airmajor{}, airpriestmajor{};
    bool earthminor{}, earthranger{}, earthpriest{}, earthmajor{}, earthpriestmajor{};
    bool fireminor{}, fireranger{}, firepriest{}, firemajor{}, firepriestmajor{};
    bool waterminor{}, waterranger{}, waterpriest{}, watermajor{}, waterpriestmajor{};
    bool guardianminor{}, guardianranger{}, guardianpriest{}, guardianmajor{}, guardianpriestmajor{};
    bool healingminor{}, healingranger{}, healingpriest{}, healingmajor{}, healingpriestmajor{};
    bool necromanticminor{}, necromanticranger{}, necromanticpriest{}, necromanticmajor{}, necromanticpriestmajor{};
    bool plantminor{}, plantranger{}, plantpriest{}, plantmajor{}, plantpriestmajor{};
    bool protectionminor{}, protectionranger{}, protectionpriest{}, protectionmajor{}, protectionpriestmajor{};
    bool summoningminor{}, summoningranger{}, summoningpriest{}, summoningmajor{}, summoningpriestmajor{};
    bool sunminor{}, sunranger{}, sunpriest{}, sunmajor{}, sunpriestmajor{};
    bool weatherminor{}, weatherranger{}, weatherpriest{}, weathermajor{}, weatherpriestmajor{};
    bool chaosminor{}, chaosranger{}, chaospriest{}, chaosmajor{}, chaospriestmajor{};
    bool lawminor{}, lawranger{}, lawpriest{}, lawmajor{}, lawpriestmajor{};
    bool numbersminor{}, numbersranger{}, numberspriest{}, numbersmajor{}, numberspriestmajor{};
    bool thoughtminor{}, thoughtranger{}, thoughtpriest{}, thoughtmajor{}, thoughtpriestmajor{};
    bool timeminor{}, timeranger{}, timepriest{}, timemajor{}, timepriestmajor{};
    bool travelersminor{}, travelersranger{}, travelerspriest{}, travelersmajor{}, travelerspriestmajor{};
    bool warminor{}, warranger{}, warpriest{}, warmajor{}, warpriestmajor{};
    bool wardsminor{}, wardsranger{}, wardspriest{}, wardsmajor{}, wardspriestmajor{};

    // The defaulted comparison covers each member, so a newly added sphere takes part without a
    // change here.
    bool operator==(const Spheres&) const = default;
};

// The schools of magic open to a wizard.
struct Schools {
    // These flags do not match `schoolcode` one to one. Air, earth, fire, water, ice and wild
    // magic have codes there but no flag of that name here, so a specialty cannot be turned into a
    // flag by its number.
    bool abjurationschool{}, alchemyschool{}, alterationschool{}, conjurationschool{}, forceschool{}, mentalschool{};
    bool dimensionschool{}, artificeschool{}, divinationschool{}, enchantmentschool{}, geometryschool{};
    bool illusionschool{}, invocationschool{}, necromancyschool{}, shadowschool{}, songschool{}, spareschool{};

    bool operator==(const Schools&) const = default;
};

}  // namespace stargen
