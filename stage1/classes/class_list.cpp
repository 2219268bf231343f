/*
 * Builds the numbered menu of classes and draws it. classmenu keeps the offered classes and orders
 * them by the names this character has for them. showclassmenu picks a layout from their count,
 * writes the entries with star, number, name and advice, and returns the layout so that the caller
 * can place its own text around the list. Numbers are positions in the menu, so an answer must be
 * looked up in the same menu that was drawn.
 */
#include "stage1/classes/class_list.h"

#include "stage1/classes/minimums.h"
#include "stage1/scores/good_fit.h"

namespace stargen::stage1 {
namespace {

using namespace classes;

// Used in the three-column layout, where a name has 14 characters. A class without a row here has
// its name cut at 14 instead.
constexpr std::pair<classcode, std::string_view> abbreviations[] = {
    {FighterClericMagician, "Figh-Cler-Magi"},   {FighterMagicianThief, "Figh-Magi-Thie"},
    {FighterClericThief, "Rang-Cler-Thie"},      {FighterMagicianPsionicist, "Figh-Magi-Psi"},
    {FighterThiefPsionicist, "Figh-Thie-Psi"},   {FighterClericPsionicist, "Figh-Cler-Psi"},
    {ClericMagicianPsionicist, "Cler-Magi-Psi"}, {ClericThiefPsionicist, "Cler-Thie-Psi"},
    {MagicianThiefPsionicist, "Magi-Thie-Psi"},
};

bool goodfit(const Character& c, classcode charclass) {
    constexpr ClassSet always{Paladin, Ranger, Druid, Psionicist, SolamnicKnight, Avenger, Anchorite, Arcanist, Gypsy};
    constexpr ClassSet never =
        elementalists | ClassSet::range(HumanoidShaman, Undead) | ClassSet{IceWizard, WildMage, Tinker};
    if (always.has(charclass)) return true;
    if (never.has(charclass)) return false;

    const bool suitswizard = preferwizard(c) || c.intelligence > 14;
    if (charclass == Magician || schoolspecialists.has(charclass)) return suitswizard;
    // The remaining combinations are judged by the words in their names. A word that is found
    // needs the matching preference or a score of 15 or more, and a name with two such words must
    // pass both. An absent word passes, so a name with none of the four counts as a good fit.
    const auto fits = [&](std::string_view word, bool suited) {
        return suited || !contains(c.classname[charclass], word);
    };
    return fits("Fighter", preferwarrior(c) || c.strength > 14) && fits("Cleric", preferpriest(c) || c.wisdom > 14) &&
           fits("Mag", suitswizard) && fits("Thief", preferrogue(c) || c.dexterity > 14);
}

Columns layout(const Character& c, int entries) {
    if (entries <= 22) return {{29}, entries};
    // listedname compares places with this row count: 30 entries give 31 / 2 - 1 = 14, so names at
    // places 1 to 14 may have 26 characters and later ones 22.
    if (entries <= 44) return {{c.race == racecode::Human ? 29 : 22, 54}, (entries + 1) / 2 - 1};
    return Columns::balanced({22, 42, 62}, entries);
}

std::string listedname(const Character& c, classcode charclass, const Columns& columns, int place) {
    const std::string name = concat(c.classname[charclass]);
    if (columns.left.size() == 1) return c.beginner ? name + repeated(" ", 18 - c.classname[charclass].size()) : name;
    if (columns.left.size() == 2) return name.substr(0, place <= columns.rows ? 26 : 22);
    for (const auto& [code, abbreviation] : abbreviations) {
        if (code == charclass) return concat(abbreviation);
    }
    return name.substr(0, 14);
}

std::string_view advice(const Character& c, classcode charclass) {
    // Tested before the beginner check, so that experienced users get this hint too.
    if (leadstognomemulticlass(c, charclass)) return " (& multiclasses)";
    if (!c.beginner) return "";
    const bool human = c.race == racecode::Human;
    if (human && charclass == Magician) return " (difficult for beginners)";
    const ClassSet recommended = human ? ClassSet{Fighter, Cleric, Thief, Paladin, Ranger}
                                       : ClassSet{FighterCleric, FighterMagician, FighterThief};
    return recommended.has(charclass) ? " (recommended)" : "";
}

}  // namespace

ClassMenu classmenu(const Character& c, const ClassSet& offered) {
    return alphabeticalmenu(
        every<classcode>, [&](classcode charclass) { return offered.has(charclass); },
        [&](classcode charclass) { return c.classname[charclass].view(); });
}

Columns showclassmenu(const Character& c, const ClassMenu& menu, Screen& screen) {
    Columns columns = layout(c, menu.size());
    columns.show(screen, menu.size(), [&](int n) {
        return concat(goodfitstar(c, goodfit(c, menu[n])), padded(n), ". ", listedname(c, menu[n], columns, n),
                      advice(c, menu[n]));
    });
    if (std::ranges::any_of(menu, [&](classcode charclass) { return goodfit(c, charclass); }))
        showgoodfitlegend(c, screen);
    return columns;
}

bool leadstognomemulticlass(const Character& c, classcode charclass) {
    return c.gnomekin && c.multispecialist && oneof(charclass, {Alchemist, Artificer});
}

}  // namespace stargen::stage1
