/*
 * Holds what a priest character is and may do, as plain data with no logic. Priesthood carries the
 * focus, the sect and the powers over undead, KrynnGods a flag for each god, and Concerns a flag
 * for each area of concern. The split lets one part be cleared alone: resetdeitypowers in
 * reset.cpp sets focus back every time, but wipes Concerns only when offworldclergy is false.
 */
#pragma once

#include "core/base/number.h"
#include "core/base/text.h"
#include "core/state/codes/priests.h"
#include "core/state/codes/proficiencies.h"

namespace stargen {

struct Priesthood {
    focuscode focus{};
    // resetdeitypowers clears focus and leaves this copy as it was, so the two can differ.
    focuscode focuscopy{};     // not handed off
    // Test for "@", not for an empty text, to find a priest without a sect.
    Text<50> focusname = "@";  // the sect; "@" for none
    bool offworldclergy{}, krynncleric{};
    bool naturecleric{};  // not handed off
    bool goodcleric{}, evilcleric{};
    bool sectfighterprofs{}, sectwizardprofs{}, sectthiefprofs{};
    profcode sectfreeprof{};
    bool cancommandundead{}, canturnundead{}, turnundeadflag{};
    Integer turnlevel;

    // Takes in the members that are not handed off, so two records that agree on all handed-off
    // values can still be unequal.
    bool operator==(const Priesthood&) const = default;
};

// Each god has a separate flag, so the type itself does not stop two from being set at once.
struct KrynnGods {
    bool godpaladine{}, godmajere{}, godkirijolith{}, godmishakal{}, godhabbakuk{}, godbranchala{}, godgilean{};
    bool godsirrion{}, godreorx{}, godchislev{}, godzivilyn{}, godshinare{}, godtakhisis{}, godsargonnas{};
    bool godmorgion{}, godchemosh{}, godzeboim{}, godhiddukel{}, godsolinari{}, godlunitari{}, godnuitari{};

    bool operator==(const KrynnGods&) const = default;
};

// The areas of concern that a deity grants.
struct Concerns {
    bool concerngeneric{}, concernagriculture{}, concernancestors{}, concernanimals{}, concernartsy{};
    bool concernathletics{}, concernbeauty{}, concernbirth{}, concerncities{}, concerncold{}, concerncommerce{};
    bool concerncommunications{}, concerncrafts{}, concerncruelty{}, concerndarkness{}, concerndawn{}, concerndeath{};
    bool concerndestiny{}, concerndisease{}, concernearth{}, concernfertility{}, concernfire{}, concernfishing{};
    bool concernfreedom{}, concernfreshwater{}, concernguardianship{}, concernhate{}, concernhealing{};
    bool concernhunting{}, concernjustice{}, concernkindness{}, concernknowing{}, concernlight{}, concernliterature{};
    bool concernlove{}, concernluck{}, concernmadness{}, concernsanity{}, concernmagic{}, concernmarriage{};
    bool concernmetalworking{}, concernmissions{}, concernmoon{}, concernmusic{}, concernnature{}, concernoceans{};
    bool concernoracles{}, concernpeace{}, concernphilosophy{}, concernrepentance{}, concernsky{}, concernstars{};
    bool concernstorms{}, concernstrength{}, concernsun{}, concerntheft{}, concerntime{}, concerntravel{};
    bool concerntrickery{}, concernvengeance{}, concernwar{}, concernwealth{}, concernwilderness{}, concernwind{};
    bool concernwine{}, concernvanity{}, concerngreed{}, concernlust{}, concerntyranny{}, concernbigotry{};
    bool concernapathy{}, concernmisfortune{}, concernignorance{};

    bool operator==(const Concerns&) const = default;
};

}  // namespace stargen
