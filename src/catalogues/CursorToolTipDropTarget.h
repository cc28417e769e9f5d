#pragma once

#include "core/framework/SimpleString.h"
#include "dragdrop/ZQDropTarget.h"

// A list's drop target whose dragged item's text follows the cursor in a tooltip while the drag is
// over the list, also while the drop is refused.
class CursorToolTipDropTarget : public ZQDropTarget
{
public:
    ~CursorToolTipDropTarget() override;

    void DragLeave(CWnd* window) override;
    int DragOver(CWnd* window, DragSession* session, POINT point) override;

protected:
    // Forgets the last drag: at the start of each DragEnter.
    void Reset() { shown_ = accept_ = 0; }
    // The text starts following the cursor; the drag is taken while accept. Answers accept.
    int ShowToolTip(CWnd* window, const SimpleString& text, int accept);
    // Hides the text and takes nothing more: at a drop or when the drag leaves.
    void HideToolTip();

private:
    SimpleString tooltip_;
    int shown_ = 0;
    int accept_ = 0;
};
