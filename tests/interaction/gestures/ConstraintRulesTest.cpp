/*
 * Checks which bars of a project template may become the successor when a relative constraint is
 * drawn from a source activity. AcceptConstraint answers with the bar itself or with null, and for
 * accepted pairs ConfigureConstraintCommand supplies a command that is done and undone against the
 * model. All pairs run on one ChainTemplate, so a pair must leave the constraints as it found them
 * before the next is tried. The bar of an Abe is checked last and gets null from both classes.
 */
#include "../../core/ModelFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/framework/Command.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "interaction/gestures/AcceptConstraint.h"
#include "interaction/gestures/ConfigureConstraintCommand.h"

#include <gtest/gtest.h>

#include <memory>

using namespace model_fixture;

namespace
{
// A project template with the chain Q -> R -> S, a second predecessor X of S and a free T, each
// with one bar on the template's task row; a second project's activity O and an Abe of the first
// project.
struct ChainTemplate {
    // The plan is built with this window's address and its task with the pointer held by team, so
    // both are declared before the plan: members are destroyed in reverse order, and the plan goes
    // first.
    Range<Time> window{Date(1980, 1, 1), Date(2099, 12, 31)};
    std::unique_ptr<TaskType> team = WorkTeam(1);
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(14))};
    Project<TimeSpan>* project = nullptr;
    Project<TimeSpan>* other = nullptr;
    ProjectActivity<TimeSpan>*q, *r, *s, *x, *t, *o;
    ProjectActivityAbe<TimeSpan>* abe = nullptr;

    ChainTemplate()
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, 1, team.get()));
        // The rows are made once the task is in the structure; Add and the Abe below take the
        // schema's first row, so this has to come before them.
        plan.GetActivitySchema().CreateRows();
        project = new Project<TimeSpan>(&plan, &plan.projects);
        other = new Project<TimeSpan>(&plan, &plan.projects);
        plan.projects.Append(project);
        plan.projects.Append(other);
        q = Add(project, 0);
        r = Add(project, 2);
        s = Add(project, 4);
        x = Add(project, 1);
        t = Add(project, 7);
        o = Add(other, 9);
        // The distances match the bars: Q covers day 0 and R day 2, which leaves one day between
        // them, and X on day 1 leaves two days before S on day 4. The order of the calls matters
        // too, because R has to be tied to S before X for R to be the first predecessor of S and X
        // the second.
        project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, q, r, 1, 1));
        project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, r, s, 1, 1));
        project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, x, s, 2, 2));
        auto* wrapped = new ProjectActivity<TimeSpan>(project, team->GetRequirements());
        project->AddActivity(wrapped);
        abe = new ProjectActivityAbe<TimeSpan>(wrapped, plan.GetActivitySchema().Front());
        abe->TakeOver();
        abe->SetRange(Range<Day<TimeSpan>>(Day<TimeSpan>(Days(10)), Day<TimeSpan>(Days(12))));
    }

    // Creates an activity that needs the team's requirements, registers it with its owner and
    // gives it a bar of one day, [day, day + 1), on the only task row. Different days keep the
    // bars from overlapping.
    ProjectActivity<TimeSpan>* Add(Project<TimeSpan>* owner, int day)
    {
        auto* activity = new ProjectActivity<TimeSpan>(owner, team->GetRequirements());
        owner->AddActivity(activity);
        auto* row = plan.GetActivitySchema().Front();
        auto* bar = new PlanItem<Task, Resource, TimeSpan>(row, Range<TimeSpan>(Days(day), Days(day + 1)),
                                                           row->GetItem()->GetTypeEntries());
        row->Insert(bar->GetPeriod().From(), bar);
        bar->SetProjectActivity(activity);
        return activity;
    }
};
} // namespace

// A successor is accepted only in the source's project, not the source or a direct successor,
// and not on the chain of first predecessors above the source; a second predecessor is not on it.
TEST(ConstraintRules, ATemplateBarIsAcceptedAsSuccessorByTheProjectAndTheFirstPredecessorChain)
{
    ChainTemplate m;
    const struct {
        const char* name;
        ProjectActivity<TimeSpan>* source;
        ProjectActivity<TimeSpan>* target;
        bool accepted;
    } cases[] = {
        {"its own bar", m.s, m.s, false},           {"a bar of another project", m.s, m.o, false},
        {"its first predecessor", m.s, m.r, false}, {"up the first predecessors", m.s, m.q, false},
        {"a second predecessor", m.s, m.x, true},   {"a direct successor", m.q, m.r, false},
        {"a free activity", m.q, m.t, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TemplateProjectGraphic> bar(NewTemplateProjectGraphic(c.target));
        AcceptConstraint<TimeSpan> accept(bar.get(), c.source);
        // Acceptance is told by identity: the result is the very bar that was passed in, or null.
        EXPECT_EQ(accept.GetResult(), c.accepted ? bar.get() : nullptr);
        if (!c.accepted) continue;
        std::unique_ptr<Command> command =
            ConfigureConstraintCommand<TimeSpan>(bar.get(), c.source).TakeResult();
        ASSERT_NE(command, nullptr);
        const std::size_t before = m.project->GetRelativeConstraints().Count();
        command->Do();
        ASSERT_EQ(c.source->OutgoingRef().back()->GetRhs(), c.target);
        // Equal bounds mean the new constraint fixes one distance instead of allowing a range.
        EXPECT_EQ(c.source->OutgoingRef().back()->GetEarliest(), c.source->OutgoingRef().back()->GetLatest());
        command->Undo();
        // Undo has to take the new constraint out again, as the later cases judge the same project
        // by its links.
        EXPECT_EQ(m.project->GetRelativeConstraints().Count(), before);
    }
    // An Abe's bar never follows.
    std::unique_ptr<TemplateProjectAbeGraphic> abeBar(NewTemplateProjectAbeGraphic(m.abe));
    // Q is used as the source because it accepts the free activity T above, so the refusal comes
    // from the kind of bar and not from the source.
    EXPECT_EQ(AcceptConstraint<TimeSpan>(abeBar.get(), m.q).GetResult(), nullptr);
    EXPECT_EQ(ConfigureConstraintCommand<TimeSpan>(abeBar.get(), m.q).TakeResult(), nullptr);
}
