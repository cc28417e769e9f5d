/*
 * Builds the tooltip text of one graphic by double dispatch: GetToolTipText makes a visitor over
 * the caller's string and offset, the graphic's Accept picks the visit method, and that method
 * formats the model object behind the graphic. Shared templates format both plan times, shown as
 * dates and clock times, and template times, shown as day numbers and times within a day. A visit
 * returns 1 after replacing the text, or 0 when it has nothing to show, leaving the text as it
 * was. Visits end in Answer, except those of item bars and pieces, which write the text directly
 * and keep the caller's offset.
 */
#include "graphics/GetToolTipTextVisitor.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/plan/Assignment.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/DateTexts.h"
#include "graphics/Graphic.h"
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtCollapsedGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/decision-points/TemplateDecisionPointGraphic.h"
#include "graphics/flags/FlagVisitors.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/ProjectTextGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Expects 0 to 99: 7 is written as 07, 30 as it is.
void WriteTwoDigits(std::ostream& out, int value)
{
    if (value < 10) out << '0';
    out << value;
}

void WriteClock(std::ostream& out, const Time& t)
{
    WriteClockTime(out, t);
}

// A template time is an offset from the template's first day: its time within that day.
void WriteClock(std::ostream& out, const TimeSpan& t)
{
    // The remainder drops whole days, so 1500 minutes give 60 and print as 01:00. It keeps the
    // sign of a negative offset, which adding 1440 corrects: -30 becomes 1410 and prints as 23:30.
    int minutes = t.GetMinutes() % 1440;
    if (minutes < 0) minutes += 1440;
    WriteTwoDigits(out, minutes / 60);
    out << ':';
    WriteTwoDigits(out, minutes % 60);
}

// The time type picks the WriteClock overload. Both overloads have to stay above this template,
// because argument-dependent lookup at instantiation does not search the unnamed namespace.
template <class TimeT> void WritePeriod(std::ostream& out, const Range<TimeT>& period)
{
    WriteClock(out, period.From());
    out << " - ";
    WriteClock(out, period.To());
}

template <class TimeT> std::string PeriodText(const Range<TimeT>& period)
{
    std::ostringstream out;
    WritePeriod(out, period);
    return out.str();
}

void WriteDate(std::ostream& out, const Day<Time>& day)
{
    WriteShortDate(out, day.AsTime());
}

// The last day of a range whose end is exclusive.
void WriteDayBefore(std::ostream& out, const Day<Time>& day)
{
    Time t = day.AsTime();
    WriteShortDate(out, t.AddDays(-1));
}

int DayNumber(const Day<TimeSpan>& day)
{
    return day.AsTimeSpan().Days();
}

// Who works the piece on the other side: the employee of a duty, the work team of a task.
template <class TimeT> std::string OtherSideName(const PlanItem<Resource, Task, TimeT>* duty)
{
    // An empty name stands for a missing duty as well as for a duty without an employee, so
    // callers need no null check.
    return duty && duty->GetResource() ? duty->GetResource()->GetName() : "";
}

template <class TimeT> std::string OtherSideName(const PlanItem<Task, Resource, TimeT>* item)
{
    return item && item->GetTask() ? item->GetTask()->GetTypeTitle() : "";
}

template <class Piece> std::string PartnerName(const Piece& piece)
{
    // Follows the chain from piece to partner, requirement and plan item, where a link may be
    // absent. The conditional keeps the pointer's type even when it is null, so the right
    // OtherSideName overload is still chosen and answers with an empty string.
    const auto* partner = piece.GetPartner();
    const auto* other =
        partner && partner->GetRequirement() ? partner->GetRequirement()->GetPlanItem() : nullptr;
    return OtherSideName(other);
}

// From the first piece's start to the last piece's end of the requirement.
template <class Requirement> bool PieceSpan(const Requirement& requirement, std::string& text)
{
    const auto& pieces = requirement.GetAssignments();
    if (pieces.IsEmpty()) return false;
    // The loop keeps the end of the final entry, not the greatest end, so it relies on the entries
    // iterating in time order. Pieces 08:00 - 10:00 and 10:00 - 12:00 give 08:00 - 12:00.
    auto last = pieces.begin()->second->To();
    for (const auto& entry : pieces)
        last = entry.second->To();
    using TimeT = std::remove_cvref_t<decltype(last)>;
    text = PeriodText(Range<TimeT>(pieces.begin()->second->From(), last));
    return true;
}

template <class Item> std::string CollapsedText(const Item& item)
{
    std::ostringstream out;
    WritePeriod(out, item.GetPeriod());
    for (const auto* requirement : item.GetRequirements())
        for (const auto& entry : requirement->GetAssignments())
            if (entry.second->GetPartner()) {
                out << '\n' << PartnerName(*entry.second) << " : ";
                WritePeriod(out, entry.second->GetRange());
            }
    return out.str();
}

// The employees holding assigned pieces of the activity with their assigned time, in the order
// the activity's days first meet them.
void WriteAssignmentSummary(std::ostream& out, const ProjectActivity<Time>& activity)
{
    // The linear search below keeps the entries in the order of first meeting, which a map sorted
    // by pointer would lose. Employees are matched by pointer, so two with the same name get
    // separate lines.
    std::vector<std::pair<const Resource*, long long>> table;
    for (const auto& day : activity.PlanItemsRef())
        for (const auto* requirement : day.second->GetRequirements())
            for (const auto& entry : requirement->GetAssignments()) {
                const auto* partner = entry.second->GetPartner();
                // Only pieces whose partner leads to a duty with an employee count; other time is
                // left out of the sums.
                if (!partner || !partner->GetRequirement()) continue;
                const auto* duty = partner->GetRequirement()->GetPlanItem();
                const Resource* employee = duty ? duty->GetResource() : nullptr;
                if (!employee) continue;
                const long long minutes =
                    entry.second->To().ToMinutes() - static_cast<long long>(entry.second->From().ToMinutes());
                auto it = table.begin();
                while (it != table.end() && it->first != employee)
                    ++it;
                if (it == table.end())
                    table.emplace_back(employee, minutes);
                else
                    it->second += minutes;
            }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i) out << '\n';
        // A total of 90 minutes prints as 1:30. Hours do not wrap at a day, so 1500 minutes print
        // as 25:00.
        out << ' ' << table[i].first->GetName() << " : " << table[i].second / 60 << ':';
        WriteTwoDigits(out, static_cast<int>(table[i].second % 60));
    }
}

// The bar of an activity: its days, cut to the explicit range where that reaches past the plan.
std::string PlanBarText(const ProjectActivity<Time>& activity)
{
    std::ostringstream out;
    const Project<Time>* project = activity.GetProject();
    const SimpleString name = project ? project->GetDisplayName() : SimpleString();
    if (name.Chars()[0] != '\0') out << name.Chars() << " : ";
    if (activity.Title()[0] != '\0') out << activity.Title();
    // A local copy, so moving its ends below leaves the activity's own range alone.
    Range<Day<Time>> range = activity.GetDayRange();
    const Range<Day<Time>> explicitRange = activity.GetPeriod();
    if (project && project->GetPlan() && explicitRange.IsValid() && !explicitRange.IsEmpty()) {
        // Each end is replaced separately, and only where the explicit range passes the plan's
        // edge. With a plan over days 10 to 20 and an explicit range from 8 to 15, the start
        // becomes 8 while the end stays as the day range gave it.
        const Range<Time>& planPeriod = project->GetPlan()->GetPeriod();
        if (explicitRange.From() < Day<Time>(planPeriod.From())) range.FromRef() = explicitRange.From();
        if (Day<Time>(planPeriod.To()) < explicitRange.To()) range.ToRef() = explicitRange.To();
    }
    out << "\nFrom ";
    WriteDate(out, range.From());
    out << " To ";
    WriteDayBefore(out, range.To());
    out << ".  Working days " << activity.GetDays() << ".";
    out << "\nAssignments\n";
    WriteAssignmentSummary(out, activity);
    return out.str();
}

// Answers false before writing anything when the activity has no project or the project no display
// name; the callers then show no tooltip. An empty title only drops the second line.
template <class Activity> bool WriteNameAndTitle(std::ostream& out, const Activity& activity)
{
    const auto* project = activity.GetProject();
    const SimpleString name = project ? project->GetDisplayName() : SimpleString();
    if (name.Chars()[0] == '\0') return false;
    out << name.Chars();
    if (activity.Title()[0] != '\0') out << '\n' << activity.Title();
    return true;
}

// Negative days mean too early and positive ones too late, with the number shown unsigned: -2
// gives "Ends 2 days too early". Zero gives an empty string, so callers can append the result
// without a test.
std::string DaysOutsideText(int days)
{
    std::ostringstream out;
    if (days < 0) out << "\nEnds " << -days << " days too early";
    if (days > 0) out << "\nEnds " << days << " days too late";
    return out.str();
}

// The flag must be a direct child of its bar. A missing parent, a parent of another type or a bar
// of the other time kind makes the cast give null, and the flag visits then answer 0.
template <class TimeT> ProjectActivity<TimeT>* BarActivity(Graphic* flag)
{
    auto* bar = dynamic_cast<ProjectGraphic<TimeT>*>(flag->GetParent());
    return bar ? bar->GetActivity() : nullptr;
}

std::string PlanConstraintText(const RelativeConstraint<Time>& constraint)
{
    const auto& lhs = *constraint.GetLhs();
    const auto& rhs = *constraint.GetRhs();
    std::ostringstream out;
    out << lhs.Title() << ' ';
    WriteDate(out, lhs.GetDayRange().To());
    out << " - " << rhs.Title() << ' ';
    WriteDate(out, rhs.GetDayRange().From());
    out << "\nEarliest :" << constraint.GetEarliest() << " days\nLatest :" << constraint.GetLatest()
        << " days";
    // The sign runs opposite to DaysOutsideText: a gap of -2 reads "ends 2 days too late" and a
    // gap of 2 "ends 2 days too early". A zero gap adds no line.
    int gap = 0;
    constraint.CountGapDays(gap);
    if (gap < 0) out << '\n' << lhs.Title() << " ends " << -gap << " days too late";
    if (gap > 0) out << '\n' << lhs.Title() << " ends " << gap << " days too early";
    return out.str();
}

std::string TemplateConstraintText(const RelativeConstraint<TimeSpan>& constraint)
{
    const auto& lhs = *constraint.GetLhs();
    const auto& rhs = *constraint.GetRhs();
    std::ostringstream out;
    out << lhs.Title() << ' ' << DayNumber(lhs.GetDayRange().To()) << " - " << rhs.Title() << ' '
        << DayNumber(rhs.GetDayRange().From());
    out << "\nEarliest :" << constraint.GetEarliest() << " days\nLatest :" << constraint.GetLatest()
        << " days";
    int gap = 0;
    constraint.CountGapDays(gap);
    // Negated because a positive gap means too early, while DaysOutsideText reads positive as too
    // late: a gap of 3 is passed as -3 and gives "Ends 3 days too early".
    out << DaysOutsideText(-gap);
    return out.str();
}

// Does not go through Answer, so the offset preset by the caller stays in force. A bar without an
// item leaves the text alone.
template <class Item> int ItemPeriod(SimpleString& text, Item* item)
{
    if (!item) return 0;
    text.AssignChars(PeriodText(item->GetPeriod()).c_str());
    return 1;
}
} // namespace

// Returns 1 so that a visit can end with this call as its own answer. Without below, the offset
// keeps the caller's preset value and is not reset to zero.
int GetToolTipTextVisitor::Answer(const std::string& text, bool below)
{
    text_.AssignChars(text.c_str());
    if (below) offset_ = POINT{12, 12};
    return 1;
}

int GetToolTipTextVisitor::VisitProjectTextGraphic(ProjectTextGraphic* label)
{
    return Answer(label->GetText(), false);
}

int GetToolTipTextVisitor::VisitProjectActivityMaterialFlagGraphic(ProjectActivityMaterialFlagGraphic* flag)
{
    const auto* activity = BarActivity<Time>(flag);
    if (!activity) return 0;
    return Answer("Material late by " + std::to_string(activity->MaterialStatusRef().GetDaysLate()) + " days",
                  true);
}

int GetToolTipTextVisitor::VisitPlanAllocationWarningFlagGraphic(PlanAllocationWarningFlagGraphic* flag)
{
    const auto* activity = BarActivity<Time>(flag);
    if (!activity) return 0;
    int percent = 0;
    // The percentage is read only after a true answer; otherwise the activity is reported as not
    // allocated at all.
    if (activity->IsPartlyStaffed(&percent))
        return Answer("Partly allocated " + std::to_string(percent) + "%", true);
    return Answer("Not allocated", true);
}

int GetToolTipTextVisitor::VisitPlanProjectActivityNoteFlagGraphic(PlanProjectActivityNoteFlagGraphic* flag)
{
    const auto* activity = BarActivity<Time>(flag);
    if (!activity) return 0;
    // Answer copies the characters before the full expression ends, so even a temporary from
    // GetFirstLine lives long enough.
    return Answer(activity->NotesRef().GetFirstLine().Chars(), true);
}

int GetToolTipTextVisitor::VisitPlanConstraintViolatedFlagGraphic(PlanConstraintViolatedFlagGraphic* flag)
{
    const auto* activity = BarActivity<Time>(flag);
    if (!activity) return 0;
    int violation = 0;
    activity->ConstraintViolation(violation);
    // The number is printed unsigned and the wording carries the sign, by the same rule as the gap
    // in PlanConstraintText: a violation of -4 reads "Ends 4 days too late".
    std::ostringstream out;
    out << "Relative constraints violated \nEnds " << std::abs(violation)
        << (violation >= 0 ? " days too early" : " days too late");
    return Answer(out.str(), true);
}

int GetToolTipTextVisitor::VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic* marker)
{
    return Answer(marker->GetDecisionPoint()->GetText(), true);
}

int GetToolTipTextVisitor::VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* marker)
{
    return Answer(marker->GetDecisionPoint()->GetText(), true);
}

int GetToolTipTextVisitor::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* marker)
{
    const AbsoluteConstraint<Time>& constraint = *marker->GetConstraint();
    std::ostringstream out;
    out << "Absolute constraint\nEarliest :";
    WriteDate(out, constraint.From());
    out << "\nLatest :";
    // The upper limit is exclusive, so the day before it is shown: limits of day 5 and day 9
    // appear as 5 and 8.
    WriteDayBefore(out, constraint.To());
    out << DaysOutsideText(constraint.DaysOutside());
    return Answer(out.str(), true);
}

int GetToolTipTextVisitor::VisitTemplateConstraintGraphic(TemplateConstraintGraphic* line)
{
    return Answer(TemplateConstraintText(*line->GetConstraint()), true);
}

int GetToolTipTextVisitor::VisitPlanConstraintGraphic(PlanConstraintGraphic* line)
{
    return Answer(PlanConstraintText(*line->GetConstraint()), true);
}

int GetToolTipTextVisitor::VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar)
{
    const ProjectActivityAbe<TimeSpan>& abe = *bar->GetAbe();
    std::ostringstream out;
    if (!WriteNameAndTitle(out, abe)) return 0;
    const auto range = abe.GetDayRange();
    out << "\nFrom " << DayNumber(range.From()) << " To " << DayNumber(range.To()) - 1;
    out << "\nWorking days " << abe.GetDays();
    return Answer(out.str(), true);
}

int GetToolTipTextVisitor::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar)
{
    const ProjectActivityAbe<Time>& abe = *bar->GetAbe();
    std::ostringstream out;
    if (!WriteNameAndTitle(out, abe)) return 0;
    const auto range = abe.GetDayRange();
    out << "\nFrom ";
    WriteDate(out, range.From());
    out << " To ";
    WriteDayBefore(out, range.To());
    out << "\nWorking days " << abe.GetDays();
    return Answer(out.str(), true);
}

int GetToolTipTextVisitor::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    const ProjectActivity<TimeSpan>& activity = *bar->GetActivity();
    std::ostringstream out;
    if (!WriteNameAndTitle(out, activity)) return 0;
    const auto range = activity.GetDayRange();
    // Days are shown counting from 1. The start gains one, while the exclusive end already equals
    // the last day's number counted that way: a range from 0 to 5 shows From 1 To 5.
    out << "\nFrom " << DayNumber(range.From()) + 1 << " To " << DayNumber(range.To());
    out << "\nWorking days " << activity.GetDays();
    return Answer(out.str(), true);
}

int GetToolTipTextVisitor::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    // Unlike the template bar, a plan bar answers even without a project name, which PlanBarText
    // just leaves out.
    return Answer(PlanBarText(*bar->GetActivity()), true);
}

int GetToolTipTextVisitor::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return ItemPeriod(text_, bar->GetItem());
}

int GetToolTipTextVisitor::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return ItemPeriod(text_, bar->GetItem());
}

int GetToolTipTextVisitor::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return ItemPeriod(text_, bar->GetItem());
}

int GetToolTipTextVisitor::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return ItemPeriod(text_, bar->GetItem());
}

namespace
{
// An assigned piece names the other side above its own period; an open one shows the span of its
// requirement's pieces.
template <class Piece> int WritePiece(Piece* piece, SimpleString& prefix, SimpleString& text)
{
    if (!piece || !piece->GetRequirement()) return 0;
    std::string period;
    if (piece->GetPartner()) {
        // The prefix ends in a line break, so the period falls on the second line. An open piece
        // leaves the prefix untouched, which is still empty because GetToolTipText makes a new
        // visitor for each call.
        prefix.AssignChars((PartnerName(*piece) + "\n").c_str());
        period = PeriodText(piece->GetRange());
    } else if (!PieceSpan(*piece->GetRequirement(), period)) {
        return 0;
    }
    text.AssignChars((std::string(prefix.Chars()) + period).c_str());
    return 1;
}
} // namespace

int GetToolTipTextVisitor::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* piece)
{
    return WritePiece(piece->GetAssignment(), prefix_, text_);
}

int GetToolTipTextVisitor::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* piece)
{
    return WritePiece(piece->GetAssignment(), prefix_, text_);
}

int GetToolTipTextVisitor::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* piece)
{
    return WritePiece(piece->GetAssignment(), prefix_, text_);
}

int GetToolTipTextVisitor::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* piece)
{
    return WritePiece(piece->GetAssignment(), prefix_, text_);
}

int GetToolTipTextVisitor::VisitPlanActivityCollapsedGraphic(PlanActivityCollapsedGraphic* item)
{
    // CollapsedText takes a reference, so a graphic without an item has to be turned away first.
    if (!item->GetItem()) return 0;
    return Answer(CollapsedText(*item->GetItem()), true);
}

int GetToolTipTextVisitor::VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic* item)
{
    if (!item->GetItem()) return 0;
    return Answer(CollapsedText(*item->GetItem()), true);
}

int GetToolTipText(Graphic* graphic, SimpleString& text, POINT& offset)
{
    if (!graphic) return 0;
    GetToolTipTextVisitor visitor(text, offset);
    // Accept, not AcceptAll: only the given graphic is asked, neither its children nor its
    // parents, so the caller has to pass the very graphic the tip is for. After a 0 the text holds
    // no answer.
    return graphic->Accept(&visitor);
}
