#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/screens/dialogue.h"
#include "core/screens/menu.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// One entry of a menu in which a point raises a rating by one.
struct Rating {
    std::string name;
    std::optional<int> value;  // none for a skill without a rating
    int modifier;
    std::function<void(int)> store;  // gives the character the raised value
    std::string_view prefix;         // stands in the brackets, before the figure
    std::string_view remark;         // follows the brackets
    std::string_view capmark = " (maximum)";
};

struct RaiseMenu {
    Menu<Rating> ratings;
    std::vector<int> columns;  // a menu too long for them takes narrower ones
    int confirmationrow;       // or the first row below the menu
};

// As many entries at least stand in the first column.
inline constexpr int raisemenurows = 20;

// Spends points on the ratings. The character changes only when the user accepts the result; "x" leaves `goback` set.
void raiseratings(Character& c, Dialogue& ask, const RaiseMenu& menu);

}  // namespace stargen::stage3
