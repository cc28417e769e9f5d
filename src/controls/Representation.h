#pragma once

// Writes an item's text into a buffer of the given size, through a plain function.
template <class T> class Representation
{
public:
    using Function = void (*)(T* item, char* buffer, int size);
    explicit Representation(Function function) : function_(function) {}
    void operator()(T* item, char* buffer, int size) const
    {
        if (size > 0) buffer[0] = '\0';
        if (function_ && size > 0) function_(item, buffer, size);
        if (size > 0) buffer[size - 1] = '\0';
    }

private:
    Function function_;
};
