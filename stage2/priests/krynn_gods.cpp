/*
 * Holds the gods of Krynn as three constant tables and applies or withdraws what a god gives.
 * pantheon picks the table for an alignment, servegod copies one entry's grants onto the
 * character, and leavegod and krynnspheres find that entry again later. The link between them is
 * the god's own flag on the character, which godof searches for, so at most one such flag should
 * be set at a time. Call leavegod before serving another god.
 */
#include "stage2/priests/krynn_gods.h"

#include "core/rules/concerns.h"

namespace stargen::stage2 {
namespace {

using enum spherecode;

// Pointers to the character's flags, stored in a god's overundead. A god that gives neither power,
// such as Majere, keeps the null default.
constexpr Flag turn = &Character::canturnundead;
constexpr Flag command = &Character::cancommandundead;

// Shared by the gods of magic in all three pantheons, so a change here reaches Solinari, Lunari
// and Nuitari alike.
constexpr SphereAccess spheresofmagic{.major = {Astral, Combat, Divination, Guardian, Healing},
                                      .minor = {Necromantic, Protection, Weather}};

// The position in the table is the number typed in the menu, counted from 1, so reordering entries
// changes the menu. The words in parentheses are display text; what is granted comes from
// concerns. Habbakuk reads "animals, nature" but grants Animals and Oceans.
constexpr Pantheon godsofgood{
    {.name = "Paladine (goodness, dragons)",
     .served = &Character::godpaladine,
     .concerns = {focuscode::Magic, focuscode::Generic},
     .overundead = turn,
     .spheres = {.major = {Astral, Charm, Guardian, Healing, Protection, Sun}, .minor = {Combat}}},
    {.name = "Majere (love)",
     .served = &Character::godmajere,
     .concerns = {focuscode::Love},
     .spheres = {.major = {Astral, Charm, Divination, Summoning}, .minor = {Animal, Sun}}},
    {.name = "Kiri-Jolith (strength, war)",
     .served = &Character::godkirijolith,
     .concerns = {focuscode::War},
     .overundead = turn,
     .fighterprofs = true,
     .spheres = {.major = {Astral, Combat, Guardian, Healing}, .minor = {Charm, Divination, Sun}}},
    {.name = "Mishakal (healing)",
     .served = &Character::godmishakal,
     .concerns = {focuscode::Healing},
     .overundead = turn,
     .spheres = {.major = {Astral, Charm, Creation, Divination, Healing, Protection, Sun}, .minor = {Guardian}}},
    {.name = "Habbakuk (animals, nature)",
     .served = &Character::godhabbakuk,
     .concerns = {focuscode::Animals, focuscode::Oceans},
     .spheres = {.major = {Animal, Creation, Divination, Elemental}, .minor = {Healing, Weather}}},
    {.name = "Branchala (beauty, plants)",
     .served = &Character::godbranchala,
     .concerns = {focuscode::Art, focuscode::MusicAndDance},
     .spheres = {.major = {Creation, Healing, Plant, Weather}, .minor = {Animal, Charm}}},
    {.name = "Solinari (good magic)",
     .served = &Character::godsolinari,
     .concerns = {focuscode::Magic, focuscode::Light},
     .overundead = turn,
     .spheres = spheresofmagic},
};

constexpr Pantheon godsofneutrality{
    {.name = "Gilean (knowledge)",
     .served = &Character::godgilean,
     .concerns = {focuscode::Knowledge},
     .overundead = turn,
     .spheres = {.major = {Astral, Creation, Divination, Healing, Protection}, .minor = {Animal, Charm, Combat, Sun}}},
    {.name = "Sirrion (fire)",
     .served = &Character::godsirrion,
     .concerns = {focuscode::Fire},
     .spheres = {.major = {Combat, Elemental, Guardian, Healing, Summoning, Sun}}},
    {.name = "Reorx (crafts)",
     .served = &Character::godreorx,
     .concerns = {focuscode::Crafts},
     .spheres = {.major = {Combat, Creation, Elemental, Guardian, Protection, Summoning}, .minor = {Healing, Sun}}},
    {.name = "Chislev (nature)",
     .served = &Character::godchislev,
     .concerns = {focuscode::Nature},
     .overundead = turn,
     .spheres = {.major = {Animal, Healing, Plant, Weather}}},
    {.name = "Zivilyn (philosophy)",
     .served = &Character::godzivilyn,
     .concerns = {focuscode::Philosophy},
     .spheres = {.major = {Astral, Divination, Necromantic, Plant}}},
    {.name = "Shinare (wealth)",
     .served = &Character::godshinare,
     .concerns = {focuscode::Commerce},
     .spheres = {.major = {Charm, Creation, Guardian, Protection}, .minor = {Combat, Sun}}},
    {.name = "Lunari (neutral magic)",
     .served = &Character::godlunitari,
     .concerns = {focuscode::Magic, focuscode::Stars},
     .overundead = turn,
     .spheres = spheresofmagic},
};

// Sargonnas is the exception here: he lets his priests turn undead, while the other six let them
// command.
constexpr Pantheon godsofevil{
    {.name = "Takhisis (evil, dragons)",
     .served = &Character::godtakhisis,
     .concerns = {focuscode::Cruelty, focuscode::Tyranny},
     .overundead = command,
     .spheres = {.major = {Astral, Guardian, Protection, Summoning},
                 .minor = {Combat, Creation, Divination, Healing, Necromantic}}},
    {.name = "Sargonnas (revenge)",
     .served = &Character::godsargonnas,
     .concerns = {focuscode::Fire, focuscode::Vengeance},
     .overundead = turn,
     .spheres = {.major = {Astral, Charm, Combat, Plant, Sun}}},
    {.name = "Morgion (disease)",
     .served = &Character::godmorgion,
     .concerns = {focuscode::Disease},
     .overundead = command,
     .spheres = {.major = {Astral, Divination, Healing, Plant}, .minor = {Necromantic}}},
    {.name = "Chemosh (death, undeath)",
     .served = &Character::godchemosh,
     .concerns = {focuscode::Death},
     .overundead = command,
     .spheres = {.major = {Astral, Combat, Necromantic, Plant}, .minor = {Healing}}},
    {.name = "Zeboim (storms)",
     .served = &Character::godzeboim,
     .concerns = {focuscode::Storms},
     .overundead = command,
     .spheres = {.major = {Animal, Creation, Elemental, Sun, Weather}, .minor = {Protection}}},
    {.name = "Hiddukel (greed)",
     .served = &Character::godhiddukel,
     .concerns = {focuscode::Greed, focuscode::Vanity},
     .overundead = command,
     .spheres = {.major = {Guardian, Necromantic, Summoning}, .minor = {Divination, Protection}}},
    {.name = "Nuitari (evil magic)",
     .served = &Character::godnuitari,
     .concerns = {focuscode::Magic, focuscode::Darkness},
     .overundead = command,
     .spheres = spheresofmagic},
};

// Searches all three pantheons and not just the one for the present alignment, so a god is still
// found if the alignment has changed since. The result points into the constant tables and stays
// valid; it is null for a character without a god.
const KrynnGod* godof(const Character& c) {
    for (const Pantheon* gods : {&godsofgood, &godsofneutrality, &godsofevil}) {
        for (const KrynnGod& god : *gods) {
            if (c.*god.served) return &god;
        }
    }
    return nullptr;
}

}  // namespace

// Neutrality is the fallback for any alignment in neither the good nor the evil set.
const Pantheon& pantheon(aligncode alignment) {
    if (goodalignments.has(alignment)) return godsofgood;
    return evilalignments.has(alignment) ? godsofevil : godsofneutrality;
}

// Does not withdraw an earlier god. With two flags set, godof would report just the first in table
// order, and leavegod would leave the other behind.
void servegod(Character& c, const KrynnGod& god) {
    c.*god.served = c.krynncleric = c.weaponallowance = c.bowallowed = true;
    for (const focuscode area : every<focuscode>) {
        if (god.concerns.has(area)) grantconcern(c, area);
    }
    // The check is needed because a null pointer to member must not be dereferenced.
    if (god.overundead) c.*god.overundead = true;
    // Adds to the flag without clearing it, so a god with no fighter proficiencies leaves it as it
    // was.
    c.sectfighterprofs |= god.fighterprofs;
}

// Calling this without a god changes nothing. Areas of concern and the fighter proficiencies are
// not undone here; renounce clears the latter itself.
void leavegod(Character& c) {
    // Looked up before any flag is cleared, since the flag is the only trace of which god it was.
    const KrynnGod* god = godof(c);
    if (!god) return;
    c.*god->served = c.krynncleric = c.weaponallowance = c.bowallowed = false;
    if (god->overundead) c.*god->overundead = false;
}

SphereAccess krynnspheres(const Character& c) {
    const KrynnGod* god = godof(c);
    // A copy, so that adding All leaves the god's table entry unchanged. Without a god the result
    // is All as the single major sphere; for Majere it is Astral, Charm, Divination, Summoning and
    // All, with Animal and Sun as minor.
    SphereAccess access = god ? god->spheres : SphereAccess{};
    access.major.add(All);
    return access;
}

}  // namespace stargen::stage2
