/*
 * Runs a mouse gesture that picks a span of days on one activity and then sets the hours of the
 * duties behind it. Begin captures the mouse, fences in the cursor and draws the band, MouseMove
 * stretches the band day by day, and ButtonUp clears the screen, collects the employees, shows the
 * dialog and issues one composite command. Both ButtonUp and Cancel set done_, which lets the
 * gesture end only once, and begun_ tells them whether there is a capture, a clip and a band to
 * undo.
 */
#include "interaction/gestures/AssignOvertimeScenario.h"

#include "app/settings/Options.h"
#include "commands/composite/CompositeCommand.h"
#include "commands/plan-items/ResizeOverTimeCommand.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/WorkingDayWalk.h"
#include "dialogs/EditOverTimeDialog.h"
#include "graphics/gestures/AssignOvertimeGraphic.h"
#include "interaction/gestures/DayUnderCursor.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <map>
#include <string>

namespace
{
constexpr int kOvertimeCursor = 299;
constexpr SIZE kFrame{3, 3};
constexpr SIZE kNoFrame{0, 0};

Day<Time> NextDay(const Day<Time>& day)
{
    return Day<Time>(day.AsTime().Plus(TimeSpan(1, 0, 0, 0)));
}

// The requirement's one assigned piece; none when it has none or several.
template <class Row, class Other>
Assignment<Row, Other, Time>* OnlyAssigned(const Requirement<Row, Other, Time>& q)
{
    Assignment<Row, Other, Time>* found = nullptr;
    for (const auto& entry : q.GetAssignments()) {
        // Pieces without a partner do not count, so one paired piece beside two unpaired ones is
        // still the only one; a second paired piece makes the answer null.
        if (!entry.second->GetPartner()) continue;
        if (found) return nullptr;
        found = entry.second.get();
    }
    return found;
}
} // namespace

// The row key is copied out of the decorator because RemoveDecorator still needs it after the
// decorator has been deleted.
AssignOvertimeScenario::AssignOvertimeScenario(IPlanView* view, ScenarioActivated* activation,
                                               AssignOvertimeGraphic* decorator,
                                               ProjectActivity<Time>* activity)
    : Scenario(view, activation), activity_(activity), decorator_(decorator), rowKey_(decorator->GetItemKey())
{
    brush_.CreateSolidBrush(RGB(255, 0, 0));
}

AssignOvertimeScenario::~AssignOvertimeScenario()
{
    // Deleted in the middle of the gesture, it ends as a cancel.
    if (!done_) Cancel();
}

Day<Time> AssignOvertimeScenario::DayAt(int x, int y)
{
    IPlanView* view = GetView();
    return DayUnderCursor<Time>(*view, rowKey_, POINT{x, y}, view->GetWindow());
}

RECT AssignOvertimeScenario::BandRect()
{
    IPlanView* view = GetView();
    // Left and right are the chosen days in minutes; the rectangle goes from row to plan
    // coordinates and then through the grid's mapping to device pixels, in which DrawBand draws.
    RECT band{chosen_.From().AsTime().ToMinutes(), 50, chosen_.To().AsTime().ToMinutes(), 65};
    view->RowRectToPlan(rowKey_, band);
    MappedWindowDC gridDC(view->CreateGridDCSetup(), view->GetWindow());
    gridDC.GetDC().LPtoDP(&band);
    return band;
}

void AssignOvertimeScenario::DrawBand(const RECT& band, SIZE size, const RECT& last, SIZE lastSize)
{
    // DrawDragRect inverts the pixels it covers, so drawing the same band again with an empty last
    // rectangle erases it, which is what ButtonUp and Cancel do.
    if (EqualRect(&band, &last) && size.cx == lastSize.cx && size.cy == lastSize.cy) return;
    CClientDC dc(GetView()->GetWindow());
    dc.DrawDragRect(&band, size, &last, lastSize, &brush_, &brush_);
}

void AssignOvertimeScenario::ClipToActivityDays()
{
    IPlanView* view = GetView();
    const auto& items = activity_->PlanItemsRef();
    if (items.empty()) return;
    const Day<Time> first(items.begin()->second->GetPeriod().From());
    const Day<Time> last(items.rbegin()->second->GetPeriod().To());
    POINT ends[2] = {{first.AsTime().ToMinutes(), 0}, {last.AsTime().ToMinutes(), 0}};
    {
        MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
        itemDC.GetDC().LPtoDP(ends, 2);
    }
    RECT extent{};
    view->GetRowLineExtent(rowKey_, extent);
    RECT clip{};
    clip.left = std::max(ends[0].x, extent.left + 1);
    clip.right = std::min(extent.right - 1, ends[1].x);
    clip.top = extent.top + (extent.bottom - extent.top) / 2;
    // A clip rectangle one pixel high, halfway down the row line's extent, lets the cursor move
    // sideways only.
    clip.bottom = clip.top + 1;
    view->RowToClientRect(rowKey_, clip);
    view->GetWindow()->ClientToScreen(&clip);
    ClipCursor(&clip);
}

int AssignOvertimeScenario::Begin(UINT, int x, int y)
{
    IPlanView* view = GetView();
    view->CaptureMouse();
    view->SetCursorById(kOvertimeCursor);
    begun_ = 1;
    anchor_ = current_ = previous_ = DayAt(x, y);
    chosen_ = Range<Day<Time>>(anchor_, NextDay(anchor_));
    band_ = BandRect();
    DrawBand(band_, kFrame, RECT{}, kNoFrame);
    lastBand_ = band_;
    bandShown_ = 1;
    // The old clip has to be read before the new one is set, or ReleaseAll would put back the
    // narrow one.
    GetClipCursor(&savedClip_);
    ClipToActivityDays();
    info_.SetBox(RECT{0, 0, 28, 14});
    info_.Begin();
    return 1;
}

void AssignOvertimeScenario::MouseMove(UINT, int x, int y)
{
    if (done_ || !begun_) return;
    current_ = DayAt(x, y);
    if (current_ == previous_) return;
    previous_ = current_;
    // The range runs from the earlier day to the day after the later one, whichever way the user
    // drags: from Wednesday back to Monday it is Monday up to, but not including, Thursday.
    chosen_ = Range<Day<Time>>(std::min(anchor_, current_), NextDay(std::max(anchor_, current_)));
    band_ = BandRect();
    DrawBand(band_, kFrame, lastBand_, kFrame);
    lastBand_ = band_;
    info_.SetText(std::to_string(CountWorkingDays(chosen_, 1)));
    const int at = current_ < anchor_ ? band_.left : band_.right;
    info_.MoveTo(GetView()->GetWindow(), POINT{at, band_.top - 14});
}

void AssignOvertimeScenario::ReleaseAll()
{
    ClipCursor(&savedClip_);
    GetView()->ReleaseMouse();
}

void AssignOvertimeScenario::ButtonUp(UINT, int, int)
{
    if (done_) return;
    // Set before the cleanup and the dialog, so that a Cancel arriving while the mouse is released
    // or the dialog is open returns at once.
    done_ = 1;
    if (!begun_) {
        RemoveDecorator();
        return;
    }
    ReleaseAll();
    // The band goes before the dialog comes up, so that it is not left on the screen behind it.
    info_.End();
    if (bandShown_) DrawBand(lastBand_, kFrame, RECT{}, kNoFrame);
    bandShown_ = 0;
    Assign();
    RemoveDecorator();
}

void AssignOvertimeScenario::Cancel()
{
    if (done_) return;
    done_ = 1;
    if (begun_) {
        info_.End();
        if (bandShown_) DrawBand(lastBand_, kFrame, RECT{}, kNoFrame);
        bandShown_ = 0;
    }
    RemoveDecorator();
    if (begun_) ReleaseAll();
}

void AssignOvertimeScenario::RemoveDecorator()
{
    if (!decorator_) return;
    // The inner bar is fetched before the decorator is deleted, as its rectangle is what has to be
    // repainted; the cleared pointer makes a second call do nothing.
    Graphic* bar = decorator_->GetInner();
    decorator_->Unwrap();
    delete decorator_;
    decorator_ = nullptr;
    IPlanView* view = GetView();
    if (!bar || !view->GetWindow()) return;
    RECT rect = bar->GetRect();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    itemDC.GetDC().LPtoDP(&rect);
    view->RowToClientRect(rowKey_, rect);
    view->GetWindow()->InvalidateRect(&rect);
    view->GetWindow()->UpdateWindow();
}

std::vector<OverTimeAssignment> AssignOvertimeScenario::Collect(ProjectActivity<Time>* activity,
                                                                const Range<Day<Time>>& days)
{
    std::vector<OverTimeAssignment> entries;
    std::map<Resource*, std::size_t> index;
    const Range<Time> chosen(days.From().AsTime(), days.To().AsTime());
    const auto& items = activity->PlanItemsRef();
    // The walk goes from the first piece that starts within the days up to the first that is not
    // wholly inside. For Monday and Tuesday the range ends at Wednesday 00:00, so a piece from
    // Tuesday 22:00 to Wednesday 06:00 ends the walk and is left out.
    for (auto it = items.lower_bound(chosen.From()); it != items.end(); ++it) {
        if (!chosen.Encloses(it->second->GetPeriod())) break;
        for (const auto* q : it->second->GetRequirements()) {
            const auto* piece = OnlyAssigned(*q);
            if (!piece) continue;
            // The pairing has to be one to one: the requirement on the duty's side must also have
            // just one paired piece, or this one is skipped.
            const auto* counterpart = OnlyAssigned(*piece->GetPartner()->GetRequirement());
            if (!counterpart) continue;
            auto* duty = counterpart->GetRequirement()->GetPlanItem();
            Resource* employee = duty->GetResource();
            // The map holds positions, not pointers, because growing the vector may move its
            // entries; an employee met before gets the position of the first meeting.
            auto [at, added] = index.emplace(employee, entries.size());
            if (added) entries.emplace_back(employee);
            auto& duties = entries[at->second].duties;
            // A duty serving two requirements of the piece gets its overtime once.
            if (std::find(duties.begin(), duties.end(), duty) == duties.end()) duties.push_back(duty);
        }
    }
    return entries;
}

void AssignOvertimeScenario::Assign()
{
    std::vector<OverTimeAssignment> entries = Collect(activity_, chosen_);
    if (EditOverTime(entries) != 1) return;
    const int slice = GetOptions().GetTimeSlice();
    // Each overtime asks again against the plan as the ones before it left it: one that no longer
    // fits takes back the others, the plan stays as it was and the status bar says why.
    auto command = std::make_unique<CompositeCommand>(PlanKeyOf(activity_->GetProject()->GetPlanInstance()),
                                                      CompositeCommand::Refusal::Whole);
    for (const OverTimeAssignment& entry : entries) {
        if (!entry.selected) continue;
        for (auto* duty : entry.duties) {
            // The hours are offsets from midnight of the day the duty starts: 08:00 to 18:00 for a
            // duty that starts on Monday at 09:00 gives Monday 08:00 to 18:00.
            const Time day = Day<Time>(duty->GetPeriod().From()).AsTime();
            const Range<Time> hours(day.Plus(entry.hours.From()), day.Plus(entry.hours.To()));
            // Hours that would shorten a duty or run into its neighbours change nothing at all.
            const std::string refusal = ResizeOverTimeCommand::Refusal(duty, hours, slice);
            if (!refusal.empty()) {
                AfxMessageBox(refusal.c_str(), MB_OK | MB_ICONEXCLAMATION);
                return;
            }
            command->Add(new ResizeOverTimeCommand(duty, hours));
        }
    }
    // The command is handed over only after each selected duty has passed the check, so the early
    // return above leaves no half-made change behind.
    DoCommand(command.release());
}
