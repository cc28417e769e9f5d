#pragma once

#include "app/CToolBarEx.h"

// The tool bar of a template window. For its whole life the main tool bar passes its command-state
// updates on to it, so its buttons follow the state in the same idle round as the main window's.
class LocalToolBar : public CToolBarEx
{
public:
    LocalToolBar();
    ~LocalToolBar() override;
    // Updates the buttons against the bar's own window only while the bar is shown.
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;
};
