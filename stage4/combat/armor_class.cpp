/*
 * Puts an armor class into words: its value against an attack from behind, and the armor and
 * shield it usually stands for. Lower numbers protect better, so a lost defense raises the number.
 */
#include "stage4/combat/armor_class.h"

#include "core/rules/levels.h"

namespace stargen::stage4 {
namespace {

bool isshieldless(const Character& c) {
    // No class limits one who is free in all the classes of a career, but plain leather or no armour includes no
    // shield.
    const bool free = isdualclassed(c) && c.advancingclass == classcode::NoClass;
    if (free && (c.armorclass == 8 || c.armorclass == 10)) return true;
    // A sect's ban on shields counts only with priest levels; the other bans hold without them.
    return c.classnoshield || c.weaknoshield || c.noshield || c.weaponnoshield || (c.sectnoshield && c.priestlevel > 0);
}

}  // namespace

std::string frombehind(const Character& c) {
    // Armor class 5 reads 8 from behind, or 7 for a character without a shield, who has less to
    // lose.
    return concat(" (", c.armorclass + (isshieldless(c) ? 2 : 3), " from behind)");
}

std::string_view usualarmor(const Character& c) {
    using enum classcode;
    switch (c.armorclass) {
        case 2: return " [plate mail, shield]";
        case 3: return bronzeplate(c) ? " [bronze plate mail, shield]" : " [plate mail, no shield]";
        case 4: return bronzeplate(c) ? " [bronze plate mail]" : " [chain mail, shield]";
        case 5: return " [chain mail, no shield]";
        case 7:
            if (c.advancingclass == Ranger) return " [studded leather armor, no shield]";
            return oneof(c.advancingclass, {Cleric, Druid, Shaman}) ? " [leather armor, shield]" : "";
        case 8: return " [leather armor, no shield]";
        case 9: return " [shield, no armor]";
        case 10: return " [no armor or shield]";
        default: return "";
    }
}

bool bronzeplate(const Character& c) { return oneof(c.milieu, {milieucode::BronzeAge, milieucode::RomanEra}); }

}  // namespace stargen::stage4
