/*
 * Turns code page 437 bytes into UTF-8 and back by way of two glyph tables. A glyph's place in a
 * table gives its byte: the first table starts at byte 0, the second at byte 128. One direction
 * looks a byte up and encodes the glyph; the other decodes a character and searches the second
 * table for it.
 */
#include "platform/code_page.h"

#include <algorithm>
#include <bit>

namespace stargen {
namespace {

// What the screen shows for the codes 0 to 31, and for 128 to 255.
constexpr std::u16string_view controlglyphs = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u16string_view upperhalf =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(controlglyphs.size() == 32 && upperhalf.size() == 128);

constexpr char32_t malformed = U'\uFFFD';

char16_t glyph(unsigned char code) {
    if (code < 32) return controlglyphs[code];
    if (code == 127) return u'⌂';
    return code < 128 ? code : upperhalf[code - 128];
}

// Takes one character off the front of a UTF-8 text.
char32_t takecharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The count of leading one bits is the length of the sequence: 0 for ASCII, 3 for 0xE2.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return malformed;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, as it may begin the next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return malformed;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // An overlong form of an ASCII character, such as C1 81 for A, must not pass as that
    // character.
    return character < 128 ? malformed : character;
}

}  // namespace

std::string toutf8(std::string_view text) {
    const auto* const symbol = std::ranges::find_if(text, [](unsigned char code) { return code < 32 || code >= 127; });
    std::string utf8(text.begin(), symbol);
    for (const char code : text.substr(utf8.size())) {
        const char16_t shown = glyph(static_cast<unsigned char>(code));
        if (shown < 0x80) {
            utf8 += static_cast<char>(shown);
            continue;
        }
        if (shown < 0x800) {
            utf8 += static_cast<char>(0xC0 | shown >> 6);
        } else {
            // ░ is U+2591 and becomes E2 96 91.
            utf8 += static_cast<char>(0xE0 | shown >> 12);
            utf8 += static_cast<char>(0x80 | (shown >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (shown & 0x3F));
    }
    return utf8;
}

std::string fromutf8(std::string_view utf8, char unknown) {
    std::string text;
    while (!utf8.empty()) {
        const char32_t typed = takecharacter(utf8);
        // 160, the no-break space, passes because byte 255 stands for it.
        if (typed < 32 || (typed >= 127 && typed < 160)) continue;
        if (typed < 128) {
            text += static_cast<char>(typed);
            continue;
        }
        // The cast would cut U+100E9 down to U+00E9 and find é.
        const auto place = typed > 0xFFFF ? upperhalf.npos : upperhalf.find(static_cast<char16_t>(typed));
        text += place == upperhalf.npos ? unknown : static_cast<char>(128 + place);
    }
    return text;
}

}  // namespace stargen
