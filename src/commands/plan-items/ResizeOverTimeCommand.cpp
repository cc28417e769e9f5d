#include "commands/plan-items/ResizeOverTimeCommand.h"

#include "commands/assignments/ResizeAssignmentCommand.h"
#include "commands/plan-items/MinuteOffsets.h"
#include "commands/plan-items/ResizePlanItemSimpleCommand.h"
#include "core/framework/StatusProgress.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <algorithm>
#include <cstdio>

namespace
{
using PieceT = Assignment<Task, Resource, Time>;
using ActivityItemT = PlanItem<Task, Resource, Time>;

template <class Row, class Other>
Assignment<Row, Other, Time>* FirstAssigned(Requirement<Row, Other, Time>& q)
{
    for (const auto& entry : q.GetAssignments())
        if (entry.second->GetPartner()) return entry.second.get();
    return nullptr;
}

Range<Time> Union(const Range<Time>& a, const Range<Time>& b)
{
    return Range<Time>(std::min(a.From(), b.From()), std::max(a.To(), b.To()));
}

// The stretches of `wider` outside `inner`, before and after it.
std::vector<Range<Time>> Growth(const Range<Time>& inner, const Range<Time>& wider)
{
    std::vector<Range<Time>> parts;
    if (wider.From() < inner.From()) parts.emplace_back(wider.From(), inner.From());
    if (inner.To() < wider.To()) parts.emplace_back(inner.To(), wider.To());
    return parts;
}

// The item may take the wider period without meeting its row's neighbours.
template <class Row, class Other>
bool FitsRow(const PlanItem<Row, Other, Time>& item, const Range<Time>& wider)
{
    for (const Range<Time>& part : Growth(item.GetPeriod(), wider))
        if (!item.GetRow()->CanPlace(part)) return false;
    return true;
}

// No assigned piece other than `own` lies in the range.
template <class Row, class Other>
bool OnlyOpenTime(const Requirement<Row, Other, Time>& q, const void* own, const Range<Time>& range)
{
    for (const auto& entry : q.GetAssignments()) {
        const auto* piece = entry.second.get();
        if (piece != own && piece->GetPartner() && range.Overlaps(*piece)) return false;
    }
    return true;
}

constexpr const char* kRunsInto =
    "The overtime of %s on %s would run into other duties, activities or assigned time.";

std::string DayText(const Time& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.Day(), t.Month(), t.Year());
    return text;
}

std::string Message(const char* format, const ResizeOverTimeCommand::DutyT* duty)
{
    const char* name = duty->GetResource() ? duty->GetResource()->GetName() : "";
    char text[256];
    std::snprintf(text, sizeof text, format, name ? name : "", DayText(duty->GetPeriod().From()).c_str());
    return text;
}
} // namespace

ResizeOverTimeCommand::ResizeOverTimeCommand(DutyT* duty, const Range<Time>& period)
    : Command(PlanKeyOf(duty->GetPlanInstance())),
      resizes_(PlanKeyOf(duty->GetPlanInstance()), CompositeCommand::Refusal::Whole),
      followers_(PlanKeyOf(duty->GetPlanInstance()), CompositeCommand::Refusal::Whole), duty_(duty),
      period_(period)
{
    for (auto* q : duty->GetRequirements()) {
        ServedT* served = FirstAssigned(*q);
        if (!served) continue;
        ActivityItemT* piece = served->GetPartner()->GetRequirement()->GetPlanItem();
        if (std::find(pieces_.begin(), pieces_.end(), piece) == pieces_.end()) pieces_.push_back(piece);
        served_.push_back(served);
    }
}

// Built when first done, from the periods then: another employee's overtime in the same step may
// have widened a piece already, and this one must not shorten it again.
void ResizeOverTimeCommand::BuildResizes()
{
    resizes_.Add(new ResizePlanItemSimpleCommand<Resource, Task, Time>(duty_, period_));
    for (ActivityItemT* piece : pieces_)
        // A piece that does not cover the overtime yet is widened to it, never shortened.
        if (!piece->GetPeriod().Encloses(period_))
            resizes_.Add(new ResizePlanItemSimpleCommand<Task, Resource, Time>(
                piece, Union(piece->GetPeriod(), period_)));
}

ResizeOverTimeCommand::~ResizeOverTimeCommand()
{
    served_.clear();
}

std::string ResizeOverTimeCommand::Refusal(const DutyT* duty, const Range<Time>& period, int sliceMinutes)
{
    if (Time::Difference(period.To(), period.From()).Seconds() / 60 < std::max(1, sliceMinutes))
        return "The overtime must end at least one time slice after it starts.";
    if (!period.Encloses(duty->GetPeriod()))
        return Message(
            "Overtime can only lengthen a duty: the duty of %s on %s lies outside the hours given.", duty);
    bool fits = FitsRow(*duty, period);
    for (auto* q : duty->GetRequirements()) {
        const ServedT* served = FirstAssigned(*q);
        if (!served) continue;
        const PieceT* counterpart = served->GetPartner();
        const ActivityItemT* piece = counterpart->GetRequirement()->GetPlanItem();
        fits = fits && FitsRow(*piece, Union(piece->GetPeriod(), period));
        // The served piece and its counterpart grow to the whole new period.
        for (const Range<Time>& part : Growth(*served, period))
            fits = fits && OnlyOpenTime(*q, served, part) &&
                   OnlyOpenTime(*counterpart->GetRequirement(), counterpart, part);
    }
    if (!fits) return Message(kRunsInto, duty);
    return {};
}

int ResizeOverTimeCommand::Refuse(std::string why)
{
    refusal_ = std::move(why);
    PublishStatusBarFeedback(refusal_.c_str());
    return 0;
}

int ResizeOverTimeCommand::Do()
{
    // Asked again here: overtime of another employee earlier in the same step may have widened a
    // piece next to one this one widens.
    std::string why = Refusal(duty_, period_, 0);
    if (!why.empty()) return Refuse(std::move(why));
    BuildResizes();
    static_cast<void>(resizes_.Do());
    if (resizes_.WasRefused()) return Refuse(Message(kRunsInto, duty_));
    BuildFollowers();
    static_cast<void>(followers_.Do());
    return FollowersTookEffect();
}

int ResizeOverTimeCommand::Reapply()
{
    static_cast<void>(resizes_.Reapply());
    if (resizes_.WasRefused()) return Refuse(Message(kRunsInto, duty_));
    static_cast<void>(followers_.Reapply());
    return FollowersTookEffect();
}

int ResizeOverTimeCommand::FollowersTookEffect()
{
    if (followers_.WasRefused()) {
        resizes_.Undo();
        return Refuse(Message(kRunsInto, duty_));
    }
    refusal_.clear();
    return 1;
}

void ResizeOverTimeCommand::Redo()
{
    static_cast<void>(Reapply());
}

// Each served piece grows with its counterpart to the whole of its requirement as the resizes
// left it.
void ResizeOverTimeCommand::BuildFollowers()
{
    for (auto* q : duty_->GetRequirements()) {
        const Range<Time> whole = q->GetPeriod();
        for (const auto& entry : q->GetAssignments()) {
            ServedT* s = entry.second.get();
            if (!s->GetPartner() || std::find(served_.begin(), served_.end(), s) == served_.end()) continue;
            const int start = static_cast<int>(SpanBetween(whole.From(), s->From()).Seconds() / 60);
            const int end = static_cast<int>(SpanBetween(whole.To(), s->To()).Seconds() / 60);
            // Collected first: the resize refills the map being walked.
            followers_.Add(new ResizeAssignmentCommand<Resource, Task, Time>(s, start, end));
        }
    }
}

void ResizeOverTimeCommand::Undo()
{
    followers_.Undo();
    resizes_.Undo();
}
