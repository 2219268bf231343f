/*
 * Works out what each weapon costs a character as a single purchase, and which weapons are closed
 * to it altogether. weaponprices starts from one flat price for the whole table and then lays
 * exceptions over it by class and sect; setprice overwrites, so the order of the calls decides the
 * result. An empty price means that the weapon is not for sale. excludedweapons leaves the prices
 * alone and returns a set, which singleweapons then strips from the table.
 */
#include "stage3/weapons/prices.h"

namespace stargen::stage3 {
namespace {

using enum bonuscode;
using enum weaponcode;

// What a rogue buys at the base price; the rest of the table goes up to 4.
constexpr WeaponSet thiefweapons{Staff, ShortSword, Sling,    Lasso,         Knife,      MilitaryDart, Dagger,
                                 Club,  Rapier,     ShortBow, LightCrossbow, BroadSword, LongSword,    Hoopak};
constexpr WeaponSet wizardweapons{Knife, Staff, Dagger, Sling, Hoopak, MilitaryDart};
// The middle tier for wizards, at 5, between the 3 of wizardweapons and the 6 of the rest.
constexpr WeaponSet nearwizardweapons{Rapier, BroadSword,     ShortBow,     LightCrossbow, LongSword,     FootmansFlail,
                                      Club,   HorsemansFlail, FootmansMace, WarHammer,     HorsemansMace, MorningStar};
// For a priest who is neither druid nor shaman these hang on weaponallowance: 4 with it, no price
// without.
constexpr WeaponSet edgedweapons =
    swords | polearms | firearms | WeaponSet{HandAxe, BattleAxe,    Knife, Harpoon,     Javelin, Spear,        Trident,
                                             Hatchet, MilitaryPick, Lance, BecDeCorbin, Sai,     MilitaryDart, Sickle};
constexpr WeaponSet spurnedbysmiths{Club, BoStick, Staff, Hoopak, Arquebus};
constexpr WeaponSet druidweapons{Club, Sling, Spear, Scimitar, Dagger, MilitaryDart, Sickle, Staff, Lasso, Net, Hoopak};

// Weapons that a sect's concerns open to its priests, and failing that a bonus.
struct SectWeapons {
    // Priced at 3 when `favored` holds, and at 4 when the character has just the bonus.
    WeaponSet weapons;
    Condition favored;
    bonuscode bonus;
    // Joins `weapons` on the bonus branch alone: a favored sling row leaves the price of the
    // hoopak as it was.
    WeaponSet alsowithbonus;
};

constexpr SectWeapons sectweapons[] = {
    {{Trident},
     WHEN(c.concernmetalworking || c.concernfishing || c.concernfreshwater || c.concernoceans),
     TridentBonus},
    {{Sickle}, WHEN(c.concerndeath || c.concernagriculture || c.concerntime)},
    {{Lasso}, WHEN(c.concernpeace || c.concernhealing || c.concernbirth || c.concernlove)},
    {{Net},
     WHEN(c.concernpeace || c.concernoceans || c.concernhealing || c.concernfishing || c.concernrepentance ||
          c.concernfreshwater)},
    {{HandAxe, BattleAxe},
     WHEN(c.concerncold || c.concernwar || c.concernwilderness || c.concerncruelty || c.concerntyranny),
     AxeBonus},
    {bows,
     WHEN(c.concernwar || c.concernhunting || c.concernwilderness || c.concerncities || c.concerncruelty ||
          c.concerndawn || c.concernluck || c.concernsky || c.concerntyranny || c.concernvengeance || c.concernwind ||
          c.isranger),
     BowBonus},
    {crossbows, WHEN(c.concerncities || c.concernvengeance || c.concernwind || c.concernwar), CrossbowBonus},
    {{Dagger}, WHEN(c.concernvengeance || c.concerncrafts || c.concerncruelty || c.concerntyranny), DaggerBonus},
    {{MilitaryDart}, WHEN(c.concernwind), DartBonus},
    {{Javelin}, WHEN(c.concernwar || c.concernathletics || c.concernstorms || c.concernwind), JavelinBonus},
    {{LongSword}, WHEN(c.concerncities || c.concernmetalworking || c.concernvengeance || c.concernwar), LongSwordBonus},
    {{Club, FootmansMace}, WHEN(c.concernmetalworking || c.concernwar), MaceBonus},
    {{MilitaryPick}, WHEN(c.concernmetalworking || c.concernwar || c.concernearth), PickBonus},
    {{ShortSword}, WHEN(c.concernmetalworking || c.concernwar), ShortSwordBonus},
    {{Sling}, WHEN(c.concernsky || c.concernwind || c.concernwar), SlingBonus, {Hoopak}},
    {{Spear}, WHEN(c.concernfishing || c.concernhunting || c.concernstorms || c.concernwar), SpearBonus},
    {swords, WHEN(c.concerntyranny || c.concernwar || c.concerndeath), SwordBonus},
    {{WarHammer}, WHEN(c.concernstorms || c.concernwar), WarHammerBonus},
};

constexpr WeaponSet lightpsionicistweapons{MilitaryDart, Knife, Sickle, ShortSword, Dagger};
constexpr WeaponSet mediumpsionicistweapons{ShortBow, Club, HeavyCrossbow, HandAxe, Javelin, Guisarme, Sling, Spear};

constexpr WeaponSet bludgeoningweapons{FootmansFlail, Club,  HorsemansFlail, FootmansMace, WarHammer, HorsemansMace,
                                       MorningStar,   Sling, StaffSling,     BecDeCorbin,  Hoopak};
constexpr WeaponSet piercingweapons =
    bows | crossbows | (firearms - earlyfirearms) |
    WeaponSet{MorningStar,  Knife,   GlaiveGuisarme, Halberd,     MilitaryFork, Partisan, Ranseur,
              Spetum,       Harpoon, Javelin,        Spear,       Trident,      Rapier,   ShortSword,
              MilitaryPick, Dagger,  Lance,          BecDeCorbin, Katana,       Arquebus, MilitaryDart};
constexpr WeaponSet slashingweapons{HandAxe,  BattleAxe,      Knife,   Bardiche,      Glaive,       GlaiveGuisarme,
                                    Guisarme, GuisarmeVolgue, Halberd, Voluge,        BastardSword, BroadSword,
                                    Cutlass,  Foil,           Kopesh,  LongSword,     Machete,      Saber,
                                    Scimitar, Hatchet,        Katana,  TwoHandedSword};

// Indexed by Preference from None to Firearms, so the entries must follow the order of that
// enumeration. A weapon may stand in more than one list: a knife passes as both piercing and
// slashing.
constexpr Array<WeaponSet, Preference::None, Preference::Firearms> preferredweapons{
    allweapons, bludgeoningweapons, piercingweapons, slashingweapons, firearms | WeaponSet{Sickle, Hoopak}};

// Weapons in none of the three sets keep the price they came with. A missing permission empties an
// entry rather than raising it.
void clericprices(const Character& c, WeaponPrices& prices) {
    setprice(prices, edgedweapons, c.weaponallowance ? std::optional(4) : std::nullopt);
    setprice(prices, bows | crossbows, c.bowallowed ? std::optional(4) : std::nullopt);
    // Comes last, so that it also empties entries that the calls above have just priced.
    if (c.concernmetalworking) setprice(prices, spurnedbysmiths, std::nullopt);
}

void priestprices(const Character& c, WeaponPrices& prices) {
    if (c.isdruid || c.isshaman) {
        // The table is wiped first, so prices from other classes are forgotten, and a weapon
        // outside druidweapons needs a row of sectweapons to be on sale again.
        prices.fill(std::nullopt);
        setprice(prices, druidweapons, 4);
    } else {
        clericprices(c, prices);
    }

    WeaponSet favored;
    for (const SectWeapons& row : sectweapons) {
        // The concern goes before the bonus because it gives the lower price.
        if (row.favored(c)) {
            favored = favored | row.weapons;
        } else if (hasbonus(c, {row.bonus})) {
            setprice(prices, row.weapons | row.alsowithbonus, 4);
        }
    }
    // Written after the loop, so that the 4 of a later bonus row cannot replace the 3 of a weapon
    // that both rows share. It can also reopen a weapon: with concernmetalworking, clericprices
    // empties the price of the club, but the row of Club and FootmansMace is favored, and the club
    // ends at 3.
    setprice(prices, favored, 3);
}

WeaponSet classweapons(const Character& c) {
    // A psionicist without psifullyarmed is the one case with a limited choice.
    if (c.charclass != classcode::Psionicist || c.psifullyarmed) return allweapons;
    return c.psimediumarmed ? lightpsionicistweapons | mediumpsionicistweapons : lightpsionicistweapons;
}

}  // namespace

// Weapons outside the set keep their price; an empty `price` takes those inside it off sale.
void setprice(WeaponPrices& prices, const WeaponSet& weapons, std::optional<int> price) {
    for (const weaponcode weapon : every<weaponcode>) {
        if (weapons.has(weapon)) prices[weapon] = price;
    }
}

WeaponPrices weaponprices(const Character& c) {
    if (c.charclass == classcode::NonAdventurer) return WeaponPrices::filledwith(3);
    if (c.chronokind == chronocode::TemporalChampion) return WeaponPrices::filledwith(2);

    // A crusader starts at 3 even when iswarrior is set as well.
    WeaponPrices prices = WeaponPrices::filledwith(c.iswarrior && !c.iscrusader ? 2 : 3);
    // Warriors and crusaders keep the flat price, whatever other class they combine it with.
    if (iswarriororcrusader(c)) return prices;

    if ((c.isrogue || c.chronokind == chronocode::TemporalRaider) && !c.isbard) {
        setprice(prices, allweapons - thiefweapons, 4);
    }
    const bool bookish =
        c.iswizard || c.chronokind == chronocode::StandardChronomancer || c.npcgrade > gradecode::Apprentice;
    // Being a priest or a rogue as well spares a character the surcharges for wizards.
    if (bookish && !c.ispriest && !isanyrogue(c)) {
        // The dearest tier goes first and the next call overwrites part of it: a plain wizard pays
        // 3 for a dagger, 5 for a long sword and 6 for a halberd.
        setprice(prices, allweapons - wizardweapons, 6);
        setprice(prices, nearwizardweapons, 5);
    }
    // Has to follow the class prices, since it wipes or overrides parts of them.
    if (c.ispriest) priestprices(c, prices);
    return prices;
}

WeaponSet excludedweapons(const Character& c, Preference preference) {
    // A weapon stays open if it is in both the class's set and the preferred one, hence the union
    // of the two complements.
    WeaponSet excluded = (allweapons - classweapons(c)) | (allweapons - preferredweapons[preference]);
    for (const WeaponGroup& group : weapongrouprows()) {
        // The members of a group that is already owned are not sold again one by one.
        if (c.*group.owned) excluded = excluded | group.members | group.alsobars;
    }
    for (const weaponcode weapon : every<weaponcode>) {
        if (!c.weaponavailable[weapon]) excluded.add(weapon);
    }
    return excluded;
}

}  // namespace stargen::stage3
