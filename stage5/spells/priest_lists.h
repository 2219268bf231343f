// The seven lists of priest spells, which clerics, paladins, knights and rangers all choose from.
#pragma once

#include <span>

#include "stage5/spells/spell_line.h"

namespace stargen::stage5 {

// The character as the lists of one section see it: `Priest priest{c}`, once the sphere access has been set.
struct Priest : Character {
    bool classic(bool access) const { return access && !newclericspells; }
    bool revised(bool access) const { return access && newclericspells; }

    // The 1994 revision moves spells between these spheres. The campaign follows one arrangement or the other.
    bool allclassic = classic(allminor), allrevised = revised(allminor);
    bool allrevisedmajor = revised(allmajor);
    bool animalclassic = classic(animalminor), animalrevised = revised(animalminor);
    bool animalclassicmajor = classic(animalmajor), animalrevisedmajor = revised(animalmajor);
    bool charmclassic = classic(charmminor), charmrevised = revised(charmminor);
    bool charmclassicmajor = classic(charmmajor), charmrevisedmajor = revised(charmmajor);
    bool combatclassic = classic(combatminor), combatrevised = revised(combatminor);
    bool combatclassicmajor = classic(combatmajor), combatrevisedmajor = revised(combatmajor);
    bool creationrevised = revised(creationminor);
    bool creationclassicmajor = classic(creationmajor), creationrevisedmajor = revised(creationmajor);
    bool divinationclassic = classic(divinationminor), divinationrevised = revised(divinationminor);
    bool divinationclassicmajor = classic(divinationmajor), divinationrevisedmajor = revised(divinationmajor);
    bool elementalrevised = revised(elementalminor);
    bool elementalclassicmajor = classic(elementalmajor), elementalrevisedmajor = revised(elementalmajor);
    bool guardianclassic = classic(guardianminor), guardianrevised = revised(guardianminor);
    bool guardianclassicmajor = classic(guardianmajor), guardianrevisedmajor = revised(guardianmajor);
    bool healingclassic = classic(healingminor), healingrevised = revised(healingminor);
    bool healingrevisedmajor = revised(healingmajor);
    bool necromanticclassic = classic(necromanticminor), necromanticrevised = revised(necromanticminor);
    bool necromanticclassicmajor = classic(necromanticmajor), necromanticrevisedmajor = revised(necromanticmajor);
    bool plantclassic = classic(plantminor), plantrevised = revised(plantminor);
    bool plantrevisedmajor = revised(plantmajor);
    bool protectionclassic = classic(protectionminor), protectionrevised = revised(protectionminor);
    bool protectionclassicmajor = classic(protectionmajor), protectionrevisedmajor = revised(protectionmajor);
    bool summoningclassic = classic(summoningminor), summoningrevised = revised(summoningminor);
    bool summoningclassicmajor = classic(summoningmajor), summoningrevisedmajor = revised(summoningmajor);
    bool sunclassic = classic(sunminor), sunrevised = revised(sunminor);
    bool weatherclassic = classic(weatherminor), weatherrevised = revised(weatherminor);
    bool weatherrevisedmajor = revised(weathermajor);

    // A spell that a concern grants early is not repeated at its usual level.
    bool animateskeletonslisted{}, causediseaselisted{}, speakanimalslisted{};
    bool neutralizepoisonlisted{}, stonetofleshlisted{};
};

struct PriestSpell {
    std::string_view text;
    Notes after;
    bool (*when)(const Priest&) = nullptr;
    bool Priest::*listed = nullptr;  // set when the spell is written
    // For a spell that takes more than its text on one line.
    void (*write)(const Priest&, std::string_view text, Writer&) = nullptr;
};

using PriestList = std::span<const PriestSpell>;
extern const PriestList priestspells1, priestspells2, priestspells3, priestspells4, priestspells5, priestspells6,
    priestspells7;

inline constexpr std::string_view priestindent = "   ";

// Writes the spells of one level that are open to the priest. The levels are to be written from the first up.
void priestspelllevel(Priest& priest, int spelllevel, Writer& sheet);

}  // namespace stargen::stage5
