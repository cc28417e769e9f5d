#include "dragdrop/DropRules.h"

#include "commands/assignments/WorkTeamMatch.h"
#include "controls/CursorToolTip.h"
#include "core/catalogues/VagtType.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/projects/ProjectActivity.h"
#include "dragdrop/DropTerms.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"

namespace drop_rules
{
namespace
{
constexpr DropAnswer Refused{0, 1};
// Not even CTRL forces it.
constexpr DropAnswer Impossible{0, 0};

DropAnswer Decided(bool accepted)
{
    return DropAnswer{accepted ? 1 : 0, 1};
}

// A duty lying in a vacancy of its employee takes no activity piece, and its pieces are not
// dragged onto activities either.
bool InVacancy(const PlanDutyPiece& piece)
{
    return piece.GetRequirement()->GetPlanItem()->HasVacancyConflict() != 0;
}

// Two open pieces of the two sides that overlap may be linked.
template <class Dragged, class Target> DropAnswer OpenPair(const Dragged& dragged, const Target& target)
{
    if (target.GetPartner() || dragged.GetPartner()) return Refused;
    return Decided(dragged.Overlaps(target));
}

// A duty type's duty on the day under the cursor, and whether the row has room for it.
template <class Row, class TimeT>
DropAnswer DutyTypeOnRow(const VagtType& type, Row* row, const TimeT& day, const DropContext& context)
{
    ShowCursorToolTipAt(POINT{context.screenPoint.x + 24, context.screenPoint.y - 24}, type.GetTitle(), 0);
    const auto& offsets = type.GetPeriod();
    if (!(offsets.From() < offsets.To()) || !row) return Refused;
    return Decided(row->CanPlace(Range<TimeT>(day.Plus(offsets.From()), day.Plus(offsets.To()))));
}

// Two duties swap rows where each fits into the other's row.
template <class Duty> bool CanSwap(const Duty& target, const Duty& dragged)
{
    return target.GetRow()->CanPlace(dragged.GetPeriod()) && dragged.GetRow()->CanPlace(target.GetPeriod());
}

Range<Time> TimesOf(const Range<Day<Time>>& days)
{
    return Range<Time>(days.From().AsTime(), days.To().AsTime());
}

// With CTRL an activity goes into the free time around the day under the cursor.
DropAnswer ActivityOnRow(const PlanActivityDrag& drag, PlanSchemaRow<Task, Resource, Time>* row,
                         const DropContext& context)
{
    if (!row) return Refused;
    if (IsKeyDown(VK_CONTROL)) {
        const Time day = drop_terms::PlanDropDay(context.dropX).AsTime();
        const Range<Time> free = row->FreeRangeAt(day);
        return Decided(free.From() < free.To() && free.From() <= day && day < free.To());
    }
    return Decided(row->CanPlace(TimesOf(drag.range)));
}
} // namespace

DropAnswer Can(PlanActivityPiece*, PlanActivityAssignmentGraphic*, const DropContext&)
{
    return Refused;
}
DropAnswer Can(PlanDutyPiece*, PlanVagtAssignmentGraphic*, const DropContext&)
{
    return Refused;
}
DropAnswer Can(TemplateActivityPiece*, TemplateActivityAssignmentGraphic*, const DropContext&)
{
    return Refused;
}
DropAnswer Can(TemplateDutyPiece*, TemplateVagtAssignmentGraphic*, const DropContext&)
{
    return Refused;
}

DropAnswer Can(PlanDutyPiece* dragged, PlanActivityAssignmentGraphic* graphic, const DropContext&)
{
    const PlanActivityPiece& target = *graphic->GetAssignment();
    if (target.GetPartner() || InVacancy(*dragged)) return Refused;
    return Decided(dragged->Overlaps(target));
}

DropAnswer Can(PlanDutyPiece* dragged, PlanActivityCollapsedGraphic* graphic, const DropContext&)
{
    if (dragged->GetPartner() || InVacancy(*dragged)) return Refused;
    const bool overlap = dragged->Overlaps(graphic->GetItem()->GetPeriod());
    // A fully staffed item takes a further line only when forced, and only over its period.
    if (graphic->AssignmentState() == 2) return Decided(IsKeyDown(VK_CONTROL) && overlap);
    return Decided(overlap);
}

DropAnswer Can(PlanDutyPiece* dragged, PlanProjectGraphic* graphic, const DropContext&)
{
    if (InVacancy(*dragged)) return Refused;
    if (dragged->GetPartner()) return Decided(IsKeyDown(VK_CONTROL));
    const auto days = graphic->GetActivity()->GetDayRange();
    const Day<Time> day(dragged->From());
    return Decided(days.From() <= day && day < days.To());
}

DropAnswer Can(PlanActivityPiece* dragged, PlanVagtAssignmentGraphic* graphic, const DropContext&)
{
    const PlanDutyPiece& target = *graphic->GetAssignment();
    if (InVacancy(target)) return Refused;
    return OpenPair(*dragged, target);
}

DropAnswer Can(TemplateDutyPiece* dragged, TemplateActivityAssignmentGraphic* graphic, const DropContext&)
{
    return OpenPair(*dragged, *graphic->GetAssignment());
}

DropAnswer Can(TemplateActivityPiece* dragged, TemplateVagtAssignmentGraphic* graphic, const DropContext&)
{
    return OpenPair(*dragged, *graphic->GetAssignment());
}

DropAnswer Can(VagtType* type, PlanVagtPicture* picture, const DropContext& context)
{
    return DutyTypeOnRow(*type, picture->GetRow(), drop_terms::PlanDropDay(context.dropX).AsTime(), context);
}

DropAnswer Can(VagtType* type, TemplateVagtPicture* picture, const DropContext& context)
{
    return DutyTypeOnRow(*type, picture->GetRow(), drop_terms::TemplateDropDay(context.dropX), context);
}

DropAnswer Can(PlanDuty* dragged, PlanVagtAssignmentGraphic* graphic, const DropContext&)
{
    const PlanDuty& target = *graphic->GetAssignment()->GetRequirement()->GetPlanItem();
    if (target.HasVacancyConflict()) return Refused;
    return Decided(CanSwap(target, *dragged));
}

DropAnswer Can(TemplateDuty* dragged, TemplateVagtAssignmentGraphic* graphic, const DropContext&)
{
    return Decided(CanSwap(*graphic->GetAssignment()->GetRequirement()->GetPlanItem(), *dragged));
}

DropAnswer Can(PlanActivityDrag* drag, PlanActivityPicture* picture, const DropContext& context)
{
    auto* row = picture->GetRow();
    if (!row || !drag->activity) return Refused;
    // The plan has no room for all of the activity's days there.
    if (!drag->placeable) return Impossible;
    if (!IsKeyDown(VK_CONTROL) && !MatchesWorkTeam(*row, *drag->activity)) return Refused;
    return ActivityOnRow(*drag, row, context);
}

DropAnswer Can(PlanActivityDrag* drag, PlanProjectGraphic* graphic, const DropContext& context)
{
    ProjectActivity<Time>* bar = graphic->GetActivity();
    if (!drag->activity) return Refused;
    if (!drag->placeable) return Impossible;
    // Another activity's bar never takes the drop by itself; forcing needs a bar that may move.
    if (bar != drag->activity) return DropAnswer{0, bar->CanMove() ? 1 : 0};
    return ActivityOnRow(*drag, drag->activity->GetRow(), context);
}
} // namespace drop_rules
