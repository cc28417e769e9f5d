#include "example/ExamplePlan.h"

#include "allocation/CreateAllocateCommand.h"
#include "allocation/GenerateCommand.h"
#include "commands/activities/CreateProjectActivityCommand.h"
#include "commands/projects/CreateConstraintCommand.h"
#include "commands/projects/CreateProjectCommand.h"
#include "commands/projects/DeleteProjectCommand.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "commands/structure/StructureAddResourceCommand.h"
#include "commands/structure/StructureAddTaskCommand.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/Progress.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "db/plan/PlanRegister.h"
#include "example/ExampleCatalogue.h"
#include "example/ExampleRandom.h"
#include "example/ExampleRows.h"
#include "example/ExampleScale.h"
#include "example/ExampleTexts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace
{
using PlanDay = Day<Time>;
using PlanDays = Range<PlanDay>;
using PlanActivity = ProjectActivity<Time>;
using TemplateActivity = ProjectActivity<TimeSpan>;
using ActivityRow = PlanSchemaRow<Task, Resource, Time>;

// The rows a team starts with in the plan; more are added where its activities overlap.
constexpr int RowsPerTeam = 2;

// Project colours, as the platform's colour values 0x00BBGGRR: calm tones that keep the bars'
// texts readable.
constexpr int projectColours[] = {0x9AD0EC, 0xB5E3B5, 0xF2C9A5, 0xD7B8E8,
                                  0xA8E6E0, 0xC6C6F5, 0xE0E0A0, 0xB0C8F0};

Range<Time> OpenFrom(const Time& start)
{
    Time end;
    EndOfTime(end);
    return Range<Time>(start, end);
}

// The template activity's first day counted in working days from the template's start.
int WorkingOffset(const TemplateActivity& activity)
{
    return CountWorkingDays(
        Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan::Zero()), activity.GetDayRange().From()));
}

// How long the template runs in calendar days.
int TemplateDays(const TemplatePlan& plan)
{
    return plan.GetWeeks() * 7;
}

class ContentWriter
{
public:
    ContentWriter(ActualPlan& plan, ExampleRandom& random, const ExampleScale& scale,
                  const ExampleCatalogue& catalogue)
        : plan_(plan), random_(random), scale_(scale), catalogue_(catalogue)
    {
    }

    // Every project dropped and filled in; false when a template had nothing to drop.
    bool DropProjects(const std::vector<std::unique_ptr<TemplatePlan>>& templates)
    {
        const PlanDays period(PlanDay(plan_.GetPeriod().From()), PlanDay(plan_.GetPeriod().To()));
        const int days = CalendarDaysFromTo(period.From(), period.To());
        const int kinds = static_cast<int>(templates.size());
        // The last project of the first template, which the plan leaves out where asked: it is made
        // and taken out again, so that the rows it took stay and its days on them are free.
        const int freed = scale_.roomForATemplate ? (scale_.projects - 1) / kinds * kinds : -1;
        for (int p = 0; p < scale_.projects; ++p) {
            const TemplatePlan& source = *templates[static_cast<std::size_t>(p) % templates.size()];
            // The projects start spread over the period, so that each can end within it.
            const int room = std::max(0, days - TemplateDays(source) - 7);
            const int offset = scale_.projects > 1 ? room * p / (scale_.projects - 1) : 0;
            const PlanDay start = example_rows::WorkingDaysOn(
                MoveDays(period.From(), p == 0 ? 0 : std::min(room, offset + random_.Below(4))), 0);
            Project<Time>* project = Drop(*source.GetProject(), start, period);
            if (!project) return false;
            Describe(*project, p, p % kinds, kinds);
            if (p == freed) DoCommand(new DeleteProjectCommand(&plan_.GetProjectList(), project));
        }
        return true;
    }

private:
    // The drop of a project template as the activity plan makes it: one step that enters the
    // project, its activities on rows of their work teams and the template's constraints between
    // them. The activities keep the template's working days from the start and its constraints.
    Project<Time>* Drop(const Project<TimeSpan>& source, const PlanDay& start, const PlanDays& period)
    {
        ProjectList<Time>& list = plan_.GetProjectList();
        auto* project = new Project<Time>(&plan_, &list);
        project->TitleRef() = source.Title();
        project->SiteRef() = source.Site();
        project->ColorRef() = source.GetColor();
        auto* composite = new ProjectCompositeCommand<Time>(project, PlanKeyOf(PlanInstanceOf(&plan_)));
        composite->Add(new CreateProjectCommand(&list, project));
        std::map<const TemplateActivity*, std::pair<PlanActivity*, PlanDays>> made;
        pending_.clear();
        for (const TemplateActivity* activity : source.GetActivities()) {
            if (!activity->HasPlanItems()) continue;
            PlanDay first = example_rows::WorkingDaysOn(start, WorkingOffset(*activity));
            // A day off of the plan may push an activity on; the ones after it follow.
            for (const RelativeConstraint<TimeSpan>* link : activity->IncomingRef()) {
                auto before = made.find(link->GetLhs());
                if (before != made.end() && link->GetEarliest() >= 0)
                    first = std::max(
                        first, example_rows::WorkingDaysOn(before->second.second.To(), link->GetEarliest()));
            }
            const PlanDays days = example_rows::ActivityDaysFrom(first, activity->GetDays());
            if (!period.Encloses(days)) continue;
            ActivityRow* row =
                RowFor(activity->PlanItemsRef().begin()->second->GetTask()->GetTaskType(), days);
            if (!row) continue;
            auto* command = new CreateProjectActivityCommand(row, project, *activity, days, 0);
            composite->Add(command);
            made[activity] = {command->GetActivity(), days};
        }
        for (const RelativeConstraint<TimeSpan>* link : source.GetRelativeConstraints()) {
            auto lhs = made.find(link->GetLhs());
            auto rhs = made.find(link->GetRhs());
            if (lhs == made.end() || rhs == made.end()) continue;
            composite->Add(new CreateConstraintCommand<Time>(lhs->second.first, rhs->second.first,
                                                             link->GetEarliest(), link->GetLatest()));
        }
        if (made.empty()) {
            delete composite;
            return nullptr;
        }
        DoCommand(composite);
        return project;
    }

    bool Pending(const ActivityRow* row, const PlanDays& days) const
    {
        for (const auto& [taken, range] : pending_)
            if (taken == row && range.Overlaps(days)) return true;
        return false;
    }

    // A row of the team free on those days, counting the activities of the drop being made; a new
    // row under the team's task where none is.
    ActivityRow* RowFor(TaskType* team, const PlanDays& days)
    {
        auto& schema = plan_.GetActivitySchema();
        ActivityRow* found = nullptr;
        for (ActivityRow* row : schema)
            if (row->GetItem()->GetTaskType() == team && row->CanPlace(activity_days::DaysSpan(days)) &&
                !Pending(row, days)) {
                found = row;
                break;
            }
        if (!found) found = AddRow(plan_, team);
        if (found) pending_.emplace_back(found, days);
        return found;
    }

    // What the planner then enters: the job's number and colour, the week it was to start in and
    // the man-days it was sold with (some jobs planned short of them, some over), a note here and
    // there, the progress reported on the first jobs and a handover deadline on every other job.
    void Describe(Project<Time>& project, int number, int kind, int kinds)
    {
        project.ShortTitleRef().AssignChars(("J" + std::to_string(101 + number)).c_str());
        const example_texts::Client client = example_texts::ProjectClient(kind, number / kinds);
        project.TitleRef().AssignChars(client.title.c_str());
        project.SiteRef().AssignChars(client.site.c_str());
        project.ColorRef() = projectColours[number % static_cast<int>(std::size(projectColours))];
        project.StartAtRef() = FirstDay(project).AsTime().GetWeekNumber();
        project.ManDaysRef() = std::max(1, project.GetPlannedDays() + (number % 5) * 2 - 3);
        DirtyHandler(project).Mark();
        for (PlanActivity* activity : project.GetActivities()) {
            if (!random_.Chance(30)) continue;
            activity->NotesRef().SetText(example_texts::ActivityNote(random_).c_str());
            DirtyHandler(activity->NotesRef()).Mark();
        }
        if (number < 2 && !project.GetActivities().IsEmpty())
            ReportProgress(*project.GetActivities().Front(), 60 - 30 * number);
        if (number % 2 == 0 && !project.GetActivities().IsEmpty())
            AddDeadline(*project.GetActivities().Back());
    }

    // The day the project's first activity starts.
    static PlanDay FirstDay(const Project<Time>& project)
    {
        PlanDay first = project.GetActivities().Front()->GetDayRange().From();
        for (const PlanActivity* activity : project.GetActivities())
            first = std::min(first, activity->GetDayRange().From());
        return first;
    }

    void ReportProgress(PlanActivity& activity, int percent)
    {
        const PlanDays days = activity.GetDayRange();
        ProgressRecord record;
        record.from = days.From().AsTime();
        record.to = MoveDays(days.From(), 1).AsTime();
        record.percent = percent;
        record.date = days.From().AsTime();
        Progress<Time>& progress = activity.ProgressRef();
        progress.EnteredProgress() = record;
        progress.Commit();
        DirtyHandler(progress).Mark();
    }

    // The handover is due within the week after the planned end.
    void AddDeadline(PlanActivity& activity)
    {
        const PlanDay end = activity.GetDayRange().To();
        auto* deadline =
            new AbsoluteConstraint<Time>(0, &activity, MoveDays(end, -1).AsTime(), MoveDays(end, 6).AsTime());
        activity.SetAbsoluteConstraint(deadline);
        DirtyHandler(*deadline).Mark();
    }

public:
    // A new row under the team's task in the plan's task tree; null when the team has no task.
    static ActivityRow* AddRow(ActualPlan& plan, TaskType* team)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        Task* parent = nullptr;
        for (Task* task : tasks)
            if (task->GetTaskType() == team) parent = task;
        if (!parent) return nullptr;
        auto* task = new Task(&tasks, tasks, team, OpenFrom(plan.GetPeriod().From()));
        DoCommand(new StructureAddTaskCommand(&tasks, task, parent));
        return plan.GetActivitySchema().FindRow(task);
    }

private:
    ActualPlan& plan_;
    ExampleRandom& random_;
    const ExampleScale& scale_;
    const ExampleCatalogue& catalogue_;
    std::vector<std::pair<const ActivityRow*, PlanDays>> pending_;
};
} // namespace

ExamplePlan::ExamplePlan(ExampleRandom& random, const ExampleScale& scale, const ExampleCatalogue& catalogue)
    : random_(random), scale_(scale), catalogue_(catalogue)
{
}

ExamplePlan::~ExamplePlan()
{
    if (GetActualPlan() && GetActualPlan()->GetPlanID() == &record_) ClosePlan();
}

int ExamplePlan::Open(const char* name, const Range<Time>& period)
{
    record_ = PlanID(0, name, period, 0, PlanID::UnchangedPeriod());
    if (int code = InsertPlanRecord(record_)) return code;
    OpenPlan(record_);
    return GetActualPlan() ? 0 : 1;
}

bool ExamplePlan::WriteRows()
{
    ActualPlan* plan = GetActualPlan();
    if (!plan) return false;
    auto& tasks = plan->GetActivitySchema().GetStructure();
    const Range<Time> rows = OpenFrom(plan->GetPeriod().From());
    for (TaskType* team : catalogue_.teams) {
        auto* parent = new Task(&tasks, tasks, team, rows);
        DoCommand(new StructureAddTaskCommand(&tasks, parent, nullptr));
        for (int r = 0; r < RowsPerTeam; ++r)
            ContentWriter::AddRow(*plan, team);
    }
    // Adding an employee with a work-hour profile generates the duties of the profile.
    auto& resources = plan->GetDutySchema().GetStructure();
    for (Person* person : catalogue_.employees)
        DoCommand(
            new StructureAddResourceCommand(&resources, new Resource(&resources, person, resources, rows)));
    return SaveOpenPlan();
}

bool ExamplePlan::WriteContent(const std::vector<ProjectTemplateID>& templates,
                               const std::vector<DutyTemplateID>& duties)
{
    ActualPlan* plan = GetActualPlan();
    if (!plan || templates.empty()) return false;
    std::vector<std::unique_ptr<TemplatePlan>> sources;
    for (const ProjectTemplateID& header : templates) {
        sources.push_back(std::make_unique<TemplatePlan>(header));
        sources.back()->Load();
    }
    if (!ContentWriter(*plan, random_, scale_, catalogue_).DropProjects(sources)) return false;

    std::vector<std::unique_ptr<DutyTemplatePlan>> rota;
    DutyTemplateList covering;
    for (const DutyTemplateID& header : duties) {
        rota.push_back(std::make_unique<DutyTemplatePlan>(header));
        rota.back()->Load();
        covering.push_back(rota.back().get());
    }
    DoCommand(new GenerateCommand(plan->GetPeriod(), covering, 0));
    CreateAllocateCommand();
    const bool saved = SaveOpenPlan();
    ClosePlan();
    return saved;
}
