#pragma once

#include "catalogues/employees/DialogEmployee.h"

struct FloatingDialogRequest;

// The employee editor as the program shows it: a window of its own, beside the window that asked
// for it when the request says so, deleted with its window.
class ModeLessDialogEmployee : public DialogEmployee
{
public:
    // Creates and shows the window; Apply is shown only with showApply.
    ModeLessDialogEmployee(int showApply, const FloatingDialogRequest& request);

    BOOL OnInitDialog() override;
    // Shows another employee, asking first to store unsaved edits. 0 when storing them failed: the
    // employee shown and the edits stay.
    int SetEmployee(Person* person);
    // At once, without a question.
    void CloseNow() { Close(); }

protected:
    void PostNcDestroy() override { delete this; }

private:
    int showApply_;
};
