/*
 * Writes the clergy text of the sheet as a run of paragraphs whose order sectconcerns fixes. Most
 * of the choices are made inside the helpers, from flags, class and concerns of the character, so
 * the calls themselves stay plain. The two sect spells are data: a SectSpell holds the wording and
 * a list of Urge entries, and sectspell filters that list by the character's concerns.
 */
#include "stage4/magic/sect_concerns.h"

#include <span>

#include "core/rules/concerns.h"
#include "stage4/magic/clergy.h"
#include "stage4/magic/concern_paragraphs.h"

namespace stargen::stage4 {
namespace {

using enum focuscode;

// The tests do not exclude each other, so a character with two of these flags gets both
// descriptions.
void kindofminister(const Character& c, Writer& sheet) {
    if (c.isdruid) {
        sheet.lines(
            {"/Druids include a variety of clergy who are", "  focused on nature rather than morals or ethics."});
    }
    if (c.iscrusader) sheet.line("/Crusaders are clergy who minister mostly among fighters.");
    if (c.isshaman) sheet.line("/A shaman is a nature minister in a low-tech society.");
    if (c.ismonk) sheet.line("/Monks ordinarily live in non-military religious communities.");
}

void namedsect(const Character& c, Writer& sheet) {
    // The priests of Krynn and the undead are never asked for the name of theirs.
    const bool named = !c.focusname.empty() && c.focusname != Priesthood{}.focusname;
    sheet.line(c.charactername, named ? concat(" is a minister of a sect, ", c.focusname) : " is a minister of a sect",
               '.');
    sheet.line("  Work out the details with your referee.");
    sheet.write("  Sect concerns:");
    for (const std::string_view label : concernlabels(c)) sheet.write("  ", label);
    sheet.line();
}

void proficiencyprivileges(const Character& c, Writer& sheet) {
    if (c.sectfighterprofs) sheet.line("They can purchase fighter proficiencies at no extra cost.");
    if (c.sectthiefprofs) sheet.line("They can purchase thief proficiencies at no extra cost.");
    if (c.sectwizardprofs) sheet.line("They can purchase wizard proficiencies at no extra cost.");
}

// What a sect spell can move its target to.
struct Urge {
    // A set rather than a single code, so that two concerns can share one text, as Repentance and
    // Missions do below.
    FocusSet concerns;
    std::string_view text;
};

constexpr Urge temptations[] = {
    {{Bigotry}, "bigotry"}, {{Cruelty}, "cruelty"}, {{Greed}, "greed"},
    {{Hate}, "hate"},       {{Lust}, "lust"},       {{Vanity}, "vanity"},
};

constexpr Urge inspirations[] = {
    {{Kindness}, "kind actions"},
    {{BirthAndYouth}, "concern for children"},
    {{Repentance, Missions}, "leading a better life"},
    {{Healing}, "concern for healing and wellness"},
    {{Freedom}, "love of freedom"},
    {{Justice}, "desire for justice"},
    {{Love}, "desire to be loved"},
    {{Philosophy}, "desire to find meaning"},
    {{Peace}, "desire for peace"},
    {{Marriage}, "concern for family values"},
};

struct SectSpell {
    std::string_view effect, lead;
    // A span lets lists of six and of ten entries fit the same type. It does not own them, which
    // works because both lists are constants that last as long as the program runs.
    std::span<const Urge> urges;
    std::string_view save, modifiers;
};

constexpr SectSpell sectspells[] = {
    {.effect = "\"Corrupt\", a first-level spell, tempts a single target.",
     .lead = "  This cleric may tempt to:",
     .urges = temptations,
     .save = "  A save vs. wisdom is required to avoid acting badly.",
     .modifiers = "  Evil creatures save at -4, good creatures at +4."},
    {.effect = "\"Evoke Virtue\", a first-level spell, inspires a single target.",
     .lead = "  This cleric may inspire to:",
     .urges = inspirations,
     .save = "  A save vs. wisdom is required to avoid being good.",
     .modifiers = "  Neutral creatures save at +4, evil creatures are immune."},
};

void sectspell(const Character& c, Writer& sheet, const SectSpell& spell) {
    const auto held = [&](const Urge& urge) { return hasconcern(c, urge.concerns); };
    // Without this test a character with no matching concern would get the spell's description and
    // saving rules around an empty list.
    if (std::ranges::none_of(spell.urges, held)) return;
    sheet.lines({spell.effect, "  A new save is permitted at the end of each round.", spell.lead});
    for (const Urge& urge : spell.urges) {
        if (held(urge)) sheet.line("    -- ", urge.text);
    }
    sheet.lines({spell.save, spell.modifiers});
}

void weaponrules(const Character& c, Writer& sheet) {
    using enum classcode;
    // Paladins and these ranger classes get one sentence and leave here, so the weapon lines below
    // are not written for them.
    if (oneof(c.charclass, {Paladin, Ranger, RangerMagician, RangerThief, RangerPsionicist, RangerBard})) {
        sheet.line(c.charclass == Paladin ? "Paladins" : "Rangers",
                   " of this sect have similar interests and abilities.");
        return;
    }
    const bool minister = c.isdruid || c.ispriest || c.ismonk || c.isshaman || c.iscrusader;
    // A dual-classed character is counted among the other professionals only if none of the
    // minister flags is set.
    if (c.charclass == DualClass && !minister) sheet.line("Other professionals of this sect are similar.");
    sheet.line("Ask your referee what weapons are permitted by ", c.charactername, "'s sect.");
    if (c.specialtext.empty()) sheet.line("/This character may not use a bow or sling.");
}

}  // namespace

void sectconcerns(const Character& c, Writer& sheet) {
    kindofminister(c, sheet);
    if (c.namedsects) namedsect(c, sheet);
    concernparagraphs(c, sheet);
    proficiencyprivileges(c, sheet);
    // Each spell is judged by itself: a character with the concerns Greed and Healing gets both,
    // "Corrupt" first, as in the table.
    for (const SectSpell& spell : sectspells) sectspell(c, sheet, spell);
    weaponrules(c, sheet);
    sectweaponnote(c, sheet);
    ministerlines(c, sheet);
    sheet.line('/', c.charactername, ", being a person of faith, is eager to prove by");
    sheet.line("  ", hisher[c.sex], " example that ", hisher[c.sex], " beliefs and outlook are best.");
    sheet.line();
}

}  // namespace stargen::stage4
