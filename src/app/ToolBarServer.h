#pragma once

#include "app/CToolBarEx.h"
#include "core/events/EventSubscriber.h"

#include <vector>

class AddCmdMsgClientEvent;
class LocalToolBar;
class RemoveCmdMsgClientEvent;

// The main tool bar: after its own command-state update it updates every registered local tool bar.
class ToolBarServer : public CToolBarEx, public EventSubscriber
{
public:
    ToolBarServer();
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;
    const std::vector<LocalToolBar*>& GetClients() const { return clients_; }

private:
    void OnAddClient(AddCmdMsgClientEvent* event);
    void OnRemoveClient(RemoveCmdMsgClientEvent* event);

    std::vector<LocalToolBar*> clients_;
};
