#pragma once

#include "platform/win/WinTypes.h"

#include <string>

// One entry of a context menu: its command id (3000 up), its text, and what it does when chosen.
class PopupMenuCommand
{
public:
    PopupMenuCommand(UINT id, const char* text) : id_(id), text_(text ? text : "") {}
    PopupMenuCommand(const PopupMenuCommand&) = delete;
    PopupMenuCommand& operator=(const PopupMenuCommand&) = delete;
    virtual ~PopupMenuCommand() = default;

    virtual void Execute() = 0;
    virtual int IsEnabled() { return 1; }
    virtual const char* GetText() { return text_.c_str(); }
    virtual int IsSeparator() { return 0; }
    UINT GetId() const { return id_; }

private:
    UINT id_;
    std::string text_;
};
