#pragma once

#include "catalogues/CatalogueEditorKeeper.h"
#include "core/events/EventSubscriber.h"
#include "core/framework/Singelton.h"

class DialogWorkTeam;
class ModeLessDialogWorkTeam;
class TaskSelectedEvent;
class TaskType;

// Keeps the one work-team editor: switches it to the work team selected elsewhere and closes it
// when the window that opened it closes.
class DialogWorkTeamHandler : public EventSubscriber,
                              public Singelton<DialogWorkTeamHandler>,
                              public CatalogueEditorKeeper<DialogWorkTeam, ModeLessDialogWorkTeam>
{
public:
    static DialogWorkTeamHandler& Instance();

    // Opens the editor on the work team, or switches the open one to it (its Apply button,
    // position and owner stay).
    void Open(TaskType* team, CWnd* owner, const FloatingDialogRequest& request, int showApply);

    void OnTaskSelected(TaskSelectedEvent* event);

private:
    DialogWorkTeamHandler();
    ~DialogWorkTeamHandler() override = default;
};

// The one work-team editor on the team; showApply 1 for a stored work team, 0 for a new one.
void OpenWorkTeamEditor(TaskType* team, CWnd* owner, const FloatingDialogRequest& request, int showApply);
