#pragma once

#include "controls/PopupMenuCommandName.h"
#include "core/framework/SimpleString.h"

// A fixed text, copied when the entry is made; no text is the empty one.
class DefaultPopupMenuCommandName : public PopupMenuCommandName
{
public:
    explicit DefaultPopupMenuCommandName(const char* text) : text_(text) {}

    const char* GetText() override { return text_.Chars(); }

private:
    SimpleString text_;
};
