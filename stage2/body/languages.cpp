/*
 * Builds the character's list of languages in a fixed order: mother tongue and secret language,
 * then the tongue of the race, then the extras of the sub-race. The steps add to the list through
 * addlanguage, while langnum serves as its length and is held against the allowance that Knowledge
 * gives. Constant tables say who gets what, and a search stops at the first row that fits. A
 * sub-race with a free choice goes through a dialogue instead, which repeats until the player
 * confirms the whole list.
 */
#include "stage2/body/languages.h"

#include "core/rules/languages.h"
#include "core/rules/sub_abilities.h"

namespace stargen::stage2 {
namespace {

using enum domaincode;

struct DomainTongue {
    CodeSet<domaincode> domains;
    std::string_view language;
};

constexpr DomainTongue domaintongues[] = {
    {{Barovia, Barovian, Borcan, Dementlieu, Gundarakite, Invidian, Richemulot}, "Balok dialect"},
    {{HarAkir}, "Sabuan-Harakiran"},
    {{Sebuan}, "Wild Children"},
    {{Odiare}, "Italian"},
    {{Kalidnay}, "Athasian"},
    {{Cavitus, Tovag}, "Oerth Common"},
    {{Sithican}, "Krynn Elf"},
};

struct FixedLanguages {
    Condition subrace;
    // Seven is the length of the longest rows. Shorter rows leave empty strings at the end, which
    // raciallanguages skips.
    std::array<std::string_view, 7> languages;
};

constexpr FixedLanguages fixedlanguages[] = {
    {WHEN(c.deepdwarf), {"Gray Dwarf", "Illithid", "Troglodyte", "Deep Gnome", "Undercommon"}},
    {WHEN(c.graydwarf), {"Deep Dwarf", "Dark Elf", "Kuo-Toan", "Illithid", "Troglodyte", "Undercommon"}},
    {WHEN(c.hilldwarf), {"Gray Dwarf", "Mountain Dwarf", "Deep Dwarf", "Gnome", "Goblin", "Orc", "Gnoll"}},
    {WHEN(c.mountaindwarf), {"Hill Dwarf", "Gnome", "Hill Giant", "Orc", "Gnoll", "Bugbear"}},
    {WHEN(c.aquatichalfelf || c.aquaticelf), {"Kuo-Toan", "Sahuagin", "Dolphin", "Merfolk", "Undersea Common"}},
    {WHEN(c.halfdarkelf || c.darkelf),
     {"Elf", "Gray Dwarf", "Illithid", "Undercommon", "Kuo-Toan", "Bugbear", "Orcish"}},
    {WHEN(c.highelf), {"Gnome", "Halfling", "Goblin", "Hobgoblin", "Orc", "Gnoll", "Elf"}},
    {WHEN(c.woodelf), {"Elf", "Centaur", "Pixie", "Dryad", "Treant", "Brownie"}},
    {WHEN(c.deepgnome), {"Gnome", "Undercommon", "Dark Elf", "Kuo Toan", "Earth Elemental"}},
    {WHEN(c.forestgnome), {"Gnome", "Treant", "Dryad", "Brownie", "Satyr", "Pixie"}},
    {WHEN(c.rockgnome), {"Dwarf", "Goblin", "Halfling", "Burrowing Mammal", "Kobold"}},
    {WHEN(c.tallfellowhalfling), {"Elf", "Gnome", "Centaur", "Dryad"}},
    {WHEN(c.standardhalfelf), {"Elf", "Gnome", "Halfling", "Goblin", "Hobgoblin", "Orc", "Gnoll"}},
    {WHEN(c.standardhalforc), {"Orc", "Dwarf", "Goblin", "Hobgoblin", "Ogre"}},
    {WHEN(c.standardhalfogre), {"Ogre", "Orc", "Troll", "Stone Giant", "Gnoll"}},
};

struct FreeLanguages {
    Flag subrace;
    // How many names are asked for. It does not shrink with the allowance, which only decides
    // whether the player is asked at all.
    int count;
    std::string_view hint;
};

constexpr FreeLanguages freechoices[] = {
    {&Character::grayelf, 6, "  Gray elves might know just about anything."},
    {&Character::hairfoothalfling, 4, "  Hairfoot halflings like to learn halfling, human, and dwarf languages."},
    {&Character::stouthalfling, 6, "  Stouts like to learn halfling, human, and dwarf languages."},
};

constexpr std::string_view randomlanguages[] = {"English",  "Greek",  "Latin",   "Hebrew", "Chinese",
                                                "Japanese", "German", "Italian", "Arabic", "Spanish"};

// Can fall below zero, since languages are added without asking here first. An allowance of 1 with
// two languages known gives -1, so callers test for <= 0.
int languagesleft(const Character& c) { return bonusprofs[c.knowledge] - c.langnum; }

// The table goes before the native rule: a domain with a row gets that row's language, another
// domain gives its natives a language of its own name, and everybody else speaks Common. The
// result can point into the character's own domainname, so it must not outlive the character.
std::string_view mothertongue(const Character& c) {
    for (const DomainTongue& row : domaintongues) {
        if (row.domains.has(c.domain)) return row.language;
    }
    return c.ravenloftnatives ? c.domainname.view() : "Common";
}

void commontongues(Character& c) {
    // Starting from zero makes a second run replace the old list instead of adding to it.
    c.langnum = 0;
    addlanguage(c, mothertongue(c));
    if (c.secretlanguage) addlanguage(c, "Druidic");
}

void racetongue(Character& c) {
    using enum racecode;
    // These races bring no tongue of their own and keep what commontongues gave them.
    if (oneof(c.race, {Human, HalfElf, HalfOrc, HalfOgre, Swanmay, Tiefling, Aasimar})) return;
    // The comparison is by the displayed name, so a change to that text in racename also changes
    // the language learned.
    addlanguage(c, c.racename[c.race] == "Rock Gnome" ? "Gnome" : c.racename[c.race].view());
}

void listlanguages(const Character& c, Writer& out) {
    for (int k = 1; k <= c.langnum; ++k) out.line("  ", c.profspecific[k]);
    out.line();
}

void namelanguage(Character& c, Dialogue& ask, int toname, std::string_view hint) {
    ask.clear();
    ask.line("This ", c.racename[c.race], " already knows these languages: ");
    listlanguages(c, ask);
    ask.line("With knowledge=", c.knowledge, ' ', heshe[c.sex], " is entitled to ", toname, " additional free language",
             languagesleft(c) > 1 ? "es" : "", '.');
    ask.lines({hint, ""});
    // The ordinal counts the whole list, not just the free choices: with two languages known, the
    // player is asked for the third.
    ask.write("Name your ", ordinalwords[c.langnum + 1], "language: ");
    const std::optional<std::string> answer = ask.readtext();
    // With no answer, a random entry from randomlanguages fills the place, so each question still
    // yields a language.
    addlanguage(c, answer ? *answer : ask.dice.pick(randomlanguages));
}

void freelanguages(Character& c, Dialogue& ask, const FreeLanguages& choice) {
    if (languagesleft(c) <= 0) return;
    const int known = c.langnum;
    do {
        // Drops the names of a refused round. With 2 languages known beforehand, a refusal goes
        // back to 2 and the next names take the same places.
        c.langnum = known;
        for (int toname = choice.count; toname > 0; --toname) namelanguage(c, ask, toname, choice.hint);
    } while (!ask.confirmtyped([&] {
        ask.clear();
        ask.line("Free languages for the ", c.racename[c.race], ':');
        ask.line();
        listlanguages(c, ask);
        ask.write("Okay? (Y/N) ");
    }));
}

// A sub-race knows its whole list, however little Knowledge would allow.
void raciallanguages(Character& c, Dialogue& ask) {
    for (const FreeLanguages& choice : freechoices) {
        // A sub-race with a free choice leaves here, even when no allowance is left, and so does
        // not reach the fixed lists.
        if (c.*choice.subrace) return freelanguages(c, ask, choice);
    }
    for (const FixedLanguages& row : fixedlanguages) {
        if (!row.subrace(c)) continue;
        for (const std::string_view language : row.languages) {
            if (!language.empty()) addlanguage(c, language);
        }
        return;
    }
}

}  // namespace

void languages(Character& c, Dialogue& ask) {
    commontongues(c);
    // The one check that covers race and sub-race together. With an allowance of 2, the mother
    // tongue and a race tongue use it up: a gray elf is then asked for nothing, while a high elf
    // still goes through all seven of the fixed row.
    if (languagesleft(c) <= 0) return;
    racetongue(c);
    raciallanguages(c, ask);
}

}  // namespace stargen::stage2
