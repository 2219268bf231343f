/*
 * Settles the options of a campaign in one pass: the defaults, the settings file over them, then
 * whatever the user changes by number, and the result goes back to the file. One Character carries
 * the options through all of this, while the option table knows what each number and byte means.
 * Two options lead to more questions at the end: one asks which races a Ravenloft campaign allows,
 * the other opens the race editor.
 */
#include "stage1/campaign/options.h"

#include "core/handoff/files.h"
#include "core/screens/edge.h"
#include "stage1/campaign/option_table.h"
#include "stage1/campaign/race_editor.h"
#include "stage1/prompts.h"

namespace stargen::stage1 {
namespace {

// The settings file has one byte for each option, in their order.
void loadoptions(Character& c, Screen& screen, Disk& disk) {
    // Without a file these defaults are the options, so the reset must come before the early
    // return.
    reset<CampaignOptions>(c);
    emptylinebefore(screen, 0);
    auto file = InputFile::ifpresent(disk, settingsfilename);
    if (!file) return;

    screen.clear();
    // Written before the first byte is read, so the advice is already on the screen if reading
    // stops the program.
    screen.line("Crash here -- delete STARGEN.DEF from your directory.");
    for (int option = 1; option <= noptions; ++option) decodeoption(c, option, file->readbyte());
}

void saveoptions(const Character& c, Disk& disk) {
    std::string bytes;
    for (int option = 1; option <= noptions; ++option) bytes += static_cast<char>(encodeoption(c, option));
    replacefile(disk, settingsfilename, bytes);
}

// The first twelve options stand in two columns, and the rest in one below them.
void placeoption(Screen& screen, int option) {
    // Option 7 lands in column 41 of row 2, 11 and 12 share row 6, and 13 starts the lower list at
    // row 8. Option 28 then takes row 23, clear of the prompt on row 25.
    if (option <= 5) return screen.moveto(1, option);
    if (option <= 10) return screen.moveto(41, option - 5);
    if (option <= 12) return screen.moveto(option == 11 ? 1 : 41, 6);
    screen.moveto(1, option - 5);
}

void showoptions(const Character& c, Screen& screen) {
    screen.clear();
    for (int option = 1; option <= noptions; ++option) {
        placeoption(screen, option);
        screen.write(optiontext(c, option));
    }
    screen.writeat(1, 25, "Choose a number to change; \"0\" to accept all...");
}

void changeoptions(Character& c, Dialogue& ask) {
    // Zero is a valid answer, and as it is also false it ends the loop below.
    const Question question{.low = 0, .high = noptions, .draws = optiondraws};
    while (const int option = insist(ask, question, [&] { showoptions(c, ask); })) changeoption(c, option, ask);
}

racerulecode chooseravenloftraces(Dialogue& ask) {
    return codeof<racerulecode>(insist(ask, {.low = 1, .high = 3, .draws = optiondraws}, [&] {
        showmenu(
            ask,
            {"For this Ravenloft campaign...", "", "1. \"Domains of Dread\" strict requirements for character races",
             "2. Normal requirements for usual RWS races;", "      allow goblins, kobolds, mongrel folk also",
             "3. Any race"},
            "Enter your choice (1-3): ");
    }));
}

void shownotice(Dialogue& ask, std::initializer_list<std::string_view> lines, std::string_view wait) {
    showmenu(ask, lines, wait);
    ask.readline();
}

void showinformation(Dialogue& ask) {
    shownotice(
        ask,
        {"This is a playtest version.", "", "If a character comes out wrong, note the answers that led to it",
         "  and pass them on to whoever gave you this program.", "Your referee has the last word on every rule."},
        "Press \"Enter\" to continue....");
    shownotice(
        ask,
        {"For truly random choices, enter a question mark (?)",
         "    when asked for a number.  You may need to try more than once.",
         "    Double question marks (?\?) carry randomness through the section.",
         "    Triple question marks (??\?) randomize the character fully.",
         "To go back, enter \"X\" (upper or lower case) at major decision points only.",
         "  This is still bug-infested.", "", "The \"Ravenloft\" section is very \"under construction\"7....", ""},
        "Press \"Enter\"...");
    shownotice(ask,
               {"Thanks to the referees and players who tried these rules at their tables,",
                "  and to everyone who sent in a correction."},
               "      Press \"Enter\"...");
}

}  // namespace

void campaignoptions(Character& c, Dialogue& ask, Disk& disk) {
    loadoptions(c, ask, disk);
    changeoptions(c, ask);
    // Saved ahead of the later questions: an error in the race editor then cannot lose the
    // options, and the Ravenloft answer given next is not part of this write.
    saveoptions(c, disk);
    if (c.ravenloftnatives) c.ravenloftraces = chooseravenloftraces(ask);
    showinformation(ask);
    ask.clear();
    if (c.customraces) raceeditor(c, ask, disk);
}

}  // namespace stargen::stage1
