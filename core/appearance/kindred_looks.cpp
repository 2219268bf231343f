/*
 * Builds a description piece by piece, appending ears, skin and eyes to the Description and then
 * closing the sentence. All the public functions but aquaticelflooks and deepgnomelooks can end in
 * hairandbeard, which also stores the hair's type and growth in the character, so describing
 * someone changes more than the text. Pieces bring their own commas, and whatever is added last
 * must bring the full stop. The dice are thrown in the order of the steps, so moving a step
 * changes what a seed gives.
 */
#include "core/appearance/kindred_looks.h"

#include "core/appearance/coloring.h"

namespace stargen {
namespace {

// The first test that fits decides: an asiatic HalfOrc gets 1 or 2 and does not reach the 3 to
// hirsute of its race. A race named nowhere here gets anything from 1 to hirsute.
int usualhairgrowth(const Character& c, Dice& dice) {
    using enum racecode;
    if (c.coloring == asiatic ||
        oneof(c.race, {Elf, SilvanestiElf, KagonestiElf, ChaasiElf, DaergarDwarf, ZakharDwarf}))
        return dice.roll(2);
    if (oneof(c.race, {QualinestiElf, DargonestiElf, DimernestiElf})) return 1;
    if (oneof(c.race, {HalfOrc, AgharDwarf})) return dice.between(3, hirsute);
    return c.race == Firbolg ? hirsute : dice.roll(hirsute);
}

// Ends the sentence with the beard, and with hair of one of these colours.
void hairandbeard(Description& d, std::initializer_list<Words> colors) {
    Character& c = d.c;
    const std::string color = d.palette.any(colors);
    // The die is thrown before the coloring is looked at, so it is used up for everyone. Odiare
    // makes the hair curly even where asiatic coloring would keep it straight.
    const bool curly = (d.dice.onein(5) && c.coloring != asiatic) || c.domain == domaincode::Odiare;
    c.hairtype = curly ? curlyhair : straighthair;
    // A male's growth that already lies between 1 and hirsute is kept, so a value set earlier wins
    // over the usual one for the race. A male with 0, or with a number past hirsute, gets a new
    // draw.
    if (c.sex != sexcode::Male) {
        c.hairgrowth = 0;
    } else if (!between(c.hairgrowth, 1, hirsute)) {
        c.hairgrowth = usualhairgrowth(c, d.dice);
    }
    // Full growth puts "facial and body" straight after the colour. The title words in
    // looks_title.cpp search for "facial" and take the word before it, so they depend on this
    // wording and spacing.
    d.add(concat(beardwords(c.hairgrowth), curly ? "curly, " : "straight, ", color,
                 c.hairgrowth == hirsute ? " facial and body" : "", ' ', bodyhairword(c), '.'));
}

// Replaces whatever growth the character had. It must run before hairandbeard, which then keeps
// the male's number, so usualhairgrowth has no say. No die is thrown for anyone else.
void drawbeard(Description& d) { d.c.hairgrowth = d.c.sex == sexcode::Male ? d.dice.roll(hirsute) : 0; }

void pointedears(Description& d) { d.add("pointed ears, "); }

void gills(Description& d) { d.addany({"light blue", "sea blue", "light green", "aquamarine"}, " skin, gills, "); }

// Each mark of a Genasi's element shows one time in three.
std::string_view elementmark(Description& d, elementcode element, std::string_view mark) {
    // The die is thrown only when the element matches, so marks of other elements use up no draws.
    return d.c.elementkind == element && d.dice.onein(3) ? mark : "";
}

// So does the texture of its skin. Scales are named after the skin, any other texture before its colour.
void genasiskin(Description& d) {
    using enum elementcode;
    // One draw decides whether the skin has a texture at all; NoElement then fails every test
    // below. For Water the second die splits the case: one in six has scales, one in six is cold
    // and clammy, and four in six show neither.
    const elementcode texture = d.dice.onein(3) ? d.c.elementkind : NoElement;
    const bool scaly = texture == Water && d.dice.onein(2);
    if (texture == Air) d.add("unusually cool, ");
    if (texture == Earth) d.addany({"leathery, ", "gritty, "});
    if (texture == Fire) d.add("unusually warm, ");
    if (texture == Water && !scaly) d.add("cold and clammy, ");
    d.addany({"light", "light-brown", "dark-brown", metalliccolor},
             concat(" skin", scaly ? " covered with fine scales, " : ", "));
}

}  // namespace

// The sentence ends here without hairandbeard, so the character's hair type and growth stay as
// they were.
void aquaticelflooks(Description& d) {
    pointedears(d);
    gills(d);
    d.addany({bluecolor, greencolor, "light green", "light blue", "dark blue", "dark green", "indigo", "gray-green"},
             " hair, and ");
    d.add(exoticcolor, " eyes.");
}

void darkelflooks(Description& d) {
    pointedears(d);
    // One in nine takes this fixed set of colours and leaves early, with no beard words and no
    // change to the stored hair.
    if (d.dice.onein(9)) {
        d.add("bone-white skin, snow-white hair, red eyes, ");
        d.add("white teeth, and pink mucosal surfaces.");
        return;
    }
    d.addany({"dead-", "pitch-", "dull-", "inky-", "glossy-", "shiny-", "jet-", "gleaming-"}, "black skin, ");
    // Repeated entries count separately: redcolor fills six of these twenty places.
    d.addany({"dull red", "bright red", "crimson", "russet", "maroon",  greencolor,  browncolor,
              blackcolor, graycolor,    "amber",   "rose",   bluecolor, purplecolor, "lavender",
              redcolor,   redcolor,     redcolor,  redcolor, redcolor,  redcolor},
             " eyes, ");
    d.addany({blackcolor, whitecolor, purplecolor}, " teeth, ");
    d.addany({"pink", redcolor, purplecolor}, " mucosal surfaces, ");
    hairandbeard(d, {"dead-white", "bone-white", "pale-white", "pure white", "silvery white", "silver-white",
                     "cream-colored", "glimmery-white", "copper-colored"});
}

void grayelflooks(Description& d) {
    pointedears(d);
    d.add("light skin, ");
    // One throw picks eyes and hair together, so golden hair goes with amber, brown or yellow eyes
    // and silvery hair with purple ones.
    if (d.dice.onein(2)) {
        d.addany({"amber", browncolor, "shining yellow", "deep gold"}, " eyes, ");
        hairandbeard(d, {blondword, "golden", "auburn", yellowcolor});
    } else {
        d.add(purplecolor, " eyes, ");
        hairandbeard(d, {"silvery", "light gray", "pure white", "pale, shining"});
    }
}

void woodelflooks(Description& d) {
    pointedears(d);
    d.addany({greencolor, browncolor, "hazel", "dark green"}, " eyes, ");
    hairandbeard(d, {blondword, redcolor, "auburn", "coppery-red"});
}

void halfaquaticlooks(Description& d) {
    gills(d);
    d.add(exoticcolor, " eyes, ");
    hairandbeard(d, {exoticcolor});
}

void halfdarklooks(Description& d) {
    d.addany({"light", "brownish", "ashen", "dark"}, " gray skin, ");
    d.add(exoticcolor, " eyes, ");
    // The shade is chosen while the list is being built, even if blondword is then taken. "ivory-"
    // becomes the single entry "ivory-white".
    hairandbeard(d,
                 {d.palette.any({"bone-", "creamy-", "dead-", "silvery-", "ivory-", "shiny-"}) + "white", blondword});
}

void silvanestilooks(Description& d) {
    pointedears(d);
    d.addany({"pale", "fair"}, " skin, ");
    d.addany({greencolor, bluecolor}, " eyes, ");
    hairandbeard(d, {whitecolor, blondword, "light brown", "sandy"});
}

void kagonestilooks(Description& d) {
    pointedears(d);
    d.add("hazel eyes, ");
    d.addany({"light brown", "dark brown"}, ", tattooed skin, ");
    hairandbeard(d, {blackcolor, "light brown", "dark brown", "silvery white"});
}

void chaasilooks(Description& d) {
    pointedears(d);
    d.addany({"dark brown", "light brown", "tan", "forest green", "yellow-green"}, " skin, ");
    d.addany({"dark brown", graycolor, blackcolor, greencolor}, " eyes, ");
    hairandbeard(d, {"dark green", blackcolor, "dark brown", browncolor});
}

void graydwarflooks(Description& d) {
    d.addany({"steel", "dark", "light", "dull"}, " gray eyes, ");
    d.addany({"steel", "dark", "light", "dull"}, " gray skin, ");
    hairandbeard(d, {"white", "black", "dark gray", "light gray"});
}

void daergarlooks(Description& d) {
    d.addany({"tan", browncolor}, " skin, ");
    d.addany({browncolor, "violet"}, " eyes, ");
    hairandbeard(d, {blackcolor, graycolor});
}

void zakharlooks(Description& d) {
    d.add(whitecolor, " skin, ");
    d.add(redcolor, " eyes, ");
    hairandbeard(d, {whitecolor, yellowcolor});
}

void forestgnomelooks(Description& d) {
    d.addany({graycolor, greencolor, browncolor}, " skin, ");
    d.addany({bluecolor, browncolor, greencolor}, " eyes, ");
    hairandbeard(d, {browncolor, blackcolor});
}

void deepgnomelooks(Description& d) {
    d.add(graycolor, " eyes, ");
    // Five times in six the skin is brown, and otherwise black.
    const Picker skin = d.dice.roll(6) < 6 ? browncolor : blackcolor;
    // Both endings bypass hairandbeard, so the stored hair type and growth are not touched.
    if (d.c.sex != sexcode::Female) return d.add(skin, " skin, and no hair anywhere.");
    d.add(skin, " skin, and ");
    d.add(graycolor, " hair.");
}

void genasilooks(Description& d) {
    using enum elementcode;
    d.add(elementmark(d, Air, "a constant nearby breeze, "));
    d.add(elementmark(d, Air, "a breathy, strange voice, "));
    d.add(elementmark(d, Earth, "blocky features, "));
    d.add(elementmark(d, Earth, "deep and slow speech, "));
    d.add(elementmark(d, Fire, "a crackly voice, "));
    d.add(elementmark(d, Water, "a muddled voice, "));
    genasiskin(d);
    d.addany({"blue", "light-brown", "dark-brown", metalliccolor}, " eyes, ");
    drawbeard(d);
    // The colour is settled first, and then the marks are drawn from left to right and put before
    // it. A Fire character with "black" may get "fire-like, black", which hairandbeard receives as
    // its only choice.
    const std::string color = d.palette.any({blondword, "brown", "black", metalliccolor, metalliccolor, metalliccolor});
    hairandbeard(d, {joined({elementmark(d, Air, "ever-blowing, "), elementmark(d, Fire, "fire-like, "),
                             elementmark(d, Water, "wave-like, "), color})});
}

void githyankilooks(Description& d) {
    pointedears(d);
    d.add("a long skull, gaunt features, ");
    d.add(blackcolor, " eyes, ");
    d.addany({whitecolor, yellowcolor}, " skin, ");
    drawbeard(d);
    hairandbeard(d, {blackcolor, redcolor});
}

void irdalooks(Description& d) {
    d.addany({bluecolor, greencolor}, " skin, ");
    d.add(exoticcolor, " eyes, ");
    drawbeard(d);
    hairandbeard(d, {exoticcolor});
}

}  // namespace stargen
