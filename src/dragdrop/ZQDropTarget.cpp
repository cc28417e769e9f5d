/*
 * Supplies the refusing defaults of a drop target and keeps its entry in the shared registry,
 * which is filed by window handle.
 */
#include "dragdrop/ZQDropTarget.h"

#include "dragdrop/DropTargetRegistry.h"
#include "platform/mfc/CWnd.h"

ZQDropTarget::~ZQDropTarget()
{
    // Goes by the target, not by a handle, so the window is not touched here.
    DropTargetRegistry::Instance().Forget(this);
}

void ZQDropTarget::DragStarted(DragSession*) {}

int ZQDropTarget::DragEnter(CWnd*, DragSession*, POINT)
{
    return 0;
}

void ZQDropTarget::DragLeave(CWnd*) {}

int ZQDropTarget::DragOver(CWnd*, DragSession*, POINT)
{
    return 0;
}

int ZQDropTarget::Drop(CWnd*, DragSession*, POINT)
{
    return 0;
}

void ZQDropTarget::DragEnded() {}

int ZQDropTarget::ForceAccept()
{
    return 0;
}

int ZQDropTarget::Register(CWnd* window)
{
    window_ = window;
    if (window) DropTargetRegistry::Instance().Add(window->GetSafeHwnd(), this);
    return 1;
}

void ZQDropTarget::Unregister()
{
    if (!window_) return;
    // The handle is read from the window now, so the window must still exist.
    DropTargetRegistry::Instance().Remove(window_->GetSafeHwnd());
    window_ = nullptr;
}
