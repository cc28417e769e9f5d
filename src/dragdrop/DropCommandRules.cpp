// The commands the drop rules make; the questions are in DropRules.cpp.
#include "dragdrop/DropRules.h"

#include "commands/AddPlanItemCommand.h"
#include "commands/AssignToProjectActivityCommand.h"
#include "commands/CommandHooks.h"
#include "commands/CreateDropProjectActivityCommand.h"
#include "commands/DropAndSplitProjectActivityCommand.h"
#include "commands/DropAssignmentCommand.h"
#include "commands/DropAssignmentExCommand.h"
#include "commands/OpenAssignmentFinder.h"
#include "commands/ProjectCompositeCommand.h"
#include "commands/ReAssignCommand.h"
#include "commands/ShiftAssignmentCommand.h"
#include "commands/SwapPlanItemCommand.h"
#include "core/Assignment.h"
#include "core/Person.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/VagtType.h"
#include "dragdrop/DropTerms.h"
#include "graphics/PlanActivityAssignmentGraphic.h"
#include "graphics/PlanActivityCollapsedGraphic.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/PlanVagtAssignmentGraphic.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateActivityAssignmentGraphic.h"
#include "graphics/TemplateVagtAssignmentGraphic.h"
#include "graphics/TemplateVagtPicture.h"

namespace drop_rules
{
namespace
{
template <class Row, class Other, class TimeT, class G>
Command* ReAssign(Assignment<Row, Other, TimeT>* dragged, G* graphic)
{
    return new ReAssignCommand<Row, Other, TimeT>(graphic->GetAssignment(), dragged);
}

// A new duty of the type on the day, with one requirement per entry of the row's employee.
template <class TimeT>
Command* DutyOfType(VagtType* type, PlanSchemaRow<Resource, Task, TimeT>* row, const TimeT& day)
{
    if (!row || !row->GetItem()) return nullptr;
    const Range<TimeT> period(day.Plus(type->GetPeriod().From()), day.Plus(type->GetPeriod().To()));
    return new AddPlanItemCommand<Resource, Task, TimeT>(
        row, period, row->GetItem()->GetPerson()->GetRequirements(), type);
}

// The activity laid out again on the row, as one step of its project; none where it stays.
Command* DropActivity(const PlanActivityDrag& drag, PlanSchemaRow<Task, Resource, Time>* row,
                      const DropContext& context)
{
    ProjectActivity<Time>* activity = drag.activity;
    CreateDropProjectActivityCommand<Time, EmptyCommandAspect> create(
        activity, row, drop_terms::PlanDropDay(context.dropX), drag.range, drag.ignoreWeekends);
    Command* command = create.GetResult();
    if (!command) return nullptr;
    auto* composite = new ProjectCompositeCommand<Time>(activity->GetProject());
    composite->Add(command);
    return composite;
}
} // namespace

Command* Make(PlanActivityPiece* dragged, PlanActivityAssignmentGraphic* graphic, const DropContext&)
{
    return ReAssign(dragged, graphic);
}
Command* Make(PlanDutyPiece* dragged, PlanVagtAssignmentGraphic* graphic, const DropContext&)
{
    return ReAssign(dragged, graphic);
}
Command* Make(TemplateActivityPiece* dragged, TemplateActivityAssignmentGraphic* graphic, const DropContext&)
{
    return ReAssign(dragged, graphic);
}
Command* Make(TemplateDutyPiece* dragged, TemplateVagtAssignmentGraphic* graphic, const DropContext&)
{
    return ReAssign(dragged, graphic);
}

Command* Make(PlanDutyPiece* dragged, PlanActivityAssignmentGraphic* graphic, const DropContext&)
{
    if (dragged->GetPartner())
        return new ShiftAssignmentCommand<Resource, Task, Time>(dragged, graphic->GetAssignment());
    return new DropAssignmentCommand<Task, Resource, Time>(graphic->GetAssignment(), dragged);
}

Command* Make(PlanDutyPiece* dragged, PlanActivityCollapsedGraphic* graphic, const DropContext&)
{
    PlanItem<Task, Resource, Time>* item = graphic->GetItem();
    if (graphic->AssignmentState() != 2) {
        if (PlanActivityPiece* open = OpenAssignmentFinder(item, dragged, 0).Find())
            return new DropAssignmentCommand<Task, Resource, Time>(open, dragged);
    }
    return new DropAssignmentExCommand<Task, Resource, Time>(item, dragged);
}

Command* Make(PlanDutyPiece* dragged, PlanProjectGraphic* graphic, const DropContext&)
{
    return new AssignToProjectActivityCommand<Time>(graphic->GetActivity(), dragged, !IsKeyDown(VK_SHIFT),
                                                    IsKeyDown(VK_CONTROL));
}

Command* Make(PlanActivityPiece* dragged, PlanVagtAssignmentGraphic* graphic, const DropContext&)
{
    return new DropAssignmentCommand<Resource, Task, Time>(graphic->GetAssignment(), dragged);
}

Command* Make(TemplateDutyPiece* dragged, TemplateActivityAssignmentGraphic* graphic, const DropContext&)
{
    return new DropAssignmentCommand<Task, Resource, TimeSpan>(graphic->GetAssignment(), dragged);
}

Command* Make(TemplateActivityPiece* dragged, TemplateVagtAssignmentGraphic* graphic, const DropContext&)
{
    return new DropAssignmentCommand<Resource, Task, TimeSpan>(graphic->GetAssignment(), dragged);
}

Command* Make(VagtType* type, PlanVagtPicture* picture, const DropContext& context)
{
    return DutyOfType(type, picture->GetRow(), drop_terms::PlanDropDay(context.dropX).AsTime());
}

Command* Make(VagtType* type, TemplateVagtPicture* picture, const DropContext& context)
{
    return DutyOfType(type, picture->GetRow(), drop_terms::TemplateDropDay(context.dropX));
}

Command* Make(PlanDuty* dragged, PlanVagtAssignmentGraphic* graphic, const DropContext&)
{
    return new SwapPlanItemCommand<Resource, Task, Time>(
        graphic->GetAssignment()->GetRequirement()->GetPlanItem(), dragged);
}

Command* Make(TemplateDuty* dragged, TemplateVagtAssignmentGraphic* graphic, const DropContext&)
{
    return new SwapPlanItemCommand<Resource, Task, TimeSpan>(
        graphic->GetAssignment()->GetRequirement()->GetPlanItem(), dragged);
}

Command* Make(PlanActivityDrag* drag, PlanActivityPicture* picture, const DropContext& context)
{
    ProjectActivity<Time>* activity = drag->activity;
    auto* row = picture->GetRow();
    if (!activity || !row || !drag->placeable) return nullptr;
    // Dropped where it lies.
    if (activity->HasPlanItems() && activity->GetRow() == row && drag->range == activity->GetDayRange())
        return nullptr;
    return DropActivity(*drag, row, context);
}

Command* Make(PlanActivityDrag* drag, PlanProjectGraphic* graphic, const DropContext& context)
{
    ProjectActivity<Time>* activity = drag->activity;
    ProjectActivity<Time>* bar = graphic->GetActivity();
    if (!activity || !drag->placeable) return nullptr;
    if (bar == activity) {
        if (drag->range == activity->GetDayRange()) return nullptr;
        return DropActivity(*drag, activity->GetRow(), context);
    }
    auto* composite = new ProjectCompositeCommand<Time>(activity->GetProject());
    composite->Add(new DropAndSplitProjectActivityCommand<Time, EmptyCommandAspect>(
        bar, activity, drop_terms::PlanDropDay(context.dropX), drag->range, drag->ignoreWeekends));
    return composite;
}
} // namespace drop_rules
