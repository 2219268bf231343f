// The words from which a title is drawn.
#pragma once

#include <string_view>
#include <utility>

#include "core/state/character.h"

namespace stargen::stage3 {

// A word, and the one that takes its place for one sex. An empty word leaves the title as it is.
struct Word {
    // Not explicit, so a plain string in the lists below turns into a Word by itself. Without an
    // argument it makes the empty word that fills the unused slots of Choices.
    constexpr Word(const char* word = "") : usual(word) {}
    // Pairs the usual word with one for a single sex: Tailor with Female and Seamstress gives
    // Seamstress to a woman and Tailor to anyone else, a character without sex included.
    constexpr Word(const char* word, sexcode sex, const char* itsword) : usual(word), sex(sex), special(itsword) {}

    // The test for an empty special matters: a Word built from one string has the default sex
    // code, and without the test a character with that code would get an empty word.
    constexpr std::string_view forsex(sexcode own) const { return own == sex && !special.empty() ? special : usual; }

    // Points at the text it was built from and holds no copy, so that text must outlive the Word,
    // as a literal does.
    std::string_view usual;
    sexcode sex{};
    std::string_view special;
};

// Up to thirteen equal choices.
class Choices {
public:
    // A fourteenth word makes at() fail, which in the constexpr tables below stops the build
    // instead of dropping the word.
    constexpr Choices(std::initializer_list<Word> words = {}) {
        for (const Word& word : words) words_.at(size_++) = word;
    }

    constexpr std::size_t size() const { return size_; }
    // There is no matching end(): the slots past size() hold empty words, so a caller must stop
    // after size() elements.
    constexpr auto begin() const { return words_.begin(); }

private:
    std::array<Word, 13> words_{};
    std::size_t size_ = 0;
};

// Rows are matched to alignments by position, so a change in the order of the codes needs the same
// change here and in creedepithets. A word listed twice counts twice: Independent takes two of the
// nine places in the sixth row. The last row fills the thirteen slots.
inline constexpr ByCode<aligncode, Choices> alignmentepithets{
    {"Friendly", "Courteous", "Scrupulous", "Honorable", "Trustworthy", "Reliable", "Helpful"},
    {"Kind-Hearted", "Courteous", "Altruistic", "Friendly", "Gracious", "Humane", "Helpful", "Merciful"},
    {"Free-Spirited", "Kind-Hearted", "Merciful", "Cheerful", "Optimistic", "Independent", "Unpredictable",
     "Easy-Going", "Carefree"},
    {"Responsible", "Truthful", "Orderly", "Regulated", "Reliable", "Rigid", "Neat", "Methodical", "Precise"},
    {"Diplomatic", "Self-Reliant", "Aloof", "Enigmatic", "Mediatory", "Even-Handed", "Impartial"},
    {"Independent", "Greedy", "Unreliable", "Egotistical", "Inconsistent", "Independent", "Unpredictable", "Disorderly",
     "Confusing"},
    {"Proud", "Cruel", "Callous", "Taciturn", "Calculating", "Merciless", "Domineering", "Vengeful", "Severe",
     "Organized", "Team Player"},
    {"Cruel", "Unfeeling", "Uncaring", "Corrupt", "Vicious", "Destructive", "Mean-Spirited"},
    {"Violent", "Cruel", "Capricious", "Malicious", "Untrustworthy", "Unreliable", "Unpredictable", "Heartless",
     "Volatile", "Unfeeling", "Deceitful", "Discourteous", "Selfish"},
};

// A score beyond 15, or short of 5, gives a word with one chance in `rarity` for each point of the difference.
struct ScoreEpithets {
    ShortInt Character::*score;
    // For a score of 18 the difference is 3, so by the rule above a rarity of 5 gives three
    // chances in five and a rarity of 10 three in ten. A difference as large as the rarity makes
    // the word certain.
    int rarity;
    Choices words;
};

// Not a mirror of the flaws: these rows look at muscle and stamina where a flaw looks at strength,
// and at fitness and health where a flaw looks at constitution. The two empty words for dexterity
// leave the title alone in two draws out of five.
inline constexpr ScoreEpithets giftepithets[] = {
    {&Character::muscle, 5, {"Strong", "Brawny", "Mighty", "Muscular", "Sinewy"}},
    {&Character::stamina, 5, {"Enduring", "Brawny", "Mighty", "Massive", "Sinewy"}},
    {&Character::reason, 6, {"Clever", "Smart", "Quick-Thinking", "Bright", "Subtle"}},
    {&Character::knowledge, 6, {"Well-Read", "Educated", "Knowledgable", "Learned", "Scholar"}},
    {&Character::wisdom,
     7,
     {"Discerning", "Wise", "Astute", "Judicious", "Sagacious", "Deep", "Thoughtful", "Prudent"}},
    {&Character::dexterity, 8, {"Nimble", "Quick", "Swift", "", ""}},
    {&Character::fitness, 9, {"Resiliant", "Hardy", "Sturdy", "Fit", "Tough"}},
    {&Character::health, 9, {"Resiliant", "Healthy", "Sturdy", "Tough"}},
    {&Character::appearance,
     10,
     {{"Beautiful", sexcode::Male, "Handsome"}, "Gorgeous", "Magnificent", {"Beautiful", sexcode::Male, "Studly"}}},
    {&Character::leadership, 10, {"Well-Spoken", "Charismatic", "Magnetic", "Capable"}},
};

// A low rarity makes a flaw show sooner: wisdom at 3 is two short of 5, which with a rarity of 2
// is certain, while strength at 3 gets a word two times in five.
inline constexpr ScoreEpithets flawepithets[] = {
    {&Character::strength, 5, {"Scrawny", "Feeble"}},
    {&Character::reason, 5, {"Slow-Witted", "Dense", "Dim", "Witless", "Dumb"}},
    {&Character::knowledge, 5, {"Ignorant", "Uneducated", "Simple"}},
    {&Character::wisdom, 2, {"Unwise", "Imprudent"}},
    {&Character::dexterity, 3, {"Slow", "Clumsy", "Awkward"}},
    {&Character::constitution, 3, {"Fragile", "Frail"}},
    {&Character::charisma, 3, {"Ugly", "Repulsive", "Repugnant", "Hideous"}},
};

// The length of a list sets the odds of its words: one in six for a warrior's, one in five for a
// thief's.
inline constexpr Choices warriorepithets{"Bold", "Brave", "Dauntless", "Fearless", "Intrepid", "Fierce"};
inline constexpr Choices thiefepithets{"Larcenous", "Shifty", "Robber", "Crafty", "Sly"};
inline constexpr Choices wizardepithets{"Erudite",  "Learned",   "Scholarly", "Arcane",
                                        "Esoteric", "Enigmatic", "Mysterious"};
inline constexpr Choices psionicistepithets{"Psionicist", "Mentalist", "Thinker", "Sutble",
                                            "Masterful",  "Adept",     "Mystical"};
inline constexpr Choices priestepithets{"Sanctified", "Consecrated", "Mystical", "Holy", "Virtuous", "Good"};
// One word for each alignment, in the same order as alignmentepithets. Plain text is enough, since
// none of them changes with the sex.
inline constexpr ByCode<aligncode, std::string_view> creedepithets{
    "Saintly", "Good", "Beautific", "Legalistic", "Indifferent", "Chaotic", "Diabolic", "Vicious", "Demonic"};

// A list of pairs and not a map: BowyerFletcher stands in it twice, for Bowyer and Fletcher, and
// so does ReadingWriting. A search that stops at the first match would miss the second word. A
// proficiency without a row has no word here.
inline constexpr std::pair<profcode, Word> proficiencyepithets[] = {
    {profcode::Agriculture, "Farmer"},
    {profcode::AnimalHandling, "Animal Handler"},
    {profcode::AnimalTraining, "Animal Trainer"},
    {profcode::Appraising, "Appraiser"},
    {profcode::Armorer, "Armorer"},
    {profcode::Astronomy, "Artist"},
    {profcode::Blacksmithing, "Blacksmith"},
    {profcode::BlindFighting, "Blind-Fighter"},
    {profcode::BowyerFletcher, "Bowyer"},
    {profcode::BowyerFletcher, "Fletcher"},
    {profcode::Brewing, "Brewer"},
    {profcode::Carpentry, "Carpenter"},
    {profcode::Charioteering, "Charioteer"},
    {profcode::Cobbling, "Cobbler"},
    {profcode::Cooking, "Cook"},
    {profcode::Dancing, "Dancer"},
    {profcode::Endurance, "Athlete"},
    {profcode::Engineering, "Engineer"},
    {profcode::Etiquette, "Polite"},
    {profcode::FireBuilding, "Fire Builder"},
    {profcode::Fishing, "Fisher"},
    {profcode::Forgery, "Forger"},
    {profcode::Gaming, "Gamer"},
    {profcode::GemCutting, "Gem Cutter"},
    {profcode::Healing, "Healer"},
    {profcode::Heraldry, "Herald"},
    {profcode::Herbalism, "Herbalist"},
    {profcode::Hunting, "Hunter"},
    {profcode::Juggling, "Juggler"},
    {profcode::Leatherworking, "Leatherworker"},
    {profcode::Mining, "Miner"},
    {profcode::Mountaineering, "Mountaineer"},
    {profcode::MusicalInstrument, "Musician"},
    {profcode::Navigation, "Navigator"},
    {profcode::Pottery, "Potter"},
    {profcode::ReadingWriting, "Reader"},
    {profcode::ReadingWriting, "Writer"},
    {profcode::LandRiding, "Land Rider"},
    {profcode::AirborneRiding, "Sky Rider"},
    {profcode::RopeUse, "Roper"},
    {profcode::Running, "Runner"},
    {profcode::Seamanship, "Sailor"},
    {profcode::Tailoring, {"Tailor", sexcode::Female, "Seamstress"}},
    {profcode::SetSnares, "Snaresetter"},
    {profcode::Singing, "Singer"},
    {profcode::Spellcraft, "Spellcrafter"},
    {profcode::Stonemasonry, "Stonemason"},
    {profcode::ArcticSurvival, "Survivalist"},
    {profcode::Swimming, "Swimmer"},
    {profcode::TightropeWalking, "Tightrope Walker"},
    {profcode::Tracking, "Tracker"},
    {profcode::Tumbling, "Tumbler"},
    {profcode::Ventriloquism, "Ventriloquist"},
    {profcode::Weaponsmithing, "Weaponsmith"},
    {profcode::WeatherKnowledge, "Skywatcher"},
    {profcode::Weaving, "Weaver"},
};

// Unlike the proficiencies, a code stands here no more than once.
inline constexpr std::pair<disadvantagecode, Word> handicapepithets[] = {
    {disadvantagecode::SevereAllergies, "Allergic"},
    {disadvantagecode::BadTempered, "Bad-Tempered"},
    {disadvantagecode::BruiseEasily, "Easy-Bruising"},
    {disadvantagecode::SevereClumsy, "Clumsy"},
    {disadvantagecode::Colorblind, "Color-Blind"},
    {disadvantagecode::CompulsiveHonesty, "Honest"},
    {disadvantagecode::SevereCowardice, "Cowardly"},
    {disadvantagecode::DeepSleeper, "Deep-Sleeper"},
    {disadvantagecode::Fanaticism, "Fanatic"},
    {disadvantagecode::Greed, "Greedy"},
    {disadvantagecode::IrritatingPersonality, "Irritating"},
    {disadvantagecode::Lazy, "Lazy"},
    {disadvantagecode::SevereCrowdsPhobia, "Agoraphobe"},
    {disadvantagecode::SevereDarknessPhobia, "Nyctophobe"},
    {disadvantagecode::SevereEnclosedSpacesPhobia, "Claustrophobic"},
    {disadvantagecode::SevereHeightsPhobia, "Acrophobic"},
    {disadvantagecode::SevereMagicPhobia, "Arcanophobe"},
    {disadvantagecode::SevereSnakesPhobia, "Ophidiophobe"},
    {disadvantagecode::SevereSpidersPhobia, "Arachnohobe"},
    {disadvantagecode::TongueTied, "Tongue-Tied"},
    {disadvantagecode::Unlucky, "Unlucky"},
};

// Built in a lambda that is called on the spot, so that using enum keeps the bare weapon names out
// of the namespace.
inline constexpr auto weaponepithets = [] {
    using enum weaponcode;
    // The ranges depend on the order of weaponcode: a weapon inserted between LongBow and
    // LightCrossbow becomes an Archer's. Katana is joined to the sword range by name. Here the
    // special word is the man's, so a character without sex is a Swordswoman.
    return std::to_array<std::pair<WeaponSet, Word>>({
        {{HandAxe, BattleAxe}, "Axe"},
        {{FootmansFlail, HorsemansFlail}, "Flailer"},
        {{WarHammer}, "Hammer"},
        {{FootmansMace, HorsemansMace}, "Mace"},
        {WeaponSet::range(LongBow, LightCrossbow), "Archer"},
        {WeaponSet::range(Derringer, NavyRevolver) | WeaponSet::range(Arquebus, HorsePistol), "Gunfighter"},
        {WeaponSet::range(Carbine, Shotgun), "Sharpshooter"},
        {{Sling, StaffSling}, "Slinger"},
        {{MilitaryDart}, "Dart"},
        {WeaponSet::range(BastardSword, ShortSword) | WeaponSet{Katana}, {"Swordswoman", sexcode::Male, "Swordsman"}},
        {{Boxing}, "Boxer"},
        {{MartialArts}, "Martial Artist"},
        {{Wrestling}, "Wrestler"},
    });
}();

}  // namespace stargen::stage3
