#pragma once

#include "views/planview/PlanView.h"

// A plan view that shows one template inside the window that edits it: attached once, when its
// grid is made, and detached when its window ends, while the template is still there. The object
// belongs to its window and deletes itself after the window's last message.
class TemplateChildWindow : public PlanView<CPlanGridWnd>
{
protected:
    TemplateChildWindow() = default;

    // The grid's style and sizes from the options, then the template attached at once.
    void InitTemplateGrid(int rowLevelWidth, int rowHeight);

    LRESULT OnCreateMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroyMessage(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};
