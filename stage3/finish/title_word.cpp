/*
 * Draws an epithet for a character's title and redraws until one is usable. `Epithet` keeps a
 * single word that each stage may overwrite, `tidied` mends its grammar, and a word for the
 * character's looks may then replace it. `choosetitleword` runs that chain in a loop and refuses
 * empty, repeated or badly shaped results.
 */
#include "stage3/finish/title_word.h"

#include "core/appearance/looks_title.h"
#include "stage3/finish/epithets.h"

namespace stargen::stage3 {
namespace {

// A word begins with the alignment, and anything more notable about the character may replace it.
class Epithet {
public:
    Epithet(const Character& c, Dice& dice) : c_(c), dice_(dice) {}

    // Later stages overwrite earlier ones, so the order is a ranking: a word for a proficiency,
    // handicap or weapon beats race, class, abilities and alignment.
    std::string draw() {
        takeany(alignmentepithets[c_.alignment]);
        if (dice_.onein(3)) byabilities();
        byclass();
        if (dice_.onein(10)) byrace();
        bycalling();
        return word_;
    }

private:
    void take(const Word& word) {
        const std::string_view text = word.forsex(c_.sex);
        // A word with no form for this sex leaves the earlier one standing.
        if (!text.empty()) word_ = text;
    }
    void takeany(const Choices& words) { take(dice_.pick(words)); }

    void byabilities() {
        for (const ScoreEpithets& row : giftepithets) {
            // The chance grows with the score: 18 gives 3, which beats rolls of 0, 1 and 2. A
            // score of 15 or less never passes.
            if (c_.*row.score - 15 > dice_.random(row.rarity)) takeany(row.words);
        }
        for (const ScoreEpithets& row : flawepithets) {
            // The mirror image for low scores: 3 gives 2, which beats 0 and 1, and 5 or more never
            // passes.
            if (5 - c_.*row.score > dice_.random(row.rarity)) takeany(row.words);
        }
    }

    void priesttitleword() {
        takeany(priestepithets);
        if (!goodalignments.has(c_.alignment)) word_.insert(0, evilalignments.has(c_.alignment) ? "Un-" : "Non-");
        // Replaces the whole word, prefix included.
        if (dice_.onein(3)) word_ = creedepithets[c_.alignment];
    }

    // The tests are separate, so a character with several classes may pass more than one, and the
    // last to pass wins.
    void byclass() {
        if (c_.iswarrior && dice_.onein(10)) takeany(warriorepithets);
        if (c_.ispriest && dice_.onein(10)) priesttitleword();
        if (c_.isrogue && !goodalignments.has(c_.alignment) && dice_.onein(20)) takeany(thiefepithets);
        if (c_.iswizard && dice_.onein(10)) takeany(wizardepithets);
        if (c_.ispsionicist && dice_.onein(10)) takeany(psionicistepithets);
    }

    void byrace() {
        using enum racecode;
        // Animal folk take the animal's name without a further roll. Other races in the range have
        // one chance in three here, after the one in ten in `draw`.
        if (c_.race == AnimalFolk) {
            if (c_.racemenugroup != animalcode::NoAnimal) word_ = animalnames[c_.racemenugroup];
        } else if (RaceSet::range(HalfElf, Campaign4).has(c_.race) && dice_.onein(3)) {
            word_ = c_.racename[c_.race].view();
        }
    }

    void bycalling() {
        for (const auto& [proficiency, word] : proficiencyepithets) {
            if (c_.hasprof[proficiency] && dice_.onein(50)) take(word);
        }
        for (const auto& [handicap, word] : handicapepithets) {
            if (c_.handicap[handicap] && dice_.onein(25)) take(word);
        }
        for (const weaponcode weapon : every<weaponcode>) {
            if (!c_.weaponspecialized[weapon] || !dice_.onein(10)) continue;
            for (const auto& [weapons, word] : weaponepithets) {
                if (weapons.has(weapon)) take(word);
            }
        }
    }

    const Character& c_;
    Dice& dice_;
    std::string word_;
};

// A campaign's own race may be called anything.
std::string tidied(std::string word, sexcode sex) {
    if (sex == sexcode::Female && word.ends_with("Priest")) word += "ess";
    for (int blanks = 0; blanks < 2 && word.ends_with(' '); ++blanks) word.pop_back();
    if (word == "Adventuring") return "Adventurer";
    if (contains(word, "Riding")) word = word.substr(0, word.find("Riding")) + "Rider";
    // Keeps what stands before " and"; without one, `find` gives `npos` and the word stays whole.
    return word.substr(0, word.find(" and"));
}

std::string drawtitleword(const Character& c, Dice& dice) {
    std::string word = tidied(Epithet(c, dice).draw(), c.sex);
    // Leaves before the looks are consulted, so the caller sees the empty word and draws again.
    if (word.empty()) return word;
    word = appearancetitlewords(c, dice).value_or(word);
    if (contains(word, ",-Eyed")) return "Anisochromic";
    return word == "Body-Haired" ? "Hairy" : word;
}

}  // namespace

// Each word that is drawn and refused is the one that the next must differ from.
std::string choosetitleword(const Character& c, Dice& dice) {
    for (std::string old(c.charactertitle.view());;) {
        std::string word = drawtitleword(c, dice);
        const bool fresh = !word.empty() && word != old;
        if (word == "Freedom") word = "Freedom Fighter";
        if (fresh && !contains(word, ",") && !word.starts_with("Like")) return word;
        old = word;
    }
}

}  // namespace stargen::stage3
