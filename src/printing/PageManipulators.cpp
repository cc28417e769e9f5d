/*
 * Turns layout requests into bytes inside the text stream: a start byte and a letter, then decimal
 * arguments or raw structure bytes. They collect in the stream's buffer, and nothing is parsed
 * until commit puts the end byte and flushes.
 */
#include "printing/PageManipulators.h"

#include "platform/win/gdi/Gdi.h"
#include "printing/PageElement.h"

#include <string>

namespace
{
std::ostream& Code(std::ostream& stream, char letter)
{
    return stream.put(PageElement::CodeStart).put(letter);
}

// Decimal text, whatever locale the stream has, then the code byte.
void Argument(std::ostream& stream, int value)
{
    stream << std::to_string(value);
    stream.put(PageElement::CodeStart);
}
} // namespace

std::ostream& commit(std::ostream& stream)
{
    // The end byte has to go in before the flush, because the parser takes the piece only when it
    // ends with it.
    return stream.put(PageElement::EndCode).flush();
}

std::ostream& bold(std::ostream& stream)
{
    return Code(stream, 'b');
}

std::ostream& normal(std::ostream& stream)
{
    return Code(stream, 'n');
}

std::ostream& italic(std::ostream& stream)
{
    return Code(stream, 'i');
}

std::ostream& inverse(std::ostream& stream)
{
    return Code(stream, 'v');
}

std::ostream& greyFill(std::ostream& stream)
{
    return Code(stream, 'g');
}

std::ostream& pageFrame(std::ostream& stream)
{
    return Code(stream, 'f');
}

std::ostream& pageNumber(std::ostream& stream)
{
    return Code(stream, 'e');
}

std::ostream& operator<<(std::ostream& stream, const PageCode& code)
{
    // penWidth(3) becomes byte 1, 'p', "3", byte 1; colors adds a second number with its own
    // closing byte.
    Code(stream, code.letter);
    Argument(stream, code.first);
    if (code.count > 1) Argument(stream, code.second);
    return stream;
}

std::ostream& operator<<(std::ostream& stream, const TextFontCode& code)
{
    LOGFONT font{};
    // Checked before the code is started, so a failed font leaves no half-written code in the
    // stream.
    if (!code.font || GetObject(code.font, sizeof font, &font) != static_cast<int>(sizeof font))
        return stream;
    Code(stream, 'o');
    return stream.write(reinterpret_cast<const char*>(&font), sizeof font);
}

std::ostream& operator<<(std::ostream& stream, const RoundRectCode& code)
{
    Code(stream, 'm');
    stream.write(reinterpret_cast<const char*>(&code.rect), sizeof code.rect);
    return stream.write(reinterpret_cast<const char*>(&code.corner), sizeof code.corner);
}
