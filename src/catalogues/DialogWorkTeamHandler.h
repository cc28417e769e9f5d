#pragma once

#include "core/CleanupClient.h"
#include "core/EventSubscriber.h"
#include "core/Singelton.h"

class CWnd;
class DialogWorkTeam;
class ModeLessDialogWorkTeam;
class TaskSelectedEvent;
class TaskType;
class WindowCloseDownEvent;
struct FloatingDialogRequest;

// Keeps the one work-team editor: switches it to the work team selected elsewhere and closes it
// when the window that opened it closes.
class DialogWorkTeamHandler : public EventSubscriber,
                              public Singelton<DialogWorkTeamHandler>,
                              public CleanupClient
{
public:
    static DialogWorkTeamHandler& Instance();

    // Opens the editor on the work team, or switches the open one to it (its Apply button,
    // position and owner stay).
    void Open(TaskType* team, CWnd* owner, const FloatingDialogRequest& request, int showApply);
    ModeLessDialogWorkTeam* GetEditor() const { return editor_; }
    CWnd* GetOwner() const { return owner_; }
    // The editor is going.
    void Forget(DialogWorkTeam* editor);
    void CloseEditor();

    void OnTaskSelected(TaskSelectedEvent* event);
    void OnWindowCloseDown(WindowCloseDownEvent* event);
    // At shutdown the editor goes before the window layer.
    void Cleanup() override { CloseEditor(); }

private:
    DialogWorkTeamHandler();
    ~DialogWorkTeamHandler() override = default;

    ModeLessDialogWorkTeam* editor_ = nullptr; // deletes itself with its window
    CWnd* owner_ = nullptr;                    // not owned
};

// The one work-team editor on the team; showApply 1 for a stored work team, 0 for a new one.
void OpenWorkTeamEditor(TaskType* team, CWnd* owner, const FloatingDialogRequest& request, int showApply);
