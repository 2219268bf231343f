/*
 * Draws colour words at random for one character. Each colour function passes a list to
 * `Palette::any`, which picks an entry and resolves it to text, and an entry may itself be another
 * colour function. `exoticcolor` sits on top: it goes by race first, then by element through
 * `metalliccolor`, and otherwise picks among the plain colours. All draws come from the palette's
 * dice, so adding, removing or reordering entries changes what a given run of the dice produces.
 */
#include "core/appearance/colors.h"

namespace stargen {

// Only the entry that was picked is resolved, so colour functions that lose the draw use up no
// dice. The palette is passed on, which lets a nested function see the same character and dice.
std::string Palette::any(std::initializer_list<Words> choices) const { return dice.pick(choices).from(*this); }

std::string bluecolor(const Palette& palette) {
    // Each prefix brings its own hyphen or blank, because "blue" is appended directly: "sky-"
    // gives "sky-blue".
    return palette.any({"sky-", "greenish-", "purply-", "deep-", "very pale-", "light-", "ice-", "bright-",
                        "iridescent-", "sapphire-", "turquoise-", "royal-", "aquamarine-", "azure-", "navy-",
                        "indigo-"}) +
           "blue";
}

std::string yellowcolor(const Palette& palette) {
    return palette.any({"lemon-", "pale ", "golden-", "deep ", "bright ", "orange-", "greenish-", "brownish-", "topaz-",
                        "saffron-", "canary-", "amber-", "flaxen-"}) +
           "yellow";
}

std::string graycolor(const Palette& palette) {
    return palette.any({"light ", "dark ", "bluish-", "brownish-", "medium ", "stony-", "greenish-", "silvery-",
                        "ashen-", "dusty-"}) +
           "gray";
}

std::string purplecolor(const Palette& palette) {
    return palette.any({"lavender", "blue-violet", "red-violet", "deep purple", "bright purple", "mauve", "indigo",
                        "iridescent purple", "amethyst"});
}

std::string browncolor(const Palette& palette) {
    return palette.any({"tan", "sepia", "burnt-siena", "raw-umber", "dark-brown", "medium-brown", "russet", "maroon",
                        "orange-brown", "ginger-brown", "cinnamon", "chestnut-brown", "sienna"});
}

std::string blackcolor(const Palette& palette) {
    // "inky " is listed twice and so comes up in 2 of 8 draws.
    return palette.any({"gray-", "deep ", "purply-", "inky ", "brownish-", "iridescent ", "shiny ", "inky "}) + "black";
}

std::string orangecolor(const Palette& palette) {
    return palette.any(
               {"pale-", "brownish-", "peachy-", "pinkish ", "red-", "yellow-", "iridescent ", "bright ", "flaming "}) +
           "orange";
}

std::string greencolor(const Palette& palette) {
    return palette.any({"brownish-", "olive-", "forest-", "deep-", "blue-", "yellow-", "iridescent-", "bright-",
                        "emerald-", "bilious-", "sea-", "pale-", "lime-"}) +
           "green";
}

std::string whitecolor(const Palette& palette) {
    // These are complete phrases with nothing appended, since words such as "ivory" and "pearly"
    // stand by themselves.
    return palette.any({"light beige", "snow white", "ice white", "cream-colored", "off-white", "shiny white",
                        "bone white", "silvery white", "iridescent white", "ivory", "pearly", "chalky white"});
}

std::string redcolor(const Palette& palette) {
    return palette.any({"brownish-", "blood ", "purply-", "deep ", "orange-", "scarlet-", "iridescent ", "bright ",
                        "ruby ", "vermilion-", "flaming "}) +
           "red";
}

std::string metalliccolor(const Palette& palette) {
    switch (palette.c.elementkind) {
        case elementcode::Air: return palette.any({"light blue", "azure", "sky blue", "blue-white"});
        case elementcode::Earth: {
            // The shade is drawn before the chance of "metallic ", which goes in front of the
            // finished colour, as in "metallic sepia".
            const std::string color = palette.any({browncolor, graycolor, blackcolor});
            return palette.dice.onein(5) ? "metallic " + color : color;
        }
        case elementcode::Fire: return palette.any({redcolor, orangecolor, blackcolor});
        case elementcode::Water: return palette.any({bluecolor, greencolor});
        default: return "";
    }
}

std::string exoticcolor(const Palette& palette) {
    // Tested before the element, so an Aasimar keeps these colours even if it has one.
    if (palette.c.race == racecode::Aasimar) {
        return palette.any({"golden", "milk-white", "silvery", "sky blue", "coppery", "greenish-gold", "silvery-blue",
                            "pale silver", "rich golden", "sparkling gold", "sparkling silver", "silvery-white",
                            "rainbow-hued", "chameleon-changeable"});
    }
    // `metalliccolor` returns an empty text for `NoElement`, hence the test before the call.
    if (palette.c.elementkind != elementcode::NoElement) return metalliccolor(palette);
    // The ten colours are equally likely, but their shades are not: one of 13 yellows has a chance
    // of 1 in 130, while "deep black" has 1 in 80.
    return palette.any({redcolor, orangecolor, yellowcolor, greencolor, bluecolor, purplecolor, browncolor, whitecolor,
                        graycolor, blackcolor});
}

// Every sex other than `Female` gets the form without the e.
std::string blondword(const Palette& palette) { return palette.c.sex == sexcode::Female ? "blonde" : "blond"; }

}  // namespace stargen
