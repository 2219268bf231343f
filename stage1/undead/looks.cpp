/*
 * Asks the player for a category of outward signs and then for a phrase within it, and stores the
 * phrase's text on the character. Each category and phrase carries conditions that are tested
 * against the character, so the menus depend on its kind and on whether it can fly. A skeleton
 * skips the category menu, and a category without phrases gets a fixed text instead of a second
 * question. Flight must already be bought, because the winged phrases look at udflightspeed.
 */
#include "stage1/undead/looks.h"

#include <span>

#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

// Display and acceptance are separate tests, so a number can be valid without being listed. By
// default accepted copies shown, which works because shown is declared, and therefore initialised,
// first.
struct Phrase {
    std::string_view text;
    Condition shown = WHEN(true);
    Condition accepted = shown;
    bool barebones = false;
};

constexpr Condition flies = WHEN(c.udflightspeed > 0);
constexpr Condition fleshy = WHEN(!c.isskeleton);
constexpr Condition bony = WHEN(!c.iszombie);

constexpr Phrase beastly[] = {
    {"ape-like fur and features"},
    {"bat-like wings and fur", flies},
    {"crow-like wings and fur", flies},
    {"wolf-like fur and features"},
    {"some animal feature(s), work out with referee"},
};

// A skeleton may pick only 7 to 10, as the first six need flesh. A zombie sees 1 to 7, and 8 is
// also accepted from it although it is not listed; 9 and 10 are refused.
constexpr Phrase decomposing[] = {
    {"gray skin reflecting initial decomposition", fleshy},
    {"early decomposition with blackened eyes and lips", fleshy},
    {"marbled veins over gray and green flesh", fleshy},
    {"gray, green, and brown flesh with blisters and drying", fleshy},
    {"decomposing flesh with skin slipping off", fleshy},
    {"flesh blackened, soft, and stinking", fleshy},
    {"skin and flesh hanging from the bones"},
    {.text = "scraps of flesh and skin on the skeleton", .shown = bony, .accepted = WHEN(true)},
    {.text = "all soft tissue gone, dirty bones", .shown = bony, .barebones = true},
    {.text = "all soft tissue gone, bleached bones", .shown = bony, .barebones = true},
};

constexpr Phrase diseased[] = {
    {"abnormal growths from disease"},
    {"bloated from disease"},
    {"emaciated from disease"},
    {"gangrenous from disease"},
    {"multiple hemorrhages from disease"},
    {"pus and abscesses from disease"},
    {"ulcers from disease"},
};

constexpr Phrase distorted[] = {
    {"no bones, jelly-like"},
    {"vapor legs"},
    {"shrivelled"},
    {"other distortion (work out with referee)"},
};

constexpr Phrase glowing[] = {
    {"blue glow"},   {"green glow"}, {"iridescent glow"}, {"orange glow"},
    {"purple glow"}, {"red glow"},   {"yellow glow"},     {"white glow"},
};

constexpr Phrase wounded[] = {
    {"abdomen wound"},  {"acid burns"},     {"back wound"},    {"chest wound"},    {"face wound"},
    {"frostbite"},      {"head wound"},     {"left arm gone"}, {"left leg gone"},  {"neck wound"},
    {"right arm gone"}, {"right leg gone"}, {"thermal burns"}, {"electric burns"},
};

constexpr Phrase goodlooking[] = {{"supernatural good looks"}};
constexpr Phrase vaporous[] = {{"vaporous form"}};

struct Category {
    std::string_view name;
    std::span<const Phrase> phrases;
    Condition when = WHEN(true);
};

// The menu number of the first row below, which has no phrases and whose label is completed with
// the undead's class name.
constexpr int generic = 1;
constexpr Array<Category, 1, 9> categories{
    {"Generic ", {}, WHEN(c.iswight || c.ismummy || c.isghoul || c.isghast || c.isshadow || c.iswraith || c.isspectre)},
    {"Beastly", beastly},
    {"Decomposing", decomposing},
    {"Diseased", diseased},
    {"Distorted", distorted},
    {"Glowing", glowing, WHEN(c.isincorporeal)},
    {"Good-Looking", goodlooking},
    {"Vaporous", vaporous, WHEN(c.isincorporeal)},
    {"Wounded", wounded},
};

int choosecategory(const Character& c, Dialogue& ask) {
    const auto offered = [&](int n) { return categories[n].when(c); };
    return insist(ask, {.low = 1, .high = categories.size(), .accepts = offered}, [&] {
        ask.clear();
        ask.write("Looks: ");
        for (int n = 1; n <= categories.size(); ++n) {
            // Refused categories leave a blank row, so the numbers of the others stay the same for
            // every undead.
            if (!offered(n)) continue;
            ask.writeat(1, n + 3, padded(n), ". ", categories[n].name);
            if (n == generic) ask.write(c.classname[classcode::Undead]);
        }
        ask.writeat(1, 14, enterchoice);
    });
}

const Phrase& choosephrase(const Character& c, std::span<const Phrase> phrases, Dialogue& ask) {
    // With a single phrase, as for Good-Looking and Vaporous, there is nothing to ask.
    if (phrases.size() == 1) return phrases.front();
    const Question question{.low = 1, .high = static_cast<int>(phrases.size()), .accepts = [&](int n) {
                                // Menu numbers start at 1 and the span at 0, hence the subtraction
                                // here and in the return.
                                return phrases[n - 1].accepted(c);
                            }};
    const int answer = insist(ask, question, [&] {
        ask.clear();
        for (int n = 1; const Phrase& phrase : phrases) {
            if (phrase.shown(c)) ask.line(phrases.data() == beastly ? "" : padstring(n), n, ". ", phrase.text);
            ++n;
        }
        ask.line();
        ask.write(enterchoice);
    });
    return phrases[answer - 1];
}

}  // namespace

void undeadlooks(Character& c, Dialogue& ask) {
    // The conditional keeps choosecategory from being called for a skeleton, which can only be
    // decomposing.
    const std::span<const Phrase> phrases = c.isskeleton ? decomposing : categories[choosecategory(c, ask)].phrases;
    if (phrases.empty()) {
        c.undeadlookstext = c.isghast || c.isghoul ? "gaunt gray skin" : "no other outward signs";
        return;
    }
    const Phrase& phrase = choosephrase(c, phrases, ask);
    c.undeadlookstext = phrase.text;
    // Set only by the two phrases that leave nothing but bones.
    c.undeadlooksflag = phrase.barebones;
}

}  // namespace stargen::stage1
