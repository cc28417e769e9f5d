#pragma once

#include "../core/ModelFixture.h"
#include "TempFolder.h"

#include "app/settings/Options.h"
#include "app/settings/ProjectOptions.h"
#include "commands/composite/CompositeCommand.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/Task.h"
#include "core/projects/MaterialRecord.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/CalendarDays.h"
#include "interaction/project-drag/DragCanvasRow.h"
#include "interaction/project-drag/DragProjectCanvas.h"
#include "views/behaviours/DropProjectBehaviour.h"

#include <initializer_list>
#include <memory>
#include <vector>

// A plan of June 2024 (weekends off; June 3 is a Monday) with one task row per work team, and a
// project template whose activities are dragged over it; the canvas holds a row per task row,
// without a view, so that the placement works on the model alone.
namespace drag_plan
{
using model_fixture::Date;
using Days = Range<Day<Time>>;
using Row = PlanSchemaRow<Task, Resource, Time>;

inline Day<Time> June(int day)
{
    return Day<Time>(Date(2024, 6, day));
}

inline Days JuneDays(int from, int to)
{
    return Days(June(from), June(to));
}

// The cursor point on the day, in the canvas's logical coordinates (minutes, row units).
inline POINT On(int day)
{
    return POINT{June(day).AsTime().ToMinutes() + 600, 50};
}

// The competences the teams and the activities ask for.
inline Qualification* Crane()
{
    static Qualification competence(1);
    return &competence;
}
inline Qualification* Diver()
{
    static Qualification competence(2);
    return &competence;
}
inline Qualification* Welder()
{
    static Qualification competence(3);
    return &competence;
}

class DragPlan
{
public:
    using Competences = std::initializer_list<Qualification*>;

    // One task row per team; each entry is the competences of the team's requirements, one
    // requirement per competence.
    explicit DragPlan(std::initializer_list<Competences> teams)
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        GetProjectOptions().SetMatchingThreshold(100);
        auto& tasks = plan.GetActivitySchema().GetStructure();
        for (const auto& competences : teams) {
            teams_.push_back(std::make_unique<TaskType>(static_cast<int>(teams_.size()) + 1, "Team", "T", 0));
            for (Qualification* competence : competences)
                teams_.back()->GetRequirements().push_back(Needing({competence}));
            tasks.Append(new Task(&tasks, tasks, teams_.back().get(), window));
        }
        plan.GetActivitySchema().CreateRows();
        for (auto* row : plan.GetActivitySchema())
            rows.push_back(row);
        auto& templateTasks = templ.GetActivitySchema().GetStructure();
        templateTasks.Append(new Task(&templateTasks, templateTasks, teams_.front().get()));
        templ.GetActivitySchema().CreateRows();
        templateRow = templ.GetActivitySchema().Front();
        templateProject = new Project<TimeSpan>(&templ, &templ.projects);
        templ.projects.Append(templateProject);
        project = new Project<Time>(&plan, &plan.projects);
        plan.projects.Append(project);
    }
    ~DragPlan() { canvas.DeleteRows(); }

    static std::unique_ptr<ResourceRequirement> Needing(Competences competences)
    {
        auto requirement = std::make_unique<ResourceRequirement>(0, "Need");
        for (Qualification* competence : competences)
            requirement->GetAccepted().push_back(competence);
        return requirement;
    }

    // A template activity of so many day bars, one requirement per competence.
    ProjectActivity<TimeSpan>* TemplateActivity(int days, Competences needs)
    {
        ResourceRequirementList requirements;
        for (Qualification* competence : needs)
            requirements.push_back(Needing({competence}));
        auto* activity = new ProjectActivity<TimeSpan>(templateProject, requirements);
        templateProject->AddActivity(activity);
        for (int i = 0; i < days; ++i, ++templateDay_) {
            auto* item = new PlanItem<Task, Resource, TimeSpan>(
                templateRow,
                Range<TimeSpan>(model_fixture::Days(templateDay_), model_fixture::Days(templateDay_ + 1)),
                activity->RequirementsRef());
            templateRow->Insert(item->GetPeriod().From(), item).reset();
            item->SetProjectActivity(activity);
        }
        return activity;
    }

    RelativeConstraint<TimeSpan>* Link(ProjectActivity<TimeSpan>* lhs, ProjectActivity<TimeSpan>* rhs,
                                       int earliest, int latest)
    {
        auto* constraint = new RelativeConstraint<TimeSpan>(0, lhs, rhs, earliest, latest);
        templateProject->AddRelativeConstraint(constraint);
        return constraint;
    }

    // A plan activity with a bar on every working day of [from, to) on the row.
    ProjectActivity<Time>* Occupant(int row, int from, int to)
    {
        auto* activity = new ProjectActivity<Time>(
            project, rows[static_cast<std::size_t>(row)]->GetItem()->GetTypeEntries());
        project->AddActivity(activity);
        for (int day = from; day < to; ++day) {
            if (!IsWorkDay(June(day))) continue;
            auto* item = new PlanItem<Task, Resource, Time>(
                rows[static_cast<std::size_t>(row)], Range<Time>(June(day).AsTime(), June(day + 1).AsTime()),
                activity->RequirementsRef());
            rows[static_cast<std::size_t>(row)]->Insert(item->GetPeriod().From(), item).reset();
            item->SetProjectActivity(activity);
        }
        return activity;
    }

    // The canvas as a drag entering the view collects it.
    void Collect()
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            canvas.push_back(new DragCanvasRow(nullptr, rows[i], static_cast<int>(i)));
    }
    DragCanvasRow* CanvasRow(int row) { return canvas[static_cast<std::size_t>(row)]; }
    int RowIndexOf(const DragCanvasRow* row) const
    {
        for (std::size_t i = 0; i < canvas.size(); ++i)
            if (canvas[i] == row) return static_cast<int>(i);
        return -1;
    }

    ScopedUserFolders folders;
    Range<Time> window{Date(2024, 6, 1), Date(2024, 7, 1)};

private:
    std::vector<std::unique_ptr<TaskType>> teams_;
    int templateDay_ = 0;

public:
    model_fixture::ModelPlan<Time> plan{&window, window};
    model_fixture::ModelPlan<TimeSpan> templ{&window, Range<TimeSpan>(TimeSpan(), model_fixture::Days(70))};
    std::vector<Row*> rows;
    PlanSchemaRow<Task, Resource, TimeSpan>* templateRow = nullptr;
    Project<TimeSpan>* templateProject = nullptr;
    Project<Time>* project = nullptr;
    DragProjectCanvas canvas;
};

// A plan project moved: the behaviour hands the lookup from the template copy to the plan.
class MoveWith : public DropProjectBehaviour
{
public:
    MoveWith(Project<Time>* project, ProjectActivityCopyMap* lookup) : project_(project), lookup_(lookup) {}
    CompositeCommand* GetCommand() override
    {
        if (!command_) command_ = new CompositeCommand(PlanKeyOf(project_->GetPlanInstance()));
        return command_;
    }
    int IsMove() override { return 1; }
    ProjectActivityCopyMap* GetMoveData() override { return lookup_; }

private:
    Project<Time>* project_;
    ProjectActivityCopyMap* lookup_;
    CompositeCommand* command_ = nullptr;
};
} // namespace drag_plan
