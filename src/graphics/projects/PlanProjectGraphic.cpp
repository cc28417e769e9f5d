/*
 * Shows a plan activity as a bar and keeps its flags and progress graphic as children of that bar.
 * UpdateFlags compares the model with the children already there and adds or removes only what
 * differs. It runs at construction and later inside DrawSelf after MarkForRefresh, so many model
 * changes between two paintings cost one update. DrawSelf draws the bar before the assignee label,
 * because the label lies on top of it and starts from the bar rectangle. The menu methods hand the
 * activity, or this graphic, to command objects.
 */
#include "graphics/projects/PlanProjectGraphic.h"

#include "app/settings/ProjectOptions.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/DecisionWindowState.h"
#include "core/projects/ProgressManager.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/flags/FlagVisitors.h"
#include "graphics/projects/PlanProjectActivityProgressGraphic.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "graphics/RectGeometry.h"
#include "graphics/pictures/ScrollRepaintStrip.h"
#include "interaction/bars/SelectDragScenario.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CFont.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/gdi/GdiConstants.h"

#include "controls/PopupMenuClient.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/absolute-constraints/MenuAbsoluteConstraintCommand.h"
#include "graphics/activity-edits/MenuEditProgressCommand.h"
#include "graphics/activity-edits/MenuProjectActivityFixedCommand.h"
#include "graphics/activity-edits/MenuProjectActivityNoteCommand.h"
#include "graphics/activity-edits/MenuProjectActivityTextCommand.h"
#include "graphics/bars/MenuShowAssignmentsCommand.h"
#include "graphics/decision-points/MenuCreateDecisionPointCommand.h"
#include "graphics/decision-points/MenuToggleShowDecisionPointsCommand.h"
#include "graphics/extensions/MenuPlanMaterialCommand.h"
#include "graphics/extensions/ObjectExtensionKinds.h"
#include "graphics/menus/MenuDeleteProjectActivityAssignmentCommand.h"
#include "graphics/menus/MenuDeleteProjectActivityAssignmentsCommand.h"
#include "graphics/menus/MenuDeleteProjectActivityCommand.h"
#include "graphics/menus/MenuProjectActivityOverTimeCommand.h"
#include "graphics/menus/MenuProjectActivityRequirementCommand.h"
#include "graphics/menus/MenuSplitProjectActivityCommand.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <new>
#include <sstream>
#include <vector>

namespace
{
// Adds the flag made by make when the condition holds and the bar has none; removes it when the
// condition does not hold.
template <class Make>
void KeepFlag(Graphic* bar, bool condition, bool (*has)(Graphic*), void (*remove)(Graphic*), Make make)
{
    if (!condition) {
        // There is no check that the flag exists, so remove must accept a bar without one.
        remove(bar);
        return;
    }
    if (has(bar)) return;
    // make runs only here, so nothing is allocated for a flag that is already present. If it gives
    // null, no child is added, and the next update tries again.
    if (Graphic* flag = make()) bar->AddChild(flag);
}
} // namespace

PlanProjectGraphic::PlanProjectGraphic(ProjectActivity<Time>* activity) : ProjectGraphic<Time>(activity)
{
    UpdateFlags();
}

void PlanProjectGraphic::DrawSelf(CDC& dc)
{
    // The update comes before the drawing so that the flags match the model in this very painting.
    // Clearing the mark spares later repaints the work.
    if (refresh_) UpdateFlags();
    refresh_ = 0;
    ProjectGraphic<Time>::DrawSelf(dc);
    if (GetProjectOptions().GetShowAssignments()) DrawAssigneeLabel(dc);
}

void PlanProjectGraphic::WriteAssigneeInitials(std::ostream& stream)
{
    // Keeps the order in which employees are first met. Someone with several pieces of work is
    // listed once.
    std::vector<Resource*> assignees;
    for (const auto& entry : GetActivity()->PlanItemsRef())
        for (const auto* requirement : entry.second->GetRequirements())
            for (const auto& piece : requirement->GetAssignments()) {
                // The employee is found on the other side of the assignment: the partner's
                // requirement leads to a plan item, and the item of that one's row is the
                // employee. A piece without a partner names nobody and is skipped.
                const auto* partner = piece.second->GetPartner();
                if (!partner) continue;
                Resource* employee = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem();
                if (std::find(assignees.begin(), assignees.end(), employee) == assignees.end())
                    assignees.push_back(employee);
            }
    // The comma goes before every name but the first: AB and CD give " AB, CD". With no assignees
    // nothing is written, and DrawAssigneeLabel takes the empty text as a sign to draw nothing.
    for (std::size_t i = 0; i < assignees.size(); ++i)
        stream << (i ? "," : "") << " " << assignees[i]->GetShortName();
}

void PlanProjectGraphic::DrawAssigneeLabel(CDC& dc)
{
    RECT r = GetBarRect();
    r.left += 2;
    r.top += 2;
    r.right -= 2;
    r.bottom -= 2;
    // The margin of 2 is taken in device units. The rectangle then becomes logical, because the
    // clip box it is compared with is logical too.
    dc.DPtoLP(&r);
    RECT clip{};
    dc.GetClipBox(&clip);
    if (!RectsOverlap(r, clip)) return;
    // The walk over the activity's pieces only for bars that are painted.
    std::ostringstream label;
    WriteAssigneeInitials(label);
    const std::string text = label.str();
    if (text.empty()) return;
    const LONG x0 = dc.GetWindowOrg().x;
    // When the bar begins left of the window origin but reaches past it, the label starts at the
    // origin so that it stays readable. A bar from 100 to 900 with the origin at 400 is labelled
    // from 400.
    if (r.left < x0 && x0 < r.right) r.left = x0;
    const COLORREF colour = GetColour().ToColorRef();
    RECT strip{};
    // While a scroll strip is active no text is written. The label's area is filled with the bar
    // colour if its top left corner lies in the strip, where the left and top edges count as
    // inside and the right and bottom edges do not.
    if (ScrollRepaintStripActive(&strip)) {
        if (r.left >= strip.left && r.left < strip.right && r.top >= strip.top && r.top < strip.bottom)
            FillBar(dc, r, GetColour());
        return;
    }
    // The text is set in device units, the caption's height, so that its width does not follow
    // the row's scale of minutes.
    SIZE height{0, 6};
    dc.LPtoDP(&height);
    RECT device = r;
    // This conversion has to come before the mapping mode and origins are changed below, since it
    // depends on the ones now in force.
    dc.LPtoDP(&device);
    LOGFONT logFont{};
    // A negative height asks GDI for the height of the characters rather than of their cell. The
    // absolute value is needed because the conversion may give either sign.
    logFont.lfHeight = -std::abs(height.cy);
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    CFont font;
    font.CreateFontIndirect(&logFont);
    // Saves the mapping, colours and font together. RestoreDC then also takes the local font out
    // of the context before it is destroyed at the end of the method.
    const int saved = dc.SaveDC();
    // With MM_TEXT and all origins at zero a logical unit is one device pixel, so the device
    // rectangle can be passed to DrawText as it is.
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    dc.SelectObject(&font);
    dc.SetBkColor(colour);
    dc.SetTextColor(ColourLightness(colour) < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    dc.DrawText(text, &device, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    dc.RestoreDC(saved);
}

int ColourLightness(COLORREF colour)
{
    const int r = GetRValue(colour);
    const int g = GetGValue(colour);
    const int b = GetBValue(colour);
    // The division drops the half. Pure red gives (0 + 255) / 2 = 127, just under the label's
    // limit of 128, and gets white text; a grey of 128 gets black.
    return (std::min({r, g, b}) + std::max({r, g, b})) / 2;
}

Scenario* PlanProjectGraphic::StartMove(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    // An activity that may not move says why instead of being dragged.
    return CreateSelectDragScenario(view, press, GetActivity(), point.x, point.y);
}

RECT& PlanProjectGraphic::GetFlagArea(RECT& area)
{
    area = GetBarRect();
    return area;
}

// Null when the activity is in no row.
Task* PlanProjectGraphic::GetRowTask()
{
    auto* row = GetActivity()->GetRow();
    return row ? row->GetItem() : nullptr;
}

bool PlanProjectGraphic::BelongsToProject(Project<Time>* project)
{
    return GetActivity()->GetProject() == project;
}

bool PlanProjectGraphic::ShowsActivity(ProjectActivity<Time>* activity)
{
    return GetActivity() == activity;
}

// An option that is switched off removes its flag just as an ended condition does, so this also
// serves after a change of settings.
void PlanProjectGraphic::UpdateFlags()
{
    const ProjectOptions& options = GetProjectOptions();
    ProjectActivity<Time>* activity = GetActivity();
    auto* absolute = activity->GetAbsoluteConstraint();
    // The lambda runs only when the condition holds, so absolute is not null when the flag is
    // made.
    KeepFlag(this, options.GetAbsoluteConstraintIndicator() && absolute, &HasAbsoluteConstraintFlag,
             &RemoveAbsoluteConstraintFlag,
             [&] { return new (std::nothrow) PlanAbsoluteConstraintGraphic(this, absolute); });
    // The deviation is not read afterwards; only the yes or no answer counts.
    int deviation = 0;
    KeepFlag(this, options.GetRelativeConstraintWarning() && activity->ConstraintViolation(deviation),
             &HasConstraintViolatedFlag, &RemoveConstraintViolatedFlag,
             [&] { return new (std::nothrow) PlanConstraintViolatedFlagGraphic(this, activity); });
    // Judged against today's date, so the answer can change with the calendar alone. The flag
    // follows at the next update.
    KeepFlag(this, DecisionWindowState(*activity, Day<Time>(Time::Now())) != 0, &HasDecisionWarningFlag,
             &RemoveDecisionWarningFlag,
             [&] { return new (std::nothrow) PlanDecisionWarningFlagGraphic(this, this); });
    KeepFlag(this, options.GetNoteIndicator() && activity->HasNotes(), &HasNoteFlag, &RemoveNoteFlag,
             [&] { return new (std::nothrow) PlanProjectActivityNoteFlagGraphic(this, activity); });
    // The staffing is recomputed first; the partly-staffed and out-of-sync answers read it.
    bool unstaffed = false;
    // With the option off, unstaffed stays false and the flag goes. With it on, a true answer from
    // UpdateStaffing means no flag. A false one raises the flag unless the activity is both partly
    // staffed and out of sync; one of the two alone does not hold it back.
    if (options.GetAllocationWarning())
        unstaffed = !activity->UpdateStaffing() &&
                    !(activity->IsPartlyStaffed(nullptr) && activity->RequirementsOutOfSync());
    KeepFlag(this, unstaffed, &HasAllocationWarningFlag, &RemoveAllocationWarningFlag,
             [&] { return new (std::nothrow) PlanAllocationWarningFlagGraphic(this, activity); });
    KeepFlag(this, activity->FixedRef() != 0, &HasFixedFlag, &RemoveFixedFlag,
             [&] { return new (std::nothrow) ProjectActivityFixedFlagGraphic(this, activity); });
    KeepFlag(this, activity->MaterialStatusRef().Check(activity->GetDayRange()) != 0, &HasMaterialFlag,
             &RemoveMaterialFlag,
             [&] { return new (std::nothrow) ProjectActivityMaterialFlagGraphic(this, activity); });
    // The progress graphic is kept like a flag. It holds the address of the activity's own
    // progress, so the activity must outlive it.
    KeepFlag(this, GetProgressManager().ShowsProgress(*activity), &HasProgressGraphic, &RemoveProgressGraphic,
             [&] { return new (std::nothrow) PlanProjectActivityProgressGraphic(&activity->ProgressRef()); });
}

// Entries and separators share one running count, with 3000 added for separators: 3001 stands
// between entries 0 and 2.
void PlanProjectGraphic::AddMenuEntries(PopupMenuClient& client)
{
    ProjectActivity<Time>* activity = GetActivity();
    client.Add(new MenuShowAssignmentsCommand(activity, 0));
    client.AddSeparator(3001);
    client.Add(new MenuProjectActivityTextCommand<Time>(activity, 2));
    client.Add(new MenuProjectActivityRequirementCommand<Time>(activity, 3));
    client.AddSeparator(3004);
    client.Add(new MenuDeleteProjectActivityAssignmentCommand(activity, 5));
    client.Add(new MenuDeleteProjectActivityAssignmentsCommand<Time>(activity, 6));
    client.AddSeparator(3007);
    client.Add(new MenuEditProgressCommand(activity, 8));
    client.Add(new MenuProjectActivityOverTimeCommand<Time>(activity, 9));
    client.AddSeparator(3010);
    client.Add(new MenuAbsoluteConstraintCommand<Time>(activity, 11));
    client.Add(new MenuProjectActivityFixedCommand<Time>(activity, 12));
    client.Add(new MenuProjectActivityNoteCommand<Time>(activity, 13));
    client.AddSeparator(3014);
    client.Add(new MenuToggleShowDecisionPointsCommand<Time>(this, 15));
    client.Add(new MenuCreateDecisionPointCommand<Time>(this, 16));
    client.AddSeparator(3017);
    // A single day leaves out the split entry, but deletion keeps its 19, so the numbers do not
    // shift.
    if (activity->GetDayRange().Days() > 1)
        client.Add(new MenuSplitProjectActivityCommand<Time>(activity, 18));
    client.Add(new MenuDeleteProjectActivityCommand<Time>(activity, 19));
    // The nonzero answer is more than a yes: it is handed on to the command as the kind.
    if (const int kind = IsObjectExtensionLoaded(PlanMaterialExtensionKind)) {
        client.AddSeparator(3020);
        client.Add(new MenuPlanMaterialCommand(kind, activity, 21));
    }
}

// The same command and number as the first entry of the menu, or null if the allocation fails.
PopupMenuCommand* PlanProjectGraphic::CreateDefaultMenuCommand()
{
    return new (std::nothrow) MenuShowAssignmentsCommand(GetActivity(), 0);
}

PlanProjectGraphic* NewPlanProjectGraphic(ProjectActivity<Time>* object)
{
    return new (std::nothrow) PlanProjectGraphic(object);
}
