#pragma once

#include "app/FloatingDialog.h"
#include "catalogues/employees/PersonDialog.h"

class ClosePlanEvent;
class OpenPlanEvent;
class PersonAssignedEvent;
class PersonAttributesChangedEvent;
class PersonEditingEvent;
class PersonReleasedEvent;

// The employee catalogue as the document's server shows it: at most one, deleted with its window.
// It follows the open plan and the employee editor.
class FloatingPersonDialog : public PersonDialog, public FloatingDialog
{
public:
    FloatingPersonDialog(FloatingDialogServerBase* server, const FloatingDialogRequest& request);

    // The open window comes to the top; the request is not used.
    void ActivateDialog(const FloatingDialogRequest& request) override;
    void CloseDialog() override { OnCancel(); }

protected:
    void PostNcDestroy() override;

private:
    void OnOpenPlan(OpenPlanEvent*) { RebuildRows(true); }
    void OnClosePlan(ClosePlanEvent*) { RebuildRows(false); }
    void OnReleased(PersonReleasedEvent* event);
    void OnAssigned(PersonAssignedEvent* event);
    void OnAttributesChanged(PersonAttributesChangedEvent* event);
    void OnEditing(PersonEditingEvent* event);
    void Recheck(const Person* person);
    void Place(const FloatingDialogRequest& request);
};
