#pragma once

#include "platform/win/base/WinTypes.h"

#include <vector>

class PopupMenuCommand;
class PopupMenuRegistry;

// The context menu entries of one list box row, header cell or graphic, shown through the host
// window's registry. Owns the commands in its list.
class PopupMenuClient
{
public:
    explicit PopupMenuClient(PopupMenuRegistry* registry = nullptr) : registry_(registry) {}
    PopupMenuClient(const PopupMenuClient&) = delete;
    PopupMenuClient& operator=(const PopupMenuClient&) = delete;
    virtual ~PopupMenuClient();

    void SetRegistry(PopupMenuRegistry* registry) { registry_ = registry; }
    PopupMenuRegistry* GetRegistry() const { return registry_; }
    // Appends the command; the client owns it.
    void Add(PopupMenuCommand* command);
    // Appends a separator under the full command id.
    void AddSeparator(UINT id);
    // Registers the commands on a cleared registry and tracks the menu; the client keeps them.
    void Show(POINT client);
    // As Show, but the registry takes the commands and the list is emptied.
    void ShowOwned(POINT client);
    int GetCount() const { return static_cast<int>(commands_.size()); }

private:
    void RegisterAll();

    PopupMenuRegistry* registry_;
    std::vector<PopupMenuCommand*> commands_;
};
