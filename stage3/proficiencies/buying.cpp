/*
 * Runs the proficiency-buying phase for one character. It first adds points for class, domain and
 * knowledge, except for a non-adventurer, and may sell two psionic abilities. Then it marks
 * recommendations, sets prices and grants what comes free. After that it loops over region picks,
 * the purchase menu, points set aside for unlisted proficiencies and a last question. A refusal
 * restores a copy taken just before the loop, so the points awarded earlier are neither lost nor
 * added twice.
 */
#include "core/rules/levels.h"
#include "core/rules/specials.h"
#include "core/rules/sub_abilities.h"
#include "core/screens/displays.h"
#include "core/screens/skills.h"
#include "stage3/proficiencies/offers.h"
#include "stage3/proficiencies/phases.h"
#include "stage3/proficiencies/purchase_menu.h"
#include "stage3/proficiencies/recommendations.h"
#include "stage3/proficiencies/terms.h"

namespace stargen::stage3 {
namespace {

using enum classcode;

int dualclassallowance(const Character& c) {
    int points = 0;
    for (const ClassPhase& phase : classphases(c)) {
        // A phase counts only once the level is above its start: with starts at 0 and 5, level 5
        // earns one share and level 6 earns two. Stopping at the first phase not yet passed relies
        // on ascending starts.
        if (c.level <= phase.start) break;
        points += oneof(phase.charclass, {Fighter, Paladin, Ranger, Thief, Bard, Psionicist}) ? 8 : 6;
    }
    return points;
}

int classallowance(const Character& c) {
    if (isdualclassed(c)) return dualclassallowance(c);
    const bool priest = c.ispriest || c.isdruid || c.isshaman || c.iscrusader || c.ismonk || c.charclass == Undead;
    const bool wizard = c.iswizard || c.charclass == Tinker;
    // The shares do not add up: a character who is both priest and warrior gets 8, not 14, because
    // this test comes first.
    if (priest || wizard || c.isrogue || c.isbard || c.ispsionicist) return 8;
    return c.iswarrior || c.isranger || c.ispaladin ? 6 : 0;
}

void classprofpoints(Character& c, Dialogue& ask) {
    ask.clear();
    showheader(c, ask);
    ask.line();
    ask.line("You have ", c.charpoints, " remaining after all this.");
    ask.line("Your class allows an additional ", classallowance(c), " points for proficiencies.");
    c.charpoints += classallowance(c);
    if (c.domain == domaincode::Lamordia) {
        ask.line("Lamordians get 5 additional.");
        c.charpoints += 5;
    }
    if (const int bonus = bonusprofs[c.knowledge]; bonus > 0 && !c.iswarrior) {
        ask.line("As a non-fighter, you are awarded a knowledge bonus of ", bonus, " points now.");
        c.charpoints += bonus;
    }
    // With 5 points left, 8 from the class, 5 from Lamordia and a knowledge bonus of 2, this shows
    // 20.
    ask.line("This gives a total of ", c.charpoints, " character points.");
    ask.presstocontinue();
}

constexpr int psionicabilityprice = 10;

void sellpsionicability(Character& c, Dialogue& ask, specialcode ability, std::string_view offer) {
    // The price is checked first, so a character who cannot pay is never asked.
    const bool sold = c.charpoints >= psionicabilityprice && ask.confirmtyped([&] {
        ask.line();
        ask.write(offer);
    });
    if (!sold) return;
    applyability(c, ability);
    c.charpoints -= psionicabilityprice;
}

void wildpsionicistoffer(Character& c, Dialogue& ask) {
    ask.clear();
    ask.line("This character is a wild psionicist.");
    if (c.charpoints < psionicabilityprice) return;
    ask.line("If you purchase \"Contact\", you can have psionic attacks and defenses.");
    ask.line("You ", c.hairwordset ? "NEED" : "do NOT need", " \"Contact\" to exercise your wild talent.");
    ask.lines({"You can purchase it later.", ""});
    sellpsionicability(c, ask, specialcode::Contact, "Purchase \"Contact\" ability NOW for 10 cp? (Y/N) ");
    // The points are checked again here: 15 points pay for "Contact" and leave 5, so this question
    // is skipped.
    sellpsionicability(c, ask, specialcode::DetectPsionics, "Purchase \"Detect Psionics\" ability for 10 cp? (Y/N) ");
}

struct Region {
    std::string_view text;
    profcode survival;
};

// The answer indexes this array, so the number in each text must match its position, counted from
// 1.
constexpr Array<Region, 1, 6> regions{
    {"1. Arctic", profcode::ArcticSurvival},       {"2. Desert", profcode::DesertSurvival},
    {"3. Jungle", profcode::JungleSurvival},       {"4. Plains", profcode::PlainsSurvival},
    {"5. Underdark", profcode::UnderdarkSurvival}, {"6. Woodland", profcode::WoodlandSurvival},
};

// An explorer knows how to survive in two regions.
void explorerregions(Character& c, Dialogue& ask) {
    for (int pick = 1; pick <= 2; ++pick) {
        const std::optional<int> answer = ask.choose({1, regions.size()}, [&] {
            ask.clear();
            for (const Region& region : regions) {
                if (!c.hasprof[region.survival]) ask.line(region.text);
            }
            ask.line();
            ask.write("Region ", pick, ".  Enter your choice: ");
        });
        if (!answer) return;
        c.hasprof[regions[*answer].survival] = true;
    }
}

void spendonunlisted(Character& c, Dialogue& ask) {
    // Takes back an earlier reservation before asking, so that running this again does not charge
    // twice. With 7 points and 3 set aside, 4 remain; the next run starts from 7 again.
    c.charpoints += c.unlistedpoints;
    c.unlistedpoints = 0;
    ask.clear();
    if (c.charpoints < 2) return;
    c.unlistedpoints = ask.number(0, c.charpoints, [&] {
        ask.clear();
        ask.lines({"You have the option of spending some points", "  on other proficiencies not listed here."});
        ask.write("  How many points do you want to use for this? (0-", c.charpoints, ") ");
    });
    c.charpoints -= c.unlistedpoints;
}

bool reviewpurchases(Character& c, Dialogue& ask) {
    return ask.confirm([&] {
        spendonunlisted(c, ask);
        listotherskills(c, ask);
        ask.line();
        ask.write("Is this okay? (Y/N) ");
    });
}

}  // namespace

void chooseproficiencies(Character& c, Dialogue& ask) {
    if (c.charclass != NonAdventurer) {
        classprofpoints(c, ask);
        if (c.psionicistrules && c.haswildtalent) wildpsionicistoffer(c, ask);
    }
    const ProfSet recommended = markrecommended(c);
    priceproficiencies(c, recommended);
    grantproficiencies(c);

    for (const Character start = c;; c = start) {
        // Inside the loop because restoring the copy also undoes the region picks. It must follow
        // grantproficiencies, which overwrites every entry of `hasprof`.
        if (c.kitflag[kitnum::Explorer]) explorerregions(c, ask);
        if (!ask.goback) sellproficiencies(c, ask, recommended);
        if (ask.goback || reviewpurchases(c, ask)) return;
    }
}

}  // namespace stargen::stage3
