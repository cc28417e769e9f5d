#include "db/framework/ColumnText.h"

#include <cstring>

namespace
{

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

void CopyColumnText(char* buffer, std::size_t size, const char* text, std::size_t characters)
{
    if (size == 0) return;
    std::memset(buffer, 0, size);
    if (!text) return;
    std::size_t length = 0;
    for (std::size_t count = 0; text[length] && count < characters; ++count) {
        std::size_t end = length + 1;
        while (text[end] && IsContinuation(static_cast<unsigned char>(text[end])))
            ++end;
        // A character that does not fit whole is left out with everything after it.
        if (end > size - 1) break;
        length = end;
    }
    std::memcpy(buffer, text, length);
}
