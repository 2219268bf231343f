#pragma once

#include <string>

#include "core/base/writer.h"
#include "core/handoff/sheet_template.h"

namespace stargen {

// Collects one character's template. A line too long for the reader is broken at a blank and continued indented,
// and no text, whatever the player typed, can pass for a marker.
class TemplateWriter final : public Writer {
public:
    // A marker stands on a line of its own, so an open line is ended first.
    void marker(markercode marker);

    // The lines that have been ended.
    const std::string& text() const { return text_; }

private:
    void puttext(std::string_view text) override { openline_ += text; }
    void endline() override;

    bool marking_ = false;  // while a marker's own line is written
    std::string openline_;
    std::string text_;
};

}  // namespace stargen
