/*
 * Builds the graphics of one row, for activity and duty rows of plans and templates. Each builder
 * looks up the schema row, makes the picture, adds the background stretches, wraps the picture in
 * a PlanItemPicture and hands that to the representation. Bars come last in the activity builders,
 * because children added later lie over earlier ones. A task without a schema row still gets a
 * picture, only without bars.
 */
#include "graphics/pictures/RowPictureBuilders.h"

#include "core/plan/ActualPlan.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/bars/AddPlanItemGraphic.h"
#include "graphics/pictures/NoPlanGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanItemPicture.h"
#include "graphics/pictures/PlanNotDisposibleGraphic.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "graphics/projects/AddPlanProjectBars.h"

namespace
{
// The periods in which the task is part of the plan: its structure periods, or else its own.
std::vector<Range<Time>> ValidityPeriods(const Task& task)
{
    std::vector<Range<Time>> periods;
    for (const auto& entry : task.GetStructurePeriods())
        periods.push_back(*entry.second);
    // The list is thus never empty, which AddNoPlanGraphics would take as no plan at all and grey
    // the whole period.
    if (periods.empty()) periods.push_back(task.GetEffectivePeriod());
    return periods;
}

template <class Picture> void AddItemBars(Picture* picture)
{
    if (!picture->GetRow()) return;
    for (const auto& entry : *picture->GetRow()) {
        AddPlanItemGraphic add(entry.second.get());
        // Accept lets the picture's own type decide which bar the visitor makes for the item.
        picture->Accept(&add);
    }
}
} // namespace

void AddNoPlanGraphics(Graphic* picture, const Range<Time>& plan, const std::vector<Range<Time>>& periods)
{
    // s is the end of what is covered so far. For a plan from day 0 to 100 and periods 10 to 30,
    // 20 to 50 and 80 to 90, the grey stretches are 0 to 10, 50 to 80 and 90 to 100. The overlap
    // adds nothing, as s has already reached 30 when the second period starts at 20.
    Time s = plan.From();
    for (const auto& period : periods) {
        if (s < period.From()) picture->AddChild(new NoPlanGraphic(s, std::min(period.From(), plan.To())));
        // The maximum keeps s from moving back when a period ends inside an earlier one.
        s = std::max(s, period.To());
    }
    if (s < plan.To()) picture->AddChild(new NoPlanGraphic(s, plan.To()));
}

void BuildPlanActivityPicture(IPlanView* view, PlanItemRep* rep, Plan<Time>* plan, Task* task)
{
    // The row may be null here; each later step that needs it checks for that.
    auto* row = plan->GetActivitySchema().FindRow(task);
    auto* picture = new PlanActivityPicture(row, &rep->GetItemIndex(), &rep->GetCollapsedHandler());
    AddNoPlanGraphics(picture, plan->GetPeriod(), ValidityPeriods(*task));
    // The task's unavailable stretches lie over the stretches without plan and under every bar.
    if (row)
        for (const auto& period : task->GetPlanPeriods())
            picture->AddChild(new PlanNotDisposibleGraphic(row->GetPlanInstance(), task, &*period.second));
    auto* entry = new PlanItemPicture(picture, view);
    rep->SetPicture(entry);
    // Only an ActualPlan has a project list, so other plans get item bars alone.
    if (auto* actual = dynamic_cast<ActualPlan*>(plan))
        AddPlanProjectBars(entry, actual->GetProjectList(), row);
    AddItemBars(picture);
}

void BuildTemplateActivityPicture(IPlanView* view, PlanItemRep* rep, Plan<TimeSpan>* plan, Task* task)
{
    auto* row = plan->GetActivitySchema().FindRow(task);
    auto* picture = new TemplateActivityPicture(row, &rep->GetItemIndex(), &rep->GetCollapsedHandler());
    auto* entry = new PlanItemPicture(picture, view);
    rep->SetPicture(entry);
    // As for plans, the project bars depend on the concrete type and are skipped when the cast
    // fails.
    if (auto* templatePlan = dynamic_cast<TemplatePlan*>(plan))
        AddTemplateProjectBars(entry, templatePlan->GetProjectList(), row);
    AddItemBars(picture);
}

void BuildPlanVagtPicture(IPlanView* view, PlanItemRep* rep, Plan<Time>* plan, Resource* resource)
{
    auto* picture = new PlanVagtPicture(plan->GetDutySchema().FindRow(resource), &rep->GetItemIndex(),
                                        &rep->GetCollapsedHandler());
    // A resource has one period, so at most two grey stretches arise: before it starts and after
    // it ends.
    AddNoPlanGraphics(picture, plan->GetPeriod(), {resource->GetPeriod()});
    rep->SetPicture(new PlanItemPicture(picture, view));
}

void BuildTemplateVagtPicture(IPlanView* view, PlanItemRep* rep, Plan<TimeSpan>* plan, Resource* resource)
{
    // The picture's constructor adds the duty bars itself, so no AddItemBars call follows.
    auto* picture = new TemplateVagtPicture(plan->GetDutySchema().FindRow(resource), &rep->GetItemIndex(),
                                            &rep->GetCollapsedHandler());
    rep->SetPicture(new PlanItemPicture(picture, view));
}
