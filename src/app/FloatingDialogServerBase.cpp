/*
 * Tracks one catalogue window, which attaches itself when it is built; its Detach clears pointer
 * and open value together, so the next Activate creates a new one.
 */
#include "app/FloatingDialogServerBase.h"

#include "app/FloatingDialog.h"

// A window that outlives the server must not reach it any more.
FloatingDialogServerBase::~FloatingDialogServerBase()
{
    if (dialog_) dialog_->DetachFromServer();
}

int FloatingDialogServerBase::Activate(const FloatingDialogRequest& request)
{
    if (open_ && dialog_) {
        dialog_->ActivateDialog(request);
        return open_;
    }
    open_ = CreateDialog(request);
    return open_;
}

void FloatingDialogServerBase::Close()
{
    if (open_ && dialog_) dialog_->CloseDialog();
}

void FloatingDialogServerBase::Detach(FloatingDialog* dialog)
{
    // A window whose place a newer one took in Attach must not clear the newer one's entry.
    if (dialog_ != dialog) return;
    dialog_ = nullptr;
    open_ = 0;
}
