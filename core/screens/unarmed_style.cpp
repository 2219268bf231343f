/*
 * Grants the unarmed styles to a character with the special, then asks for one specialization and
 * settles its points, unless a style is specialized already.
 */
#include "core/screens/unarmed_style.h"

#include <algorithm>

#include "core/rules/specials.h"

namespace stargen {

void chooseunarmedstyle(Character& c, Dialogue& ask) {
    // Numbered from 1 in the order of the menu below, so the answer serves directly as the index.
    constexpr Array<weaponcode, 1, 3> styles{weaponcode::Boxing, weaponcode::MartialArts, weaponcode::Wrestling};
    constexpr int allowance = 3, price = 2;

    if (!hasspecial(c, specialcode::UnarmedCombatSpecialist)) return;
    for (const weaponcode style : styles) c.weaponprof[style] = true;
    if (std::ranges::any_of(styles, [&](weaponcode style) { return c.weaponspecialized[style]; })) return;

    const int answer = ask.number(1, styles.size(), [&] {
        ask.clear();
        ask.lines({"Choose your specialization...", "", "1. Boxing", "2. Martial Arts", "3. Wrestling", ""});
        ask.write("Enter your choice: ");
    });
    // The character gains one point net, 3 less 2.
    c.charpoints += allowance - price;
    c.weaponspecialized[styles[answer]] = c.specialized = true;
}

}  // namespace stargen
