// Builds plans of N employees with work-hour profiles and competences and M activities with
// competence requirements over D days, generates the employees' duties from their profiles, runs
// automatic allocation and prints the seconds and the assignments made. The baseline is a plain
// loop that visits every free piece of both sides once per day and pass, as the day collection must.
// Then the scarce-staff case, whose allocation is checked as well as timed.
#include "ScarceCase.h"
#include "allocation/AllocateCommand.h"
#include "allocation/GenerateCommand.h"
#include "allocation/MakeWorkWeekTemplate.h"
#include "app/settings/Options.h"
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

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// Plan and undo client in one object. The base gets the window as a pointer; Run declares the
// range before the plan, so it is still there when the plan is destroyed.
class BenchPlan : public Plan<Time>, public UndoClient
{
public:
    explicit BenchPlan(const Range<Time>* window) : Plan<Time>(window) { SetPeriod(*window); }
};

// The size of one run. activities is an upper bound: Run counts a place it has to skip as made, so
// fewer may end up in the plan. days are calendar days, weekends included.
struct Case {
    int employees;
    int activities;
    int days;
};

// The three times are seconds. duties counts the items in the duty rows after generation,
// requirements those of the activities placed, and assignments the activity-side pieces with a
// partner.
struct Result {
    double generate;
    double allocate;
    double baseline;
    long duties;
    long assignments;
    long requirements;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Builds the catalogue in locals first and the plan after them, since the plan's rows point to
// persons and teams; being declared last, the plan is also destroyed first. Building the plan and
// counting the results stay outside the timed stretches.
Result Run(const Case& c)
{
    constexpr int Competences = 8;
    // The seed depends on the number of employees alone, 12345 + 20 = 12365 for the first case,
    // and mt19937 gives a fixed sequence for a seed, so a case has the same data in each run.
    // Adding, removing or moving a call of pick changes what is drawn after it.
    std::mt19937 random(12345u + static_cast<unsigned>(c.employees));
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    Time from;
    from.SetDate(2024, 1, 1);
    Time to = from;
    to.AddDays(c.days);
    const Range<Time> window(from, to);

    // Persons and requirement entries keep pointers to these elements, so the container must not
    // move them when it grows; emplace_back on a deque leaves them in place, where a vector could
    // not promise it. The profiles below rely on the same.
    std::deque<Qualification> competences;
    for (int id = 1; id <= Competences; ++id)
        competences.emplace_back(id, id);
    // Day, early and late profiles on weekdays.
    std::deque<WorkHourProfile> profiles;
    const int shifts[][2] = {{8, 16}, {6, 14}, {12, 20}};
    for (int p = 0; p < 3; ++p) {
        profiles.emplace_back(p + 1, p + 1, "Profile", 0);
        for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
            WorkHourDay& day = profiles.back().GetDays()[static_cast<std::size_t>(d)];
            day.period = Range<TimeSpan>(TimeSpan(0, shifts[p][0], 0, 0), TimeSpan(0, shifts[p][1], 0, 0));
            day.off = d >= 5 ? 1 : 0;
        }
    }
    std::vector<std::unique_ptr<Person>> persons;
    for (int i = 0; i < c.employees; ++i) {
        auto person = std::make_unique<Person>(i + 1, "Employee", "EM", 0);
        auto& accepted = person->GetRequirements().front()->GetAccepted();
        const int count = 1 + pick(3);
        for (int k = 0; k < count; ++k)
            accepted.push_back(&competences[static_cast<std::size_t>(pick(Competences))]);
        person->SetWorkHourProfile(&profiles[static_cast<std::size_t>(i % 3)]);
        persons.push_back(std::move(person));
    }
    const int taskCount = std::max(5, c.activities / 20);
    std::vector<std::unique_ptr<TaskType>> teams;
    for (int t = 0; t < taskCount; ++t) {
        auto team = std::make_unique<TaskType>(t + 1, "Team", "TT", 0);
        const int entries = 1 + pick(2);
        for (int r = 0; r < entries; ++r) {
            auto entry = std::make_unique<ResourceRequirement>(100 * (t + 1) + r, "Competence");
            const int count = 1 + pick(3);
            for (int k = 0; k < count; ++k)
                entry->GetAccepted().push_back(&competences[static_cast<std::size_t>(pick(Competences))]);
            team->GetRequirements().push_back(std::move(entry));
        }
        teams.push_back(std::move(team));
    }

    Result result{};
    {
        auto plan = std::make_unique<BenchPlan>(&window);
        auto& resources = plan->GetDutySchema().GetStructure();
        for (auto& person : persons) {
            auto* resource = new Resource(&resources, person->GetId(), 0, person.get(), window);
            resources.Append(resource);
            plan->GetDutySchema().Append(
                new PlanSchemaRow<Resource, Task, Time>(&plan->GetDutySchema(), resource));
        }
        auto& tasks = plan->GetActivitySchema().GetStructure();
        std::vector<PlanSchemaRow<Task, Resource, Time>*> rows;
        for (auto& team : teams) {
            auto* task = new Task(&tasks, tasks, team.get(), window);
            task->SetId(team->GetId());
            tasks.Append(task);
            rows.push_back(new PlanSchemaRow<Task, Resource, Time>(&plan->GetActivitySchema(), task));
            plan->GetActivitySchema().Append(rows.back());
        }
        // Activities spread over the days of each task row, one per row and day at most, on weekdays.
        const int perRow = (c.activities + taskCount - 1) / taskCount;
        int made = 0;
        for (int t = 0; t < taskCount && made < c.activities; ++t) {
            for (int k = 0; k < perRow && made < c.activities; ++k, ++made) {
                Time day = from;
                day.AddDays(static_cast<int>(static_cast<long>(k) * c.days / perRow));
                // A weekend day moves on to Monday. With 28 days and 20 activities a row, k = 4
                // gives 4 * 28 / 20 = 5, a Saturday, and moves to day 7, where k = 5 lands as
                // well.
                while (day.Weekday() >= 5)
                    day.AddDays(1);
                // The move can leave the window: with the same numbers k = 19 gives day 26, a
                // Saturday, and moves to day 28, which is the excluded end. Skipped places still
                // count in made and are not filled again.
                if (!(day < to)) continue;
                const int start = 7 + pick(6);
                // start is 7 to 12 and length 2 to 6 hours, so an activity ends at 18 at the
                // latest and stays within its day.
                const int length = 2 + pick(5);
                const Range<Time> period(day.Plus(TimeSpan(0, start, 0, 0)),
                                         day.Plus(TimeSpan(0, start + length, 0, 0)));
                if (rows[static_cast<std::size_t>(t)]->Find(period.From())) continue;
                auto* activity = new PlanItem<Task, Resource, Time>(
                    rows[static_cast<std::size_t>(t)], period,
                    rows[static_cast<std::size_t>(t)]->GetItem()->GetTypeEntries());
                static_cast<void>(
                    rows[static_cast<std::size_t>(t)]->Insert(period.From(), activity).release());
                result.requirements += static_cast<long>(activity->GetRequirements().Count());
            }
        }

        // The time covers making the week template as well as running the command, one command for
        // each person. The template is deleted at the end of its turn of the loop.
        auto start = std::chrono::steady_clock::now();
        for (auto& person : persons) {
            std::unique_ptr<DutyTemplatePlan> week = MakeWorkWeekTemplate(*person, window);
            DoCommand(new GenerateCommand(plan.get(), window, {week.get()}, 1));
        }
        result.generate = Seconds(start);
        for (const auto* row : plan->GetDutySchema())
            result.duties += static_cast<long>(row->Count());

        start = std::chrono::steady_clock::now();
        long visited = 0;
        for (int pass = 0; pass < 3; ++pass) {
            // Runs before the allocation, so it walks the pieces as generation left them.
            // LowerBound starts at the first item from midnight on and the loop stops before the
            // next midnight, so an item is met on the day it starts.
            for (Time day = from; day < to; day.AddDays(1)) {
                const Range<Time> range(day, day.Plus(TimeSpan(1, 0, 0, 0)));
                for (const auto* row : plan->GetDutySchema())
                    for (auto it = row->LowerBound(day); it != row->end() && it->first < range.To(); ++it)
                        for (const auto* requirement : it->second->GetRequirements())
                            visited += static_cast<long>(requirement->GetAssignments().Count());
                for (const auto* row : plan->GetActivitySchema())
                    for (auto it = row->LowerBound(day); it != row->end() && it->first < range.To(); ++it)
                        for (const auto* requirement : it->second->GetRequirements())
                            visited += static_cast<long>(requirement->GetAssignments().Count());
            }
        }
        result.baseline = Seconds(start);
        // visited is a sum of counts and does not go below zero here; testing it uses the result,
        // so the compiler can't drop the loops as work without effect.
        if (visited < 0) std::puts("");

        start = std::chrono::steady_clock::now();
        DoCommand(new AllocateCommand<Resource, Task, Time>(plan->GetDutySchema(), plan->GetActivitySchema(),
                                                            window.From(), window.To()));
        result.allocate = Seconds(start);
        // Counted from the activity side alone, so a pair is not counted again from its duty side.
        // A requirement split over two partnered pieces adds two.
        for (const auto* row : plan->GetActivitySchema())
            for (const auto& item : *row)
                for (const auto* requirement : item.second->GetRequirements())
                    for (const auto& piece : requirement->GetAssignments())
                        if (piece.second->GetPartner()) ++result.assignments;
    }
    return result;
}
} // namespace

int main()
{
    // The settings the allocation reads come from a profile of a fresh folder, never the user's.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("oribast-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // Set before the first call of GetOptions below; read earlier, the settings could come from
    // the user's own folders.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    SetUndoDepth(20);
    // Read once before any timing.
    static_cast<void>(GetOptions().GetTimeSlice());

    const Case cases[] = {{20, 100, 28}, {100, 500, 91}, {200, 2000, 365}};
    std::printf("%5s %6s %5s | %8s %10s | %10s %12s | %11s %12s\n", "N", "M", "D", "duties", "generate s",
                "baseline s", "allocate s", "requirements", "assignments");
    for (const Case& c : cases) {
        const Result r = Run(c);
        std::printf("%5d %6d %5d | %8ld %10.3f | %10.4f %12.3f | %11ld %12ld\n", c.employees, c.activities,
                    c.days, r.duties, r.generate, r.baseline, r.allocate, r.requirements, r.assignments);
    }
    // The settings folder is removed after this, not before. A failed check gives exit code 1,
    // while the cases above just report figures.
    const bool scarce = RunScarceCase();
    std::filesystem::remove_all(folder);
    return scarce ? 0 : 1;
}
