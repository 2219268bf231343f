/*
 * Lets a Planescape character choose a faction from those that do not refuse it. Each table row
 * may carry a condition that shuts the character out, and choosefaction applies it both to the
 * menu and to the accepted answers. The conditions read the alignment, the flags derived from it
 * and the classes, so the alignment has to be settled first.
 */
#include "stage1/origins/factions.h"

#include "stage1/classes/career.h"
#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

using enum aligncode;
using enum classcode;

bool isathief(const Character& c) {
    return hasclass(c, {Thief, FighterThief, ClericThief, FighterClericThief, RangerThief, FighterPsionicist});
}

// A priest may serve greed only if the god does.
bool isanunworldlypriest(const Character& c) {
    // Either of these two concerns of the god is enough to make greed acceptable, whatever the
    // classes are.
    if (c.concernwealth || c.concerntheft) return false;
    // Looks at the present class and the four jawb slots. Apart from Druid, a priest is recognised
    // by "Cleric" in the displayed class name, so combinations count too, and a change to those
    // names can change the answer. NoClass is tested first to keep an empty slot from being looked
    // up.
    return std::ranges::any_of(std::array{c.charclass, c.jawb1, c.jawb2, c.jawb3, c.jawb4}, [&](classcode charclass) {
        return charclass == Druid || (charclass != NoClass && contains(c.classname[charclass], "Cleric"));
    });
}

// `refused` is true for a character who may not join; a row that leaves it out is open to
// everyone.
struct Faction {
    std::string_view name, description;
    Condition refused = WHEN(false);
};

// A lawful good fighter, for example, is refused by the Fated, the Sign of One and the Merkhants,
// but may join the Harmonium or the Guardians. Several rows have no condition, so the menu is
// never empty.
constexpr ByCode<factioncode, Faction> factions{
    {"Athar", "(Anticlerical)"},
    {"Believers of the Source", "(Progress Mystics)"},
    {"Bleak Cabal", "(Meaninglessness)", WHEN(c.islawful)},
    {"Doomguard", "(Entropy Mystics)"},
    {"Dust Folk", "(Life-Death Mystics)"},
    {"Fated", "(Excellence, Achievement)", WHEN(c.alignment == LawfulGood)},
    {"Fraternity of Order", "(Lawyers, Scientists)", WHEN(!c.islawful)},
    {"Free League", "(Skeptics)"},
    {"Harmonium", "(Benevolent Law and Order)", WHEN(!c.islawful)},
    {"Mercykillers", "(Justice Without Mercy)", WHEN(!c.islawful || isathief(c))},
    {"Revolutionary League", "(Anarchists)", WHEN(c.islawful)},
    {"Sign of One", "(Ego Mystics)", WHEN(oneof(c.alignment, {LawfulGood, LawfulNeutral}))},
    {"Society of Sensation", "(Sensation Mystics)"},
    {"Transcendent Order", "(Action Mystics)",
     WHEN(oneof(c.alignment, {LawfulGood, ChaoticGood, LawfulEvil, ChaoticEvil}))},
    {"Xaositects", "(Chaos Mystics)", WHEN(!c.ischaotic)},
    {"Anarch's Guild", "(Chaos Molders; Chaos Sect)", WHEN(!c.ischaotic)},
    {"Dispossessed", "(Bitter Exiles; Chaos Sect)"},
    {"Ring-Givers", "(Generosity; Chaos Sect)"},
    {"Converts", "(Join Different Other Factions; Chaos Sect)", WHEN(c.islawful)},
    {"Order of Planes-Militant", "(Law Sect; Righteousness)", WHEN(c.alignment != LawfulGood)},
    {"Guardians", "(Neutral Sect; Goodness)", WHEN(!c.isgood)},
    {"Verdant Guild", "(Neutral Sect; Conservationism)",
     WHEN(oneof(c.alignment, {LawfulGood, LawfulNeutral, LawfulEvil, NeutralEvil, ChaoticEvil}))},
    {"Merkhants", "(Monetary Greed)", WHEN(c.isgood || isanunworldlypriest(c))},
    {"Outsiders", "(No Philosophy)"},
};

}  // namespace

void choosefaction(Character& c, Dialogue& ask) {
    const auto offered = [&](factioncode faction) { return !factions[faction].refused(c); };
    c.faction = choosecode<factioncode>(ask, offered, [&] {
        ask.clear();
        ask.lines({"Choose faction:", ""});
        // Factions keep their code numbers in the menu, so the numbers shown may skip.
        for (const factioncode faction : every<factioncode>) {
            if (offered(faction))
                ask.line(numbered(faction, factions[faction].name), ' ', factions[faction].description);
        }
        ask.lines({"", ""});
        ask.write(enterchoice);
    });
    // Keeps the name beside the code, and both must change together.
    c.factionname = factions[c.faction].name;
}

}  // namespace stargen::stage1
