/*
 * Writes the recommended equipment of a character and then the adventure log. One Outfit is passed
 * by reference through the helpers, which write their lines straight to the sheet while the pounds
 * add up. Weapons, armor and class items must come before the bulky packs, because a pack is
 * admitted only if the weight listed so far leaves room for it. The total is printed last for the
 * same reason: nothing is held back, so a written line can't be withdrawn.
 */
#include "stage4/equipment/equipment.h"

#include <algorithm>

#include "core/rules/krynn_gods.h"
#include "core/rules/levels.h"
#include "core/rules/races.h"
#include "core/rules/weapons.h"
#include "stage4/equipment/armor.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

using enum milieucode;

// The quiver and the ammunition are added once, however many bows or firearms are listed, since
// carries asks only whether at least one of the weapons is in the set.
void weaponlist(const Character& c, Outfit& outfit) {
    const std::vector<weaponcode> weapons = proficientweapons(c);
    for (const weaponcode weapon : weapons) {
        const std::string_view name = weapon == weaponcode::MilitaryDart ? "Six military darts" : weaponname(weapon);
        outfit.item(weaponweight(weapon), concat(name, weapontags(c, weapon)));
    }

    const auto carries = [&](const WeaponSet& kinds) {
        return std::ranges::any_of(weapons, [&](weaponcode weapon) { return kinds.has(weapon); });
    };
    if (carries(bows)) {
        constexpr std::string_view damage = "(1d6, 1d6 L)";
        outfit.item(2, concat("Quiver with one dozen normal arrows ", damage));
        // A milieu that passes both tests keeps the normal arrows too, which makes three lines of
        // 2 lb, 6 lb in all.
        if (c.milieu >= BronzeAge) outfit.item(2, concat("One dozen silver arrows ", damage));
        if (c.milieu >= RomanEra) outfit.item(2, concat("One dozen iron arrows ", damage));
    }
    // With Shotgun taken out of the set, a character whose only firearm is that one gets no
    // ammunition line from here.
    if (carries(firearms - WeaponSet{weaponcode::Shotgun})) outfit.item(1, "Ammunition");
}

std::string prayerbook(const Character& c) {
    std::string text = c.watermajor ? "Waterproof " : "";
    if (c.focus > focuscode::Generic) text += c.krynncleric ? "Krynn " : concat(focusnames[c.focus], ' ');
    return text + "Cleric's prayer book";
}

// Symbols of flagged gods are joined without a separator. Anyone but a Krynn cleric also gets the
// sect's name, and a focusname of "@" counts as no name, just as an empty one does.
std::string insignia(const Character& c) {
    std::string text;
    for (const KrynnGod& god : krynngods) {
        if (c.*god.flag) text += god.symbol;
    }
    if (!c.krynncleric) text += c.focusname.empty() || c.focusname == "@" ? "Sect's" : c.focusname.view();
    return text + " insignia";
}

void sectinsignia(const Character& c, Outfit& outfit) {
    if (c.milieu == StoneAge || c.isdruid) return;
    // A shaman goes without the book but still gets the insignia.
    if (!c.isshaman) outfit.item(1, prayerbook(c));
    outfit.weightless(insignia(c));
    if (c.isevil) {
        // Stamina 11 or more means 10 lb instead of 1 lb, and those 9 lb count against the packs
        // tried later.
        outfit.item(c.stamina > 10 ? 10 : 1, "Foul superstitious objects");
    } else if (!c.isgood) {
        outfit.item(1, "Sect trinkets");
    }
}

void classitems(const Character& c, Outfit& outfit) {
    if (c.isrogue) outfit.item(3, "Thieving tools");
    if (c.milieu != StoneAge) {
        // A dual-classed character gets the general word in place of a class name.
        outfit.item(1, concat(isdualclassed(c) ? "Professional" : c.classname[c.charclass].view(), "'s manual"));
    }
    if ((c.iswizard || c.isbard) && racemaximum(c, c.race, levelgroup::Wizard) > 0) {
        outfit.item(1, "Book of magic spells");
        outfit.weightless("Material components");
    }
    if (c.isranger || c.ispriest || c.charclass == classcode::Paladin) sectinsignia(c, outfit);
    if (c.isdruid) outfit.weightless("Greater mistletoe or other preferred plant");
    // Instruments follow the languages in profspecific: with langnum 3 and two instruments,
    // entries 4 and 5 are listed.
    for (int k = 1; k <= c.instruments; ++k) outfit.weightless(c.profspecific[c.langnum + k]);
}

// Begins a bulky pack, unless it would take the outfit past half the weight allowance.
bool takespack(const Character& c, Outfit& outfit, int pounds, std::string_view text) {
    // Exactly half still passes. With an allowance of 100 and 46 lb listed, a 4 lb pack goes in (2
    // * 50 = 100) and a 20 lb one is then refused (140). On false nothing was written, so the
    // caller has to return before adding further lines to the item.
    if (2 * (outfit.gearweight() + pounds) > c.weightallow) return false;
    outfit.item(pounds, text);
    return true;
}

// The result closes the sentence on the belt's last line, hence the leading punctuation. The
// bounds are inclusive and tested in ascending order.
std::string_view writingthings(milieucode milieu) {
    if (milieu == StoneAge) return ";";
    if (milieu <= RomanEra) return ", some ink, a stylus, and a sheet of papyrus;";
    if (milieu <= Oriental) return ", some ink, a quill pen, and a sheet of parchment;";
    return milieu <= VictorianEra ? ", some ink, a quill pen, and twelve pieces of writing paper." : "";
}

void adventurersbelt(const Character& c, Outfit& outfit) {
    if (!takespack(c, outfit, 4, "Adventurer's leather belt with attached...")) return;
    outfit.more("...canteen");
    outfit.more("...small knife");
    outfit.more("...first pouch with one dozen garlic buds");
    outfit.more("...second pouch stuffed with wolfsbane and belladonna");
    outfit.more("...third pouch for carrying gold and gems, plus...");
    const std::string_view drink = c.evilcleric ? "unholy water," : c.goodcleric ? "holy water," : "fruit juice,";
    // Written as weightless, so the 4 lb admitted above cover this backpack as well.
    outfit.weightless(concat("A leather backpack containing two bottles of ", drink));
    outfit.more("room for one dozen additional bottles (water, drinks or ");
    outfit.more("potions), two wooden spoons and a wooden bowl, a piece");
    outfit.more(concat("of chalk", writingthings(c.milieu)));
}

void toolbackpack(const Character& c, Outfit& outfit) {
    const std::string_view tools = c.milieu == VictorianEra ? "a small hacksaw and a small file,"
                                   : c.milieu == StoneAge   ? "some primitive cutting tools,"
                                                            : "a hammer, a primitive saw,";
    if (!takespack(c, outfit, 20, concat("A backpack containing ", tools))) return;
    outfit.more("fifty feet of rope, and a grapnel.");
}

void gearbackpack(const Character& c, Outfit& outfit) {
    if (!takespack(c, outfit, 30, "A backpack containing:")) return;
    outfit.more("fifty feet of rope, ten bottles of holy water,");
    outfit.more("ten flasks of oil, a candle, ten one-minute fuses,");
    outfit.more(
        concat(c.milieu == VictorianEra ? "a box of matches," : "a sparking flint,", " and five pounds of Trail Mix."));
}

void equipmentlist(const Character& c, Writer& sheet) {
    Outfit outfit(sheet);
    if (!c.isnonplayer) outfit.weightless("Adventurer's license");
    weaponlist(c, outfit);
    armorchoice(c, outfit);
    classitems(c, outfit);
    if (!c.shortsheet) {
        // The packs are tried from 4 to 20 to 30 lb. A refusal leaves the total unchanged, so the
        // heavier packs after it are refused too.
        adventurersbelt(c, outfit);
        toolbackpack(c, outfit);
        gearbackpack(c, outfit);
    }
    emptylines(sheet, 3);
    sheet.line("______");
    // No deduction is made from this figure; the note below leaves the halving to the player.
    sheet.line(outfit.gearweight(), " lbs -- Total weight");
    if (c.armorprof) {
        sheet.lines(
            {"  \"Armor Proficiency\" -- deduct half the weight", "    of any armor when figuring encumbrance."});
    }
}

void adventurelog(const Character& c, Writer& sheet) {
    sheet.lines({"# times \"raised\":", ""});
    sheet.line(c.charpoints == 1 ? "1 character point remains" : concat(c.charpoints, " character points remain"),
               " as of this writing.");
    sheet.line();
    sheet.line('/', c.charactername, "'s Adventure Log:");
    emptylines(sheet, 10);
}

}  // namespace

void recommendedequipment(const Character& c, Writer& sheet) {
    if (c.charclass == classcode::NonAdventurer) return;
    sheet.line('/', c.charactername, "'s Recommended Equipment:");
    sheet.line();
    equipmentlist(c, sheet);
    sheet.line();
    adventurelog(c, sheet);
}

}  // namespace stargen::stage4
