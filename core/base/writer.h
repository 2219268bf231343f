#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/text.h"

namespace stargen {

inline constexpr std::string_view lineend = "\r\n";

// Something that takes lines of text: the screen, a template or a sheet. The pieces are those of `concat`.
class Writer {
public:
    virtual ~Writer() = default;

    // Adds to the open line.
    template <class... Pieces>
    void write(const Pieces&... pieces) {
        put({Piece(pieces)...});
    }

    // Adds to the open line and ends it.
    template <class... Pieces>
    void line(const Pieces&... pieces) {
        put({Piece(pieces)...});
        newline();
    }

    // Several whole lines.
    void lines(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) line(text);
    }

    // Where the next text goes, counted from 1: its column, and its line. A screen has a cursor that can be moved.
    virtual int column() const { return column_; }
    virtual int row() const { return row_; }

private:
    void put(std::initializer_list<Piece> pieces);
    void newline();

    virtual void puttext(std::string_view text) = 0;
    virtual void endline() = 0;
    // Each piece, before it is joined to those that come before it in the same write.
    virtual void startpiece(const Piece& /*piece*/, std::string_view /*before*/) {}

    std::string scratch_;  // kept for its capacity
    int column_ = 1;
    int row_ = 1;
};

// Collects lines as they stand in a text file.
class TextWriter final : public Writer {
public:
    const std::string& text() const { return text_; }

private:
    void puttext(std::string_view text) override { text_ += text; }
    void endline() override { text_ += lineend; }

    std::string text_;
};

}  // namespace stargen
