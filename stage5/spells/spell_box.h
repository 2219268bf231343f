#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/character.h"

namespace stargen::stage5 {

// What can act on a check box: a school or an element that the spell belongs to, or knowing it from the start.
enum class boxcode : std::uint8_t {
    NoStep,
    Abjuration,
    Alchemy,
    Alteration,
    Artifice,
    Conjuration,
    Dimension,
    Divination,
    Enchantment,
    Force,
    Geometry,
    Illusion,
    Invocation,
    Mentalism,
    Necromancy,
    Shadow,
    Song,
    Air,
    Earth,
    Fire,
    Ice,
    Water,
    WildMagic,
    Known,
};

// One who casts wizard spells of some schools without being a wizard.
bool isminorcaster(const Character& c);
// Whether any of the eight classical schools is closed to the character.
bool lacksclassicalschool(const Character& c);

// The check box before a wizard spell. It starts out closed, and each step may overrule the ones before it.
class SpellBox {
public:
    SpellBox(const Character& c, int spelllevel) : c_(c), spelllevel_(spelllevel) {}

    // Starts on a new spell.
    void forbiddenbox();
    void apply(boxcode step);

    // Five characters, or none for a spell that is not to be listed.
    std::string_view text() const { return spellbox_; }

private:
    void schoolbox(boxcode school);
    void elementbox(boxcode element);
    void specialtybox();
    void allowedbox();
    void fixbox(std::string_view box);

    const Character& c_;
    int spelllevel_;
    std::string spellbox_;
    bool boxfixed_ = false;  // an element has decided, and an allowed school no longer opens the box
};

}  // namespace stargen::stage5
