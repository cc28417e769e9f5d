#include "db/framework/TextPieces.h"

#include <cstring>

std::vector<std::string> SplitIntoPieces(const char* text, std::size_t characters)
{
    std::vector<std::string> pieces;
    if (!text) return pieces;
    const std::size_t length = std::strlen(text);
    std::size_t at = 0;
    while (at < length) {
        std::size_t end = at;
        for (std::size_t n = 0; n < characters && end < length; ++n) {
            ++end;
            // Continuation bytes belong to the character just begun.
            while (end < length && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
        }
        pieces.emplace_back(text + at, end - at);
        at = end;
    }
    return pieces;
}
