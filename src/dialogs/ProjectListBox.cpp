/*
 * Fills the project list's columns and passes its menu choices and double clicks on. The
 * constructor sets up the popup commands, while the columns come from a separate call to
 * AddColumns. The column functions read the project behind a row's handler, so the handler itself
 * stores no text. Editing is left to the owner, which is also what the menu commands are given.
 */
#include "dialogs/ProjectListBox.h"

#include "controls/ObjectDrawColumn.h"
#include "controls/ObjectListBoxColumn.h"
#include "controls/ObjectListBoxMarkColumn.h"
#include "core/projects/Project.h"
#include "dialogs/ProjectListMenuCommands.h"
#include "dialogs/ProjectListOwner.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
// DT_NOPREFIX draws an ampersand in a title as a character instead of underlining the next one.
constexpr UINT left = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT right = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX;

// Like the other writers, cuts what does not fit the buffer and keeps the terminator.
void WriteShortTitle(ProjectHandler* handler, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s", handler->project->ShortTitle().Chars());
}

void WriteTitle(ProjectHandler* handler, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s", handler->project->Title().Chars());
}

void WriteWeek(ProjectHandler* handler, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%d", handler->project->GetStartAt());
}

void WritePlan(ProjectHandler* handler, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%d", handler->project->GetPlannedDays());
}

void WriteRest(ProjectHandler* handler, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%d", ProjectRest(*handler->project));
}

void DrawSwatch(HDC dc, const RECT& cell, ProjectHandler* handler)
{
    // Two pixels stay free above and below, so swatches of neighbouring rows do not touch: a cell
    // from 10 to 30 is filled from 12 to 28.
    const RECT swatch{cell.left, cell.top + 2, cell.right, cell.bottom - 2};
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(handler->project->GetColor()));
    FillRect(dc, &swatch, brush);
    // A brush is made for each cell drawn, so without this each repaint would use up GDI objects.
    DeleteObject(brush);
}
} // namespace

// A project without man-days has a rest of 0, whatever is planned. Otherwise the rest may be
// negative: 10 man-days with 12 planned give -2.
int ProjectRest(const Project<Time>& project)
{
    return project.GetManDays() != 0 ? project.GetManDays() - project.GetPlannedDays() : 0;
}

// Nothing planned is tested first and gives red and 2, even without man-days. Otherwise the mark
// is yellow and the result tells whether days remain: 10 man-days with 4 planned give 1, with 10
// planned 0. Colour and shape are set in either case.
int ProjectMark(const ProjectHandler* handler, COLORREF& colour, int& shape)
{
    const Project<Time>& project = *handler->project;
    const int planned = project.GetPlannedDays();
    if (planned == 0) {
        colour = RGB(255, 0, 0);
        shape = 2;
        return 2;
    }
    colour = RGB(255, 255, 0);
    shape = 3;
    return project.GetManDays() - planned > 0 ? 1 : 0;
}

ProjectListBox::ProjectListBox(CWnd* window, ProjectListOwner* owner)
    : ObjectListBox<ProjectHandler>(window, ControlId), owner_(owner), registry_(this)
{
    // The list box base is constructed before registry_, so the registry can only be handed over
    // in the body.
    SetRegistry(&registry_);
    PopupMenuClient::Add(new PropertyProjectMenuCommand(owner));
    PopupMenuClient::Add(new DeleteProjectMenuCommand(owner));
    PopupMenuClient::Add(new TemplateProjectMenuCommand(owner));
}

// The order of the calls is the order of the columns. Week, plan and rest are right-aligned so
// that their digits line up.
void ProjectListBox::AddColumns()
{
    AppendColumn(new ObjectListBoxMarkColumn<ProjectHandler>(
        MarkHeaderId, [](ProjectHandler* handler, COLORREF& colour, int& shape) {
            return ProjectMark(handler, colour, shape);
        }));
    AppendColumn(new ObjectListBoxColumn<ProjectHandler>(
        ShortTitleHeaderId, Representation<ProjectHandler>(&WriteShortTitle), right));
    AppendColumn(new ObjectListBoxColumn<ProjectHandler>(TitleHeaderId,
                                                         Representation<ProjectHandler>(&WriteTitle), left));
    AppendColumn(new ObjectDrawColumn<ProjectHandler>(ColourHeaderId, &DrawSwatch));
    AppendColumn(new ObjectListBoxColumn<ProjectHandler>(WeekHeaderId,
                                                         Representation<ProjectHandler>(&WriteWeek), right));
    AppendColumn(new ObjectListBoxColumn<ProjectHandler>(PlanHeaderId,
                                                         Representation<ProjectHandler>(&WritePlan), right));
    AppendColumn(new ObjectListBoxColumn<ProjectHandler>(RestHeaderId,
                                                         Representation<ProjectHandler>(&WriteRest), right));
}

void ProjectListBox::ContextMenu(int x, int y)
{
    Show(POINT{x, y});
}

// The popup reports its choice as an id, and registry_ runs the command that goes with it.
void ProjectListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

// The handler passed in is not used: the owner edits whatever row is selected.
int ProjectListBox::OnDoubleClickObject(ProjectHandler*)
{
    owner_->EditSelected();
    return 1;
}
