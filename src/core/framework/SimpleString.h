#pragma once

#include <cstring>

// The system's own text value: one pointer, either to the one shared empty string or to a heap
// copy of exactly the text's length plus one that this object alone owns.
class SimpleString
{
public:
    SimpleString() noexcept : chars_(SharedEmpty()) {}
    SimpleString(const char* chars) : chars_(CopyOf(chars)) {}
    SimpleString(const SimpleString& other)
        : chars_(other.chars_ == SharedEmpty() ? SharedEmpty() : CopyOf(other.chars_))
    {
    }
    SimpleString& operator=(const SimpleString& other) { return Assign(other); }
    ~SimpleString() { Clear(); }

    SimpleString& Assign(const SimpleString& other)
    {
        if (&other == this) return *this;
        Release();
        chars_ = other.chars_ == SharedEmpty() ? SharedEmpty() : CopyOf(other.chars_);
        return *this;
    }

    // Copies before releasing, so a pointer into this string's own buffer is read while still valid.
    SimpleString& AssignChars(const char* chars)
    {
        char* copy = CopyOf(chars);
        Release();
        chars_ = copy;
        return *this;
    }

    const char* Clear() noexcept
    {
        Release();
        return chars_;
    }

    const char* Chars() const noexcept { return chars_; }

    SimpleString& Append(const SimpleString& other)
    {
        std::size_t extra = std::strlen(other.chars_);
        if (extra == 0) return *this;
        std::size_t own = std::strlen(chars_);
        char* joined = new char[own + extra + 1]();
        std::memcpy(joined, chars_, own);
        std::memcpy(joined + own, other.chars_, extra);
        Release();
        chars_ = joined;
        return *this;
    }

    bool HoldsSharedEmpty() const noexcept { return chars_ == SharedEmpty(); }

    // The one process-wide empty text; never written, never freed.
    static char* SharedEmpty() noexcept
    {
        static char empty[1] = {0};
        return empty;
    }

private:
    static char* CopyOf(const char* chars)
    {
        if (!chars || chars == SharedEmpty()) return SharedEmpty();
        std::size_t length = std::strlen(chars);
        char* copy = new char[length + 1];
        std::memcpy(copy, chars, length + 1);
        return copy;
    }

    void Release() noexcept
    {
        if (chars_ != SharedEmpty()) delete[] chars_;
        chars_ = SharedEmpty();
    }

    char* chars_;
};

inline SimpleString Concatenate(const SimpleString& a, const SimpleString& b)
{
    SimpleString joined(a);
    joined.Append(b);
    return joined;
}
