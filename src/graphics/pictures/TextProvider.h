#pragma once

#include <string>

// Supplies the text a caption graphic draws.
class TextProvider
{
public:
    virtual ~TextProvider() = default;
    virtual std::string GetText() = 0;
};
