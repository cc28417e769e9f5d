#pragma once

#include "catalogues/CatalogueEditorKeeper.h"
#include "core/events/EventSubscriber.h"
#include "core/framework/Singelton.h"

class DialogEmployee;
class ModeLessDialogEmployee;
class Person;
class PersonSelectedEvent;

// Keeps the one employee editor: switches it to the employee selected elsewhere and closes it when
// the window that opened it closes.
class DialogEmployeeHandler : public EventSubscriber,
                              public Singelton<DialogEmployeeHandler>,
                              public CatalogueEditorKeeper<DialogEmployee, ModeLessDialogEmployee>
{
public:
    static DialogEmployeeHandler& Instance();

    // Opens the editor on the employee, or switches the open one to it (its Apply button,
    // position and owner stay).
    void Edit(Person* person, CWnd* owner, const FloatingDialogRequest& request, int showApply);

    void OnPersonSelected(PersonSelectedEvent* event);

private:
    DialogEmployeeHandler();
    ~DialogEmployeeHandler() override = default;
};

// The editor with Apply, for an employee of the catalogue or the duty plan.
void EditEmployee(Person* person, CWnd* owner, const FloatingDialogRequest& request);
// The editor without Apply, for a new employee.
void EditNewEmployee(Person* person, CWnd* owner, const FloatingDialogRequest& request);
