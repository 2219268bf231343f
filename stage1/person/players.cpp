/*
 * Asks for the referee's name, and for a player character the player's own name, clearing the
 * screen before each new try.
 */
#include "stage1/person/players.h"

#include "stage1/prompts.h"

namespace stargen::stage1 {

void getrefereename(Character& c, Dialogue& ask) {
    do {
        ask.clear();
        ask.write("Enter Referee's Name: ");
        c.refereename = ask.readline();
        // A lone x is shorter than two characters, so goback has to end the loop.
        ask.goback = c.refereename == "x" || c.refereename == "X";
    } while (!ask.goback && c.refereename.size() < 2);
}

void pcornpc(Character& c, Dialogue& ask) {
    const auto answer = ask.choose({1, 2}, [&] { showmenu(ask, {"1. Player Character", "2. Non-Player Character"}); });
    c.isnonplayer = answer == 2;
    if (answer != 1) return;
    // An empty name is accepted, but a single character is asked again.
    do {
        ask.clear();
        ask.write("Enter Player's Own Name: ");
        c.playername = ask.readline();
    } while (c.playername.size() == 1);
}

}  // namespace stargen::stage1
