#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/number.h"

namespace stargen {

template <class T>
concept Textual = std::convertible_to<const T&, std::string_view>;

// A text of at most `capacity` characters; of a longer one it keeps the beginning.
template <std::size_t capacity>
class Text {
public:
    constexpr Text() = default;
    template <Textual T>
    constexpr Text(const T& text) {
        *this += text;
    }

    constexpr Text& operator+=(std::string_view more) {
        for (const char character : more.substr(0, capacity - size_)) characters_[size_++] = character;
        return *this;
    }

    constexpr std::string_view view() const { return {characters_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }
    constexpr int size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }

    constexpr bool operator==(const Text& other) const { return view() == other.view(); }
    template <Textual T>
    constexpr bool operator==(const T& other) const {
        return view() == std::string_view(other);
    }

private:
    static_assert(capacity <= 255);
    std::array<char, capacity> characters_{};
    std::uint8_t size_ = 0;
};

// One piece of a longer text: a text, a single character or a whole number.
class Piece {
public:
    template <Textual T>
    Piece(const T& text) : text_(text) {}
    Piece(char character) : character_(character), kind_(Kind::Character) {}
    template <Whole T>
    Piece(T value) : number_(value), kind_(Kind::Number) {}
    Piece(bool) = delete;

    void appendto(std::string& text) const;
    // The text that the piece stands for, where it is one; it lies where the caller keeps it.
    std::string_view text() const { return kind_ == Kind::Text ? text_ : std::string_view(); }

private:
    enum class Kind : std::uint8_t { Text, Character, Number };

    std::string_view text_;
    long long number_ = 0;
    char character_ = 0;
    Kind kind_ = Kind::Text;
};

std::string joined(std::initializer_list<Piece> pieces);

// `concat("Level ", c.level, ' ', c.charactername)`
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    return joined({Piece(pieces)...});
}

constexpr bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// What lines a number up in a column of two digits: a blank for 0 to 9, and nothing for any other value.
constexpr std::string_view padstring(int value) { return between(value, 0, 9) ? " " : ""; }

// The number with its `padstring` in front.
std::string padded(int value);

// The piece with as many blanks in front as it takes to fill the width.
std::string rightaligned(const Piece& piece, int width);

// The text repeated; nothing for a count below 1.
std::string repeated(std::string_view text, int count);

}  // namespace stargen
