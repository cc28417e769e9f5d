#pragma once

#include "app/FloatingDialog.h"
#include "catalogues/workteams/TaskTypeDialog.h"

// The work-team catalogue as the document's server shows it: at most one, deleted with its window.
class FloatingTaskTypeDialog : public TaskTypeDialog, public FloatingDialog
{
public:
    explicit FloatingTaskTypeDialog(FloatingDialogServerBase* server);

    // The open window comes to the top; the request is not used.
    void ActivateDialog(const FloatingDialogRequest& request) override;
    void CloseDialog() override { OnCancel(); }

protected:
    void PostNcDestroy() override;
};
