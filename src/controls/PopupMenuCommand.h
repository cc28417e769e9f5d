#pragma once

#include "controls/PopupMenuCommandName.h"
#include "platform/win/base/WinTypes.h"

#include <memory>

// One entry of a context menu: its command id (3000 up), its name, and what it does when chosen.
class PopupMenuCommand
{
public:
    // A fixed text, copied.
    PopupMenuCommand(UINT id, const char* text);
    // A name that gives its text when the menu is built; the entry owns it.
    PopupMenuCommand(UINT id, PopupMenuCommandName* name);
    PopupMenuCommand(const PopupMenuCommand&) = delete;
    PopupMenuCommand& operator=(const PopupMenuCommand&) = delete;
    virtual ~PopupMenuCommand();

    virtual void Execute() = 0;
    virtual int IsEnabled() { return 1; }
    virtual const char* GetText();
    virtual int IsSeparator() { return 0; }
    UINT GetId() const { return id_; }

private:
    UINT id_;
    std::unique_ptr<PopupMenuCommandName> name_;
};
