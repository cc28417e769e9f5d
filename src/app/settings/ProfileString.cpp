/*
 * Keeps one text setting in a fixed buffer, cutting by whole UTF-8 characters, and writes it to
 * the profile when the object ends.
 */
#include "app/settings/ProfileString.h"

#include "platform/win/base/Profile.h"

#include <cstring>

namespace
{

// Bytes of the first `characters` UTF-8 characters of text (all of it when shorter).
size_t PrefixBytes(const char* text, int characters)
{
    size_t pos = 0;
    int count = 0;
    while (text[pos] && count < characters) {
        unsigned char lead = static_cast<unsigned char>(text[pos]);
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        size_t k = 1;
        // The closing zero is no continuation byte, so a broken sequence at the end cannot carry
        // the scan past it.
        while (k < length && (static_cast<unsigned char>(text[pos + k]) & 0xC0) == 0x80)
            ++k;
        pos += k;
        ++count;
    }
    return pos;
}

} // namespace

ProfileString::ProfileString(const char* section, const char* key, int size)
    : text_(new char[4 * static_cast<size_t>(size > 1 ? size - 1 : 0) + 1]()), size_(size > 1 ? size : 1),
      section_(section), key_(key)
{
}

ProfileString::ProfileString(const char* section, const char* key, const char* defaultText, int size)
    : ProfileString(section, key, size)
{
    // Load passes the current text as the default, so this must come first.
    SetText(defaultText);
    Load();
}

void ProfileString::SetText(const char* text)
{
    if (!text) text = "";
    size_t bytes = PrefixBytes(text, size_ - 1);
    // This fits: size_ - 1 characters take at most four bytes each. The text must not point into
    // this buffer.
    std::memcpy(text_.get(), text, bytes);
    text_[bytes] = '\0';
}

void ProfileString::Load()
{
    std::string stored = GetProfileString(section_.c_str(), key_.c_str(), text_.get());
    SetText(stored.c_str());
}

void ProfileString::SaveAndFree()
{
    // After the first call the buffer is gone, so another call writes nothing.
    if (!text_) return;
    WriteProfileString(section_.c_str(), key_.c_str(), text_.get());
    text_.reset();
}
