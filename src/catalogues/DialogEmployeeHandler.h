#pragma once

#include "core/CleanupClient.h"
#include "core/EventSubscriber.h"
#include "core/Singelton.h"

class CWnd;
class DialogEmployee;
class ModeLessDialogEmployee;
class Person;
class PersonSelectedEvent;
class WindowCloseDownEvent;
struct FloatingDialogRequest;

// Keeps the one employee editor: switches it to the employee selected elsewhere and closes it when
// the window that opened it closes.
class DialogEmployeeHandler : public EventSubscriber,
                              public Singelton<DialogEmployeeHandler>,
                              public CleanupClient
{
public:
    static DialogEmployeeHandler& Instance();

    // Opens the editor on the employee, or switches the open one to it (its Apply button,
    // position and owner stay).
    void Edit(Person* person, CWnd* owner, const FloatingDialogRequest& request, int showApply);
    ModeLessDialogEmployee* GetEditor() const { return editor_; }
    CWnd* GetOwner() const { return owner_; }
    // The editor is going.
    void Forget(DialogEmployee* editor);

    void OnPersonSelected(PersonSelectedEvent* event);
    void OnWindowCloseDown(WindowCloseDownEvent* event);
    // At shutdown the editor goes before the window layer.
    void Cleanup() override;

private:
    DialogEmployeeHandler();
    ~DialogEmployeeHandler() override = default;

    ModeLessDialogEmployee* editor_ = nullptr; // deletes itself with its window
    CWnd* owner_ = nullptr;                    // not owned
};

// The editor with Apply, for an employee of the catalogue or the duty plan.
void EditEmployee(Person* person, CWnd* owner, const FloatingDialogRequest& request);
// The editor without Apply, for a new employee.
void EditNewEmployee(Person* person, CWnd* owner, const FloatingDialogRequest& request);
