#include "stage1/scores/good_fit.h"

namespace stargen::stage1 {
namespace {

// Intelligence or Wisdom of 15 or more has a class of its own, and does not count against a physical score.
bool leadsbody(const Character& c, int score) {
    const auto outdoes = [&](int mental) { return score >= mental || mental >= 15; };
    return score >= c.strength && score >= c.dexterity && outdoes(c.intelligence) && outdoes(c.wisdom);
}

bool leadsall(const Character& c, int score) {
    return score >= std::max<int>({c.strength, c.dexterity, c.intelligence, c.wisdom});
}

bool recommends(const Character& c) {
    return !oneof(c.dicemethod, {dicecode::RaceAndClassFirst, dicecode::AllEighteen});
}

}  // namespace

bool preferwarrior(const Character& c) { return leadsbody(c, c.strength); }
bool preferrogue(const Character& c) { return leadsbody(c, c.dexterity); }
bool preferwizard(const Character& c) { return leadsall(c, c.intelligence); }
bool preferpriest(const Character& c) { return leadsall(c, c.wisdom); }

char goodfitstar(const Character& c, bool goodfit) { return goodfit && recommends(c) ? '*' : ' '; }

void showgoodfitlegend(const Character& c, Screen& screen) {
    if (recommends(c)) screen.writeat(45, 24, "* = good fit for your abilities");
}

}  // namespace stargen::stage1
