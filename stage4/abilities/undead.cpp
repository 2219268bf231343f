/*
 * Writes the undead part of a character sheet: advice for player characters, remarks on the kind
 * of undead, its powers and weaknesses and, separately, the marks left on the body. Nearly all of
 * the text sits in constant tables whose rows pair a condition on the character with the line to
 * write, and writenotes writes the rows that apply. The two public functions only add headings and
 * fixed lines around those tables. They change nothing in the character, so neither depends on the
 * other having run.
 */
#include "stage4/abilities/undead.h"

#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

// Two rows of kindnotes take this as their condition, and both must agree, since the second
// finishes the sentence that the first begins.
bool resistsmagic(const Character& c) { return oneof(c.race, {racecode::Dwarf, racecode::Gnome, racecode::Halfling}); }

// A remark too long for one line takes several rows with the same condition, as for the wight and
// the mummy, so a change to one condition must be made in its neighbours too. Ghouls and ghasts
// share the row on diet, which takes its noun from the class name under Undead; a ghast also gets
// the row on recruiting ghouls.
constexpr Note kindnotes[] = {
    {WHEN(c.isincorporeal), "Incorporeal undead like ", THEN(c.charactername)},
    {WHEN(c.isincorporeal), "  can be struck only by magic weapons."},
    {resistsmagic, "Ask you referee whether this undead ", THEN(c.racename[c.race])},
    {resistsmagic, "  may be fully immune to one school or sphere of magic."},
    {WHEN(c.isskeleton), "Intelligence and wisdom have already been deducted."},
    {WHEN(c.iszombie), "Dexterity and charisma have already been deducted."},
    {WHEN(c.isghoul || c.isghast), "A ", THEN(c.classname[classcode::Undead], " has regrettable dietary needs.")},
    {WHEN(c.isshadow), "A shadow has a penalty of 4 on armor class in bright light."},
    {WHEN(c.iswight), "Wights can terrorize animals in range at will,"},
    {WHEN(c.iswight), "  and plants wither near their lairs."},
    {WHEN(c.iswight), "  A wight must check vs. wisdom each round to remain in bright light."},
    {WHEN(c.isghast), "Ghasts can recruit ghouls by checking vs. charisma."},
    {WHEN(c.ismummy), "Mummies take double damage from fire,"},
    {WHEN(c.ismummy), "  and have a penalty of 4 on armor class vs. fire."},
    {WHEN(c.isvampire), "All vampires can be instantly killed by some technique."},
    {WHEN(c.islich), "A lich's phylactery means perpetual life or instant death."},
    {WHEN(c.iswraith), "A wraith checks once to enter or remain in bright light."},
    {WHEN(c.isspectre), "A spectre cannot hurt the living in bright light."},
    {WHEN(c.isghost), "Every ghost is repelled by something connected to its death."},
};

// Indexed from 1, as 0 means that the power is absent; the row that reads this tests for more than
// 0 first. A value of 3 reads "Fatal".
constexpr Array<std::string_view, 1, 4> diseases{"Debilitating", "Debilitating, contagious", "Fatal",
                                                 "Fatal, contagious"};
// Indexed from 0 by udflightclass, from the clumsiest letter to the best: 0 gives E and 4 gives A.
constexpr Array<char, 0, 4> maneuverability{'E', 'D', 'C', 'B', 'A'};

// Graded powers test for more than 0 and print their number, some of them scaled: an
// undeadmagicres of 4 reads 20%, and a udagingtouch of 2 reads 1d4 x 10 years. The stored
// udflightspeed includes the flight class, which must be taken off to get the multiple of ground
// speed: a speed of 5 with class 2 reads 3 x ground speed, maneuverability class C.
constexpr Note powers[] = {
    {WHEN(c.udagingtouch > 0), "  -- Aging Touch (1d4 x ", THEN(5 * c.udagingtouch, " years)")},
    {WHEN(c.udanimalform), "  -- Animal Form"},
    {WHEN(c.udanimalsummoning), "  -- Animal Summoning"},
    {WHEN(c.udcausewounds > 0), "  -- Cause Wounds (", THEN(c.udcausewounds, "d8)")},
    {WHEN(c.udcausedisease > 0), "  -- Cause Disease (", THEN(diseases[c.udcausedisease], ')')},
    {WHEN(c.udchangeself), "  -- Change Self"},
    {WHEN(c.udclaws), "  -- Claws"},
    {WHEN(c.undeadchabonus > 0), "  -- Charisma Bonus +", THEN(c.undeadchabonus)},
    {WHEN(c.udcharmgaze), "  -- Charm Gaze"},
    {WHEN(c.udcoldimmunity), "  -- Cold Immunity"},
    {WHEN(c.udcoldresistance), "  -- Cold Resistance"},
    {WHEN(c.undeadconbonus > 0), "  -- Constitution Bonus (", THEN(c.undeadconbonus, ')')},
    {WHEN(c.udcreateundead), "  -- Create Undead"},
    {WHEN(c.undeaddexbonus > 0), "  -- Dexterity Bonus +", THEN(c.undeaddexbonus)},
    {WHEN(c.uddraincha > 0), "  -- Drain ", THEN(c.uddraincha, " Charisma")},
    {WHEN(c.uddraincon > 0), "  -- Drain ", THEN(c.uddraincon, " Constitution")},
    {WHEN(c.uddraindex > 0), "  -- Drain ", THEN(c.uddraindex, " Dexterity")},
    {WHEN(c.uddrainint > 0), "  -- Drain ", THEN(c.uddrainint, " Intelligence")},
    {WHEN(c.uddrainlevel > 0), "  -- Drain ", THEN(c.uddrainlevel, " Life Energy")},
    {WHEN(c.uddrainstr > 0), "  -- Drain ", THEN(c.uddrainstr, " Strength")},
    {WHEN(c.uddrainwis > 0), "  -- Drain ", THEN(c.uddrainwis, " Wisdom")},
    {WHEN(c.udelectricityimmunity), "  -- Electricity Immunity"},
    {WHEN(c.udelectricityresistance), "  -- Electricity Resistance"},
    {WHEN(c.udesp), "  -- ESP"},
    {WHEN(c.udfearaura), "  -- Fear Aura"},
    {WHEN(c.udflightspeed > 0), "  -- Flight (",
     THEN(c.udflightspeed - c.udflightclass, " x ground speed, maneuverability class ",
          maneuverability[c.udflightclass], ')')},
    {WHEN(c.udhorroraura), "  -- Horror Aura"},
    {WHEN(c.undeadintbonus > 0), "  -- Intelligence Bonus +", THEN(c.undeadintbonus)},
    {WHEN(c.udinvisible), "  -- Invisible"},
    {WHEN(c.udfangs), "  -- Fangs"},
    {WHEN(c.udfireimmunity), "  -- Fire Immunity"},
    {WHEN(c.udfireresistance), "  -- Fire Resistance"},
    {WHEN(c.udkeening), "  -- Keening"},
    {WHEN(c.udmagicjar), "  -- Magic Jar"},
    {WHEN(c.undeadmagicres > 0), "  -- Magic Resistance ", THEN(5 * c.undeadmagicres, '%')},
    {WHEN(c.udmonstersummoning), "  -- Monster Summoning"},
    {WHEN(c.udmultipleattacks), "  -- Multiple Weapon Attacks"},
    {WHEN(c.udodorofcorruption), "  -- Odor of Corruption"},
    {WHEN(c.udparalysis), "  -- Paralysis"},
    {WHEN(c.udpriestspells), "  -- Priest Spells"},
    {WHEN(c.udpsionicist), "  -- Psionicist"},
    {WHEN(c.udpsiwildtalent), "  -- Psi Wild Talent"},
    {WHEN(c.udresistcrushing), "  -- Resist Crushing"},
    {WHEN(c.udresistpiercing), "  -- Resist Piercing"},
    {WHEN(c.udresistslashing), "  -- Resist Slashing"},
    {WHEN(c.udregeneration > 0), "  -- Regenerate ", THEN(c.udregeneration, " hp/round")},
    {WHEN(c.udrejuvenation), "  -- Rejuvenation"},
    {WHEN(c.udshadowform), "  -- Shadowform"},
    {WHEN(c.udspiderclimb), "  -- Spider Climb"},
    {WHEN(c.undeadstrbonus > 0), "  -- Strength Bonus +", THEN(c.undeadstrbonus)},
    {WHEN(c.udtalons), "  -- Talons"},
    {WHEN(c.udhitbyweapon > 0), "  -- +", THEN(c.udhitbyweapon, " Weapon to Hit")},
    {WHEN(c.undeadwisbonus > 0), "  -- Wisdom Bonus +", THEN(c.undeadwisbonus)},
    {WHEN(c.udwraithform), "  -- Wraith Form"},
    {WHEN(c.udunholynature), "  -- Unholy Nature"},
    {WHEN(c.udwizardspells), "  -- Wizard Spells"},
};

// Each weakness is a plain flag without a grade, so no row needs a number.
constexpr Note weaknesses[] = {
    {WHEN(c.udallergen), "  -- Allergen"},
    {WHEN(c.udanchor), "  -- Anchor"},
    {WHEN(c.udanimalrepulsion), "  -- Animal Repulsion"},
    {WHEN(c.uddamagecrushing), "  -- Extra Damage From Crushing"},
    {WHEN(c.uddamagecold), "  -- Extra Damage From Cold"},
    {WHEN(c.uddamagefire), "  -- Extra Damage From Fire"},
    {WHEN(c.uddamagelightning), "  -- Extra Damage From Lightning"},
    {WHEN(c.uddamagepiercing), "  -- Extra Damage From Piercing"},
    {WHEN(c.uddamageslashing), "  -- Extra Damage From Slashing"},
    {WHEN(c.udmaterialbane), "  -- Material Bane"},
    {WHEN(c.vulnerabletofog), "  -- Vulnerable to Fog"},
    {WHEN(c.vulnerabletomoonlight), "  -- vulnerabletomoonlight"},
    {WHEN(c.vulnerabletorain), "  -- Vulnerable to Rain"},
    {WHEN(c.vulnerabletosunlight), "  -- Vulnerable to Sunlight"},
    {WHEN(c.undeadward), "  -- Undead Ward"},
};

// Both the kind of undead and its powers leave marks, so several rows can apply: a wraith with
// claws gets the eye sockets, the darkness and the claws. The last three rows test the same flags
// as powers does, which keeps looks and powers in step.
constexpr Note marksofundeath[] = {
    {WHEN(c.isskeleton || c.iswraith), "  -- glowing red eye sockets;"},
    {WHEN(c.isghoul || c.isghast), "  -- a long, raspy tongue;"},
    {WHEN(c.isshadow || c.iswraith), "  -- a form composed mostly of darkness;"},
    {WHEN(c.iswight), "  -- burning eyes and a tendency to drool;"},
    {WHEN(c.ismummy), "  -- grave wrappings;"},
    {WHEN(c.isspectre || c.isghost), "  -- translucency"},
    {WHEN(c.udfangs), "  -- fangs;"},
    {WHEN(c.udclaws), "  -- claws;"},
    {WHEN(c.udtalons), "  -- talons;"},
};

}  // namespace

// The headings for powers and weaknesses are written whether or not a row under them applies, so
// an undead without weaknesses still shows the second one.
void undeadplayer(const Character& c, Writer& sheet) {
    // The advice is about how to play the character, so a nonplayer goes without it. The empty
    // last string sets it apart from the notes that follow.
    if (!c.isnonplayer) {
        sheet.lines({"Undead player characters seek to regain true life,",
                     "  and forestall domination by evil by doing good deeds.",
                     "They seek wizards, priests, or scientists to cure them.", "Of course, other undead hate them.",
                     ""});
    }
    writenotes(c, sheet, kindnotes);
    sheet.line(c.charactername, " spent undead points for the following:");
    writenotes(c, sheet, powers);
    sheet.lines({"", "Weaknesses: "});
    writenotes(c, sheet, weaknesses);
}

void undeadlooks(const Character& c, Writer& sheet) {
    sheet.line("In undeath, ", c.charactername, " has acquired: ");
    writenotes(c, sheet, marksofundeath);
    // The table rows carry their own dashes, while this line takes listbullet. It is written even
    // when no mark applied, so the heading is never left without an entry.
    sheet.line(listbullet, c.undeadlookstext, ';');
}

}  // namespace stargen::stage4
