/*
 * Chooses which blocks of notes a character's classes call for and writes them in order. Each
 * class code is turned into at most four blocks, by two special cases or else by a table, and a
 * switch sends each block to the routine that writes it. The entry point walks the main class and
 * four further class fields, and holds back the priest block after the first time. Dual-classed
 * characters also get an armor remark for each psionic class.
 */
#include "stage4/abilities/class_notes.h"

#include <utility>

#include "stage4/abilities/level_limit.h"
#include "stage4/abilities/thief_skills.h"
#include "stage4/magic/clergy.h"
#include "stage4/magic/priest_notes.h"
#include "stage4/magic/wizard_notes.h"

namespace stargen::stage4 {
namespace {

using enum classcode;

// None comes first so that it has the value zero: entries of Blocks left out of a list are
// value-initialized to it and write nothing. Blocks holds four because the longest rows below need
// four; a longer row would not compile.
enum class Block { None, Warrior, Paladin, Ranger, Priest, Wizard, Thief, Bard };
using Blocks = std::array<Block, 4>;

struct ClassBlocks {
    ClassSet classes;
    Blocks blocks;
};

// The ranges follow the order of the enumeration, so a class code inserted or moved between two
// endpoints changes who is in this set.
constexpr ClassSet wizards = ClassSet::range(Abjurer, Transmuter) | ClassSet::range(FireWizard, WaterWizard) |
                             ClassSet::range(Alchemist, Artificer) |
                             ClassSet{Magician, IceWizard, WildMage, MagicianPsionicist};

constexpr ClassSet psionicists = ClassSet::range(Psionicist, ThiefPsionicist) |
                                 ClassSet::range(ClericPsionicist, RangerPsionicist) | ClassSet{PsionicistBard};

// The first row containing the class wins, and its blocks are written left to right. MagicianThief
// therefore gets wizard notes before thief notes, while IllusionistThief gets the reverse.
constexpr ClassBlocks classblocks[] = {
    {{Fighter, FighterPsionicist}, {Block::Warrior}},
    {{Cleric, Druid, ClericPsionicist, Crusader, Monk, Shaman}, {Block::Priest}},
    {wizards, {Block::Wizard}},
    {{Thief, ThiefPsionicist, Gypsy}, {Block::Thief}},
    {{Paladin}, {Block::Warrior, Block::Paladin, Block::Priest}},
    {{Ranger, RangerCleric, RangerPsionicist}, {Block::Warrior, Block::Ranger, Block::Priest}},
    {{FighterCleric, FighterClericPsionicist}, {Block::Warrior, Block::Priest}},
    {{FighterMagician, FighterIllusionist, FighterMagicianPsionicist}, {Block::Warrior, Block::Wizard}},
    {{FighterThief, FighterThiefPsionicist}, {Block::Warrior, Block::Thief}},
    {{ClericMagician, ClericIllusionist, ClericMagicianPsionicist}, {Block::Priest, Block::Wizard}},
    {{ClericThief, ClericThiefPsionicist}, {Block::Priest, Block::Thief}},
    {{MagicianThief, MagicianThiefPsionicist}, {Block::Wizard, Block::Thief}},
    {{IllusionistThief}, {Block::Thief, Block::Wizard}},
    {{FighterClericMagician}, {Block::Warrior, Block::Priest, Block::Wizard}},
    {{FighterMagicianThief}, {Block::Warrior, Block::Wizard, Block::Thief}},
    {{Bard, BardPsionicist, PsionicistBard}, {Block::Bard}},
    {{FighterClericThief}, {Block::Warrior, Block::Priest, Block::Thief}},
    {{RangerMagician}, {Block::Warrior, Block::Ranger, Block::Priest, Block::Wizard}},
    {{RangerThief}, {Block::Warrior, Block::Ranger, Block::Thief}},
    {{FighterBard}, {Block::Warrior, Block::Bard}},
    {{RangerBard}, {Block::Warrior, Block::Ranger, Block::Priest, Block::Bard}},
    {{ClericBard}, {Block::Priest, Block::Bard}},
    {{MagicianBard}, {Block::Wizard, Block::Bard}},
    {{ThiefBard}, {Block::Thief, Block::Bard}},
};

Blocks blocksof(const Character& c, classcode notesclass) {
    // This case and the next depend on the character and not on the class alone, so they are
    // settled before the table is searched. An undead with neither kind of spell gets only None
    // entries and no notes.
    if (notesclass == Undead) {
        return {c.udwizardspells ? Block::Wizard : Block::None, c.udpriestspells ? Block::Priest : Block::None};
    }
    if (notesclass == Chronomancer && c.chronokind == chronocode::TemporalRaider) return {Block::Wizard, Block::Thief};
    for (const auto& [classes, blocks] : classblocks) {
        if (classes.has(notesclass)) return blocks;
    }
    return {};
}

void warriornotes(const Character& c, Writer& sheet) {
    const bool strong = c.strength > ordinaryscore;
    // The ranger bonus needs all three scores above ordinaryscore; a ranger with high strength but
    // ordinary wisdom gets an empty string instead of the remark.
    const bool ranger = strong && c.isranger && c.dexterity > ordinaryscore && c.wisdom > ordinaryscore;
    sheet.line('/', c.charactername, " is an impressive warrior and bold leader.");
    sheet.line(c.charactername, " earns an individual experience award for");
    sheet.line("  killing or overcoming opponents.");
    // One who was a fighter and then a ranger has both bonuses.
    levellimit(c, sheet, "fighter level ", c.fightermax,
               {strong && c.isfighter ? "  This includes high-strength bonus." : "",
                ranger ? "  This includes high-strength/wisdom/dexterity bonus." : ""});
}

void writeblock(Character& c, Writer& sheet, Block block) {
    switch (block) {
        case Block::Warrior: return warriornotes(c, sheet);
        case Block::Paladin: return paladinpowers(c, sheet);
        case Block::Ranger: return rangernotes(c, sheet);
        case Block::Priest: return priestnotes(c, sheet);
        case Block::Wizard: return wizardnotes(c, sheet);
        case Block::Thief: return sheetthiefskills(c, sheet);
        case Block::Bard: return bardnotes(c, sheet);
        case Block::None: return;
    }
}

}  // namespace

void classnotes(Character& c, Writer& sheet) {
    // A character has one sect, however many of the classes belong to it.
    bool priestnotesdone = false;
    for (const classcode notesclass : {c.charclass, c.jawb1, c.jawb2, c.jawb3, c.jawb4}) {
        for (const Block block : blocksof(c, notesclass)) {
            // exchange returns the old flag while setting it, so the first priest block is written
            // and later ones are skipped. The left side is tested first, so other blocks never
            // touch the flag. For Cleric followed by RangerCleric, the second class still writes
            // its warrior and ranger notes.
            if (block == Block::Priest && std::exchange(priestnotesdone, true)) continue;
            writeblock(c, sheet, block);
        }
        if (c.charclass == DualClass && psionicists.has(notesclass)) {
            sheet.line("/Psionics work best in leather armor or less, without shield.");
        }
    }
}

}  // namespace stargen::stage4
