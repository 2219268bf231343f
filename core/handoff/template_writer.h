#pragma once

#include <optional>
#include <string>

#include "core/base/writer.h"
#include "core/handoff/sheet_template.h"
#include "core/state/character.h"

namespace stargen {

// Collects one character's template. A line too long for the reader is broken at a blank and continued indented,
// and no text, whatever the player typed, can pass for a marker.
class TemplateWriter final : public Writer {
public:
    TemplateWriter() = default;
    // The texts of the character, which the player typed, read whole where they begin a line, even after a page-break
    // mark. They are known by where they lie: within this character, written from as it is and not from a copy.
    explicit TemplateWriter(const Character& c) : character_(&c) {}

    // A marker stands on a line of its own, so an open line is ended first.
    void marker(markercode marker);

    // The lines that have been ended.
    const std::string& text() const { return text_; }

private:
    void puttext(std::string_view text) override { openline_ += text; }
    void endline() override;
    void startpiece(const Piece& piece, std::string_view before) override;

    const Character* character_ = nullptr;
    bool marking_ = false;                // while a marker's own line is written
    std::optional<std::size_t> typedat_;  // where a blank keeps the reader from taking a typed text for a mark
    std::string openline_;
    std::string text_;
};

}  // namespace stargen
