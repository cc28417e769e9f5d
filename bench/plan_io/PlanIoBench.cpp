// Saves a plan of a year (200 employees, 50 projects with 2,000 activities, 40,000 assignment
// pairs) into a fresh database and opens it again, through the open plan's "Save plan" and
// "Get plan" and through the storage functions alone, on the broker's ODBC path and on its direct
// path, and on a PostgreSQL server where ORIBAST_BENCH_POSTGRESQL names a database of it to empty.
// The statements the direct path runs are recorded and replayed through the SQLite C API,
// each text prepared once and all in one transaction: the limit the broker is measured against.
#include "BenchDataSource.h"
#include "StatementReplay.h"
#include "app/PlanLoadGet.h"
#include "app/PlanLoadSave.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/constraints/AbsoluteConstraintStorage.h"
#include "db/constraints/DecisionPointStorage.h"
#include "db/constraints/RelativeConstraintStorage.h"
#include "db/framework/IdSequence.h"
#include "db/framework/LoadProgress.h"
#include "db/framework/SaveRestorePoint.h"
#include "db/framework/ScopedTransaction.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/TableHelpers.h"
#include "db/plan-items/AssignmentPairs.h"
#include "db/plan-items/AssignmentStorage.h"
#include "db/plan-items/LoadedAssignmentAttach.h"
#include "db/plan-items/LoadedRowIndex.h"
#include "db/plan-items/PlanItemLoading.h"
#include "db/plan-items/PlanItemSaving.h"
#include "db/plan-items/RequirementSaving.h"
#include "db/plan/PlanTaskLoading.h"
#include "db/plan/PlanTaskSaving.h"
#include "db/plan/ResourceStorage.h"
#include "db/projects/MaterialStorage.h"
#include "db/projects/ProjectActivityNotesStorage.h"
#include "db/projects/ProjectLoading.h"
#include "db/projects/ProjectRequirementStorage.h"
#include "db/projects/ProjectSaving.h"
#include "platform/broker/Connection.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int Employees = 200;
constexpr int Projects = 50;
constexpr int ActivitiesPerProject = 40;
constexpr int PairsPerActivity = 20;

Time DayOf(int offset, int hour = 0)
{
    Time t;
    t.Set(2024, 1, 1, 0, 0, 0);
    t.AddDays(offset);
    t.Add(TimeSpan(0, hour, 0, 0));
    return t;
}

class BenchPlan : public Plan<Time>
{
public:
    explicit BenchPlan(const Range<Time>* window)
        : Plan<Time>(window), projects(static_cast<PlanInstance*>(this))
    {
        SetPeriod(*window);
    }
    ~BenchPlan() override { projects.DeleteAll(); }
    ProjectList<Time> projects;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BuildCatalogue()
{
    TaskTypeList->Insert(Row<TaskType>(1, 0), new TaskType(1, "Fitters", "FI", 0));
    TaskTypeList->FindById(1)->GetRequirements().push_back(
        std::make_unique<ResourceRequirement>(1, "Fitter"));
    for (int e = 1; e <= Employees; ++e)
        PersonList->Insert(Row<Person>(e, 1), new Person(e, "Employee", "EM", 0));
}

template <class Row, class Other>
void PutPieces(Requirement<Row, Other, Time>& requirement,
               const std::vector<Assignment<Row, Other, Time>*>& pieces)
{
    const Range<Time> whole = requirement.GetPeriod();
    for (auto* free : requirement.ReleaseSegments())
        delete free;
    for (auto* piece : pieces)
        requirement.StoreSegment(piece).reset();
    for (auto* dropped : requirement.RefillOpenAssignments(whole))
        delete dropped;
}

void Build(Plan<Time>& plan, ProjectList<Time>& projectList)
{
    TaskType* team = TaskTypeList->FindById(1);
    auto& tasks = plan.GetActivitySchema().GetStructure();
    for (int t = 0; t < Projects; ++t)
        tasks.Append(new Task(&tasks, tasks, team, *plan.GetPlanPeriod()));
    tasks.SetFlag(1);
    plan.GetActivitySchema().CreateRows();
    auto& people = plan.GetDutySchema().GetStructure();
    for (int e = 1; e <= Employees; ++e)
        people.Append(new Resource(&people, 0, e, PersonList->FindById(e), *plan.GetPlanPeriod()));
    people.SetFlag(1);
    plan.GetDutySchema().CreateRows();

    std::vector<PlanSchemaRow<Task, Resource, Time>*> taskRows(plan.GetActivitySchema().begin(),
                                                               plan.GetActivitySchema().end());
    std::vector<PlanSchemaRow<Resource, Task, Time>*> dutyRows(plan.GetDutySchema().begin(),
                                                               plan.GetDutySchema().end());
    for (int t = 0; t < Projects; ++t) {
        auto* project = new Project<Time>(&plan, &projectList, 0, "P", "Project", "Site", 0, 0, 0, 0);
        projectList.Append(project);
        auto* row = taskRows[static_cast<std::size_t>(t)];
        for (int k = 0; k < ActivitiesPerProject; ++k) {
            auto* activity = new ProjectActivity<Time>(project);
            project->AddActivity(activity);
            const Range<Time> days(DayOf(k * 9), DayOf(k * 9 + 8));
            auto* item = new PlanItem<Task, Resource, Time>(row, days, team->GetRequirements());
            row->Insert(days.From(), item).reset();
            item->SetProjectActivity(activity);
            auto* requirement = item->GetRequirements().Front();
            std::vector<Assignment<Task, Resource, Time>*> pieces;
            for (int d = 0; d < PairsPerActivity; ++d) {
                const Range<Time> shift(DayOf(k * 9, 8 + d * 8), DayOf(k * 9, 12 + d * 8));
                auto* dutyRow = dutyRows[static_cast<std::size_t>(t + 50 * (d % 4))];
                Person* person = dutyRow->GetItem()->GetPerson();
                auto* duty = new PlanItem<Resource, Task, Time>(dutyRow, shift, person->GetRequirements());
                dutyRow->Insert(shift.From(), duty).reset();
                auto* application = duty->GetRequirements().Front();
                auto* a = new Assignment<Task, Resource, Time>(requirement, shift, 1);
                auto* b = new Assignment<Resource, Task, Time>(application, shift, 1);
                a->SetPartner(b);
                b->SetPartner(a);
                pieces.push_back(a);
                PutPieces(*application, {b});
            }
            PutPieces(*requirement, pieces);
        }
        row->SetFlag(1);
    }
    for (auto* dutyRow : dutyRows)
        dutyRow->SetFlag(1);
}

// "Save plan" in its order, in one transaction.
bool Save(BenchPlan& plan, std::string& failure)
{
    ScopedTransaction transaction;
    StorageFailureScope failures;
    SavePlanTasks(plan.GetActivitySchema().GetStructure());
    SaveResources(plan.GetDutySchema().GetStructure());
    SequenceSave sequence;
    unsigned& counter = sequence.Counter();
    DeletePlanDecisionPoints(plan.projects);
    DeleteRemovedPlanAbsoluteConstraints(plan.projects);
    DeleteRemovedPlanRelativeConstraints(plan.projects);
    DeleteRemovedPlanActivitiesOfProjects(plan.projects);
    DeleteRemovedPlanProjects(plan.projects);
    UpdateDividedPlanActivities(plan.projects);
    SavePlanProjects(plan.projects, counter);
    SavePlanProjectActivities(plan.projects, counter);
    SavePlanRelativeConstraints(plan.projects, counter);
    SavePlanAbsoluteConstraints(plan.projects, counter);
    SavePlanDecisionPoints(plan.projects, counter);
    SavePlanProjectRequirements(plan.projects);
    SavePlanActivityNotes(plan.projects);
    DeletePlanAssignmentRelations(plan);
    DeleteRemovedPlanAssignments(plan);
    DeleteRemovedPlanRequirements(plan);
    DeleteRemovedPlanItems(plan);
    SavePlanActivities(plan.GetActivitySchema(), counter);
    SavePlanActivityRequirements(plan.GetActivitySchema(), counter);
    std::vector<Assignment<Task, Resource, Time>*> inserted;
    SavePlanActivityAssignments(plan.GetActivitySchema(), counter, inserted);
    SavePlanDuties(plan.GetDutySchema(), counter);
    SavePlanDutyApplications(plan.GetDutySchema(), counter);
    SavePlanDutyAssignments(plan.GetDutySchema(), counter);
    SavePlanAssignmentRelations(inserted);
    sequence.End();
    if (failures.Failed()) {
        failure = failures.Text();
        return false;
    }
    if (transaction.Commit() != 0) return false;
    DropDividedPlanActivities(plan.projects);
    return true;
}

// Prints the seconds of one step of the load when asked to.
void Lap(const char* step, std::chrono::steady_clock::time_point& since)
{
    if (std::getenv("ORIBAST_BENCH_STEPS")) std::printf("  %-36s %.3f s\n", step, Seconds(since));
    since = std::chrono::steady_clock::now();
}

// The activity pieces that have a partner.
int CountPairs(Plan<Time>& plan)
{
    int pairs = 0;
    for (auto* row : plan.GetActivitySchema())
        for (const auto& [start, item] : *row)
            for (auto* requirement : item->GetRequirements())
                for (const auto& [from, piece] : requirement->GetAssignments())
                    pairs += piece->GetPartner() ? 1 : 0;
    return pairs;
}

// "Get plan" in its order; gives the number of linked pairs.
int Load(BenchPlan& plan)
{
    const Range<Time> period = plan.GetPeriod();
    TaskLookup tasks;
    ResourceLookup resources;
    RequirementsById<Task, Resource, Time> requirements;
    RequirementsById<Resource, Task, Time> applications;
    LoadedAssignments<Task, Resource, Time> activityAssignments;
    LoadedAssignments<Resource, Task, Time> dutyAssignments;
    auto step = std::chrono::steady_clock::now();
    BeginLoadProgress("Get plan", period.From(), period.Days());
    Lap("BeginLoadProgress", step);
    LoadPlanTasks(plan.GetActivitySchema().GetStructure());
    Lap("LoadPlanTasks", step);
    plan.GetActivitySchema().CreateRows();
    Lap("plan.GetActivitySchema", step);
    LoadPlanProjects(plan.GetActivitySchema(), plan.projects, period);
    Lap("LoadPlanProjects", step);
    LoadPlanProjectRequirements(plan.projects, period);
    Lap("LoadPlanProjectRequirements", step);
    IndexLoadedTasks(plan.GetActivitySchema().GetStructure(), tasks);
    Lap("IndexLoadedTasks", step);
    LoadPlanActivities(plan.GetActivitySchema(), tasks, requirements, plan.projects, period);
    Lap("LoadPlanActivities", step);
    LoadPlanActivityAssignments(requirements, activityAssignments, period);
    Lap("LoadPlanActivityAssignments", step);
    MatchLoadedPlanActivities(plan.GetActivitySchema());
    Lap("MatchLoadedPlanActivities", step);
    DeductPlannedActivityDays(plan.projects);
    Lap("DeductPlannedActivityDays", step);
    LoadPlanRelativeConstraints(plan.projects, period);
    Lap("LoadPlanRelativeConstraints", step);
    LoadPlanAbsoluteConstraints(plan.projects, period);
    Lap("LoadPlanAbsoluteConstraints", step);
    LoadPlanDecisionPoints(plan.projects, period);
    Lap("LoadPlanDecisionPoints", step);
    LoadPlanActivityNotes(plan.projects, period);
    Lap("LoadPlanActivityNotes", step);
    LoadPlanMaterials(plan.projects, period);
    Lap("LoadPlanMaterials", step);
    RestartLoadProgressDay(period.From());
    Lap("RestartLoadProgressDay", step);
    LoadResources(plan.GetDutySchema().GetStructure());
    Lap("LoadResources", step);
    plan.GetDutySchema().CreateRows();
    Lap("plan.GetDutySchema", step);
    IndexLoadedResources(plan.GetDutySchema().GetStructure(), resources);
    Lap("IndexLoadedResources", step);
    LoadPlanDuties(plan.GetDutySchema(), resources, applications, period);
    Lap("LoadPlanDuties", step);
    LoadPlanDutyAssignments(applications, dutyAssignments, period);
    Lap("LoadPlanDutyAssignments", step);
    LoadPlanAssignmentRelations(activityAssignments, dutyAssignments, period);
    Lap("LoadPlanAssignmentRelations", step);
    AttachLoadedActivityAssignments(plan.GetActivitySchema(), activityAssignments);
    Lap("AttachLoadedActivityAssignments", step);
    AttachLoadedDutyAssignments(plan.GetDutySchema(), dutyAssignments);
    Lap("AttachLoadedDutyAssignments", step);
    return CountPairs(plan);
}

unsigned StoredRows()
{
    unsigned rows = 0;
    for (const char* table :
         {"Task", "TaskStructure", "Resource", "PlanProject", "PlanProjectActivity", "PlanActivity",
          "PlanActivityResourceRequirement", "PlanActivityAssignment", "PlanDuty",
          "PlanDutyResourceApplication", "PlanDutyAssignment", "PlanAssignment"})
        rows += TableSize(table);
    return rows;
}

struct Figures {
    double save = 0;
    double open = 0;
    unsigned rows = 0;
    int pairs = 0;
    // Of the open plan's save: taking the model's restore point, which runs no statement.
    double restorePoint = 0;
};

// The statements of one run on the direct path: making the empty database, the save, the open.
struct RunLog {
    StatementLog setup;
    StatementLog save;
    StatementLog open;
};

// A fresh working database by the path, with the id sequence and every plan table.
bool OpenFreshDatabase(BenchPath path, const std::string& folder, const Range<Time>& window,
                       StatementLog* setup = nullptr)
{
    if (!OpenBenchDatabase(path, folder)) return false;
    ScopedRecording recording(setup);
    CreateSequenceTable();
    BenchPlan empty(&window);
    Load(empty);
    return true;
}

// Through the storage functions, in the order of "Save plan" and "Get plan".
bool ThroughStorage(const Range<Time>& window, Figures& figures)
{
    {
        BenchPlan plan(&window);
        Build(plan, plan.projects);
        std::string failure;
        const auto start = std::chrono::steady_clock::now();
        const bool saved = Save(plan, failure);
        figures.save = Seconds(start);
        if (!saved) {
            std::fprintf(stderr, "The plan could not be saved.\n%s\n", failure.c_str());
            return false;
        }
    }
    figures.rows = StoredRows();
    BenchPlan plan(&window);
    const auto start = std::chrono::steady_clock::now();
    figures.pairs = Load(plan);
    figures.open = Seconds(start);
    return true;
}

// Through the open plan's own save and load; records them where a log is given.
bool ThroughOpenPlan(const Range<Time>& window, Figures& figures, RunLog* log)
{
    PlanID row(1, "Bench", window, 0, PlanID::UnchangedPeriod());
    {
        ActualPlan plan(&row);
        Build(plan, plan.GetProjectList());
        plan.SetFlag(1);
        {
            const auto taking = std::chrono::steady_clock::now();
            SaveRestorePoint<Time> point(plan, plan.GetProjectList());
            figures.restorePoint = Seconds(taking);
        }
        ScopedRecording recording(log ? &log->save : nullptr);
        const auto start = std::chrono::steady_clock::now();
        const bool saved = PlanLoadSave(plan);
        figures.save = Seconds(start);
        if (!saved) return false;
    }
    figures.rows = StoredRows();
    ActualPlan plan(&row);
    ScopedRecording recording(log ? &log->open : nullptr);
    const auto start = std::chrono::steady_clock::now();
    PlanLoadGet(plan);
    figures.open = Seconds(start);
    figures.pairs = CountPairs(plan);
    return true;
}

// Replays a run's statements on a fresh file through the C API, set up as the direct path sets up
// the embedded file; the making of the empty database is not timed.
bool ReplayRun(const std::string& file, const RunLog& log, ReplayFigures& save, ReplayFigures& open,
               unsigned& rows)
{
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return false;
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    Replay(db, log.setup);
    save = Replay(db, log.save);
    open = Replay(db, log.open);
    rows = 0;
    for (const char* table :
         {"Task", "TaskStructure", "Resource", "PlanProject", "PlanProjectActivity", "PlanActivity",
          "PlanActivityResourceRequirement", "PlanActivityAssignment", "PlanDuty",
          "PlanDutyResourceApplication", "PlanDutyAssignment", "PlanAssignment"}) {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT COUNT(*) FROM ") + table).c_str(), -1, &count, nullptr);
        if (count && sqlite3_step(count) == SQLITE_ROW)
            rows += static_cast<unsigned>(sqlite3_column_int(count, 0));
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return true;
}

void Print(const char* road, BenchPath path, const Figures& figures, double replaySave, double replayOpen)
{
    std::printf("%-24s %-20s %7.3f %9.0f %7.2f   %7.3f %9.0f %7.2f\n", road, PathName(path), figures.save,
                figures.rows / figures.save, figures.save / replaySave, figures.open,
                figures.rows / figures.open, figures.open / replayOpen);
}

} // namespace

int main()
{
    const std::string base = (std::filesystem::temp_directory_path() / "oribast-bench-plan-io").string();
    std::filesystem::remove_all(base);
    const Range<Time> window(DayOf(0), DayOf(366));
    BuildCatalogue();
    // The driver manager keeps the first odbc.ini it read: one run measures one ODBC data source.
    const bool server = BenchPostgreSqlDatabase() != nullptr;
    const BenchPath paths[2] = {server ? BenchPath::PostgreSql : BenchPath::Odbc, BenchPath::Direct};
    const int roads = 2;
    Figures storage[2];
    Figures open[2];
    RunLog log;
    for (int p = 0; p < roads; ++p) {
        const bool direct = paths[p] == BenchPath::Direct;
        if (!OpenFreshDatabase(paths[p], base, window) || !ThroughStorage(window, storage[p])) {
            std::fprintf(stderr, "Can not open database.\n");
            return 1;
        }
        if (!OpenFreshDatabase(paths[p], base, window, direct ? &log.setup : nullptr) ||
            !ThroughOpenPlan(window, open[p], direct ? &log : nullptr)) {
            std::fprintf(stderr, "The open plan could not be saved.\n");
            return 1;
        }
    }
    GetODBCConnection()->Close();
    ReplayFigures replaySave;
    ReplayFigures replayOpen;
    unsigned replayRows = 0;
    if (!ReplayRun(base + "/replay.db", log, replaySave, replayOpen, replayRows)) {
        std::fprintf(stderr, "Can not open the replay database.\n");
        return 1;
    }

    std::printf("plan: %d employees, %d projects, %d activities, %d assignment pairs over one year\n",
                Employees, Projects, Projects * ActivitiesPerProject,
                Projects * ActivitiesPerProject * PairsPerActivity);
    std::printf("C API replay of the recorded \"Save plan\" / \"Get plan\" (each text prepared once, one "
                "transaction):\n  save %zu statements %.3f s (%u refused), open %zu statements %.3f s (%u "
                "refused), %u rows stored\n",
                log.save.statements.size(), replaySave.seconds, replaySave.failed, log.open.statements.size(),
                replayOpen.seconds, replayOpen.failed, replayRows);
    std::printf("%-24s %-20s %7s %9s %7s   %7s %9s %7s\n", "", "broker path", "save s", "rows/s", "x C API",
                "open s", "rows/s", "x C API");
    for (int p = 0; p < roads; ++p)
        Print("Save plan / Get plan", paths[p], open[p], replaySave.seconds, replayOpen.seconds);
    for (int p = 0; p < roads; ++p)
        Print("storage functions alone", paths[p], storage[p], replaySave.seconds, replayOpen.seconds);
    for (int p = 0; p < roads; ++p)
        std::printf(
            "%s: %u rows, %d pairs linked (storage alone %u rows, %d pairs); the save's restore point "
            "of the model alone %.3f s\n",
            PathName(paths[p]), open[p].rows, open[p].pairs, storage[p].rows, storage[p].pairs,
            open[p].restorePoint);
    ClearCatalogueLists();
    std::filesystem::remove_all(base);
    const int expected = Projects * ActivitiesPerProject * PairsPerActivity;
    for (int p = 0; p < roads; ++p)
        if (open[p].pairs != expected || storage[p].pairs != expected) return 1;
    return replayRows == open[1].rows ? 0 : 1;
}
