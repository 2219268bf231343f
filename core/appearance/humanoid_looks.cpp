/*
 * Describes the races that have a wording of their own, one function to a race or to a few similar
 * ones. Each adds phrases in reading order to a `Description` that has already written "has " or
 * its counterpart, and the last phrase closes the sentence with a full stop. Choices are equally
 * likely through `addany` and weighted through `addvariant`. Phrases carry their own commas and
 * blanks, so a new one must end the way its neighbours do.
 */
#include "core/appearance/humanoid_looks.h"

namespace stargen {
namespace {

// Each row is a set of neighbouring colours that is drawn as a whole, so a male does not get blue
// next to yellow. The shade of each colour is drawn later, when it is added.
constexpr std::array<Picker, 3> maleplumage[] = {
    {bluecolor, purplecolor, redcolor},
    {purplecolor, redcolor, orangecolor},
    {redcolor, orangecolor, yellowcolor},
    {orangecolor, yellowcolor, greencolor},
};

constexpr std::array<Picker, 2> femaleplumage[] = {
    {bluecolor, browncolor},
    {greencolor, blackcolor},
    {bluecolor, blackcolor},
    {greencolor, browncolor},
};

// One of the ways a part of a mongrel may turn out, and how many of the draws give it.
struct Variant {
    // May be a colour function, which is then called only if this variant is drawn.
    Words words;
    int weight = 1;
};

// Picks a variant by weight and adds it, followed by `rest`. The draw runs from 0 to the total
// less 1, and each weight is taken off until the result falls below 0. With weights 1, 1, 4 and 4,
// a draw of 5 goes to 4, 3 and -1 and gives the third variant, as do 2, 3 and 4. Weights are
// relative, so a new variant makes the others rarer.
void addvariant(Description& d, std::initializer_list<Variant> variants, std::string_view rest = "") {
    int total = 0;
    for (const Variant& variant : variants) total += variant.weight;
    int draw = d.dice.random(total);
    for (const Variant& variant : variants) {
        draw -= variant.weight;
        if (draw < 0) return d.add(variant.words, rest);
    }
}

void mongrelhead(Description& d) {
    d.addany({"goat horns, ", "bull horns, ", "a flat head, ", "a pointed head, ", "a round head, ", "a large head, ",
              "a small head, ", "a squarish head, "});
    // The weights add up to 20, so brown hair has a chance of 4 in 20 and feathers 1 in 20.
    addvariant(d, {{"feathers instead of scalp hair, "},
                   {blondword(d.palette) + " hair, ", 2},
                   {"light brown hair, ", 3},
                   {"brown hair, ", 4},
                   {"red hair, "},
                   {"orange hair, "},
                   {"green hair, "},
                   {"blue hair, "},
                   {"purple hair, "},
                   {"gray hair, "},
                   {"white hair, "},
                   {"black hair, ", 3}});
    d.addany({"rat ears, ", "pig ears, ", "cattle ears, ", "dog ears, ", "cat ears, ", "elf ears, ", "freckles, ",
              "dozens of warts, "});
    addvariant(d, {{"cat eyes, "},
                   {"eyes of different colors, "},
                   {"red eyes, "},
                   {"green eyes, "},
                   {"yellow eyes, "},
                   {"blue eyes, "},
                   {"black eyes, "},
                   {"brown eyes, ", 3}});
    addvariant(d, {{"a hyena muzzle, "},
                   {"a pig snout, "},
                   {"a rat muzzle, "},
                   {"a dog muzzle, "},
                   {"cat whiskers, "},
                   {"peachfuzz, "},
                   {"scanty fur, "},
                   {"patches of fur, ", 3}});
    // The empty text is a variant too: in 4 of 10 draws the teeth are not mentioned.
    addvariant(d, {{"tusks, "}, {"pointed teeth, "}, {"normal teeth, ", 4}, {"", 4}});
}

void mongrelbody(Description& d) {
    // 13 of 20 draws give no tail.
    addvariant(d, {{"a lion tail, "},
                   {"a goat tail, "},
                   {"a snake tail, "},
                   {"an elephant tail, "},
                   {"a tiger tail, "},
                   {"a rat tail, "},
                   {"a horse tail, "},
                   {"", 13}});
    // One draw covers hands, feet and tongue, so a mongrel has at most one of these; 8 draws in 20
    // give none.
    addvariant(d, {{"lizard claws, "},
                   {"hairy feet, "},
                   {"hoofed feet, "},
                   {"a dog paw for a left hand, ", 2},
                   {"a bear paw for a left hand, ", 2},
                   {"a crab claw for a left hand, ", 2},
                   {"hairy, halfling-like feet, ", 2},
                   {"a snake tongue, "},
                   {"", 8}});
    // Opens the last item of the list. It must stay directly before the skin, as each choice below
    // ends the sentence.
    d.add("and ");
    const std::string_view its = hisher[d.c.sex];
    d.addany({concat("short straight hair over ", its, " entire body."),
              concat("tiger-striped fur over ", its, " entire body."),
              concat("long gorilla-like hair over ", its, " entire body."), "frog-like skin.",
              "scaly, lizard-like skin.", "elephant-like skin.", concat("no long hair anywhere on ", its, " body."),
              "smooth, spotted skin."});
}

}  // namespace

void aarakocralooks(Description& d) {
    d.add("a bird head, ");
    d.add("a light, humanoid body with arms modified into bird wings, ");
    // Eyes and beak share one colour, which is a shade of black in 4 of 6 draws.
    addvariant(d, {{"dark brown"}, {"dark gray"}, {blackcolor, 4}}, " eyes and beak, and ");
    // Every sex other than `Male` gets the two-coloured plumage.
    if (d.c.sex == sexcode::Male) {
        const auto [first, second, third] = d.dice.pick(maleplumage);
        d.add(first, ", ");
        d.add(second, ", and ");
        d.add(third, " plumage.");
    } else {
        const auto [first, second] = d.dice.pick(femaleplumage);
        d.add(first, " and ");
        d.add(second, " plumage.");
    }
}

void alaghilooks(Description& d) {
    d.add("goat horns, ");
    d.addany({bluecolor, blackcolor, "hazel", browncolor, redcolor, "silver"}, " eyes and ");
    d.addany({"reddish", browncolor, graycolor, "dark gray", "blond", "tan"}, " fur.");
}

void bugbearlooks(Description& d) {
    d.add("a very large, hirsute body, pointed ears, ");
    d.addany({"maroon", browncolor, "brick-red"}, " skin, a ");
    d.addany({"dark yellow", "yellow", "yellow-brown"}, " face, and ");
    d.add(greencolor, " eyes with ");
    d.add(redcolor, " pupils.");
}

void bullywuglooks(Description& d) {
    d.add(greencolor, " and ");
    d.addany({blackcolor, graycolor, browncolor}, ", hairless, froggy skin.");
}

void caninelooks(Description& d) {
    d.add("a muscular, human-like body, huge canines, pointed ears, ");
    // The hyphen belongs to the text that follows, so "dark" becomes "dark-green" and a drawn
    // "sky-blue" becomes "sky-blue-green".
    d.addany({"dark", graycolor, bluecolor, "brownish"}, "-green, hairy skin, and ");
    d.addany({"flaming red", "dark red", "bright red", "maroon", "crimson"}, " eyes.");
}

void gifflooks(Description& d) {
    d.add("a humanoid form with a hippo head, ");
    d.add(exoticcolor, " eyes, and ");
    d.addany({browncolor, purplecolor, graycolor, blackcolor, "golden "}, " hippo skin.");
}

void gnolllooks(Description& d) {
    d.add("a humanoid body with a hyena-like head and face, ");
    // The article is part of each choice because it depends on the word: "a red", but "an orange".
    d.addany({"a red", "an orange", "a yellow", "a russet", "an ochre"}, " mane and ");
    d.addany({"olive-brown", "greenish-gray", "greenish-brown", "dark gray", blackcolor}, " fur.");
}

void goblinlooks(Description& d) {
    // Hobgoblins share this wording, with additions to the body and skin and a separate list of
    // eye colours; any other race gets the goblin's.
    const bool hobgoblin = d.c.race == racecode::Hobgoblin;
    d.add(concat("a humanoid", hobgoblin ? ", muscular" : "", " body, "));
    d.addany({redcolor, orangecolor, yellowcolor, "crimson", "maroon"},
             concat(hobgoblin ? ", hairy" : "", " skin and "));
    if (hobgoblin) {
        d.addany({"orange-yellow", "greenish-yellow", "yellow", "brownish-yellow"}, " eyes.");
    } else {
        d.addany({redcolor, orangecolor, yellowcolor, "scarlet", "rust-colored"}, " eyes.");
    }
}

void koboldlooks(Description& d) {
    // Ends in a hyphen without a blank, so that the colour added next joins it, as in "rusty-sepia
    // scaly skin".
    d.add("a humanoid body, rusty-");
    d.addany({redcolor, browncolor, blackcolor}, " scaly skin, ");
    d.addany({whitecolor, browncolor, "tan"}, " horns, and a rat-like tail.");
}

void lizardlooks(Description& d) {
    d.add("a humanoid body with lizard-like head and claws, ");
    d.addany({greencolor, browncolor, graycolor}, "-scaled skin and ");
    d.addany({redcolor, yellowcolor, blackcolor, browncolor}, " eyes.");
}

void mongrellooks(Description& d) {
    d.addany({"pink", "tan", "brown", "black", "gray", "olive"}, " general coloring, ");
    // The head has to come before the body, since `mongrelbody` finishes the sentence.
    mongrelhead(d);
    mongrelbody(d);
}

void ogrelooks(Description& d) {
    d.add("a massively-muscled, very large humanoid body, ");
    d.addany({yellowcolor, browncolor, graycolor, "tan", purplecolor}, " skin, and ");
    d.addany({"black", "brown", "dark red", "dark green", "dark blue"}, " eyes.");
}

void thrikreenlooks(Description& d) {
    d.add("the face and body of a large praying mantis with four arms and two legs, ");
    d.add("three-clawed hands, a segmented abdomen, a short neck, short antennae, ");
    d.addany({"a yellow", "an ocher", "a lemon", "a tan"}, " exoskeleton, and ");
    d.addany({blackcolor, "maroon", graycolor, browncolor}, " eyes.");
}

void voadkynlooks(Description& d) {
    d.add("completely hairless, ");
    d.add(browncolor, " skin and ");
    // Brown is listed twice, which adds up to 7 draws in 9; gray and black have one each.
    addvariant(d, {{browncolor, 4}, {graycolor}, {browncolor, 3}, {blackcolor}}, " eyes.");
}

void wemiclooks(Description& d) {
    // A Lammasu has the same lion's body, but gets wings in place of the torso and arms.
    const bool lammasu = d.c.race == racecode::Lammasu;
    d.add("a human head, ");
    if (!lammasu) d.add("torso, and arms, ");
    d.add("the body, four legs and tail of a lion, ");
    if (d.c.sex == sexcode::Male) d.add("a dark mane and tail brush, ");
    // `exoticcolor` looks at the character's element, so the wings of an element-touched Lammasu
    // take the colours of that element.
    if (lammasu) d.add(exoticcolor, " wings, ");
    d.addany({"golden", "ocher", "cinnamon", "yellow"}, " fur, ");
    d.addany({"golden", "silver", "white", browncolor}, " eyes, and ");
    d.addany({browncolor, "tan", "dark brown", blackcolor}, " skin.");
}

}  // namespace stargen
