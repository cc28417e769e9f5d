#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/SimpleString.h"

// The free text of a project activity, with its first line kept for display.
class Notes : public Dirty
{
public:
    explicit Notes(Dirty* activity) : Dirty(activity) {}
    Notes(const Notes&) = delete;
    Notes& operator=(const Notes&) = delete;

    bool HasText() const { return text_.Chars()[0] != '\0'; }
    const SimpleString& GetText() const { return text_; }
    const SimpleString& GetFirstLine() const { return firstLine_; }
    // The first line is the text after its leading line feeds up to the next line feed.
    void SetText(const char* text);

private:
    SimpleString text_;
    SimpleString firstLine_;
};
