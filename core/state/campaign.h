#pragma once

#include "core/base/array.h"
#include "core/base/number.h"
#include "core/state/codes/classes.h"
#include "core/state/codes/person.h"
#include "core/state/codes/races.h"
#include "core/state/codes/settings.h"

namespace stargen {

// The options of the first screen, in its order. They hold for every character of a run.
struct CampaignOptions {
    milieucode milieu = milieucode::LateMedieval;
    bool shortsheet{};
    bool beginner{};
    bool usetomeofmagic{};
    bool usespellsmagic{};
    bool giantkin = true;        // not handed off
    chronocode chronomancers{};  // NotAllowed keeps them out; not handed off
    bool backstabdex = true;
    bool ravenloftwarnings{}, ravenloftnatives{};
    bool athleteweights{};
    bool undeadpcs{};
    bool allowanimalfolk{};
    bool askunicorn{};
    bool allpsionic{}, wildtalenttrait{}, nopsionics{};  // at most one
    bool dragonkingspsionics = true;
    bool willandwaypsionics = true;
    bool psionicistrules = true;
    bool spendanything{};
    bool usesubabilities = true, aboveracialmax = true;
    bool usetitle = true, usetraits = true;
    bool multispecialist{};
    bool nocombatpast20{};
    bool offerhiprofs = true;
    bool unlimitedlevels{};
    bool strictdualclass = true;
    bool newclericspells = true;
    bool customraces{};
    bool namedsects{};
    racerulecode ravenloftraces{};

    bool operator==(const CampaignOptions&) const = default;
};

template <class T>
using ByCampaignRace = Array<T, racecode::Campaign1, racecode::Campaign5>;

// The highest level open to a race in each group; 0 closes the group.
using LevelMaxima = Array<Byte, levelgroup::Warrior, levelgroup::Rogue>;

// The scores that a race admits in one ability, before its modifiers.
struct ScoreLimits {
    ShortInt minimum = 3, maximum = 18;

    bool operator==(const ScoreLimits&) const = default;
};
using AbilityLimits = ByCode<abilitycode, ScoreLimits>;

// The columns of a campaign race's `customracestats`; heights are in inches.
enum class racestat { ShortestMale = 1, TallestMale, ShortestFemale, TallestFemale, Movement, ArmorClass };

// The campaign's own races. Their names are the last five of `racename`.
struct CampaignRaces {
    ByCampaignRace<LevelMaxima> racemaxlevel;         // for any race, ask `racemaximum`
    ByCampaignRace<AbilityLimits> raceabilitylimits;  // not handed off
    ByCampaignRace<ByCode<abilitycode, ShortInt>> customracemods;
    ByCampaignRace<Array<Integer, racestat::ShortestMale, racestat::ArmorClass>> customracestats;
    ByCampaignRace<Array<Integer, 1, 6>> raceheightweight;  // always zero

    bool operator==(const CampaignRaces&) const = default;
};

}  // namespace stargen
