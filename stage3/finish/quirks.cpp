/*
 * Turns one roll into a personality line by searching a table of roll bands. The first row that
 * holds the roll and whose condition accepts the character wins, and a row may call an ending
 * function to complete its text. A roll that finds no row gives an empty string, which `newquirk`
 * in personality.cpp answers by rolling again. The order of the rows and the order of the
 * alignment and class codes therefore both matter here.
 */
#include "stage3/finish/quirks.h"

#include "core/appearance/description.h"

namespace stargen::stage3 {
namespace {

using enum aligncode;

// The words that complete a quirk.
using Ending = std::string (*)(const Character&, Dice&);

// Completes texts such as "like!s agile ". Any sex but Male gets "men".
std::string oppositesex(const Character& c, Dice&) { return c.sex == sexcode::Male ? "women" : "men"; }
// Used by the "*extremely " row, whose condition lets through only LawfulGood, so the ending
// follows the character's code while the row decides who may have it.
std::string alignment(const Character& c, Dice&) { return concat(alignmentnames[c.alignment]); }
// Completes "*private about ", so a male character is stored as "*private about his feelings" and
// asked about as "Is Tom private about his feelings".
std::string feelings(const Character& c, Dice&) { return concat(possessive(c), " feelings"); }
// Completes "*hirsute by ". The race's name is read from the character's own `racename` list, not
// from a fixed table, so the line agrees with the name that this character's race goes by.
std::string standards(const Character& c, Dice&) { return concat(c.racename[c.race], " standards"); }

// Elves and half-elves get dwarves and dwarves get elves, with no further draw. Any other race
// draws one of the two, so this ending can use the dice a second time after the roll that chose
// the row.
std::string rivals(const Character& c, Dice& dice) {
    if (oneof(c.race, {racecode::HalfElf, racecode::Elf})) return "dwarves";
    return c.race == racecode::Dwarf ? "elves" : dice.pick({"dwarves", "elves"});
}

// The alignments run from lawful to chaotic among the good, then the neutral, then the evil.
template <aligncode first, aligncode last = ChaoticEvil>
constexpr Condition aligned = WHEN(first <= c.alignment && c.alignment <= last);

// Covers LawfulGood, NeutralGood and ChaoticGood. It works by comparing codes, so it holds only
// while the three stand together at the front of `aligncode`. The same goes for the rows that
// write `aligned` out: `aligned<NeutralGood>` means everyone but LawfulGood, and
// `aligned<LawfulGood, TrueNeutral>` means the good, LawfulNeutral and TrueNeutral.
constexpr Condition good = aligned<LawfulGood, ChaoticGood>;
// With no second argument the range runs on to ChaoticEvil, so this takes in the neutral
// alignments as well as the evil ones.
constexpr Condition notgood = aligned<LawfulNeutral>;
// Stops at ChaoticNeutral. The three neutral alignments pass both this and `notgood`, so the two
// are not opposites.
constexpr Condition notevil = aligned<LawfulGood, ChaoticNeutral>;
// The lawful codes are not neighbours, as each of the good, neutral and evil groups begins with
// one. A range can't pick them out, so this asks a set instead.
constexpr Condition lawful = WHEN(lawfulalignments.has(c.alignment));
constexpr Condition male = WHEN(c.sex == sexcode::Male);
// Shared by two rows with the same text, at 144 and at 600 to 630, so a character who passes has
// 32 chances in 1000 on each roll. Once one of them has given the line, `newquirk` refuses the
// other as a duplicate.
constexpr Condition balding = WHEN(c.sex == sexcode::Male && c.hairgrowth > 1 && 10 * c.hairgrowth > c.age);
// Guards the rows from 539 to 562, which name abilities such as Muscle and Stamina. For a
// character without subabilities those 24 rolls find no row.
constexpr Condition subabilities = WHEN(c.usesubabilities);

// Both tests must hold: a Magician with a dexterity of 7 passes, one with 8 does not. Its row
// shares the band 500 to 505 with the `unbookish` row and stands first, so it is asked first.
bool frailscholar(const Character& c) {
    using enum classcode;
    // The ranges follow the order of `classcode`. A class code inserted between the two ends of a
    // range joins the scholars without any change here.
    constexpr ClassSet scholars = ClassSet::range(Abjurer, Transmuter) | ClassSet::range(FireWizard, WaterWizard) |
                                  ClassSet::range(Dimensionalist, Artificer) |
                                  ClassSet{Magician, IceWizard, Psionicist, FighterMagicianPsionicist};
    return scholars.has(c.charclass) && c.dexterity < 8;
}

// Asked only after `frailscholar` has refused the same roll. It compares exact class codes and not
// flags such as `iswarrior`, so a FighterMagicianPsionicist does not pass for being part fighter.
bool unbookish(const Character& c) {
    using enum classcode;
    return oneof(c.charclass, {Fighter, Cleric, Paladin, Ranger, Druid, FighterCleric, Crusader, Shaman});
}

// The default for rows without a condition. A row that has an ending but no condition must still
// write it out, because the ending is the field after it.
constexpr Condition always = WHEN(true);

// One row of the table, filled by position, so the order of the fields is part of every row. The
// condition and the ending may be left off from the right.
struct Quirk {
    int first, last;  // the rolls that give it, of 0 to 999
    // Carries the verb mark that the question and the sentence need. It ends in a space when an
    // ending follows, since `drawquirk` joins the two with nothing between them.
    std::string_view text;
    // Says who may have the line. When it fails the row is passed over and the search goes on.
    Condition when = always;
    // Null when the text is already whole; `drawquirk` checks for that before it calls.
    Ending ending = nullptr;
};

// Both ends of a band count, so its width is its weight: "*left-handed" at 105 to 115 has eleven
// chances in 1000, "*modest" at 3 has one. Rolls in the gaps, such as 162 to 199 or 631 to 999,
// give nothing and only cost another roll. Just one band, 500 to 505, has two rows, and there the
// upper row has first claim. A text may appear under more than one band, as "*gloomy" does at 134
// and 393; `newquirk` keeps a character from getting it twice.
constexpr Quirk quirks[] = {
    {1, 1, "know!s bar tricks"},
    {2, 2, "*a good salesperson"},
    {3, 3, "*modest"},
    {5, 5, "know!s sleight of hand"},
    {6, 11, "*extremely ", aligned<LawfulGood>, alignment},
    {12, 12, "*a pacifist", good},
    {13, 17, "know!s gems"},
    {21, 21, "*a philanthropist", good},
    {22, 22, "*a nudist"},
    {23, 23, "*an animal-lover", aligned<LawfulGood, TrueNeutral>},
    {27, 27, "*an optimist"},
    {28, 28, "know!s how to calm the insane"},
    {29, 29, "detect!s powerful good by instinct"},
    {30, 30, "detect!s powerful evil by instinct"},
    {31, 31, "detect!s powerful magic by instinct"},
    {33, 33, "collect!s swords"},
    {34, 34, "collect!s weapons other than swords"},
    {35, 35, "collect!s armor and shields"},
    {36, 36, "collect!s books"},
    {37, 37, "collect!s coins, tokens"},
    {38, 38, "collect!s crockery"},
    {39, 39, "collect!s minerals"},
    {40, 40, "collect!s rugs+ tapestries"},
    {41, 43, "collect!s artwork"},
    {44, 44, "collect!s wines"},
    {45, 45, "collect!s clothes"},
    {46, 46, "collect!s animal trophies"},
    {48, 50, "collect!s jewellery and ornaments"},
    {51, 51, "collect!s religious relics"},
    {52, 55, "*private about ", always, feelings},
    {56, 56, "*an active sect member", WHEN(!c.ispriest && c.charclass != classcode::Paladin && good(c))},
    {57, 58, "know!s art"},
    {59, 60, "know!s music"},
    {62, 62, "know!s botany"},
    {66, 66, "know!s giants"},
    {69, 69, "know!s minerology"},
    {72, 72, "know!s inner planes", WHEN(!c.ravenloftnatives)},
    {73, 73, "know!s outer planes", WHEN(!c.ravenloftnatives)},
    {74, 74, "know!s philosophy & metaphysics"},
    {82, 82, "know!s siegecraft"},
    {84, 84, "know!s law"},
    {97, 97, "*a skilled user of reference books"},
    {98, 98, "like!s horses"},
    {99, 99, "hate!s enemy clerics"},
    {100, 101, "hate!s thieves"},
    {102, 102, "hate!s undead"},
    {103, 103, "hate!s ", always, rivals},
    {104, 104, "hate!s giants"},
    {105, 115, "*left-handed"},
    {116, 118, "*overbrave"},
    {119, 122, "*overtimid"},
    {123, 126, "*demanding, or leaves", WHEN(c.isnonplayer)},
    {127, 127, "*busy, 25-level% stay home", WHEN(c.isnonplayer)},
    {128, 128, "own!s a parakeet"},
    {129, 129, "*hypercritical"},
    {130, 131, "$bad memories"},
    {132, 132, "*litigious"},
    {133, 133, "*overgenerous"},
    {134, 134, "*gloomy"},
    {136, 139, "*wanted by the law"},
    {140, 140, "*marked for infidelity to a sect"},
    {141, 142, "*smelly", male},
    {143, 143, "$a bee sting allergy"},
    {144, 144, "*balding", balding},
    {145, 145, "*allergic to cats"},
    {146, 146, "*acrophobic"},
    {147, 147, "*hirsute by ", WHEN(c.sex == sexcode::Female || c.hairgrowth == hirsute), standards},
    {149, 149, "like!s skinny ", always, oppositesex},
    {151, 151, "like!s dumb ", always, oppositesex},
    {153, 153, "like!s frivolous ", always, oppositesex},
    {155, 155, "like!s clumsy ", always, oppositesex},
    {156, 156, "like!s short ", always, oppositesex},
    {159, 159, "like!s crude ", always, oppositesex},
    {160, 160, "*one-eyed"},
    {161, 161, "*one-eared"},
    {200, 200, "like!s strong ", always, oppositesex},
    {201, 205, "like!s strong men", WHEN(c.sex == sexcode::Female)},
    {206, 216, "like!s highly intelligent ", always, oppositesex},
    {217, 220, "like!s thoughtful ", always, oppositesex},
    {221, 226, "like!s agile ", always, oppositesex},
    {227, 228, "like!s big ", always, oppositesex},
    {229, 250, "like!s good-looking ", always, oppositesex},
    {301, 302, "*garrulous"},
    {303, 305, "*hot-tempered"},
    {306, 307, "*overbearing"},
    {308, 309, "*articulate"},
    {310, 310, "*antagonistic", aligned<NeutralGood>},
    {311, 312, "*haughty", notgood},
    {313, 313, "*elitist", WHEN(c.alignment != ChaoticGood)},
    {314, 316, "*proud"},
    {317, 317, "*aloof"},
    {318, 320, "*mischievous", aligned<ChaoticNeutral>},
    {321, 321, "*impulsive", aligned<NeutralGood>},
    {322, 325, "*madcap", WHEN(chaoticalignments.has(c.alignment))},
    {326, 328, "*lusty"},
    {329, 331, "*irreverent", WHEN(!lawfulalignments.has(c.alignment))},
    {332, 332, "*arrogant"},
    {333, 333, "*absent-minded"},
    {334, 335, "*dreamy"},
    {336, 336, "lack!s part of one ear"},
    {337, 337, "*insensitive"},
    {338, 342, "*brave"},
    {343, 344, "*missing some teeth"},
    {345, 346, "*shy"},
    {347, 347, "*pockmarked"},
    {348, 348, "*obsequious"},
    {349, 350, "*inquisitive"},
    {351, 351, "*prying"},
    {353, 358, "*intellectual", WHEN(c.intelligence >= 12)},
    {359, 359, "*perceptive"},
    {360, 361, "*perfectionistic", lawful},
    {362, 365, "*stern", lawful},
    {366, 367, "*harsh", WHEN(!oneof(c.alignment, {NeutralGood, ChaoticGood}))},
    {368, 368, "*punctual"},
    {369, 371, "*driven"},
    {372, 373, "*trusting", aligned<LawfulGood, TrueNeutral>},
    {374, 379, "*kind-hearted", good},
    {380, 380, "*forgiving", notevil},
    {381, 381, "*easy-going"},
    {382, 384, "*compassionate", good},
    {385, 385, "*miserly"},
    {386, 386, "*hard-hearted", notgood},
    {387, 387, "*covetous"},
    {388, 389, "*thrifty"},
    {390, 390, "*over-generous", good},
    {391, 391, "*spendthrift", aligned<NeutralGood>},
    {392, 392, "*extravagant", aligned<NeutralGood>},
    {393, 393, "*gloomy"},
    {394, 394, "*morose"},
    {395, 395, "*irritable"},
    {396, 396, "*vengeful"},
    {397, 399, "*honest"},
    {400, 400, "*truthful"},
    {401, 401, "*innocent", notevil},
    {402, 402, "*gullible"},
    {403, 403, "*a country bumpkin"},
    {404, 406, "*bigoted", WHEN(c.alignment != NeutralGood)},
    {407, 407, "*biased"},
    {408, 408, "*narrow-minded"},
    {409, 409, "*blustering"},
    {410, 410, "*hide-bound"},
    {411, 412, "*cheerful"},
    {413, 413, "*happy"},
    {414, 414, "*diplomatic"},
    {415, 418, "*pleasant"},
    {419, 419, "*hyper-courageous"},
    {420, 420, "*fatalistic"},
    {421, 421, "*depressing"},
    {423, 423, "*cynical"},
    {424, 424, "*sarcastic"},
    {425, 426, "*realistic"},
    {427, 427, "*laconic"},
    {428, 428, "*soft-spoken"},
    {429, 429, "*secretive"},
    {430, 430, "*retiring"},
    {431, 431, "*mousy"},
    {432, 434, "*practical"},
    {435, 435, "*level-headed"},
    {436, 436, "*dull"},
    {437, 438, "*reverent"},
    {439, 439, "*ponderous"},
    {440, 440, "*scheming", aligned<ChaoticGood>},
    {441, 441, "*paranoid"},
    {442, 444, "*cautious"},
    {445, 445, "*deceitful", aligned<TrueNeutral>},
    {446, 446, "*nervous"},
    {447, 449, "*uncultured"},
    {450, 450, "*boorish"},
    {451, 455, "*bald", male},
    {456, 456, "*unwashed"},
    {457, 457, "*graceless"},
    {458, 458, "*crude"},
    {459, 460, "*cruel", notgood},
    {461, 480, "*sadistic", aligned<LawfulEvil>},
    {481, 485, "*unchaste", WHEN(!c.unicornstatus)},
    {486, 487, "*jealous"},
    {488, 490, "*warlike"},
    {491, 492, "$a loud voice"},
    {493, 493, "$a whispery voice"},
    {494, 494, "$a squeaky voice"},
    {495, 497, "$a very deep voice"},
    {498, 498, "$a nasal voice"},
    {499, 499, "$a gutteral voice"},
    {500, 505, "*crippled", frailscholar},
    {500, 505, "*dyslexic", unbookish},
    {506, 506, "*kleptomaniac", aligned<ChaoticGood>},
    {507, 507, "*plain-featured"},
    {508, 508, "*dirty"},
    {509, 509, "*sloppy"},
    {510, 510, "*neat"},
    {511, 511, "*witty"},
    {512, 512, "*quiet"},
    {513, 513, "*uncouth"},
    {514, 514, "$a deadbeat look"},
    {515, 515, "tell!s bad jokes"},
    {516, 516, "$a speech impediment"},
    {517, 517, "*a rehabilitated drinker"},
    {518, 518, "*impatient"},
    {519, 519, "*debonair"},
    {520, 520, "*aggressive"},
    {521, 521, "*alcoholic"},
    {522, 522, "*defensive"},
    {523, 523, "*loud"},
    {524, 524, "*forgetful"},
    {525, 525, "*a practical joker"},
    {526, 526, "tell!s tall tales"},
    {527, 527, "*well-traveled"},
    {528, 528, "whistle!s when nervous"},
    {529, 529, "*uncooperative", WHEN(!c.islawful)},
    {530, 530, "*missing an arm"},
    {531, 531, "*missing an eye"},
    {532, 532, "*missing a leg"},
    {533, 533, "*missing an ear"},
    {534, 534, "$an inferiority complex"},
    {535, 535, "*vain"},
    {536, 536, "*greedy"},
    {537, 537, "own!s a cat"},
    {538, 538, "own!s a dog"},
    {539, 540, "like!s high-Muscle ", subabilities, oppositesex},
    {541, 542, "like!s high-Stamina ", subabilities, oppositesex},
    {543, 544, "like!s high-Balance ", subabilities, oppositesex},
    {545, 546, "like!s high-Agility ", subabilities, oppositesex},
    {547, 548, "like!s high-Health ", subabilities, oppositesex},
    {549, 550, "like!s high-Fitness ", subabilities, oppositesex},
    {551, 552, "like!s high-Reason ", subabilities, oppositesex},
    {553, 554, "like!s high-Knowledge ", subabilities, oppositesex},
    {555, 556, "like!s high-Intuition ", subabilities, oppositesex},
    {557, 558, "like!s high-Willpower ", subabilities, oppositesex},
    {559, 560, "like!s high-Appearance ", subabilities, oppositesex},
    {561, 562, "like!s high-Leadership ", subabilities, oppositesex},
    {600, 630, "*balding", balding},
};

}  // namespace

// For a dwarf, a roll of 103 finds "hate!s ", `rivals` adds "elves", and the result is "hate!s
// elves". The marks stay in the result.
std::string drawquirk(const Character& c, Dice& dice) {
    // Rolled once, before the search, so that all rows are tested against the same number.
    const int roll = dice.random(1000);
    for (const Quirk& quirk : quirks) {
        // A refused row does not end the search: a roll of 502 that `frailscholar` turns down
        // still reaches the dyslexic row.
        if (!between(roll, quirk.first, quirk.last) || !quirk.when(c)) continue;
        return concat(quirk.text, quirk.ending ? quirk.ending(c, dice) : "");
    }
    // Reached from a gap in the bands or when no row for the roll accepts the character, as with
    // 12, "*a pacifist", for someone who is not good.
    return "";
}

std::string_view possessive(const Character& c) { return c.sex == sexcode::NoSex ? "" : hisher[c.sex]; }

}  // namespace stargen::stage3
