/*
 * Settles the description of a character's looks in two steps. The first draws one by race,
 * without menus; the second, if the user wants a change, leads through kindred, coloring, hair and
 * beard until a result is kept. A Looks function shapes the description, and a null one means that
 * no special looks apply. The steps share appearanceflag: when it is set, a description has been
 * accepted and chooseappearance returns at once.
 */
#include "stage3/finish/appearance.h"

#include "core/appearance/coloring.h"
#include "core/appearance/human_looks.h"
#include "core/appearance/kindred_looks.h"
#include "core/appearance/race_looks.h"
#include "core/screens/displays.h"
#include "core/screens/edge.h"

namespace stargen::stage3 {
namespace {

// One past the last ethnic coloring, so that menu answers from albino to bizarre form a single
// range.
constexpr int bizarre = african + 1;

void describe(Character& c, Dice& dice, Looks looks) {
    Description description(c, dice);
    if (looks) looks(description);
}

bool looksokay(const Character& c, Dialogue& ask) {
    return ask.confirm([&] {
        ask.clear();
        ask.write("This character ");
        for (const auto line : appearancelines) ask.line(c.*line);
        ask.line();
        ask.write("Is this okay? (Y/N) ");
    });
}

void acceptlooks(Character& c, Dialogue& ask, Looks looks) {
    do {
        describe(c, ask.dice, looks);
    } while (!looksokay(c, ask));
    c.appearanceflag = true;
}

void looksheader(const Character& c, Screen& screen) {
    screen.clear();
    screen.write(sexnames[c.sex], ' ', c.racename[c.race], ' ', classtext(c));
}

// A kindred without looks of its own goes on to the colourings.
struct Kindred {
    std::string_view name;
    Looks looks = nullptr;
};

using Kindreds = Array<Kindred, 1, 5>;

// Entries count from 1, as the menu numbers do, so the answer is also the index.
constexpr Kindreds elfkindreds{{"Aquatic elf", aquaticelflooks},
                               {"Dark elf", darkelflooks},
                               {"Gray elf", grayelflooks},
                               {"High elf"},
                               {"Wood elf", woodelflooks}};
constexpr Kindreds halfelfkindreds{{"Half-Aquatic elf", halfaquaticlooks},
                                   {"Half-Dark elf", halfdarklooks},
                                   {"Half-Gray elf"},
                                   {"Half-High elf"},
                                   {"Half-Wood elf"}};

Looks askkindred(const Character& c, Dialogue& ask, std::string_view heading, const Kindreds& kindreds) {
    const int answer = ask.number(1, kindreds.size(), [&] {
        looksheader(c, ask);
        ask.line(heading);
        for (int entry = 1; entry <= kindreds.size(); ++entry) ask.line(entry, ". ", kindreds[entry].name);
        ask.line();
        ask.write("Your choice: ");
    });
    return kindreds[answer].looks;
}

// Only an elf or half-elf whose sub-race leaves the kindred open is asked.
Looks choosekindred(const Character& c, Dialogue& ask) {
    // A High elf chosen here has null looks, so control goes on to the half-elf test and, for a
    // race other than half-elf, ends with null, which sends trylooks to the colorings.
    if (c.elfkin && !(c.darkelf || c.grayelf || c.woodelf || c.highelf || c.aquaticelf)) {
        if (const Looks looks = askkindred(c, ask, "... Coloring as: ", elfkindreds)) return looks;
    }
    if (c.race != racecode::HalfElf || c.aquatichalfelf || c.halfdarkelf) return nullptr;
    return askkindred(c, ask, "...  Coloring as: ", halfelfkindreds);
}

// Works on a copy of the character, so trying out a coloring does not alter the one being made.
std::string samplecoloring(Character c, Dice& dice, int coloring) {
    c.coloring = coloring;
    return concat(humanskincolor(c), " skin, ", humanhaircolor({c, dice}), ' ', bodyhairword(c), ", ", humaneyecolor(c),
                  " eyes");
}

void showcolorings(const Character& c, Dialogue& ask) {
    const auto entry = [&](int column, int row, int coloring, std::string_view text) {
        ask.writeat(column, row, padded(coloring), ". ", text);
    };
    ask.clear();
    ask.line(" -- Choose coloring and features: ");
    entry(1, 7, albino, "albino");
    for (int coloring = 1; coloring <= darkestcoloring; ++coloring) {
        // The row follows from the number: coloring 3 goes to row 10. One that is not offered
        // leaves its row blank.
        if (coloringoffered(c, coloring)) entry(1, coloring + 7, coloring, samplecoloring(c, ask.dice, coloring));
    }
    for (int coloring = asiatic; coloring <= african; ++coloring) {
        if (coloringoffered(c, coloring)) entry(59, coloring - 8, coloring, concat(ethnictypes[coloring], " type"));
    }
    entry(oneof(c.race, {racecode::Human, racecode::HalfElf}) ? 59 : 65, 13, bizarre, "Bizarre");
    ask.writeat(1, promptrow, "Enter your choice: ");
}

// Asks once, since a refused answer leads back to the kindreds.
std::optional<int> askcoloring(const Character& c, Dialogue& ask) {
    const auto offered = [&] { return ask.numbergot == bizarre || coloringoffered(c, ask.numbergot); };
    showcolorings(c, ask);
    // The full range is accepted first and then checked against the menu. After "?" numbers are
    // drawn until one is offered; bizarre is, so the loop has a way to end. A typed number that is
    // not offered gives nothing.
    ask.getnumber(albino, bizarre);
    while (ask.workline == "?" && !offered()) ask.randomnumber(albino, bizarre);
    return ask.gotnumber && offered() ? std::optional(ask.numbergot) : std::nullopt;
}

// The order of the tests sets their rank: a hairfoot halfling is curly whatever its coloring, and
// the question comes up when no rule fits. The coloring must be stored beforehand, as trylooks
// does.
int choosehairtype(const Character& c, Dialogue& ask) {
    constexpr int chosenstraight = 2, tighthair = 3;
    if (c.hairfoothalfling) return curlyhair;
    if (c.coloring == african) return tighthair;
    if (c.coloring == asiatic) return straighthair;
    if (c.domain == domaincode::Odiare) return curlyhair;
    const bool curly = ask.confirm([&] {
        looksheader(c, ask);
        ask.lines({"", ""});
        ask.write("Curly ", bodyhairword(c), "? (Y/N) ");
    });
    return curly ? curlyhair : chosenstraight;
}

// Any growth may be typed, also one that the menu does not suggest.
void choosebeard(Character& c, Dialogue& ask) {
    c.hairtype = choosehairtype(c, ask);
    const bool female = c.sex == sexcode::Female;
    if (female && c.race != racecode::Dwarf) return;

    // A sparse beard gets three menu entries, for a female dwarf or one of the later colorings
    // except mediterranean. Others see five, and an elf two.
    const bool sparse = female || (c.coloring >= asiatic && c.coloring != mediterranean);
    c.hairgrowth = ask.number(1, hirsute, [&] {
        looksheader(c, ask);
        ask.lines({"", "", "Beard? ", " 1. Smooth face", " 2. Thin growth"});
        if (c.race != racecode::Elf) ask.line(" 3. Fair growth");
        if (c.race != racecode::Elf && !sparse) ask.lines({" 4. Thick growth", " 5. Hirsute"});
        ask.line();
        ask.write("Your choice: ");
    });
}

// One pass through the menus; whether it ended in a description that the user keeps.
bool trylooks(Character& c, Dialogue& ask) {
    if (const Looks kindred = choosekindred(c, ask)) {
        acceptlooks(c, ask, kindred);
        // This answer overrides the flag that acceptlooks has set, so a no sends chooseappearance
        // back to the kindreds.
        c.appearanceflag = looksokay(c, ask);
        return c.appearanceflag;
    }
    const auto coloring = askcoloring(c, ask);
    if (!coloring) return false;
    if (coloring == bizarre) {
        acceptlooks(c, ask, bizarrelooks);
        return true;
    }
    c.coloring = *coloring;
    choosebeard(c, ask);
    describe(c, ask.dice, typicallooks);
    return looksokay(c, ask);
}

}  // namespace

void rollappearance(Character& c, Dialogue& ask) {
    // Stays false unless a race's own looks are accepted below. Typical looks raise no question
    // here, so changedetails can still offer to change them.
    c.appearanceflag = false;
    if (c.race == racecode::RogueModron || iscampaignrace(c.race)) {
        describe(c, ask.dice, nullptr);
    } else if (const Looks looks = racelooks(c)) {
        acceptlooks(c, ask, looks);
    } else {
        describe(c, ask.dice, typicallooks);
    }
}

void chooseappearance(Character& c, Dialogue& ask) {
    for (bool kept = c.appearanceflag; !kept;) kept = trylooks(c, ask);
}

}  // namespace stargen::stage3
