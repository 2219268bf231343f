/*
 * Describes one undead character: its kind, its fighting values, its looks, and its powers and
 * weaknesses. Everything sits in a single flat struct with no logic, so keeping the kind, the
 * powers and the points in agreement falls to the code that fills it. Powers that are simply
 * present or absent are bools, and those that need an amount are Bytes.
 */
#pragma once

#include "core/base/number.h"
#include "core/base/text.h"
#include "core/state/codes/classes.h"

namespace stargen {

struct UndeadNature {
    // The kind. A customised undead is none of the twelve.
    bool iscorporeal{}, isskeleton{}, iszombie{}, isghoul{}, iswight{}, isghast{}, ismummy{}, isvampire{}, islich{};
    // The twelve kinds are the eight from isskeleton to islich and the four from isshadow to
    // isghost; iscorporeal and isincorporeal are not counted.
    bool isincorporeal{}, isshadow{}, iswraith{}, isspectre{}, isghost{};
    classgroup undeadattacksas{};
    Byte undeadhitdie, undeadac, undeadminearned, undeadmaxearned;
    Text<53> undeadlookstext;
    bool undeadlooksflag{};  // bare bones

    // Powers.
    bool undeadpowerflag{}, udpsionicist{}, udanimalform{}, udesp{}, udpsiwildtalent{}, udchangeself{};
    // Immunity and resistance are separate flags, so the type lets both be set for cold.
    bool udanimalsummoning{}, udclaws{}, udcoldimmunity{}, udcoldresistance{}, udcreateundead{};
    bool udelectricityimmunity{}, udcharmgaze{}, udelectricityresistance{}, udfearaura{}, udinvisible{}, udhorroraura{};
    bool udfangs{}, udfireimmunity{}, udfireresistance{}, udkeening{}, udmagicjar{}, udmonstersummoning{};
    bool udmultipleattacks{}, udodorofcorruption{}, udparalysis{}, udpriestspells{}, udresistcrushing{};
    bool udresistpiercing{}, udresistslashing{}, udshadowform{}, udrejuvenation{}, udspiderclimb{}, udtalons{};
    bool udwraithform{}, udunholynature{}, udwizardspells{};
    Byte udcausedisease, udcausewounds, undeadchabonus, undeadconbonus, undeaddexbonus, udagingtouch, uddraincha;
    Byte uddraincon, uddraindex, uddrainint, uddrainlevel, uddrainstr, uddrainwis, udflightspeed, udflightclass;
    Byte undeadintbonus, undeadmagicres, udregeneration, udhitbyweapon, undeadstrbonus, undeadwisbonus;

    // Weaknesses.
    bool udallergen{}, udanchor{}, udanimalrepulsion{}, uddamagecrushing{}, uddamagecold{}, uddamagefire{};
    bool uddamagelightning{}, uddamagepiercing{}, uddamageslashing{}, udmaterialbane{}, vulnerabletofog{};
    bool vulnerabletomoonlight{}, vulnerabletorain{}, vulnerabletosunlight{}, undeadward{};
    Byte handicappoints;

    bool operator==(const UndeadNature&) const = default;
};

}  // namespace stargen
