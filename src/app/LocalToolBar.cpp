/*
 * Announces the tool bar on the event bus when it is built and withdraws it when it is destroyed.
 */
#include "app/LocalToolBar.h"

#include "app/ToolBarEvents.h"
#include "core/events/EventBus.h"

LocalToolBar::LocalToolBar()
{
    PublishEvent(new AddCmdMsgClientEvent(this));
}

LocalToolBar::~LocalToolBar()
{
    PublishEvent(new RemoveCmdMsgClientEvent(this));
}

void LocalToolBar::OnUpdateCmdUI(CWnd*, BOOL disableIfNoHandler)
{
    if (!m_hWnd || !IsWindowVisible()) return;
    // The window passed in is ignored: the update goes against the bar's parent.
    CToolBarEx::OnUpdateCmdUI(GetParent(), disableIfNoHandler);
}
