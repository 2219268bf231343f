#include "stage3/proficiencies/purchase_menu.h"

#include "core/rules/proficiencies.h"
#include "core/rules/sub_abilities.h"
#include "core/rules/traits.h"
#include "core/screens/edge.h"
#include "core/screens/menu.h"
#include "stage3/proficiencies/offers.h"
#include "stage3/proficiencies/terms.h"

namespace stargen::stage3 {
namespace {

using enum profcode;

constexpr int maxpurchases = 60;

// Whoever has one of these may buy it again, to swim faster or to throw farther.
constexpr ProfSet improvable{Swimming, Throwing};
// After the first purchase, each further one costs a point.
constexpr ProfSet cheapafterfirst = languageprofs | ProfSet{MusicalInstrument, Sport};

// Future languages do not count towards the limit.
constexpr ProfSet limitedlanguages{AncientLanguage, ModernLanguage};
// The mark that `profcost` carries for them once the limit is reached.
constexpr int withdrawnprice = 120;

bool haslanguagesenough(const Character& c) {
    return c.anclan + c.modlan >= bonusprofs[c.knowledge] * (c.linguist ? 2 : 1);
}

void checklanguages(Character& c) {
    if (haslanguagesenough(c)) c.profcost[AncientLanguage] = c.profcost[ModernLanguage] = withdrawnprice;
}

int specificsperpurchase(const Character& c, profcode prof) {
    if (languageprofs.has(prof)) return c.linguist ? 2 : 1;
    return prof == MusicalInstrument && hastrait(c, traitcode::MusicInstrument) ? 2 : 1;
}

// Every specific needs a place in the list, and every Planar Survival a plane.
bool hasroomfor(const Character& c, profcode prof) {
    if (countable(prof) == nullptr) return true;
    if (prof == PlanarSurvival && c.survplanes >= planenames.size()) return false;
    int specifics = c.langnum + specificsperpurchase(c, prof);
    for (const Countable& kind : countables()) specifics += c.*kind.count;
    return specifics <= maxspecifics;
}

// The sect or the focus, shortened where it has to share the line.
std::string_view focuslabel(const Character& c) {
    const bool crowded = c.kit != kitnum::NoKit || c.isdruid || c.isshaman || c.iscrusader;
    const std::string_view name = c.namedsects ? c.focusname.view() : focusnames[c.focus];
    return name.substr(0, crowded ? 8 : 16);
}

// Says for whom the marked entries are recommended.
std::string legend(const Character& c) {
    const bool haskit = c.kit != kitnum::NoKit;
    const bool hasfocus = c.focus != focuscode::NoFocus;
    const bool plainfocus = hasfocus && !c.namedsects;
    std::string text = haskit || plainfocus ? concat(cp437::bar, ' ') : "";
    if (haskit) text += plainfocus ? kitnames[c.kit].substr(0, 8) : kitnames[c.kit];
    if (hasfocus) text += concat(haskit ? "/" : "", focuslabel(c));
    return concat(text, c.isdruid ? "/Druid" : "", c.iscrusader ? "/Crusader" : "", c.isshaman ? "/Shaman" : "",
                  c.ismonk ? "/Monk" : "", ' ');
}

// The menu keeps its numbers from first to last; what can no longer be bought is crossed out.
class PurchaseMenu {
public:
    PurchaseMenu(Character& character, const ProfSet& recommended);

    int size() const { return menu_.size(); }
    bool canbuy(int position) const { return isonsale(menu_[position]) && hasroomfor(c, menu_[position]); }
    void buy(int position);
    void show(Screen& screen) const;

private:
    // The first pick of a soldier or a beggar is free, and must be a recommended one.
    bool freepick() const { return c.multitalented == 0 && (c.kitflag[kitnum::Soldier] || c.kitflag[kitnum::Beggar]); }
    bool isimprovement(profcode prof) const { return c.hasprof[prof] && improvable.has(prof); }
    bool isoffered(profcode prof) const;
    bool isonsale(profcode prof) const { return isoffered(prof) && (!freepick() || recommended_.has(prof)); }
    void notelisted();
    void learn(profcode prof);
    // A menu too long for four columns takes five narrower ones.
    bool isnarrow() const { return columns_.left.size() > 4; }
    char mark(profcode prof) const;
    std::string label(profcode prof) const;
    Entry narrowentry(int position) const;
    std::vector<std::string> narrowentries() const;
    std::string entry(int position) const;
    std::string prompt() const;

    Character& c;
    const ProfSet recommended_, talents_;
    Menu<profcode> menu_;
    Columns columns_;
    int savagebonus_;
};

PurchaseMenu::PurchaseMenu(Character& character, const ProfSet& recommended)
    : c(character), recommended_(recommended), talents_(talents(c)), savagebonus_(c.kitflag[kitnum::Savage] ? 3 : 0) {
    checklanguages(c);
    const ProfSet withheld = withheldproficiencies(c);
    menu_ = alphabeticalmenu(
        every<profcode>, [&](profcode prof) { return !withheld.has(prof) && isoffered(prof); },
        [&](profcode prof) { return profname(c, prof); });
    // A prompt on the last row that needs a second one would scroll the screen, so the menu takes the narrower
    // columns then. The first prompt is the longest: the points only go down.
    columns_ = Columns::onscreen(fourcolumns, size(), rowsfor(prompt()));
    // The narrow entries keep a blank between them; the wide ones may reach the next column.
    columns_.margins = isnarrow() ? Columns::Margins{.column = 1, .edge = 1} : Columns::Margins{.column = 0};
    notelisted();
    if (c.hasprof[Swimming]) c.profcost[Swimming] = 1;
}

bool PurchaseMenu::isoffered(profcode prof) const {
    if (c.hasprof[prof] && !improvable.has(prof)) return false;
    if (limitedlanguages.has(prof) && haslanguagesenough(c)) return false;
    return c.profcost[prof] <= c.charpoints || (freepick() && recommended_.has(prof));
}

void PurchaseMenu::notelisted() {
    for (const profcode prof : menu_) {
        if (!freepick() || recommended_.has(prof)) c.proflisted.add(prof);
    }
}

void PurchaseMenu::learn(profcode prof) {
    if (const Countable* kind = countable(prof)) {
        c.*kind->count += specificsperpurchase(c, prof);
    } else if (prof == MentalArmor) {
        ++c.mentalacbought;
    } else if (isimprovement(prof)) {
        ++(prof == Swimming ? c.swimfaster : c.throwfarther);
    } else {
        c.hasprof[prof] = true;
    }

    if (savagebonus_ > 0 && recommended_.has(prof)) {
        ++c.profmod[prof];
        --savagebonus_;
    }
    if (prof == Appraising && c.kitflag[kitnum::Smuggler]) c.profmod[prof] += 2;
}

void PurchaseMenu::buy(int position) {
    const profcode prof = menu_[position];
    if (!freepick()) c.charpoints -= c.profcost[prof];
    ++c.multitalented;
    learn(prof);

    if (cheapafterfirst.has(prof)) c.profcost[prof] = 1;
    for (const profcode held : {Swimming, Throwing}) {
        if (c.hasprof[held]) c.profcost[held] = 1;
    }
    checklanguages(c);
    notelisted();
}

char PurchaseMenu::mark(profcode prof) const {
    if (recommended_.has(prof)) return talents_.has(prof) ? cp437::cross : cp437::bar;
    return talents_.has(prof) ? '-' : ' ';
}

std::string PurchaseMenu::label(profcode prof) const {
    const std::string price = c.profcost[prof] > 1 ? concat(" [", c.profcost[prof], "]") : "";
    if (isimprovement(prof)) return prof == Swimming ? "Swim Faster [1]" : concat("Throw Farther", price);
    if (!price.empty()) return concat(profname(c, prof).substr(0, 11), price);
    const std::string_view name = profname(c, prof).substr(0, 15);
    return concat(name, repeated(" ", 15 - static_cast<int>(name.size())));
}

Entry PurchaseMenu::narrowentry(int position) const {
    const profcode prof = menu_[position];
    const bool improves = isimprovement(prof);
    const int cost = c.profcost[prof];
    const std::string price = cost > 1 || improves ? concat('[', cost, ']') : "";
    const std::string name(improves ? (prof == Swimming ? "Swim Faster" : "Throw Farther") : profname(c, prof));
    return {concat(padded(position), '.', mark(prof)), name, price};
}

// The names are shortened together to leave room for their prices, which end the column.
std::vector<std::string> PurchaseMenu::narrowentries() const {
    const auto onsale = [&](int position) { return c.proflisted.has(menu_[position]) && canbuy(position); };
    std::vector<std::string> texts = columns_.fit(
        size(), [&](int position) { return onsale(position) ? narrowentry(position) : Entry{}; }, Cut::Words);
    for (int position = 1; position <= size(); ++position) {
        const int room = columns_.room(position, size());
        std::string& text = texts[position - 1];
        if (!c.proflisted.has(menu_[position])) continue;
        if (!onsale(position)) {
            text = repeated("-", room) + ' ';
            continue;
        }
        const std::size_t price = narrowentry(position).after.size();
        text.insert(text.size() - price, repeated(" ", room - static_cast<int>(text.size())));
    }
    return texts;
}

std::string PurchaseMenu::entry(int position) const {
    const profcode prof = menu_[position];
    if (!c.proflisted.has(prof)) return "";
    if (!canbuy(position)) return "------------------- ";
    if (isimprovement(prof) && c.multitalented > 0) {
        // It may reach the next column or the edge of the screen: the name loses its end, the price stays whole.
        const Entry entry{concat(position, ". "), prof == Swimming ? "Swim Faster" : "Throw Farther", " [1]"};
        return fitentry(entry, columns_.room(position, size()));
    }
    return concat(padded(position), '.', mark(prof), label(prof));
}

// The prompt has the row below the menu to itself, the prompt row at the earliest. Four columns may grow by a row,
// which puts the prompt on the last row of the screen; a menu longer than that, or one whose prompt needs a second row
// there, takes five narrower columns.
void PurchaseMenu::show(Screen& screen) const {
    const int row = rowbelow(columns_.lastrow(), promptrow);
    screen.clear();
    screen.moveto(1, row);  // makes the room first: an entry that ends in the last column would scroll
    if (isnarrow()) {
        columns_.show(screen, narrowentries());
    } else {
        columns_.show(screen, size(), [&](int position) { return entry(position); });
    }

    screen.moveto(1, row);
    writewrapped(screen, prompt());
}

std::string PurchaseMenu::prompt() const {
    const std::string lead = !freepick()                  ? concat(c.charpoints, " points remain.  ")
                             : c.kitflag[kitnum::Soldier] ? "Free for a soldier.  "
                                                          : "Free for a beggar.  ";
    return concat(lead, legend(c), talents_.empty() ? "" : "- talent.  ", "Choose, \"0\" to exit: ");
}

void sayenough(const Character& c, Dialogue& ask) {
    ask.clear();
    ask.line("That's enough, M", c.sex == sexcode::Male ? "r" : "", c.sex == sexcode::Female ? "s" : "",
             ". Multi-Talented.");
    ask.write("  Press \"Enter\" to continue....");
    ask.readline();
}

}  // namespace

void sellproficiencies(Character& c, Dialogue& ask, const ProfSet& recommended) {
    PurchaseMenu menu(c, recommended);
    const Question question{.low = 1,
                            .high = menu.size(),
                            .accepts = [&](int position) { return menu.canbuy(position); },
                            .exit = 0,
                            .drawagain = DrawAgain::Always};
    do {
        if (c.multitalented >= maxpurchases) return sayenough(c, ask);
        const int position = ask.choose(question, [&] { menu.show(ask); }).value_or(0);
        if (position == 0) return;
        menu.buy(position);
    } while (c.charpoints >= 2);
}

}  // namespace stargen::stage3
