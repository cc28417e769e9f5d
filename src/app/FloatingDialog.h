#pragma once

#include "app/FloatingDialogRequest.h"

class FloatingDialogServerBase;

// The part of every floating catalogue window that its server talks to. The window enters
// itself in its server when it is built and leaves it when it ends.
class FloatingDialog
{
public:
    explicit FloatingDialog(FloatingDialogServerBase* server);
    FloatingDialog(const FloatingDialog&) = delete;
    FloatingDialog& operator=(const FloatingDialog&) = delete;
    // Leaves the server, if it has not done so already.
    virtual ~FloatingDialog();

    // The window is open already: it brings itself forward.
    virtual void ActivateDialog(const FloatingDialogRequest& request) = 0;
    virtual void CloseDialog() = 0;

    // Clears the server's open value; the window calls it when it ends.
    void DetachFromServer();

private:
    FloatingDialogServerBase* server_;
};
