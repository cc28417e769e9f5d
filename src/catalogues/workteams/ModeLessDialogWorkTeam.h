#pragma once

#include "catalogues/workteams/DialogWorkTeam.h"

struct FloatingDialogRequest;

// The work-team editor as the program shows it: a window of its own, beside the window that asked
// for it when the request says so, deleted with its window.
class ModeLessDialogWorkTeam : public DialogWorkTeam
{
public:
    // Creates and shows the window; Apply is shown only with showApply.
    ModeLessDialogWorkTeam(int showApply, const FloatingDialogRequest& request);

    BOOL OnInitDialog() override;
    // Shows another work team; edits not applied are dropped.
    void SetTaskType(TaskType* team);
    // At once, without a question.
    void CloseNow() { Close(); }

protected:
    void PostNcDestroy() override { delete this; }

private:
    int showApply_;
};
