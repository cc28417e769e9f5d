/*
 * Keeps a window's menu commands in a map sorted by id and builds a new popup from it at each
 * tracking. Callers clear, register and then track; the commands must outlive the tracking,
 * because the chosen id arrives afterwards as a message and is looked up here.
 */
#include "controls/PopupMenuRegistry.h"

#include "controls/PopupMenuCommand.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWnd.h"

void PopupMenuRegistry::Clear()
{
    if (ownsCommands_) {
        for (auto& [id, command] : commands_)
            delete command;
    }
    commands_.clear();
}

void PopupMenuRegistry::Register(PopupMenuCommand* command)
{
    if (command) commands_[command->GetId()] = command;
}

void PopupMenuRegistry::Track(POINT client)
{
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    for (auto& [id, command] : commands_) {
        if (command->IsSeparator())
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING | (command->IsEnabled() ? MF_ENABLED : MF_GRAYED), id,
                            command->GetText());
    }
    if (menu.GetMenuItemCount() > 0) menu.SetDefaultItem(0, TRUE);
    if (owner_) owner_->ClientToScreen(&client);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_LEFTALIGN, client.x, client.y, owner_);
    // After a plain Track the next Clear must leave the commands to their caller. TrackOwned sets
    // the flag again once this has returned, so that order matters.
    ownsCommands_ = 0;
}

void PopupMenuRegistry::TrackOwned(POINT client)
{
    Track(client);
    ownsCommands_ = 1;
}

void PopupMenuRegistry::RunCommand(UINT id)
{
    if (PopupMenuCommand* command = Find(id)) command->Execute();
}
