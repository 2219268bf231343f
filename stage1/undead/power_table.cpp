/*
 * Holds the price list of undead powers and the rules for buying, naming and summing them up. Each
 * row points at the character field that records the power, so one set of functions serves both
 * powers bought once and powers bought rank by rank. A purchase is tested by canbuy and then made
 * by buypower, which changes the character and thereby the outcome of later tests. Rows are looked
 * up by powercode, so their order must match the enumeration.
 */
#include "stage1/undead/power_table.h"

namespace stargen::stage1 {
namespace {

using enum powercode;

// In the texts of a power with ranks, "#" stands for the rank, times `step`.
struct Power {
    // The menu wording, kept short for the columns; a fuller wording can go in summary.
    std::string_view name;
    int price;
    // Exactly one of flag and rank is set in each row. The functions below test flag first and
    // follow rank when it is null, so a row with neither would dereference a null member pointer.
    Flag flag = nullptr;              // of a power that is bought once,
    Byte Character::*rank = nullptr;  // or of one with ranks
    // For a power with ranks this also holds the upper limit, tested against the rank before the
    // purchase. A condition of "< 5" therefore permits a fifth rank and refuses a sixth.
    Condition when = WHEN(true);
    // Falls back on the menu wording, so it must stay declared after name.
    std::string_view summary = name;
    // Affects only the texts. The character stores plain ranks: 20 ranks of magic resistance at a
    // step of 5 read as 100%.
    int step = 1;
};

// Opens Create Undead, which is therefore on sale only after a drain or Cause Wounds has been
// bought. Aging Touch, disease and paralysis do not count.
bool harmsbytouch(const Character& c) {
    const int drains = c.uddraincha + c.uddraincon + c.uddraindex + c.uddrainint + c.uddrainstr + c.uddrainwis;
    return drains > 0 || c.uddrainlevel > 0 || c.udcausewounds > 0;
}

// Of each of these families an undead has one power at most.
bool maygrownails(const Character& c) { return c.iscorporeal && !c.udclaws && !c.udtalons; }
// Extra damage from cold, taken as a weakness, closes both cold powers. The test also fails once
// either of them is owned, so resistance cannot be upgraded to immunity later.
bool maywardcold(const Character& c) { return !c.udcoldimmunity && !c.udcoldresistance && !c.uddamagecold; }
bool maywardlightning(const Character& c) {
    return !c.udelectricityimmunity && !c.udelectricityresistance && !c.uddamagelightning;
}
// Works as for cold and lightning, except that a mummy is refused in any case.
bool maywardfire(const Character& c) {
    return !c.udfireimmunity && !c.udfireresistance && !c.uddamagefire && !c.ismummy;
}
// Serves both aura rows, so the cheaper Fear Aura rules out a later Horror Aura.
bool lacksaura(const Character& c) { return !c.udfearaura && !c.udhorroraura; }
// Shared by the priest, psionicist and wizard rows, which add their own minimum scores. Buying one
// of the three closes the other two.
bool lackscalling(const Character& c) { return !c.udpriestspells && !c.udpsionicist && !c.udwizardspells; }

// clang-format off
constexpr ByCode<powercode, Power> powers{
    {.name = "Aging Touch (#)", .price = 5, .rank = &Character::udagingtouch, .when = WHEN(c.udagingtouch < 5),
     .summary = "Aging Touch (1d4 x # years)", .step = 5},
    {.name = "Animal Form", .price = 5, .flag = &Character::udanimalform},
    {.name = "Animal Summoning", .price = 5, .flag = &Character::udanimalsummoning},
    {.name = "Cause Disease(#)", .price = 5, .rank = &Character::udcausedisease,
     .when = WHEN(c.udcausedisease < 4 && c.iscorporeal), .summary = "Cause Disease (#)"},
    {.name = "Cause #d8 Wounds", .price = 5, .rank = &Character::udcausewounds,
     .when = WHEN(c.udcausewounds < 3 && c.isincorporeal), .summary = "Cause Wounds (#d8)"},
    {.name = "Claws", .price = 10, .flag = &Character::udclaws, .when = maygrownails},
    {.name = "Change Self", .price = 5, .flag = &Character::udchangeself},
    {.name = "Charisma +#", .price = 5, .rank = &Character::undeadchabonus,
     .when = WHEN(c.charisma + c.undeadchabonus < 20 && (c.isincorporeal || c.isvampire)),
     .summary = "Charisma Bonus +#"},
    {.name = "Charm Gaze", .price = 10, .flag = &Character::udcharmgaze, .when = WHEN(c.iscorporeal)},
    {.name = "Cold Immunity", .price = 10, .flag = &Character::udcoldimmunity, .when = maywardcold},
    {.name = "Cold Resistance", .price = 5, .flag = &Character::udcoldresistance, .when = maywardcold},
    {.name = "Constitution+#", .price = 5, .rank = &Character::undeadconbonus,
     .when = WHEN(c.constitution + c.undeadconbonus < 20 && c.iscorporeal), .summary = "Constitution Bonus (#)"},
    {.name = "Create Undead", .price = 5, .flag = &Character::udcreateundead, .when = harmsbytouch},
    {.name = "Dexterity +#", .price = 5, .rank = &Character::undeaddexbonus,
     .when = WHEN(c.dexterity + c.undeaddexbonus < 20 && c.iszombie), .summary = "Dexterity Bonus +#"},
    {.name = "Drain # Char.", .price = 10, .rank = &Character::uddraincha, .when = WHEN(c.uddraincha < 4),
     .summary = "Drain # Charisma"},
    {.name = "Drain # Con.", .price = 10, .rank = &Character::uddraincon, .when = WHEN(c.uddraincon < 4),
     .summary = "Drain # Constitution"},
    {.name = "Drain # Dex.", .price = 10, .rank = &Character::uddraindex, .when = WHEN(c.uddraindex < 4),
     .summary = "Drain # Dexterity"},
    {.name = "Drain # Int.", .price = 10, .rank = &Character::uddrainint, .when = WHEN(c.uddrainint < 4),
     .summary = "Drain # Intelligence"},
    {.name = "Drain # Level", .price = 15, .rank = &Character::uddrainlevel, .when = WHEN(c.uddrainlevel < 4),
     .summary = "Drain # Life Energy"},
    {.name = "Drain # Strength", .price = 10, .rank = &Character::uddrainstr, .when = WHEN(c.uddrainstr < 4)},
    {.name = "Drain # Wisdom", .price = 10, .rank = &Character::uddrainwis, .when = WHEN(c.uddrainwis < 4)},
    {.name = "Electric Immunity", .price = 10, .flag = &Character::udelectricityimmunity, .when = maywardlightning,
     .summary = "Electricity Immunity"},
    {.name = "Electric Resist", .price = 5, .flag = &Character::udelectricityresistance, .when = maywardlightning,
     .summary = "Electricity Resistance"},
    {.name = "ESP", .price = 5, .flag = &Character::udesp},
    {.name = "Fangs", .price = 5, .flag = &Character::udfangs, .when = WHEN(c.iscorporeal)},
    {.name = "Fear Aura", .price = 10, .flag = &Character::udfearaura, .when = lacksaura},
    {.name = "Fire Immunity", .price = 10, .flag = &Character::udfireimmunity, .when = maywardfire},
    {.name = "Fire Resistance", .price = 5, .flag = &Character::udfireresistance, .when = maywardfire},
    {.name = "Flight (#)", .price = 5, .rank = &Character::udflightspeed,
     .when = WHEN(c.udflightspeed < 9 && c.isincorporeal), .summary = "Flight (# slots)"},
    {.name = "Horror Aura", .price = 15, .flag = &Character::udhorroraura, .when = lacksaura},
    {.name = "Intelligence+#", .price = 5, .rank = &Character::undeadintbonus,
     .when = WHEN(c.intelligence + c.undeadintbonus < 20 && !c.isskeleton), .summary = "Intelligence Bonus +#"},
    {.name = "Invisible", .price = 5, .flag = &Character::udinvisible, .when = WHEN(c.isincorporeal)},
    {.name = "Keening", .price = 15, .flag = &Character::udkeening},
    {.name = "Magic Jar", .price = 15, .flag = &Character::udmagicjar, .when = WHEN(c.isincorporeal)},
    {.name = "#% Magic Resist.", .price = 5, .rank = &Character::undeadmagicres, .when = WHEN(c.undeadmagicres < 20),
     .summary = "Magic Resistance #%", .step = 5},
    {.name = "Monster Summoning", .price = 15, .flag = &Character::udmonstersummoning},
    {.name = "Multi Weap Attacks", .price = 5, .flag = &Character::udmultipleattacks,
     .summary = "Multiple Weapon Attacks"},
    {.name = "Odor", .price = 10, .flag = &Character::udodorofcorruption, .when = WHEN(c.iscorporeal),
     .summary = "Odor of Corruption"},
    {.name = "Paralysis", .price = 10, .flag = &Character::udparalysis},
    {.name = "Priest Spells", .price = 15, .flag = &Character::udpriestspells,
     .when = WHEN(lackscalling(c) && c.wisdom > 9)},
    {.name = "Psionicist", .price = 15, .flag = &Character::udpsionicist,
     .when = WHEN(lackscalling(c) && c.wisdom >= 15 && c.intelligence >= 12 && !c.nopsionics)},
    {.name = "Psi Wild Talent", .price = 5, .flag = &Character::udpsiwildtalent,
     .when = WHEN(!c.udpsionicist && !c.allpsionic && !c.nopsionics)},
    {.name = "Resist Crushing", .price = 5, .flag = &Character::udresistcrushing,
     .when = WHEN(c.iscorporeal && !c.uddamagecrushing)},
    {.name = "Resist Piercing", .price = 5, .flag = &Character::udresistpiercing,
     .when = WHEN(c.iscorporeal && !c.uddamagepiercing)},
    {.name = "Resist Slashing", .price = 5, .flag = &Character::udresistslashing,
     .when = WHEN(c.iscorporeal && !c.uddamageslashing)},
    {.name = "Regenerate", .price = 10, .rank = &Character::udregeneration,
     .when = WHEN(c.udregeneration < 5 && c.iscorporeal), .summary = "Regenerate # hp/round"},
    {.name = "Rejuvenation", .price = 5, .flag = &Character::udrejuvenation, .when = WHEN(c.isincorporeal)},
    {.name = "Shadow Form", .price = 10, .flag = &Character::udshadowform, .summary = "Shadowform"},
    {.name = "Spider Climb", .price = 5, .flag = &Character::udspiderclimb, .when = WHEN(c.iscorporeal)},
    {.name = "Strength +#", .price = 5, .rank = &Character::undeadstrbonus,
     .when = WHEN(c.strength + c.strengthplus + c.undeadstrbonus < 20 && c.iscorporeal),
     .summary = "Strength Bonus +#"},
    {.name = "Talons", .price = 15, .flag = &Character::udtalons, .when = maygrownails},
    {.name = "+# Weapon to Hit", .price = 10, .rank = &Character::udhitbyweapon, .when = WHEN(c.udhitbyweapon < 3)},
    {.name = "Unholy Nature", .price = 15, .flag = &Character::udunholynature},
    {.name = "Wisdom +#", .price = 5, .rank = &Character::undeadwisbonus,
     .when = WHEN(c.wisdom + c.undeadwisbonus < 20 && !c.isskeleton), .summary = "Wisdom Bonus +#"},
    {.name = "Wraith Form", .price = 10, .flag = &Character::udwraithform, .when = WHEN(c.iscorporeal)},
    {.name = "Wizard Spells", .price = 15, .flag = &Character::udwizardspells,
     .when = WHEN(lackscalling(c) && c.intelligence > 9)},
};
// clang-format on

constexpr Array<std::string_view, 1, 4> diseases{"Debilitating", "Debilitating, contagious", "Fatal",
                                                 "Fatal, contagious"};

// Ties a kind of undead, given by its flag on the character, to the powers that mark it out.
struct Signature {
    Flag kind;
    PowerSet powers;
};

// Searched from the top, and the first kind whose flag is set decides. The order would matter if a
// character had more than one of these flags.
constexpr Signature signatures[] = {
    {&Character::isskeleton, {ColdImmunity, ColdResistance, ResistPiercing, ResistSlashing}},
    {&Character::iszombie, {ConstitutionBonus, StrengthBonus}},
    {&Character::isghoul, {Claws, Fangs, Paralysis, Talons}},
    {&Character::isghast, {Claws, Fangs, Odor, Paralysis}},
    {&Character::iswight, {Claws, DrainLevel, WeaponToHit}},
    {&Character::ismummy, {FearAura, HorrorAura, PriestSpells}},
    {&Character::isvampire, {AnimalSummoning, CharmGaze, Regenerate, WeaponToHit, WraithForm}},
    {&Character::islich, {PriestSpells, Psionicist, WizardSpells}},
    {&Character::iswraith, {DrainLevel, WraithForm}},
    {&Character::isspectre, {DrainLevel, Flight, WraithForm}},
    {&Character::isshadow, {DrainStrength, ShadowForm}},
    {&Character::isghost, {AgingTouch, WeaponToHit}},
};

// The summary takes the powers in these runs of the menu.
constexpr std::pair<powercode, powercode> summaryorder[] = {
    {AgingTouch, CauseWounds},
    {ChangeSelf, ChangeSelf},
    {Claws, Claws},
    {CharismaBonus, Esp},
    {FearAura, FearAura},
    {Flight, Invisible},
    {Fangs, Fangs},
    {FireImmunity, FireResistance},
    {Keening, WeaponToHit},
    {WisdomBonus, WraithForm},
    {UnholyNature, UnholyNature},
    {WizardSpells, WizardSpells},
};

// Brings both sorts of power to one scale: a flag counts as 0 or 1, a rank as itself. Zero thus
// means "not owned" for either sort.
int rankof(const Character& c, const Power& power) { return power.flag ? int{c.*power.flag} : int{c.*power.rank}; }

// Replaces the first "#" only and keeps the text on both sides of it, so "Cause Wounds (#d8)" with
// 2 becomes "Cause Wounds (2d8)". A text without the mark comes back unchanged.
std::string filledin(std::string_view text, const Piece& value) {
    const std::size_t mark = text.find('#');
    return mark == text.npos ? concat(text) : joined({text.substr(0, mark), value, text.substr(mark + 1)});
}

// Expects a rank of at least 1. For Cause Disease the rank selects a word, so rank 3 gives "Cause
// Disease (Fatal)"; its limit of four ranks matches the four entries of diseases. Other ranks are
// multiplied by the step: Aging Touch at rank 2 reads "Aging Touch (1d4 x 10 years)".
std::string summarytext(powercode code, int rank) {
    const Power& power = powers[code];
    return code == CauseDisease ? filledin(power.summary, diseases[rank]) : filledin(power.summary, rank * power.step);
}

}  // namespace

// An empty set tells the caller that there is no restriction on the first purchase, not that
// nothing may be bought.
PowerSet signaturepowers(const Character& c) {
    for (const Signature& signature : signatures) {
        if (c.*signature.kind) return signature.powers;
    }
    return {};
}

// A flag that is already set blocks a second purchase here, while ranks are limited by the row's
// own condition. Wisdom 18 with no bonus can be raised twice, since 18 and 19 are below 20, and is
// then refused at 20.
bool canbuy(const Character& c, powercode power) {
    const Power& row = powers[power];
    return row.price <= c.charpoints && !(row.flag && c.*row.flag) && row.when(c);
}

// Makes no checks of its own, so canbuy must have approved the power for the character as it
// stands. Otherwise the points could fall below zero or a rank could pass its limit.
void buypower(Character& c, powercode power) {
    const Power& row = powers[power];
    c.charpoints -= row.price;
    if (row.flag) {
        c.*row.flag = true;
    } else {
        // One purchase adds one rank, whatever the step.
        ++(c.*row.rank);
    }
}

// Shows the rank that would be reached, not the one owned. With two ranks of magic resistance the
// next is 3, times a step of 5, which gives "15% Magic Resist. [5]". The plural is added for Drain
// Level alone: after one rank the entry reads "Drain 2 Levels [15]".
std::string menutext(const Character& c, powercode power) {
    const Power& row = powers[power];
    const int next = rankof(c, row) + 1;
    // Aging Touch is sold by the rank, and summed up in years.
    const int shown = power == AgingTouch ? next : next * row.step;
    return concat(filledin(row.name, shown), power == DrainLevel && next > 1 ? "s" : "", " [", row.price, ']');
}

// Walks the runs of summaryorder, both ends included, and keeps the powers whose rank is above
// zero. The runs cover each powercode once. A new power must fall within one of them, or it would
// be sold but never listed, and overlapping runs would list a power twice.
std::vector<std::string> powersummary(const Character& c) {
    std::vector<std::string> lines;
    for (const auto& [first, last] : summaryorder) {
        for (int n = number(first); n <= number(last); ++n) {
            const auto power = codeof<powercode>(n);
            if (const int rank = rankof(c, powers[power]); rank > 0) lines.push_back(summarytext(power, rank));
        }
    }
    return lines;
}

}  // namespace stargen::stage1
