#pragma once

#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "dialogs/ProjectHandler.h"
#include "platform/win/base/WinTypes.h"

class CWnd;
class ProjectListOwner;

// The rows of the project list: mark, short title, title, colour, start week, planned days and the
// rest of the man-days. A double click edits the row's project; the context menu edits, deletes
// or saves it as a template. The box starts no drag.
class ProjectListBox : public ObjectListBox<ProjectHandler>, public PopupMenuClient
{
public:
    static constexpr int ControlId = 1017;
    // The controls whose extents the columns take.
    static constexpr int MarkHeaderId = 1640;
    static constexpr int ShortTitleHeaderId = 1642;
    static constexpr int TitleHeaderId = 1619;
    static constexpr int ColourHeaderId = 1362;
    static constexpr int WeekHeaderId = 1631;
    static constexpr int PlanHeaderId = 1610;
    static constexpr int RestHeaderId = 1639;

    ProjectListBox(CWnd* window, ProjectListOwner* owner);

    // The seven columns, in their order.
    void AddColumns();

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;

protected:
    int OnDoubleClickObject(ProjectHandler* handler) override;

private:
    ProjectListOwner* owner_; // not owned
    PopupMenuRegistry registry_;
};

// The status mark of a row: 2 (red) without planned days, 1 (yellow, outlined) while the planned
// days stay below the man-days, else 0 (none). Colour and shape are set for every code.
int ProjectMark(const ProjectHandler* handler, COLORREF& colour, int& shape);
// Man-days less planned days, or 0 for a project without man-days.
int ProjectRest(const Project<Time>& project);
