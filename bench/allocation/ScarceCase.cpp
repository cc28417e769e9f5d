/*
 * Builds a year's plan whose activities ask about a third more hours than the duties hold,
 * allocates it in one command and judges the outcome. Catalogue, duty rows and activities are
 * built first and the duties generated from the profiles after them. One Random is passed through
 * the building, so the order of its draws fixes the data. Count measures the plan before and after
 * the allocation, and Dump turns it into text, so that Undo and Redo can be checked by comparing
 * strings. The catalogue has to outlive the plan, which points into it.
 */
#include "ScarceCase.h"

#include "PlanDump.h"
#include "allocation/AllocateCommand.h"
#include "allocation/GenerateCommand.h"
#include "allocation/MakeWorkWeekTemplate.h"
#include "allocation/QualificationPriority.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/catalogues/WorkHourProfile.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The ratio tested in RunScarceCase follows from this number, TaskRows and the crew sizes: 148
// rows each of two, three and four make 148 * 9 = 1332 people a weekday against 1000 employees.
// Changing one of them alone can fail that test.
constexpr int Employees = 1000;
// Sets how finely the rows' weekdays are cut, not how much work there is: with at least one
// activity a row, every weekday is covered.
constexpr int Activities = 10000;
// Crews of two, three and four in turn: 1,332 people asked for every 1,000 at work.
constexpr int TaskRows = 444;
constexpr int Competences = 8;

class ScarcePlan : public Plan<Time>, public UndoClient
{
public:
    explicit ScarcePlan(const Range<Time>* window)
        : Plan<Time>(window), projects(static_cast<PlanInstance*>(this))
    {
        SetPeriod(*window);
    }
    // Runs before the base is destroyed, so the projects go while the plan's rows still stand.
    ~ScarcePlan() override { projects.DeleteAll(); }
    ProjectList<Time> projects;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::int64_t Minutes(const Range<Time>& period)
{
    return Time::Difference(period.To(), period.From()).Seconds() / 60;
}

class Random
{
public:
    int Pick(int n) { return static_cast<int>(engine_() % static_cast<unsigned>(n)); }
    // count different competences of the list.
    void Choose(int count, std::deque<Qualification>& from, ResourceRequirement::QualificationList& into)
    {
        // Draws again on a duplicate and counts what the list already holds. count may not exceed
        // Competences or the loop does not end; the callers ask for three at most.
        while (static_cast<int>(into.size()) < count) {
            Qualification* competence = &from[static_cast<std::size_t>(Pick(Competences))];
            if (std::find(into.begin(), into.end(), competence) == into.end()) into.push_back(competence);
        }
    }

private:
    std::mt19937 engine_{20260101u};
};

// The catalogue the plan refers to; it outlives the plan.
struct Catalogue {
    // Deques, because persons and teams point to their elements and emplace_back does not move
    // them. Members are destroyed from the last to the first, so those pointers go before what
    // they point to.
    std::deque<Qualification> competences;
    std::deque<WorkHourProfile> profiles;
    std::vector<std::unique_ptr<Person>> persons;
    std::vector<std::unique_ptr<TaskType>> teams;
};

// The shifts of the profiles; most activities keep one of them, the rest start in between.
constexpr int Shifts[][2] = {{6, 14}, {8, 16}, {12, 20}};

void BuildCatalogue(Catalogue& catalogue, Random& random)
{
    for (int id = 1; id <= Competences; ++id)
        catalogue.competences.emplace_back(id, id);
    for (int p = 0; p < 3; ++p) {
        catalogue.profiles.emplace_back(p + 1, p + 1, "Profile", 0);
        for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
            WorkHourDay& day = catalogue.profiles.back().GetDays()[static_cast<std::size_t>(d)];
            day.period = Range<TimeSpan>(TimeSpan(0, Shifts[p][0], 0, 0), TimeSpan(0, Shifts[p][1], 0, 0));
            day.off = d >= 5 ? 1 : 0;
        }
    }
    for (int i = 0; i < Employees; ++i) {
        auto person = std::make_unique<Person>(i + 1, "Employee", "EM", 0);
        random.Choose(2 + random.Pick(2), catalogue.competences,
                      person->GetRequirements().front()->GetAccepted());
        person->SetWorkHourProfile(&catalogue.profiles[static_cast<std::size_t>(i % 3)]);
        catalogue.persons.push_back(std::move(person));
    }
    for (int t = 0; t < TaskRows; ++t) {
        auto team = std::make_unique<TaskType>(t + 1, "Team", "TT", 0);
        for (int r = 0; r < 2 + t % 3; ++r) {
            auto entry =
                std::make_unique<ResourceRequirement>(static_cast<unsigned>(10 * (t + 1) + r), "Trade");
            random.Choose(1 + random.Pick(3), catalogue.competences, entry->GetAccepted());
            team->GetRequirements().push_back(std::move(entry));
        }
        catalogue.teams.push_back(std::move(team));
    }
}

// The weekdays of the window, each as its midnight.
std::vector<Time> WorkingDays(const Range<Time>& window)
{
    // The end of the window is excluded. RunScarceCase gives 364 days from a Monday, 52 weeks, so
    // 260 days come out.
    std::vector<Time> days;
    for (Time day = window.From(); day < window.To(); day.AddDays(1))
        if (day.Weekday() < 5) days.push_back(day);
    return days;
}

// A project per task row; the row's year of weekdays is cut into its activities, one after the
// other, each with a plan item of eight hours on each of its days.
void BuildActivities(ScarcePlan& plan, Catalogue& catalogue, Random& random, const Range<Time>& window)
{
    auto& tasks = plan.GetActivitySchema().GetStructure();
    const std::vector<Time> days = WorkingDays(window);
    for (int t = 0; t < TaskRows; ++t) {
        TaskType* team = catalogue.teams[static_cast<std::size_t>(t)].get();
        auto* task = new Task(&tasks, tasks, team, window);
        task->SetId(t + 1);
        tasks.Append(task);
        auto* row = new PlanSchemaRow<Task, Resource, Time>(&plan.GetActivitySchema(), task);
        plan.GetActivitySchema().Append(row);
        auto* project = new Project<Time>(&plan, &plan.projects);
        plan.projects.Append(project);
        // The remainder goes to the first rows: 10000 / 444 is 22 with 232 left over, so 232 rows
        // get 23 activities and 212 get 22.
        const int count = Activities / TaskRows + (t < Activities % TaskRows ? 1 : 0);
        const auto total = static_cast<std::size_t>(days.size());
        for (int k = 0; k < count; ++k) {
            auto* activity = new ProjectActivity<Time>(project, team->GetRequirements());
            project->AddActivity(activity);
            // Drawn once for the activity and kept on all its days. About three in four start at
            // 6, 8 or 12, the others at 7 to 10; with eight hours the latest end is 20.
            const int start = random.Pick(4) < 3 ? Shifts[random.Pick(3)][0] : 7 + random.Pick(4);
            // An activity's stretch ends where the next begins, so the rounding leaves no gap and
            // no overlap. With 260 days and 23 activities the first takes days 0 to 10, the second
            // 11 to 21 and the last 248 to 259.
            for (std::size_t d = total * static_cast<std::size_t>(k) / static_cast<std::size_t>(count);
                 d < total * static_cast<std::size_t>(k + 1) / static_cast<std::size_t>(count); ++d) {
                const Range<Time> period(days[d].Plus(TimeSpan(0, start, 0, 0)),
                                         days[d].Plus(TimeSpan(0, start + 8, 0, 0)));
                auto* item = new PlanItem<Task, Resource, Time>(row, period, activity->RequirementsRef());
                row->Insert(period.From(), item).reset();
                item->SetProjectActivity(activity);
            }
        }
    }
}

// Makes empty rows; the duties come from GenerateCommand in RunScarceCase.
void BuildDutyRows(ScarcePlan& plan, Catalogue& catalogue, const Range<Time>& window)
{
    auto& resources = plan.GetDutySchema().GetStructure();
    for (auto& person : catalogue.persons) {
        auto* resource = new Resource(&resources, person->GetId(), 0, person.get(), window);
        resources.Append(resource);
        plan.GetDutySchema().Append(new PlanSchemaRow<Resource, Task, Time>(&plan.GetDutySchema(), resource));
    }
}

// asked, held and paired are in minutes in spite of the type's name; they are divided by 60 where
// they are printed.
struct Hours {
    std::int64_t asked = 0;
    std::int64_t held = 0;
    std::int64_t paired = 0;
    long items = 0;
};

// Demand in requirement minutes, supply in duty minutes, and the paired minutes of the activity side.
Hours Count(ScarcePlan& plan)
{
    // An item's time counts once for each of its requirements: a crew of three over eight hours
    // asks 3 * 480 = 1440 minutes. Paired time is taken from the activity side alone, as adding
    // the partner's piece would double it.
    Hours hours;
    for (const auto* row : plan.GetDutySchema())
        for (const auto& [start, duty] : *row)
            hours.held +=
                Minutes(duty->GetPeriod()) * static_cast<std::int64_t>(duty->GetRequirements().Count());
    for (const auto* row : plan.GetActivitySchema())
        for (const auto& [start, item] : *row) {
            ++hours.items;
            for (const auto* requirement : item->GetRequirements()) {
                hours.asked += Minutes(requirement->GetPeriod());
                for (const auto& [from, piece] : requirement->GetAssignments())
                    if (piece->GetPartner()) hours.paired += Minutes(piece->GetRange());
            }
        }
    return hours;
}

// Every pair joins a requirement and an employee whose competences meet, as scoring demands.
bool CompetencesMeet(ScarcePlan& plan)
{
    for (const auto* row : plan.GetActivitySchema())
        for (const auto& [start, item] : *row)
            for (const auto* requirement : item->GetRequirements())
                for (const auto& [from, piece] : requirement->GetAssignments()) {
                    const auto* partner = piece->GetPartner();
                    // Time left unfilled has no partner and does not fail the check. A plan
                    // without pairs therefore passes, which is why RunScarceCase tests for paired
                    // time first.
                    if (!partner) continue;
                    const auto& wanted = requirement->GetEntry()->GetAccepted();
                    const auto& offered = partner->GetRequirement()->GetEntry()->GetAccepted();
                    // Asked in both directions, since a zero either way rules the pair out.
                    if (QualificationPriority(&wanted, &offered) == 0 ||
                        QualificationPriority(&offered, &wanted) == 0)
                        return false;
                }
    return true;
}

// The dirty flag is part of the text, so Undo and Redo have to restore it too. A difference that
// DumpSchema does not write goes unnoticed.
std::string Dump(ScarcePlan& plan)
{
    std::ostringstream out;
    plan_dump::DumpSchema(out, plan.GetDutySchema());
    plan_dump::DumpSchema(out, plan.GetActivitySchema());
    out << "plan d" << plan.IsDirty();
    return out.str();
}

bool Failed(const char* what)
{
    std::fprintf(stderr, "scarce allocation case: %s\n", what);
    return false;
}
} // namespace

bool RunScarceCase()
{
    Time from;
    from.SetDate(2025, 1, 6);
    Time to = from;
    to.AddDays(364);
    const Range<Time> window(from, to);
    Random random;
    // Declared before the plan, so that the early returns below destroy the plan first too.
    Catalogue catalogue;
    BuildCatalogue(catalogue, random);
    auto plan = std::make_unique<ScarcePlan>(&window);
    BuildDutyRows(*plan, catalogue, window);
    BuildActivities(*plan, catalogue, random, window);
    for (auto& person : catalogue.persons) {
        std::unique_ptr<DutyTemplatePlan> week = MakeWorkWeekTemplate(*person, window);
        DoCommand(new GenerateCommand(plan.get(), window, {week.get()}, 1));
    }
    const Hours before = Count(*plan);
    const double ratio = static_cast<double>(before.asked) / static_cast<double>(before.held);
    std::printf("scarce case: %d employees, %d activities of %ld plan items over a year, %.0f hours asked "
                "for %.0f on duty (%.3f times)\n",
                Employees, Activities, before.items, static_cast<double>(before.asked) / 60,
                static_cast<double>(before.held) / 60, ratio);
    // 1332 / 1000 = 1.332 is expected when each employee has one eight-hour duty a weekday.
    // Without duties the division gives infinity, which fails here as well.
    if (ratio < 1.3 || ratio > 1.37) return Failed("demand is not a third over supply");

    const std::string unallocated = Dump(*plan);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processor = std::clock();
    // The whole allocation is one command, so the single Undo below takes it back and leaves the
    // generated duties. No other command may be run for this plan in between.
    DoCommand(new DutyAllocateCommand(plan->GetDutySchema(), plan->GetActivitySchema(), window.From(),
                                      window.To()));
    const double seconds = Seconds(start);
    // On a shared machine the processor time tells more than the clock on the wall.
    const double processorSeconds = static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC;
    const Hours after = Count(*plan);
    std::printf("scarce case: %.0f hours paired, %.1f %% of the duties' hours\n",
                static_cast<double>(after.paired) / 60,
                100.0 * static_cast<double>(after.paired) / static_cast<double>(before.held));
    std::printf("scarce case: the allocation took %.2f s of processor time\n", processorSeconds);
    std::printf("scarce allocation case %.2f s\n", seconds);

    if (after.paired == 0) return Failed("nothing was paired");
    if (auto result = plan_invariants::CheckPlan(*plan); !result) return Failed(result.message());
    if (!CompetencesMeet(*plan)) return Failed("a pair joins competences that do not meet");
    // Taken before Undo, as this is the state Redo must bring back.
    const std::string allocated = Dump(*plan);
    GetUndoRegistry().Undo(plan.get());
    if (Dump(*plan) != unallocated) return Failed("Undo does not give back the plan");
    GetUndoRegistry().Redo(plan.get());
    if (Dump(*plan) != allocated) return Failed("Redo does not give back the allocated plan");
    return true;
}
