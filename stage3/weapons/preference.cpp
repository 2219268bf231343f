/*
 * Asks a weaponmaster for its preferred kind of weapon and returns it as a Preference. An empty
 * result means that the question was left, while Preference::None is a full answer, given without
 * a question to characters who lack the kit.
 */
#include "stage3/weapons/preference.h"

namespace stargen::stage3 {
namespace {

using enum bonuscode;

struct BonusNote {
    bonuscode bonus;
    std::string_view text;
};

// The sling's text has no subject, because showpreferences writes "Slings" or "Hoopaks" in front
// of it according to race.
constexpr BonusNote bonusnotes[] = {
    {AxeBonus, "Axes are slashing weapons."},           {TridentBonus, "Tridents are piercing weapons."},
    {CrossbowBonus, "Crossbows are piercing weapons."}, {BowBonus, "Bows are piercing weapons."},
    {DaggerBonus, "Daggers are slashing weapons."},     {DartBonus, "Darts are piercing weapons."},
    {JavelinBonus, "Javelins are piercing weapons."},   {LongSwordBonus, "Longswords are slashing weapons."},
    {MaceBonus, "Maces are bludgeoning weapons."},      {PickBonus, "Picks are piercingweapons."},
    {SlingBonus, " are bludgeoning weapons."},          {SpearBonus, "Spears are piercing weapons."},
    {SwordBonus, "Swords are slashing weapons."},       {WarHammerBonus, "Warhammers are bludgeoning weapons."},
};

void showpreferences(const Character& c, Screen& screen, bool hasfirearms) {
    screen.clear();
    screen.lines(
        {"Weaponmaster preference...", "", "1. Bludgeoning weapons", "2. Piercing weapons", "3. Slashing weapons"});
    if (hasfirearms) screen.line("4. Firearms");
    screen.line();
    for (const BonusNote& note : bonusnotes) {
        if (!hasbonus(c, {note.bonus})) continue;
        if (note.bonus == SlingBonus) screen.write(c.race == racecode::Kender ? "Hoopaks" : "Slings");
        screen.lines({note.text, ""});
    }
    screen.write("Enter your choice: ");
}

}  // namespace

std::optional<Preference> weaponmasterpreference(const Character& c, Dialogue& ask) {
    if (!c.kitflag[kitnum::Weaponmaster]) return Preference::None;

    const bool hasfirearms = oneof(c.milieu, {milieucode::EarlyModern, milieucode::VictorianEra});
    // The numbers on the menu are the values of Preference, so both must keep the same order.
    // Without firearms the list ends one earlier and the number for Firearms is refused, whereas
    // 7, for example, is accepted and means no preference.
    const int last = number(hasfirearms ? Preference::Firearms : Preference::Slashing);
    // Any number that is not on the menu stands for no preference.
    const std::optional<int> answer =
        ask.choose({.low = -99,
                    .high = 999,
                    .accepts = [&](int n) { return hasfirearms || n != number(Preference::Firearms); },
                    .draws = std::pair{1, last}},
                   [&] { showpreferences(c, ask, hasfirearms); });
    if (!answer) return std::nullopt;
    // The range test comes before the cast, so a number outside the menu does not turn into an
    // undefined Preference.
    return between(*answer, 1, last) ? static_cast<Preference>(*answer) : Preference::None;
}

}  // namespace stargen::stage3
