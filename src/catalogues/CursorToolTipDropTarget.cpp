/*
 * Keeps a tooltip at the cursor during a drag. ShowToolTip stores the text and the accept answer,
 * DragOver repeats both on each move, and HideToolTip clears them.
 */
#include "catalogues/CursorToolTipDropTarget.h"

#include "catalogues/CursorToolTipAtDrag.h"
#include "controls/CursorToolTip.h"

CursorToolTipDropTarget::~CursorToolTipDropTarget()
{
    Unregister();
}

int CursorToolTipDropTarget::ShowToolTip(CWnd* window, const SimpleString& text, int accept)
{
    tooltip_ = text;
    StartCursorToolTip(window, nullptr, nullptr);
    shown_ = 1;
    accept_ = accept;
    return accept;
}

void CursorToolTipDropTarget::HideToolTip()
{
    if (shown_) HideCursorToolTip();
    shown_ = accept_ = 0;
}

void CursorToolTipDropTarget::DragLeave(CWnd*)
{
    HideToolTip();
}

int CursorToolTipDropTarget::DragOver(CWnd* window, DragSession*, POINT point)
{
    if (shown_) ShowCursorToolTipAtDrag(window, point, tooltip_.Chars());
    // Answered even without a tooltip; after HideToolTip it is 0, so the drag is refused.
    return accept_;
}
