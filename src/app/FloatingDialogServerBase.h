#pragma once

#include "app/FloatingDialogRequest.h"

class FloatingDialog;

// The document's holder of one floating catalogue window: creates it on the first request and
// forwards later requests to it while it is open. Destroying the server does not close the window.
class FloatingDialogServerBase
{
public:
    FloatingDialogServerBase() = default;
    FloatingDialogServerBase(const FloatingDialogServerBase&) = delete;
    FloatingDialogServerBase& operator=(const FloatingDialogServerBase&) = delete;
    virtual ~FloatingDialogServerBase();

    // Creates the window; nonzero when it was created.
    virtual int CreateDialog(const FloatingDialogRequest& request) = 0;

    // Brings the open window forward, or creates it; answers the open value.
    int Activate(const FloatingDialogRequest& request);
    // Asks the open window to close.
    void Close();
    int IsOpen() const { return open_; }
    FloatingDialog* GetDialog() const { return dialog_; }

    // The window's own calls.
    void Attach(FloatingDialog* dialog) { dialog_ = dialog; }
    void Detach(FloatingDialog* dialog);

private:
    int open_ = 0;
    FloatingDialog* dialog_ = nullptr;
};
