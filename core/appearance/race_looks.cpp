/*
 * Finds the function that describes a character, looking first by race and then by sub-race flag.
 * The tables hold plain function pointers, so giving a race its own looks takes one new row.
 */
#include "core/appearance/race_looks.h"

#include "core/appearance/human_looks.h"
#include "core/appearance/humanoid_looks.h"
#include "core/appearance/kindred_looks.h"

namespace stargen {
namespace {

using enum racecode;

// The first row that holds the race wins, so a race listed twice would use only its earlier row.
constexpr std::pair<RaceSet, Looks> byrace[] = {
    {{Aarakocra}, aarakocralooks},
    {{Alaghi}, alaghilooks},
    {{Bugbear}, bugbearlooks},
    {{Flind, Gnoll}, gnolllooks},
    {{Goblin, Hobgoblin}, goblinlooks},
    {{Kobold}, koboldlooks},
    {{LizardFolk, JarakSinn, Bakali}, lizardlooks},
    {{Ogre}, ogrelooks},
    {{ThriKreen}, thrikreenlooks},
    {{Wemic, Lammasu}, wemiclooks},
    {{Bullywug}, bullywuglooks},
    {{Voadkyn}, voadkynlooks},
    {{MongrelFolk}, mongrellooks},
    {{Genasi}, genasilooks},
    {{Githyanki}, githyankilooks},
    {{Giff}, gifflooks},
    {{SilvanestiElf}, silvanestilooks},
    {{KagonestiElf}, kagonestilooks},
    {{DargonestiElf, DimernestiElf}, aquaticelflooks},
    {{ChaasiElf}, chaasilooks},
    {{ThiewarDwarf}, graydwarflooks},
    {{DaergarDwarf}, daergarlooks},
    {{ZakharDwarf}, zakharlooks},
    {{IrdaOgre}, irdalooks},
    {{Orc}, caninelooks},
    {{Tiefling, Aasimar}, bizarrelooks},
};

// Order matters when a character has several flags set, as the first one found decides. The flag
// and function names need not agree: deepdwarf leads to graydwarflooks, and graydwarf to
// daergarlooks.
constexpr std::pair<Flag, Looks> bysubrace[] = {
    {&Character::forestgnome, forestgnomelooks}, {&Character::darkelf, darkelflooks},
    {&Character::aquaticelf, aquaticelflooks},   {&Character::halfdarkelf, halfdarklooks},
    {&Character::deepdwarf, graydwarflooks},     {&Character::aquatichalfelf, halfaquaticlooks},
    {&Character::woodelf, woodelflooks},         {&Character::grayelf, grayelflooks},
    {&Character::graydwarf, daergarlooks},       {&Character::deepgnome, deepgnomelooks},
};

}  // namespace

Looks racelooks(const Character& c) {
    // Race comes before the flags, so a ChaasiElf gets chaasilooks even with woodelf set.
    for (const auto& [races, looks] : byrace) {
        if (races.has(c.race)) return looks;
    }
    for (const auto& [subrace, looks] : bysubrace) {
        if (c.*subrace) return looks;
    }
    // Callers must test for this null before calling the result.
    return nullptr;
}

}  // namespace stargen
