#pragma once

#include "core/base/array.h"
#include "core/base/text.h"
#include "core/state/codes/person.h"
#include "core/state/codes/races.h"
#include "core/state/names.h"

namespace stargen {

template <Code C, std::size_t length>
constexpr ByCode<C, Text<length>> startingnames(const auto& builtin) {
    ByCode<C, Text<length>> names;
    std::copy(builtin.begin(), builtin.end(), names.begin());
    return names;
}

// Who the character is.
struct Identity {
    Text<40> charactername, charactertitle, playername, refereename;
    bool isnonplayer{};
    sexcode sex{};
    CodeSet<sexcode> bariaursexes;  // what the scores allow a Bariaur; not handed off
    aligncode alignment{};
    bool islawful{}, ischaotic{}, isgood{}, isevil{};
    racecode race{};
    racecode racecopy{};  // the race that is shown; `race` is none while class points are spent
    ByCode<racecode, Text<30>> racename = startingnames<racecode, 30>(builtinracenames);
    bool elfkin{}, dwarfkin{}, gnomekin{}, halflingkin{}, bakalikin{};
    elementcode elementkind{};
    animalcode racemenugroup{};
    Array<Text<42>, 1, 4> personalitylines;  // what the traits are made from; not handed off
    Array<Text<70>, 1, 4> traitline;
    bool unicornstatus = true;

    bool operator==(const Identity&) const = default;
};

struct SubRaces {
    bool deepdwarf{}, graydwarf{}, hilldwarf{}, mountaindwarf{}, aquaticelf{}, darkelf{}, highelf{}, woodelf{};
    bool grayelf{}, rockgnome{}, deepgnome{}, forestgnome{}, tallfellowhalfling{}, hairfoothalfling{}, stouthalfling{};
    bool halfdarkelf{}, aquatichalfelf{}, standardhalfogre{}, standardhalforc{}, standardhalfelf{};

    bool operator==(const SubRaces&) const = default;
};

}  // namespace stargen
