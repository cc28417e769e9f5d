/*
 * Links a catalogue window to its server from construction until the first detach, whichever side
 * starts it.
 */
#include "app/FloatingDialog.h"

#include "app/FloatingDialogServerBase.h"

FloatingDialog::FloatingDialog(FloatingDialogServerBase* server) : server_(server)
{
    if (server_) server_->Attach(this);
}

FloatingDialog::~FloatingDialog()
{
    DetachFromServer();
}

void FloatingDialog::DetachFromServer()
{
    if (!server_) return;
    server_->Detach(this);
    // With the pointer cleared, a later call from the destructor does nothing.
    server_ = nullptr;
}
