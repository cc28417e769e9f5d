/*
 * Shows the work teams as rows and turns gestures on them into actions. Its rows are TaskHandler
 * objects, from which the column function reads the title. A menu choice travels from ContextMenu
 * through OnMenuCommand to the registry, which runs the command, while a double click calls the
 * catalogue window directly.
 */
#include "catalogues/workteams/TaskListBox.h"

#include "catalogues/workteams/EditTaskTypeMenuCommand.h"
#include "catalogues/workteams/TaskTypeDialog.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/TaskType.h"
#include "core/events/AddTaskEvent.h"
#include "core/events/EventBus.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
void WriteTitle(TaskHandler* handler, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", handler->GetTaskType()->GetTitle());
}
} // namespace

TaskListBox::TaskListBox(TaskTypeDialog* window)
    : ObjectListBox<TaskHandler>(window, ControlId), window_(window), registry_(this)
{
    AppendColumn(new ObjectListBoxColumn<TaskHandler>(TitleHeaderId, Representation<TaskHandler>(&WriteTitle),
                                                      DT_LEFT | DT_SINGLELINE | DT_NOPREFIX));
    SetRegistry(&registry_);
    PopupMenuClient::Add(new EditTaskTypeMenuCommand(window));
}

int TaskListBox::DragObject(TaskHandler*)
{
    // The event carries the selected row's work team, not the one passed in; without a selection
    // nothing is published.
    if (TaskHandler* selected = GetSelected()) PublishEvent(new AddTaskEvent(selected->GetTaskType()));
    return 0;
}

void TaskListBox::ContextMenu(int x, int y)
{
    Show(POINT{x, y});
}

void TaskListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

int TaskListBox::OnDoubleClickObject(TaskHandler*)
{
    if (window_) window_->Edit();
    return 1;
}
