/*
 * Passes the main tool bar's command-state updates on to local tool bars, which join and leave the
 * list through events.
 */
#include "app/ToolBarServer.h"

#include "app/LocalToolBar.h"
#include "app/ToolBarEvents.h"
#include "core/events/TypedOnEventEntry.h"

#include <algorithm>

ToolBarServer::ToolBarServer()
{
    AddEntry(new TypedOnEventEntry<ToolBarServer, AddCmdMsgClientEvent>(this, &ToolBarServer::OnAddClient));
    AddEntry(
        new TypedOnEventEntry<ToolBarServer, RemoveCmdMsgClientEvent>(this, &ToolBarServer::OnRemoveClient));
}

void ToolBarServer::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler)
{
    CToolBarEx::OnUpdateCmdUI(target, disableIfNoHandler);
    // The index and the size are read afresh each round, so a client added during an update does
    // not break the loop.
    for (size_t i = 0; i < clients_.size(); ++i)
        clients_[i]->OnUpdateCmdUI(target, disableIfNoHandler);
}

void ToolBarServer::OnAddClient(AddCmdMsgClientEvent* event)
{
    clients_.push_back(event->GetClient());
}

void ToolBarServer::OnRemoveClient(RemoveCmdMsgClientEvent* event)
{
    // Removes every entry of this client, and does nothing if it was not registered. The list
    // holds plain pointers, so a bar must leave before it is destroyed.
    clients_.erase(std::remove(clients_.begin(), clients_.end(), event->GetClient()), clients_.end());
}
