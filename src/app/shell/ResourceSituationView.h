#pragma once

#include "platform/mfc/CView.h"

// The resource situation pane of the main window. For now it holds the pane's place in the splitter and
// paints its background; the plan's rows and bars are drawn by the plan views.
class ResourceSituationView : public CView
{
    DECLARE_DYNCREATE(ResourceSituationView)
public:
    ResourceSituationView() = default;

protected:
    void OnDraw(CDC* dc) override;
};
