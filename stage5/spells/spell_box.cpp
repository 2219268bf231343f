/*
 * Works out the check box before a wizard spell from the character's specialty and open schools.
 * For each spell, forbiddenbox sets the starting state, apply is called for each school, element
 * or prior knowledge that concerns it, and text gives the result. Two tables, indexed by the step
 * itself, say which specialists and flags matter.
 */
#include "stage5/spells/spell_box.h"

#include <algorithm>

#include "core/rules/specials.h"

namespace stargen::stage5 {
namespace {

using enum boxcode;
using enum schoolcode;

// specialtybox recognises a known spell by its first three characters, so this text must keep
// starting with "[X]".
constexpr std::string_view allowed = "[ ]  ", forbidden = "[-]  ", known = "[X]  ", compatible = "[ ] @";

// Every specialist may learn the divinations up to this level.
constexpr int lesserdivination = 4;

struct School {
    schoolcode specialist;
    Flag open;
    bool classical = false;  // one of the eight that a minor caster can have
    // Lets a bard treat the school as a specialty; schoolbox tests it for null before using it.
    Flag bardspecialty = nullptr;
};

// schoolbox uses the step as the index, so the rows must keep the order of boxcode from Abjuration
// to Song.
constexpr Array<School, Abjuration, Song> schools{
    {.specialist = Abjurer, .open = &Character::abjurationschool, .classical = true},
    {.specialist = Alchemist, .open = &Character::alchemyschool},
    {.specialist = Transmuter, .open = &Character::alterationschool, .classical = true},
    {.specialist = Artificer, .open = &Character::artificeschool},
    {.specialist = Conjuror, .open = &Character::conjurationschool, .classical = true},
    {.specialist = Dimensionalist, .open = &Character::dimensionschool},
    {.specialist = Diviner, .open = &Character::divinationschool, .classical = true},
    {.specialist = Enchanter,
     .open = &Character::enchantmentschool,
     .classical = true,
     .bardspecialty = &Character::bardenchanter},
    {.specialist = ForceMage, .open = &Character::forceschool},
    {.specialist = Geometrist, .open = &Character::geometryschool},
    {.specialist = Illusionist,
     .open = &Character::illusionschool,
     .classical = true,
     .bardspecialty = &Character::bardillusionist},
    {.specialist = Invoker, .open = &Character::invocationschool, .classical = true},
    {.specialist = Mentalist, .open = &Character::mentalschool},
    {.specialist = Necromancer, .open = &Character::necromancyschool, .classical = true},
    {.specialist = ShadowWizard, .open = &Character::shadowschool},
    {.specialist = SongWizard, .open = &Character::songschool, .bardspecialty = &Character::bardsong},
};

struct Element {
    schoolcode specialist;
    // These are specialists, not elements: the row of the spell's element names the wizards who
    // find it compatible or closed.
    SchoolSet compatible, opposed;
};

constexpr Array<Element, Air, WildMagic> elements{
    {.specialist = AirWizard, .compatible = {FireWizard, WaterWizard}, .opposed = {EarthWizard}},
    {.specialist = EarthWizard, .compatible = {FireWizard, WaterWizard}, .opposed = {AirWizard}},
    {.specialist = FireWizard, .compatible = {AirWizard, EarthWizard}, .opposed = {WaterWizard}},
    {.specialist = IceWizard, .opposed = {FireWizard}},
    {.specialist = WaterWizard, .compatible = {AirWizard, EarthWizard}, .opposed = {FireWizard}},
    {.specialist = WildMage},
};

}  // namespace

bool isminorcaster(const Character& c) {
    return c.isminorwizard || c.wizardlypriest || hasspecial(c, specialcode::WizardlyPsionicist);
}

bool lacksclassicalschool(const Character& c) {
    return std::ranges::any_of(schools, [&](const School& school) { return school.classical && !(c.*school.open); });
}

// No school is forbidden to a bard, and a minor caster is not shown the spells that are.
void SpellBox::forbiddenbox() {
    // A bard starts with an open box. A minor caster's box is emptied afterwards, so a spell that
    // no later step opens has no text.
    spellbox_ = c_.isbard && !c_.iswizard ? allowed : forbidden;
    if (isminorcaster(c_)) spellbox_.clear();
    // Otherwise an element of the previous spell would still keep this box from opening.
    boxfixed_ = false;
}

void SpellBox::apply(boxcode step) {
    // Known is the last code and also lies above Air, so it has to be caught before the test for
    // elements, whose table has no row for it.
    if (step == Known) {
        spellbox_ = known;
    } else if (step >= Air) {
        elementbox(step);
    } else if (step != NoStep) {
        schoolbox(step);
    }
}

void SpellBox::schoolbox(boxcode school) {
    const School& row = schools[school];
    // A specialist gets divinations of levels 1 to 4 even with the school closed; a caster without
    // a specialty does not.
    const bool lesser = school == Divination && c_.specialty != NoSpecialty && spelllevel_ <= lesserdivination;
    if (c_.specialty == row.specialist || (row.bardspecialty && c_.*row.bardspecialty)) {
        specialtybox();
    } else if (c_.*row.open || lesser) {
        allowedbox();
    }
    // Comes last so that a minor caster gets a plain open box, without the star of a specialty.
    // The school itself must be open; the lesser divinations do not count.
    if (row.classical && c_.*row.open && isminorcaster(c_)) spellbox_ = allowed;
}

void SpellBox::elementbox(boxcode element) {
    const Element& row = elements[element];
    if (c_.specialty == row.specialist) specialtybox();
    if (row.compatible.has(c_.specialty)) fixbox(compatible);
    // For a fire wizard, a water spell of an open school stays "[-]" in either order of steps:
    // this overrules an open box, and allowedbox leaves a fixed one alone.
    if (row.opposed.has(c_.specialty)) fixbox(forbidden);
}

// The specialty opens a closed box, and a known spell keeps its cross.
void SpellBox::specialtybox() { spellbox_ = spellbox_.starts_with("[X]") ? "[X] *" : "[ ] *"; }

// This would also replace the cross of a known spell, so Known has to be applied after the open
// schools.
void SpellBox::allowedbox() {
    if (!boxfixed_) spellbox_ = allowed;
}

void SpellBox::fixbox(std::string_view box) {
    spellbox_ = box;
    boxfixed_ = true;
}

}  // namespace stargen::stage5
