/*
 * Joins pieces into strings that own their characters, so the pieces' views need to last only for
 * the call.
 */
#include "core/base/text.h"

#include <charconv>

namespace stargen {

void Piece::appendto(std::string& text) const {
    switch (kind_) {
        case Kind::Text: text += text_; break;
        case Kind::Character: text += character_; break;
        case Kind::Number: {
            // A long long takes at most 20 characters with its sign. No terminator is written, so
            // the length comes from the returned pointer.
            char digits[24];
            text.append(digits, std::to_chars(digits, std::end(digits), number_).ptr - digits);
        }
    }
}

std::string joined(std::initializer_list<Piece> pieces) {
    std::string text;
    for (const Piece& piece : pieces) piece.appendto(text);
    return text;
}

std::string padded(int value) { return concat(padstring(value), value); }

std::string rightaligned(const Piece& piece, int width) {
    const std::string text = joined({piece});
    // A text wider than the width makes the count negative, which adds no blanks and cuts nothing.
    return repeated(" ", width - static_cast<int>(text.size())) + text;
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

}  // namespace stargen
