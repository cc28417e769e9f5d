#pragma once

#include "platform/win/base/WinTypes.h"

#include <map>

class CWnd;
class PopupMenuCommand;

// The context menu host of one window: the commands of the current menu by id, the menu tracked at a
// point of the window, and later the command whose id the window receives.
class PopupMenuRegistry
{
public:
    explicit PopupMenuRegistry(CWnd* owner) : owner_(owner) {}
    PopupMenuRegistry(const PopupMenuRegistry&) = delete;
    PopupMenuRegistry& operator=(const PopupMenuRegistry&) = delete;
    ~PopupMenuRegistry() { Clear(); }

    // Empties the map; commands it owns are deleted.
    void Clear();
    // Files the command under its id; a command already there under that id is replaced, not deleted.
    void Register(PopupMenuCommand* command);
    // Shows the commands in ascending id order at the point (owner's client coordinates), the first one
    // the default; returns when the menu closes. The chosen id reaches the owner as WM_COMMAND.
    void Track(POINT client);
    // Track, and the registry owns the commands from then on.
    void TrackOwned(POINT client);
    // Runs the command registered under the id; nothing for an unknown id.
    void RunCommand(UINT id);

    CWnd* GetOwner() const { return owner_; }
    int GetCount() const { return static_cast<int>(commands_.size()); }
    // The command registered under the id; none for an unknown id.
    PopupMenuCommand* Find(UINT id) const
    {
        auto it = commands_.find(id);
        return it == commands_.end() ? nullptr : it->second;
    }

private:
    CWnd* owner_;
    std::map<UINT, PopupMenuCommand*> commands_;
    int ownsCommands_ = 0;
};
