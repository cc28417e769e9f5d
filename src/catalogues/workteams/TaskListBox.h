#pragma once

#include "catalogues/workteams/TaskHandler.h"
#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"

class TaskTypeDialog;

// The work-team catalogue's list: one row per work team with its title. Dragging a row asks the
// activity plan for a new task of that work team; no drag loop runs. The menu and a double click
// open the work team in the editor.
class TaskListBox : public ObjectListBox<TaskHandler>, public PopupMenuClient
{
public:
    static constexpr int ControlId = 1017;
    // The header button whose extent the title column takes.
    static constexpr int TitleHeaderId = 1018;

    explicit TaskListBox(TaskTypeDialog* window);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;

protected:
    int DragObject(TaskHandler* handler) override;
    int OnDoubleClickObject(TaskHandler* handler) override;

private:
    TaskTypeDialog* window_; // not owned
    PopupMenuRegistry registry_;
};
