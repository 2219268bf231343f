// Whole templates of fixed characters, and the program that writes them.
#include "core/rules/class_flags.h"
#include "core/rules/concerns.h"
#include "core/rules/specials.h"
#include "stage4/driver.h"
#include "tests/stage4/sheet_text.h"
#include "tests/support/characters.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;
using enum weaponcode;

// Gives a base character its name and title and pins the listening, wild talent and trait fields
// to set values, so that a stored sheet can be compared word for word. The builders below call it
// first, add their own details and end with finished.
Character person(const Character& base, std::string_view name, std::string_view title) {
    Character c = named(base, name);
    c.charactertitle = title;
    c.detectnoise = 15;
    c.wildodds = 1;
    c.wildroll = 57;
    c.traitline = {"Keeps a diary", "Hums at work", "Distrusts boats", "Is an early riser"};
    return c;
}

void learn(Character& c, profcode prof, int rating) {
    // The flag says that the proficiency is held and the base gives its rating, so the two are set
    // together.
    c.hasprof[prof] = true;
    c.profbase[prof] = rating;
}

void takekit(Character& c, kitnum kit) {
    c.kit = kit;
    // The chosen kit is recorded twice, as a value and as a flag, and both must name the same kit.
    c.kitflag[kit] = true;
}

Character masterfighter() {
    Character c = person(makecharacter(Dwarf, Fighter), "Borin", " the Bold");
    c.dwarfkin = c.hilldwarf = c.racialsaves = c.meleebonus = c.raceaxebonus = c.exceptionalstrength = true;
    c.infravision = 60;
    c.strength = c.muscle = c.stamina = 18;
    // These values go with the three scores of 18 above and with the exceptionalstrength flag.
    c.estrstrength = c.estrmuscle = c.estrstamina = 76;
    c.constitution = c.health = c.fitness = 17;
    takekit(c, kitnum::Soldier);
    for (const weaponcode weapon : {BattleAxe, HeavyCrossbow, Dagger}) c.weaponprof[weapon] = true;
    // Specialization has a general flag beside the one for the weapon. The axe is mastered as
    // well, so it stands in three tiers.
    c.specialized = c.weaponspecialized[BattleAxe] = c.weaponmaster[BattleAxe] = true;
    c.wpnofchoice = HeavyCrossbow;
    c.fightingstyle[stylecode::ShieldStyle] = true;
    learn(c, profcode::Mining, 7);
    c.disadvpoints = 8;
    c.handicap[disadvantagecode::CompulsiveHonesty] = true;
    c = finished(c, 7);
    // Height and damage text are set after finished, so they hold whatever that call fills in.
    c.height = 50;
    c.damagetext = "+4 when using a hand-held weapon";
    return c;
}

Character sectpriest() {
    Character c = person(makecharacter(Human, Cleric), "Mirela", " the Kind");
    c.sex = sexcode::Female;
    c.wisdom = c.intuition = c.willpower = 17;
    c.namedsects = c.canturnundead = c.sectchainonly = true;
    c.focus = focuscode::Healing;
    c.focusname = "The Open Hand";
    // The focus field does not set the concerns by itself, so both are granted here, Kindness as
    // one beyond the focus.
    grantconcern(c, focuscode::Healing);
    grantconcern(c, focuscode::Kindness);
    c.weaponprof[FootmansMace] = true;
    learn(c, profcode::Healing, 9);
    c.priestadv = 10;
    return finished(c, 5);
}

Character specialistwizard() {
    Character c = person(makecharacter(Elf, Enchanter), "Ilyra", " the Fair");
    c.sex = sexcode::Female;
    c.alignment = aligncode::ChaoticGood;
    // The alignment is a plain field beside the flags for law, chaos, good and evil, so a change
    // has to be made in both. Chaotic good clears the lawful flag and leaves the good one as it
    // was.
    c.islawful = false;
    c.ischaotic = c.elfkin = c.grayelf = c.racesecretdoors = true;
    c.intelligence = c.reason = c.knowledge = 17;
    c.balance = 16;
    // The package must be chosen before specialistnames runs, as that call works from the
    // character as it stands.
    c.packagechoice = c.specialty;
    specialistnames(c);
    c.enchantmentschool = c.divinationschool = c.songschool = c.bonusspellsoneschool = c.classracialsaves = true;
    c.savebonus = 1;
    c.hasfamiliar = true;
    c.familiaranimal = "cat";
    c.familiarname = "Soot";
    c.familiarhp = 3;
    c.weaponprof[Staff] = true;
    c.charpoints = 1;
    return finished(c, 3);
}

Character psionicist() {
    Character c = person(makecharacter(Halfling, Psionicist), "Tam", " the Quiet");
    c.alignment = aligncode::TrueNeutral;
    // True neutral means that neither flag may stay set.
    c.islawful = c.isgood = false;
    c.wisdom = c.intuition = 16;
    c.psidisciplines[1] = disciplinecode::Telepathy;
    c.attackmodes[1] = attackmodecode::EgoWhip;
    c.defensemodes[1] = defensemodecode::MindBlank;
    // The science and the devotion are both marked under the one discipline chosen above.
    c.sciences[disciplinecode::Telepathy][1] = c.devotions[disciplinecode::Telepathy][2] = 1;
    c.psiassignlevels = 1;
    applyability(c, specialcode::Contact);
    c = finished(c);
    c.height = 38;
    return c;
}

Character fighterthief() {
    Character c = person(makecharacter(HalfOrc, FighterThief, {Fighter, Thief}), "Grukk", " the Sly");
    c.alignment = aligncode::NeutralEvil;
    c.islawful = c.isgood = false;
    c.isevil = c.isnonplayer = true;
    c.dexterity = c.aim = c.balance = 17;
    takekit(c, kitnum::Swashbuckler);
    // The flags say which skills he has and the numbers below give their scores. Removing traps
    // has a score here but no flag of its own.
    c.backstab = c.haspickpockets = c.hasfindtraps = c.hasmovesilently = c.hasclimbwalls = c.wildernessnote = true;
    c.pickpockets = 45;
    c.findtraps = 30;
    c.removetraps = 5;
    c.movesilently = 60;
    c.climbwalls = 85;
    c.weaponprof[ShortBow] = c.weaponprof[ShortSword] = true;
    return finished(c, 6);
}

Character thiefturnedmagician() {
    // The number beside a class is the last level spent in it, so he is a thief through level 4
    // and a magician after that.
    Character c = person(makedualclass({{Thief, 4}, {Magician, 30}}), "Corvin", " the Twice-Taught");
    c.dualclassnewtables = c.hasopenlocks = c.alterationschool = true;
    c.openlocks = 70;
    c.weaponprof[Dagger] = true;
    return finished(c, 6);
}

Character ghast() {
    Character c = person(makecharacter(Human, Undead), "Morwen", " the Late");
    // The general class name is replaced, so the sheet calls her a ghast.
    c.classname[Undead] = "Ghast";
    c.iscorporeal = c.isghast = c.udclaws = c.udparalysis = c.udmultipleattacks = c.vulnerabletosunlight = true;
    c.udagingtouch = 3;
    c.udcausedisease = 2;
    c.udflightspeed = 6;
    c.udflightclass = c.undeadmagicres = 2;
    // An undead has no attack table of its own; this picks the class group whose numbers it
    // borrows.
    c.undeadattacksas = classgroup::Priest;
    c.undeadhitdie = 8;
    c.undeadac = 4;
    c.undeadlookstext = "gray, leathery skin";
    return finished(c, 4);
}

Character baker() {
    Character c = person(makecharacter(Human, NonAdventurer), "Hob", " the Floury");
    c.classname[NonAdventurer] = "Baker";
    c.npcgrade = gradecode::Master;
    c.isnonplayer = true;
    learn(c, profcode::Cooking, 14);
    c = finished(c);
    // Done after finished, which prepares a character for levels he does not have. He is cut down
    // to a single level, and his hit points go at index 1 because levels count from 1.
    c.levelchoices = c.toplevel = 1;
    c.hitpoints[1] = 9;
    return c;
}

TEST(WholeSheets, ReadAsCheckedByHand) {
    const std::pair<std::string_view, Character> sheets[] = {
        {"fighter", masterfighter()}, {"priest", sectpriest()},        {"wizard", specialistwizard()},
        {"psionicist", psionicist()}, {"multi_class", fighterthief()}, {"dual_class", thiefturnedmagician()},
        {"undead", ghast()},          {"non_adventurer", baker()},
    };
    for (const auto& [name, character] : sheets) {
        // The first item of a pair is also the file name, so "fighter" is compared with
        // stage4/expected/fighter.txt. Carriage returns are gone by then.
        expectfile(concat("stage4/expected/", name, ".txt"), templateof(character));
    }
}

TEST(WholeSheets, EveryClassGetsOneThatFitsTheReader) {
    for (const classcode charclass : every<classcode>) {
        Character c = makecharacter(Human, charclass);
        // Forty wide letters for both name and title stretch the lines that hold them, which is
        // where the limit of 90 is most easily passed.
        c.charactername = c.charactertitle = repeated("W", 40);
        c = finished(c);
        for (const bool shortsheet : {false, true}) {
            c.shortsheet = shortsheet;
            const std::vector<std::string> lines = linesof(templateof(c));
            EXPECT_EQ(lines.back(), "./END CHARACTER SHEET");
            // ASSERT_LE ends the test at the first line that is too long and prints it, instead of
            // reporting one failure after another.
            for (const std::string& line : lines) ASSERT_LE(line.size(), 90U) << line;
        }
    }
}

TEST(StageFour, WritesATemplateForEachCharacterInOrder) {
    Character typedweight = baker();
    typedweight.weight = 222;
    // Both are on by default or may be, so they are cleared here to prove that the second sheet
    // follows its own settings.
    typedweight.usetraits = typedweight.dragonkingspsionics = false;
    Rig rig{""};
    // The order in this list is the order expected in the output file.
    rig.save({masterfighter(), typedweight}, firstset);
    rig.run(stage4::stagefourmain);

    const std::string& text = rig.disk.files["CHARACT.TEM"];
    // The end mark of the first sheet splits the file in two: Borin must be found before it, and
    // the baker's weight after it. Without the mark, find would give npos and the later
    // substr(end) would throw.
    const std::size_t end = text.find("./END CHARACTER SHEET\r\n");
    EXPECT_THAT(text.substr(0, end), HasSubstr("NAME:         Borin the Bold\r\n"));
    EXPECT_THAT(text.substr(end), HasSubstr("Weight: 222 lb.\r\n"));
    EXPECT_THAT(text.substr(end), Not(HasSubstr("[DK]")));
    EXPECT_TRUE(text.ends_with("HAPPY ADVENTURING!\r\n\r\n\r\n./END CHARACTER SHEET\r\n"));

    // The traits are looked for in the transcript, not the file, so this covers what the user sees
    // on the screen while the templates are written.
    EXPECT_THAT(rig.transcript(), HasSubstr("Keeps a diary.  Hums at work.  "));
    EXPECT_THAT(rig.screen().text(),
                HasSubstr("black hair.\n\nWorking..........\n\nAlmost finished.  Now run STARGEN5.EXE"));
}

}  // namespace
}  // namespace stargen::test
