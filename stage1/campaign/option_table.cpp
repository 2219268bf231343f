/*
 * Keeps the campaign options in one table and shows, changes, encodes and decodes each by its
 * number. A plain row turns over one flag of the Character, while a row with a Setting hands all
 * four tasks to that setting's functions. The options are not independent: the milieu settles the
 * Ravenloft flags, choosing Dragonlance switches psionics off, and without psionics some rows lie
 * idle. Decoding needs an order too: option 1 assigns ravenloftnatives and option 9 adds to it, so
 * the campaign has to be decoded before the Ravenloft option.
 */
#include "stage1/campaign/option_table.h"

#include <algorithm>

#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

using enum milieucode;

// The highest answer is the number of rows, so each row passed has to be a choice. A menu that
// mixes in lines of mere text, as unicornmenu does, has to give its own range.
int submenu(Dialogue& ask, std::initializer_list<std::string_view> rows, std::string_view prompt = enterchoice) {
    const Question question{.low = 1, .high = static_cast<int>(rows.size()), .draws = optiondraws};
    return insist(ask, question, [&] { showmenu(ask, rows, prompt); });
}

// An option that is more than one flag.
struct Setting {
    std::string (*text)(const Character&);
    void (*change)(Character&, Dialogue&);
    int (*encode)(const Character&);
    // decodeoption asks holds first, so a byte that it turns down never gets here, and a cast to
    // an enum needs no check of its own.
    void (*decode)(Character&, int byte);
    // Whether the option is ever written as this byte; without it, every byte has a meaning of its own.
    bool (*holds)(int byte);
};

bool isoneof(int byte, std::initializer_list<int> values) { return std::ranges::find(values, byte) != values.end(); }

// The natives flag follows the milieu both ways, but the warnings are only ever switched on here:
// after a change from Ravenloft to another milieu they stay on until option 9 omits them.
void setmilieu(Character& c, milieucode milieu) {
    c.milieu = milieu;
    c.ravenloftnatives = milieu == Ravenloft;
    c.ravenloftwarnings |= c.ravenloftnatives;
}

// The values are the bytes of the settings file.
enum class Psionics { Rolled = 0, Everyone = 1, Trait = 2, None = 4 };

// Rolled is the state with none of the three flags set. Should more than one be set, the first one
// tested wins, in the same order as in psionicstext.
Psionics psionicsof(const Character& c) {
    if (c.allpsionic) return Psionics::Everyone;
    if (c.wildtalenttrait) return Psionics::Trait;
    return c.nopsionics ? Psionics::None : Psionics::Rolled;
}

// Assigns all three flags, so that at most one is true afterwards.
void setpsionics(Character& c, Psionics psionics) {
    c.allpsionic = psionics == Psionics::Everyone;
    c.wildtalenttrait = psionics == Psionics::Trait;
    c.nopsionics = psionics == Psionics::None;
}

void campaignmenu(Character& c, Dialogue& ask) {
    const Question question{.low = 1, .high = milieunames.size(), .draws = std::pair{1, number(VictorianEra)}};
    const int answer = insist(ask, question, [&] {
        ask.clear();
        for (const milieucode milieu : every<milieucode>) {
            ask.write(numbered(milieu, milieunames[milieu]));
            // The note warns that this choice switches psionics off, which is no news when they
            // are off already.
            if (milieu == Dragonlance && !c.nopsionics) ask.write(" (no psionics on Krynn)");
            if (milieu == Ravenloft) ask.write(" (various technology levels)");
            ask.line();
        }
        ask.line();
        ask.write("Enter your choice (1-13): ");
    });
    setmilieu(c, codeof<milieucode>(answer));
    // This works one way: a later change to another milieu leaves psionics off until option 14
    // brings them back.
    if (c.milieu == Dragonlance) setpsionics(c, Psionics::None);
}

constexpr Setting campaign{
    .text = [](const Character& c) { return concat(" 1. ", milieunames[c.milieu], " Campaign"); },
    .change = campaignmenu,
    .encode = [](const Character& c) { return number(c.milieu); },
    .decode = [](Character& c, int byte) { setmilieu(c, codeof<milieucode>(byte)); },
    .holds = [](int byte) { return between(byte, 1, milieunames.size()); },
};

// A code above NotAllowed gives an empty text, so the option then has no line to show.
std::string chronomancertext(const Character& c) {
    if (c.chronomancers > chronocode::NotAllowed) return "";
    return c.chronomancers == chronocode::NotAllowed ? " 7. No Chronomancers" : " 7. Allow Chronomancers";
}

constexpr Setting chronomancers{
    .text = chronomancertext,
    .change =
        [](Character& c, Dialogue&) {
            using enum chronocode;
            // Any value other than NotAllowed, even one that chronomancertext shows as empty,
            // becomes NotAllowed here.
            c.chronomancers = c.chronomancers == NotAllowed ? NoChronomancy : NotAllowed;
        },
    .encode = [](const Character& c) { return number(c.chronomancers); },
    .decode = [](Character& c, int byte) { c.chronomancers = static_cast<chronocode>(byte); },
    .holds =
        [](int byte) {
            // Takes just the two codes that a change switches between; a byte with another code
            // leaves the option as it was.
            return isoneof(byte, {number(chronocode::NoChronomancy), number(chronocode::NotAllowed)});
        },
};

std::string ravenlofttext(const Character& c) {
    if (c.milieu == Ravenloft) return " 9. --";
    if (!c.ravenloftwarnings) return " 9. Omit \"Ravenloft\" warnings";
    // Natives without the Ravenloft milieu can come from decode, where a byte of 2 sets the flag
    // whatever the milieu is.
    return c.ravenloftnatives ? " 9. Ravenloft natives" : " 9. Include \"Ravenloft\" warnings";
}

void ravenloftmenu(Character& c, Dialogue& ask) {
    // In a Ravenloft campaign the natives are a given, and the way out is to choose another milieu
    // in option 1.
    if (c.milieu == Ravenloft) return;
    const int answer = submenu(
        ask,
        {"1. Ravenloft natives campaign", "2. Just include \"Ravenloft\" warnings", "3. Omit \"Ravenloft\" warnings"},
        "Enter your choice (1-3): ");
    // The warnings are assigned first because setmilieu may add to them: answer 1 clears them
    // here, and the Ravenloft milieu then switches them on again. Answers 2 and 3 pass the present
    // milieu back in, which clears the natives flag.
    c.ravenloftwarnings = answer == 2;
    setmilieu(c, answer == 1 ? Ravenloft : c.milieu);
}

// The byte is 0 without warnings, 1 with warnings alone and 2 with natives as well. There is no
// holds, so a byte of 7 reads like 2.
constexpr Setting ravenloft{
    .text = ravenlofttext,
    .change = ravenloftmenu,
    .encode = [](const Character& c) { return c.ravenloftwarnings ? 1 + c.ravenloftnatives : 0; },
    .decode =
        [](Character& c, int byte) {
            c.ravenloftwarnings = byte >= 1;
            // Adds to the flag instead of assigning it, so that natives set by a Ravenloft milieu
            // survive a byte of 0 or 1.
            c.ravenloftnatives |= byte >= 2;
        },
};

std::string psionicstext(const Character& c) {
    if (c.allpsionic) return "14. All player-characters are Psionicists or wild-talents";
    // The price shown depends on option 17: 15 points under the revised psionicist rules and 9
    // under the first ones.
    if (c.wildtalenttrait)
        return concat("14. Wild psionic talent is a Starfall (", c.psionicistrules ? 15 : 9, " cp) Trait");
    return c.nopsionics ? "14. No psionics" : "14. Psionics, roll for wild talents normally";
}

void psionicsmenu(Character& c, Dialogue& ask) {
    // Shows the reason, waits for a line and changes nothing, which keeps psionics from being
    // switched on by this menu while the milieu is Dragonlance.
    if (c.milieu == Dragonlance) {
        showmenu(ask, {"There are no psionicists in a \"Dragonlance\" campaign."}, "Press \"Enter\"...");
        ask.readline();
        return;
    }
    // The rows do not stand in the order of the bytes, so the answer cannot be cast: row 3 is
    // Rolled, whose byte is 0, and row 4 is None, whose byte is 4.
    constexpr Array<Psionics, 1, 4> byrow{Psionics::Everyone, Psionics::Trait, Psionics::Rolled, Psionics::None};
    const int answer = submenu(ask, {"1. All player-characters are Psionicists or wild talents",
                                     "2. Wild psionic talent is a Starfall Trait (9 cp)",
                                     "3. Use psionics, and roll for wild talents normally", "4. No psionics"});
    setpsionics(c, byrow[answer]);
}

constexpr Setting psionics{
    .text = psionicstext,
    .change = psionicsmenu,
    .encode = [](const Character& c) { return number(psionicsof(c)); },
    .decode = [](Character& c, int byte) { setpsionics(c, static_cast<Psionics>(byte)); },
    .holds =
        [](int byte) {
            using enum Psionics;
            // The bytes have a gap: 3 is none of the values and leaves the option as it was.
            return isoneof(byte, {number(Rolled), number(Everyone), number(Trait), number(None)});
        },
};

// 0 none, 1 within the racial maximums, 2 above them.
void setsubabilities(Character& c, int extent) {
    // Serves as the decode function too, so it has to cope with any byte: 7 reads like 1, with
    // sub-abilities in use and the racial maximums kept.
    c.usesubabilities = extent != 0;
    c.aboveracialmax = extent == 2;
}

std::string subabilitytext(const Character& c) {
    if (!c.usesubabilities) return "19. No sub-abilities";
    return c.aboveracialmax ? "19. Allow sub-abilities above racial maximums"
                            : "19. Use sub-abilities, but none above racial maximums";
}

void subabilitymenu(Character& c, Dialogue& ask) {
    const int answer = submenu(ask, {"1. No sub-abilities", "2. Use sub-abilities, but none above racial maximums",
                                     "3. Allow sub-abilities above racial maximums"});
    // The rows stand in the order of the extents, so answer 3 becomes extent 2, above the
    // maximums.
    setsubabilities(c, answer - 1);
}

constexpr Setting subabilities{
    .text = subabilitytext,
    .change = subabilitymenu,
    .encode = [](const Character& c) { return c.usesubabilities ? 1 + c.aboveracialmax : 0; },
    .decode = setsubabilities,
};

std::string titletext(const Character& c) {
    if (c.usetitle && c.usetraits) return "20. Every character chooses a title and four extra traits";
    if (c.usetitle) return "20. Every character chooses a title, but not extra traits";
    if (c.usetraits) return "20. Every character chooses four extra traits, but no title";
    return "20. No titles for your characters; no extra traits requested";
}

void titlemenu(Character& c, Dialogue& ask) {
    const int answer = submenu(ask, {" 1. Every character chooses a title, but not extra traits",
                                     " 2. No titles for your characters; no extra traits requested",
                                     " 3. Every character chooses a title and four extra traits",
                                     " 4. Every character chooses four extra traits, but no title"});
    // Rows 1 and 3 have a title, rows 3 and 4 have traits, and row 2 has neither. Answer 3
    // therefore sets both flags and is encoded as 3, while answer 4 is encoded as 2.
    c.usetitle = answer == 1 || answer == 3;
    c.usetraits = answer >= 3;
}

// The byte holds one flag in each of its two lowest bits: 1 for the title and 2 for the traits.
constexpr Setting titles{
    .text = titletext,
    .change = titlemenu,
    .encode = [](const Character& c) { return c.usetitle + 2 * c.usetraits; },
    .decode =
        [](Character& c, int byte) {
            // With holds keeping the byte to 3 at most, an odd byte means a title, and 2 or 3
            // means traits.
            c.usetitle = byte % 2 == 1;
            c.usetraits = byte >= 2;
        },
    .holds = [](int byte) { return byte <= 3; },
};

void unicornmenu(Character& c, Dialogue& ask) {
    // Asks for the range 1 to 2 itself, since three of the five rows are not choices.
    const int answer = ask.number(1, 2, [&] {
        showmenu(
            ask,
            {"Unicorn status, of course, refers to virginity.",
             "  According to legend, only a virgin could tame a unicorn.", "",
             "1. Ask unicorn status while creating the character", "2. Don't ask, don't tell... at least for now!"},
            "Enter your choice (1-2): ");
    });
    c.askunicorn = answer == 1;
}

// Being a change function, this runs before changeoption looks at isidle, so option 17 can be
// turned over even while its line shows dashes.
void switchpsionicistrules(Character& c, Dialogue&) { c.psionicistrules = !c.psionicistrules; }

// A row without a setting must have a flag, since the functions below then use the flag unchecked.
// A change function replaces only the turning over; the text and the byte still come from the
// flag.
struct Option {
    Flag flag = nullptr;
    std::string_view on, off;
    std::string_view withoutpsionics;  // shown instead while there are none; the flag then stays as it is
    void (*change)(Character&, Dialogue&) = nullptr;  // in place of turning the flag over
    const Setting* setting = nullptr;                 // in place of all the above
};

// A row's place is its option number, which its texts repeat. Moving a row or putting one in
// between changes which option a number reaches in all four functions, so texts and callers would
// no longer agree with the table.
constexpr Array<Option, 1, noptions> options{
    {.setting = &campaign},
    {&Character::shortsheet, " 2. Short character sheet", " 2. Full-length character sheet"},
    {&Character::beginner, " 3. Beginning player", " 3. Experienced player"},
    {&Character::usetomeofmagic, " 4. Use \"Tome of Magic\" spheres", " 4. Limit use of \"Tome of Magic\""},
    {&Character::usespellsmagic, " 5. Use \"Spells & Magic\" book", " 5. Do not use \"Spells & Magic\""},
    {&Character::giantkin, " 6. Allow Giant-Kin & Runecasters", " 6. No Giant-Kin or Runecasters"},
    {.setting = &chronomancers},
    {&Character::backstabdex, " 8. Dexterity bonuses for backstabbers", " 8. Strength bonuses for backstabbers"},
    {.setting = &ravenloft},
    {&Character::athleteweights, "10. Weights as for human athletes", "10. Weights in D&G ranges"},
    {&Character::undeadpcs, "11. Allow undead PC's (\"Requiem\")", "11. No undead player characters"},
    {&Character::allowanimalfolk, "12. Allow animal-folk PC's", "12. No animal-folk player characters"},
    {.flag = &Character::askunicorn,
     .on = "13. Ask unicorn status",
     .off = "13. Unicorn status -- don't ask, don't tell",
     .change = unicornmenu},
    {.setting = &psionics},
    {&Character::dragonkingspsionics, "15.   Include \"Dragon Kings\" psionics", "15.   Do not use \"Dragon Kings\"",
     "15.   ------"},
    {&Character::willandwaypsionics, "16.   Include \"Will & Way\" psionics", "16.   Do not use \"Will & Way\"",
     "16.   ------"},
    {&Character::psionicistrules, "17.   Psionicists as per the revised rules",
     "17.   Psionicists as per the first rules", "17.   ------", switchpsionicistrules},
    {&Character::spendanything, "18. Spend earned character points on anything",
     "18. Spend earned character points by-the-book"},
    {.setting = &subabilities},
    {.setting = &titles},
    {&Character::multispecialist, "21. Multi-classed wizards may specialize",
     "21. No Multi-Classed Specialist Wizards (except Gnome Illusionists)"},
    {&Character::nocombatpast20, "22. No combat progression past level 20",
     "22. Continue combat progression past level 20"},
    {&Character::offerhiprofs, "23. Offer high-level skills (\"High-Level Campaigns\" book)",
     "23. No skills from \"High-Level Campaigns\""},
    {&Character::unlimitedlevels, "24. Unlimited advancement for non-humans",
     "24. By-the-book level limits for non-humans"},
    {&Character::strictdualclass, "25. Strict requirements for dual-classed humans",
     "25. Relax requirements for dual-classed humans"},
    {&Character::newclericspells, "26. Cleric spells as per the revised rules",
     "26. Traditional cleric spell selection"},
    {&Character::customraces, "27. Designate up to 5 new non-standard races", "27. No races unique to this campaign"},
    {&Character::namedsects, "28. Clerics belong to named sects", "28. Clerics after \"Complete Priest's Handbook\""},
};

// A row that has no text for the lack of psionics does not depend on them and is never idle.
bool isidle(const Character& c, const Option& row) { return c.nopsionics && !row.withoutpsionics.empty(); }

}  // namespace

std::string optiontext(const Character& c, int option) {
    const Option& row = options[option];
    if (row.setting) return row.setting->text(c);
    // Comes before the flag is read, as an idle row hides its flag's value without changing it.
    if (isidle(c, row)) return concat(row.withoutpsionics);
    return concat(c.*row.flag ? row.on : row.off);
}

void changeoption(Character& c, int option, Dialogue& ask) {
    const Option& row = options[option];
    // A setting decides for itself whether it can be changed now, as ravenloftmenu and
    // psionicsmenu do; the idle test below covers only plain flags.
    if (row.setting) return row.setting->change(c, ask);
    if (row.change) return row.change(c, ask);
    if (!isidle(c, row)) c.*row.flag = !(c.*row.flag);
}

int encodeoption(const Character& c, int option) {
    const Option& row = options[option];
    // A flag gives 0 or 1. It is encoded even while its row is idle, so the choice is not lost
    // when psionics are off.
    return row.setting ? row.setting->encode(c) : c.*row.flag;
}

void decodeoption(Character& c, int option, int byte) {
    const Option& row = options[option];
    if (row.setting) {
        // A byte that the setting does not hold is passed over, and the Character keeps the value
        // it had.
        if (!row.setting->holds || row.setting->holds(byte)) row.setting->decode(c, byte);
    } else if (byte <= 1) {
        // For a flag a byte of 2 or more has no meaning and likewise changes nothing.
        c.*row.flag = byte == 1;
    }
}

}  // namespace stargen::stage1
