/*
 * Ties each sphere to the five character flags that concern it, so that code can loop over spheres
 * instead of naming some 140 members. The priest and priestmajor flags are the source from which
 * sphereaccess fills minor and major, the access itself. The ranger flags stand apart and are
 * cleared on their own. After a change to the priest flags, sphereaccess has to run before the
 * access agrees with them.
 */
#pragma once

#include "core/state/character.h"

namespace stargen {

// The five flags of one sphere.
struct SphereFlags {
    // Pointers to members, used as c.*sphere.minor, so one row serves every character. The priest
    // flag feeds minor and priestmajor feeds major.
    Flag minor, ranger, priest, major, priestmajor;
};

// Rows are matched to spherecode by position, so a new sphere needs its row at the same place as
// its code. Within a row the order is minor, ranger, priest, major, priestmajor. All five have the
// same type, so the compiler accepts two that are swapped, and access would then be read from or
// written to the wrong flag.
inline constexpr ByCode<spherecode, SphereFlags> sphereflags{
    {&Character::allminor, &Character::allranger, &Character::allpriest, &Character::allmajor,
     &Character::allpriestmajor},
    {&Character::animalminor, &Character::animalranger, &Character::animalpriest, &Character::animalmajor,
     &Character::animalpriestmajor},
    {&Character::astralminor, &Character::astralranger, &Character::astralpriest, &Character::astralmajor,
     &Character::astralpriestmajor},
    {&Character::charmminor, &Character::charmranger, &Character::charmpriest, &Character::charmmajor,
     &Character::charmpriestmajor},
    {&Character::combatminor, &Character::combatranger, &Character::combatpriest, &Character::combatmajor,
     &Character::combatpriestmajor},
    {&Character::creationminor, &Character::creationranger, &Character::creationpriest, &Character::creationmajor,
     &Character::creationpriestmajor},
    {&Character::divinationminor, &Character::divinationranger, &Character::divinationpriest,
     &Character::divinationmajor, &Character::divinationpriestmajor},
    {&Character::elementalminor, &Character::elementalranger, &Character::elementalpriest, &Character::elementalmajor,
     &Character::elementalpriestmajor},
    {&Character::airminor, &Character::airranger, &Character::airpriest, &Character::airmajor,
     &Character::airpriestmajor},
    {&Character::earthminor, &Character::earthranger, &Character::earthpriest, &Character::earthmajor,
     &Character::earthpriestmajor},
    {&Character::fireminor, &Character::fireranger, &Character::firepriest, &Character::firemajor,
     &Character::firepriestmajor},
    {&Character::waterminor, &Character::waterranger, &Character::waterpriest, &Character::watermajor,
     &Character::waterpriestmajor},
    {&Character::guardianminor, &Character::guardianranger, &Character::guardianpriest, &Character::guardianmajor,
     &Character::guardianpriestmajor},
    {&Character::healingminor, &Character::healingranger, &Character::healingpriest, &Character::healingmajor,
     &Character::healingpriestmajor},
    {&Character::necromanticminor, &Character::necromanticranger, &Character::necromanticpriest,
     &Character::necromanticmajor, &Character::necromanticpriestmajor},
    {&Character::plantminor, &Character::plantranger, &Character::plantpriest, &Character::plantmajor,
     &Character::plantpriestmajor},
    {&Character::protectionminor, &Character::protectionranger, &Character::protectionpriest,
     &Character::protectionmajor, &Character::protectionpriestmajor},
    {&Character::summoningminor, &Character::summoningranger, &Character::summoningpriest, &Character::summoningmajor,
     &Character::summoningpriestmajor},
    {&Character::sunminor, &Character::sunranger, &Character::sunpriest, &Character::sunmajor,
     &Character::sunpriestmajor},
    {&Character::weatherminor, &Character::weatherranger, &Character::weatherpriest, &Character::weathermajor,
     &Character::weatherpriestmajor},
    {&Character::chaosminor, &Character::chaosranger, &Character::chaospriest, &Character::chaosmajor,
     &Character::chaospriestmajor},
    {&Character::lawminor, &Character::lawranger, &Character::lawpriest, &Character::lawmajor,
     &Character::lawpriestmajor},
    {&Character::numbersminor, &Character::numbersranger, &Character::numberspriest, &Character::numbersmajor,
     &Character::numberspriestmajor},
    {&Character::thoughtminor, &Character::thoughtranger, &Character::thoughtpriest, &Character::thoughtmajor,
     &Character::thoughtpriestmajor},
    {&Character::timeminor, &Character::timeranger, &Character::timepriest, &Character::timemajor,
     &Character::timepriestmajor},
    {&Character::travelersminor, &Character::travelersranger, &Character::travelerspriest, &Character::travelersmajor,
     &Character::travelerspriestmajor},
    {&Character::warminor, &Character::warranger, &Character::warpriest, &Character::warmajor,
     &Character::warpriestmajor},
    {&Character::wardsminor, &Character::wardsranger, &Character::wardspriest, &Character::wardsmajor,
     &Character::wardspriestmajor},
};

// Drops minor and major access but leaves the priest flags, from which sphereaccess can build it
// again.
void clearsphereaccess(Character& c);
// Clears the source flags only: access already given stays until sphereaccess or clearsphereaccess
// runs.
void clearpriestspheres(Character& c);
// Leaves minor and major as they are, since sphereaccess takes nothing from the ranger flags.
void clearrangerspheres(Character& c);

// Rebuilds the access that the spell lists test from the spheres listed for the priesthood.
void sphereaccess(Character& c);

}  // namespace stargen
