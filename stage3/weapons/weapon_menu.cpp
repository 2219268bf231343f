/*
 * Draws the numbered weapon menus, works out the hints shown with them, and prints the closing
 * summary of what was bought. A caller makes a menu with pricedweapons, puts it in a WeaponPicker
 * and passes that to pickweapon, which redraws the screen for each question and then runs the
 * caller's prompt. Nothing here changes the character; sales are left to the caller.
 */
#include "stage3/weapons/weapon_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/screens/edge.h"

namespace stargen::stage3 {
namespace {

// The prompt of the single-weapon screen writes from row 21 on, so the columns have to end above
// it.
constexpr int menurows = 18;
constexpr std::string_view recommendedtag = " (recommended)";

// Up to 36 entries take two columns, 37 to 54 take three, and a longer menu takes four.
Columns weaponmenulayout(int entries) {
    if (entries <= 2 * menurows) return {{1, 30}, menurows};
    if (entries <= 3 * menurows) return {{1, 29, 55}, menurows};
    return {fourcolumns, menurows};
}

// A recommended entry that would run up to the next column or past the edge of the screen loses the end of its name,
// and where the name cannot make room (the narrow columns of a long menu), its recommendation.
std::string weaponentry(const Character& c, const WeaponPicker& picker, int key, int room) {
    const weaponcode weapon = picker.menu[key];
    std::string name = concat(weaponname(weapon), ' ');
    // The limit matches the one in weaponmenulayout at which the menu goes to four narrow columns,
    // so the two have to change together.
    if (picker.menu.size() > 3 * menurows) name = name.substr(0, 12);
    // Either bonus earns the star; a blank stands in for it otherwise, so that the names line up.
    const std::string number =
        concat(padded(key), ". ", c.weaponracebonus[weapon] || c.weaponclassbonus[weapon] ? '*' : ' ');
    // A weapon in the menu that has no price shows as [0].
    const std::string price = concat('[', picker.prices[weapon].value_or(0), ']');
    if (!picker.recommended.has(weapon)) return concat(number, name, price);
    // The blank that ends a name stays with the price.
    const Entry entry{number, name.substr(0, name.size() - 1), concat(' ', price, recommendedtag)};
    // Not even one letter of the name would fit beside the tag, so the tag goes.
    if (roomforname(entry, room) < 1) return concat(number, name, price);
    return fitentry(entry, room);
}

constexpr Array<std::string_view, Mastery::Specialist, Mastery::GrandMaster> masterywords{
    " (specialized)", " (master)", " (high master)", " (grand master)"};

// The name of a weapon of the summary, and the tags that follow it.
std::vector<std::string_view> summarywords(const Character& c, weaponcode weapon) {
    std::vector<std::string_view> words{weaponname(weapon)};
    // masterywords starts at Specialist, so it is looked up just for specialized weapons. Their
    // mastery tag also takes the place of the choice and expert tags.
    if (c.weaponspecialized[weapon]) {
        words.push_back(masterywords[masteryof(c, weapon)]);
    } else {
        if (weapon == c.wpnofchoice) words.push_back(" (choice)");
        if (weapon == c.wpnofexpertise) words.push_back(" (expert)");
    }
    if (weapon == c.sharpshooterwpn) words.push_back(" (sharpshooter bonus)");
    if (weapon == c.gladiatorwpn) words.push_back(" (gladiator bonus)");
    if (c.weaponracebonus[weapon]) words.push_back(" (race bonus)");
    if (c.weaponclassbonus[weapon]) words.push_back(" (class bonus)");
    return words;
}

// An entry that would run past the edge of the screen starts the next row, and a tag that still would, the row after.
// An entry that ends past the column of long items ends its row.
void showweapon(const Character& c, Screen& screen, weaponcode weapon) {
    const std::vector<std::string_view> words = summarywords(c, weapon);
    std::string entry;
    for (const std::string_view word : words) entry += word;
    // Measured as a whole first, so that an entry that fits on one row is not split between its
    // tags.
    breakbefore(screen, entry, {.indent = textindent});
    for (const std::string_view word : words) {
        // Matters for an entry that is too long even for a fresh row; it then breaks between tags.
        breakbefore(screen, word, {.indent = textindent});
        screen.write(word);
    }
    // The separator is left out when the row has just been ended, so no row starts with it.
    if (!breakpast(screen, {.indent = textindent, .lastcolumn = lastlongitemcolumn})) screen.write(";  ");
}

}  // namespace

// The test is asked just for weapons that have a price.
Menu<weaponcode> pricedweapons(const WeaponPrices& prices, const WeaponTest& listed) {
    return alphabeticalmenu(
        every<weaponcode>, [&](weaponcode weapon) { return prices[weapon] && listed(weapon); }, weaponname);
}

std::optional<weaponcode> pickweapon(const Character& c, Dialogue& ask, const WeaponPicker& picker,
                                     const Show& prompt) {
    const int entries = picker.menu.size();
    // Used for the question and for hiding entries, so the number of a gap is refused as well.
    // Without an `accepts` test each entry passes.
    const auto accepted = [&](int key) { return !picker.accepts || picker.accepts(picker.menu[key]); };
    const Question question{.low = picker.randomexit ? 0 : 1,
                            .high = entries,
                            .accepts = accepted,
                            .exit = 0,
                            .drawagain = DrawAgain::Always};
    const Columns layout = weaponmenulayout(entries);
    const auto entry = [&](int key) {
        return picker.hidesrefused && !accepted(key) ? "" : weaponentry(c, picker, key, layout.room(key, entries));
    };
    // The menu, the layout and the entries are drawn inside the callback, so they follow changes
    // in points and prices each time the question is asked.
    const int answer = ask.choose(question,
                                  [&] {
                                      ask.clear();
                                      layout.show(ask, entries, entry);
                                      prompt();
                                  })
                           .value_or(0);
    // Both 0 and a missing answer end up here, and `goback` is left as the dialogue set it.
    if (answer == 0) return std::nullopt;
    return picker.menu[answer];
}

bool reminderdue(const Character& c, bool aswarrior) {
    if (!mayspecialize(c)) return false;
    // A character with the fighter flag but without the privileges of hasfighterprivileges has to
    // reach level 2 first.
    if (!hasfighterprivileges(c) && c.isfighter && c.fighterlevel < 2) return false;
    if ((c.isranger || c.ispaladin) && c.fighterlevel < 3) return false;
    // From here on the rules concern priests who do not count as warriors on this screen.
    if (aswarrior || !c.ispriest) return true;
    if (c.priestlevel < 5) return false;
    // A priest who is also a rogue needs 6 rogue levels and 7 in either psionics or wizardry: with
    // 6 and 7 the reminder is due, with 6 and 6 it is not.
    return !isanyrogue(c) || (c.roguelevel >= 6 && (c.psioniclevel >= 7 || c.wizardlevel >= 7));
}

std::optional<int> pointstokeep(const Character& c, bool aswarrior) {
    const int warriorprice = hasfighterprivileges(c) ? 2 : 4;
    const int need = aswarrior ? warriorprice : outsiderspecializationprice(c);
    // The reminder is for points just above the price, while one more purchase could spoil the
    // plan. For a priest the need is 6 and the band runs from 7 to 11; with exactly 6 there is
    // none.
    if (reminderdue(c, aswarrior) && between(c.charpoints, need + 1, need + 5)) return need;
    return std::nullopt;
}

void bonusweapons(const Character& c, Screen& screen) {
    const bool kender = c.race == racecode::Kender;
    screen.moveto(1, 22);
    if (kender) screen.write("You have your hoopak already.  ");

    // For a kender the sling bonus counts through classslingbonus alone.
    const auto isbought = [&](bonuscode kind) {
        return kender && kind == bonuscode::SlingBonus ? c.classslingbonus : hasbonus(c, {kind});
    };
    // Looks ahead through the bonuses, so that the introduction is not left standing with nothing
    // after it.
    if (std::ranges::any_of(every<bonuscode>, isbought)) screen.write("You bought a (*) bonus with: ");
    // A word that would run past the edge of the screen starts the next row.
    for (const bonuscode kind : every<bonuscode>) {
        if (!isbought(kind)) continue;
        writewrapping(screen, bonusrow(kind).menuword);
    }
}

void showweaponprofs(const Character& c, Screen& screen) {
    screen.clear();
    for (const weaponcode weapon : every<weaponcode>) {
        // An unarmed style is listed when it is specialized or has a class bonus; mere proficiency
        // in one is left out.
        const bool plainunarmed =
            unarmedstyles.has(weapon) && !c.weaponspecialized[weapon] && !c.weaponclassbonus[weapon];
        if (c.weaponprof[weapon] && !plainunarmed) showweapon(c, screen, weapon);
    }
    // Ends the row that the last weapon may have left open.
    screen.line();
    if (c.armorprof) screen.line("Armor Proficiency");
    if (c.shieldprof) screen.line("Shield Proficiency (work this out with your referee)");
    screen.line();
    for (const stylecode style : every<stylecode>) {
        if (c.fightingstyle[style]) screen.line(stylename[style], " Fighting Style");
    }
    screen.line();
}

}  // namespace stargen::stage3
