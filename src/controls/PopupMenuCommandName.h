#pragma once

// The text of a menu entry, asked for when the menu is built; an entry owns its name.
class PopupMenuCommandName
{
public:
    PopupMenuCommandName() = default;
    PopupMenuCommandName(const PopupMenuCommandName&) = delete;
    PopupMenuCommandName& operator=(const PopupMenuCommandName&) = delete;
    virtual ~PopupMenuCommandName() = default;

    virtual const char* GetText() = 0;
};
