#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/writer.h"
#include "core/handoff/sheet_template.h"
#include "core/state/character.h"

namespace stargen {

// Collects one character's template. A line too long for the reader is broken at a blank and continued indented,
// and no text, whatever the player typed, can pass for a marker.
class TemplateWriter final : public Writer {
public:
    TemplateWriter() = default;
    // What the player typed for the character reads whole where it begins a line, even after a page-break mark.
    explicit TemplateWriter(const Character& c);

    // A marker stands on a line of its own, so an open line is ended first.
    void marker(markercode marker);

    // The lines that have been ended.
    const std::string& text() const { return text_; }

private:
    void puttext(std::string_view text) override { openline_ += text; }
    void endline() override;
    // Where a blank keeps the reader from taking the start of a typed text for a mark.
    std::optional<std::size_t> typedmarkat(std::string_view line) const;

    bool marking_ = false;                  // while a marker's own line is written
    std::vector<std::string> markedtexts_;  // the typed texts that begin with a page-break mark
    std::string openline_;
    std::string text_;
};

}  // namespace stargen
