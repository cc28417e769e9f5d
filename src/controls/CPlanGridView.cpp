/*
 * Routes the view's messages through the grid's own entries first and then the framework view's,
 * and lets InitGrid run only after the framework's first update.
 */
#include "controls/CPlanGridView.h"

IMPLEMENT_DYNAMIC(CPlanGridView, CCtrlView)

CPlanGridView::CPlanGridView() : CCtrlView("PLANGRID", defaultStyle) {}

void CPlanGridView::OnInitialUpdate()
{
    CCtrlView::OnInitialUpdate();
    InitGrid();
}

const MessageMap* CPlanGridView::GetThisMessageMap()
{
    static const MessageMap map{&CCtrlView::GetThisMessageMap, GridMessageEntries()};
    return &map;
}

const MessageMap* CPlanGridView::GetMessageMap() const
{
    return GetThisMessageMap();
}
