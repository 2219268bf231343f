// The special powers of the undead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/character.h"

namespace stargen::stage1 {

// The rows of the menu.
enum class powercode : std::uint8_t {
    AgingTouch = 1,
    AnimalForm = 2,
    AnimalSummoning = 3,
    CauseDisease = 4,
    CauseWounds = 5,
    Claws = 6,
    ChangeSelf = 7,
    CharismaBonus = 8,
    CharmGaze = 9,
    ColdImmunity = 10,
    ColdResistance = 11,
    ConstitutionBonus = 12,
    CreateUndead = 13,
    DexterityBonus = 14,
    DrainCharisma = 15,
    DrainConstitution = 16,
    DrainDexterity = 17,
    DrainIntelligence = 18,
    DrainLevel = 19,
    DrainStrength = 20,
    DrainWisdom = 21,
    ElectricImmunity = 22,
    ElectricResistance = 23,
    Esp = 24,
    Fangs = 25,
    FearAura = 26,
    FireImmunity = 27,
    FireResistance = 28,
    Flight = 29,
    HorrorAura = 30,
    IntelligenceBonus = 31,
    Invisible = 32,
    Keening = 33,
    MagicJar = 34,
    MagicResistance = 35,
    MonsterSummoning = 36,
    MultipleAttacks = 37,
    Odor = 38,
    Paralysis = 39,
    PriestSpells = 40,
    Psionicist = 41,
    PsiWildTalent = 42,
    ResistCrushing = 43,
    ResistPiercing = 44,
    ResistSlashing = 45,
    Regenerate = 46,
    Rejuvenation = 47,
    ShadowForm = 48,
    SpiderClimb = 49,
    StrengthBonus = 50,
    Talons = 51,
    WeaponToHit = 52,
    UnholyNature = 53,
    WisdomBonus = 54,
    WraithForm = 55,
    WizardSpells = 56,
};
constexpr powercode lastcode(powercode) { return powercode::WizardSpells; }

using PowerSet = CodeSet<powercode>;

// The first purchase of a standard kind must be one of these. A customised undead has none.
PowerSet signaturepowers(const Character& c);

// Whether the power, or its next rank, is open to the undead and within its points.
bool canbuy(const Character& c, powercode power);
void buypower(Character& c, powercode power);

// The next purchase with its price.
std::string menutext(const Character& c, powercode power);
// A line for each power that the undead has.
std::vector<std::string> powersummary(const Character& c);

}  // namespace stargen::stage1
