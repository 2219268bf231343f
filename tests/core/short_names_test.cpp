#include "core/screens/short_names.h"

#include <set>

#include "core/rules/proficiencies.h"
#include "core/rules/specials.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

TEST(ShortNames, ShortenEveryWordAndKeepTheFigures) {
    const struct {
        std::string_view name;
        int room;
        std::string_view expected;
    } cases[] = {
        {"Swimming", 8, "Swimming"},
        {"All Saving Throws at +2", 17, "All Sav Thr at +2"},
        {"Cure Insanity 1/wk/3 lvls", 19, "Cur Ins 1/wk/3 lvls"},
        // A unit keeps three letters while the words do, and below that no more than they keep.
        {"Cure Insanity 1/wk/3 lvls", 17, "Cur Ins 1/wk/3 lv"},
        {"Cure Insanity 1/wk/3 lvls", 15, "Cu In 1/wk/3 lv"},
        {"Cause Disease 1/wk/3 lvls", 15, "Ca Di 1/wk/3 lv"},
        // Only a word that names what a figure counts is a unit.
        {"Determine Age (Bldg, 1-5 on d6", 17, "De A (B, 1-5 o d6"},
        {"Spirit Powers (2 types)", 17, "Spi Pow (2 types)"},
        // The blanks around a lone mark go before any letter.
        {"Backstab (as thief / ranger)", 19, "Back (as thie/rang)"},
        {"Language, Ancient", 8, "Lan, Anc"},
        // A blank that only pads goes first.
        {"Elvish (Ancient Language) ", 20, "Elvish (Ancie Langu)"},
        // Marks that join words are no figures.
        {"Fire-Electr.Resist.(+2 save)", 17, "Fir-El.Re.(+2 sa)"},
        // Beyond one letter a word, the end goes, and a blank before the cut with it.
        {"Range Up (All 25%)", 7, "R U (A"},
    };
    for (const auto& [name, room, expected] : cases) EXPECT_EQ(shortnames({{name, room}}).front(), expected) << name;
}

TEST(ShortNames, KeepTheWordsThatTellTheNamesOfALayoutApart) {
    const struct {
        std::vector<NamePlace> layout;
        std::vector<std::string> expected;
    } cases[] = {
        {{{"Immune to Cold", 9}, {"Immune to Confusion", 9}}, {"Im to Col", "Im to Con"}},
        // A telling word keeps one letter more than it shares with the other's.
        {{{"Immunity to Disease", 11}, {"Immune to Disease", 11}}, {"Immuni to D", "Immune to D"}},
        // A name that fits stays whole, and is told from the shortened ones.
        {{{"Lute", 4}, {"Lute", 4}, {"Planar Sense", 8}, {"Planar Survival", 8}},
         {"Lute", "Lute", "Plan Sen", "Plan Sur"}},
    };
    for (const auto& [layout, expected] : cases) EXPECT_EQ(shortnames(layout), expected) << layout[0].name;
}

// Down to the seven letters of the narrowest review, a shortened name keeps its figures with the blank before each and
// its closing bracket, and reads as no other: its blanks beside a bracket or a comma go, then its units. Below the room
// for that it is cut at its end as before, and the layout is told not to read whole.
TEST(ShortNames, KeepFiguresAndBracketsDownToTheNarrowestReview) {
    const std::vector<std::string_view> rangeup{"Range Up (1 sch 50%)", "Range Up (1 sch 25%)", "Range Up (All 50%)"};
    const std::vector<std::string_view> woods{"Immune Woods-Charm (Level 1)", "Immune Woods-Charm (Level 7)"};
    const struct {
        std::vector<std::string_view> layout;
        int room;
        std::vector<std::string> expected;
        bool whole;
    } cases[] = {
        {rangeup, 13, {"R U (1 s 50%)", "R U (1 s 25%)", "Ra Up (A 50%)"}, true},
        {rangeup, 12, {"R U(1 s 50%)", "R U(1 s 25%)", "Ra U (A 50%)"}, true},
        {rangeup, 10, {"R U(1 50%)", "R U(1 25%)", "R U(A 50%)"}, true},
        {rangeup, 9, {"R U (1 s", "R U (1 s", "R U (A 50"}, false},
        {{"Bonus Spells (1 Sc, Mage)"}, 10, {"B S(1 S,M)"}, true},
        {{"Bonus Spells (1 Sc, Mage)"}, 8, {"B S(1,M)"}, true},
        {{"Bonus Spells (1 Sc, Mage)"}, 7, {"B S (1"}, false},
        // A name with no figure nor bracket loses its last words.
        {{"Fighter Pro's, no extra cost"}, 11, {"F P's,n e c"}, true},
        {{"Fighter Pro's, no extra cost"}, 7, {"F P's,"}, true},
        // A sign stands up to its figure, and the blank before it stays.
        {{"Specialist Saving Throw Bonus + 1"}, 26, {"Speci Savin Throw Bonus +1"}, true},
        {{"Specialist Saving Throw Bonus + 1"}, 10, {"S S T B +1"}, true},
        {{"Specialist Saving Throw Bonus + 1"}, 9, {"S S T B +"}, false},
        {woods, 10, {"I W-C(L 1)", "I W-C(L 7)"}, true},
        {woods, 8, {"I W-C (L", "I W-C (L"}, false},
    };
    for (const auto& [layout, room, expected, whole] : cases) {
        std::vector<NamePlace> places;
        for (const std::string_view name : layout) places.push_back({name, room});
        EXPECT_EQ(shortnames(places), expected) << layout[0] << " in " << room;
        EXPECT_EQ(readswhole(places), whole) << layout[0] << " in " << room;
    }
}

// Every name of a catalogue in one layout, down to the narrowest room that a list of them is given: each fits, reads
// as no other, and keeps its figures where there is room for them.
TEST(ShortNames, TellAWholeCatalogueApart) {
    const auto check = [](const std::vector<std::string_view>& catalogue, int narrowest, int figuresfrom) {
        for (int room = narrowest; room <= 30; ++room) {
            std::vector<NamePlace> layout;
            for (const std::string_view name : catalogue) layout.push_back({name, room});
            const std::vector<std::string> names = shortnames(layout);
            EXPECT_EQ(std::set(names.begin(), names.end()).size(), catalogue.size()) << room;
            for (std::size_t k = 0; k < names.size(); ++k) {
                EXPECT_LE(std::ssize(names[k]), room) << catalogue[k];
                for (const std::string_view figure : {"+2", "1/wk/3", "1d10/level", "d6", "25%", "1d12", "2%/level"}) {
                    if (room >= figuresfrom && contains(catalogue[k], figure)) {
                        EXPECT_THAT(names[k], HasSubstr(figure)) << room;
                    }
                }
            }
        }
    };
    std::vector<std::string_view> specials;
    for (const specialcode special : every<specialcode>) specials.push_back(specialname(special));
    check(specials, 13, 16);

    for (const sexcode sex : {sexcode::Male, sexcode::Female}) {
        Character c = makecharacter(racecode::Human, classcode::Fighter);
        c.sex = sex;
        std::vector<std::string_view> proficiencies;
        for (const profcode prof : every<profcode>) proficiencies.push_back(profname(c, prof));
        check(proficiencies, 6, 6);
    }
}

}  // namespace
}  // namespace stargen::test
