// Saves a plan of a year (200 employees, 50 projects with 2,000 activities, 40,000 assignment
// pairs) into a fresh database and opens it again, through the open plan's "Save plan" and
// "Get plan" and through the storage functions alone, and compares with writing and reading as
// many rows through the SQLite C API in one transaction.
#include "app/PlanLoadGet.h"
#include "app/PlanLoadSave.h"
#include "core/ActualPlan.h"
#include "core/CatalogueLists.h"
#include "core/Person.h"
#include "core/Plan.h"
#include "core/PlanID.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/ProjectList.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"
#include "core/TaskType.h"
#include "db/AbsoluteConstraintStorage.h"
#include "db/AssignmentPairs.h"
#include "db/AssignmentStorage.h"
#include "db/DecisionPointStorage.h"
#include "db/IdSequence.h"
#include "db/LoadProgress.h"
#include "db/LoadedAssignmentAttach.h"
#include "db/LoadedRowIndex.h"
#include "db/MaterialStorage.h"
#include "db/PlanItemLoading.h"
#include "db/PlanItemSaving.h"
#include "db/PlanTaskLoading.h"
#include "db/PlanTaskSaving.h"
#include "db/ProjectActivityNotesStorage.h"
#include "db/ProjectLoading.h"
#include "db/ProjectRequirementStorage.h"
#include "db/ProjectSaving.h"
#include "db/RelativeConstraintStorage.h"
#include "db/RequirementSaving.h"
#include "db/ResourceStorage.h"
#include "db/ScopedTransaction.h"
#include "db/StorageFailure.h"
#include "db/TableHelpers.h"
#include "platform/broker/Connection.h"
#include "platform/broker/DataFolder.h"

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

void ThroughCApi(const std::string& file, unsigned rows, double& write, double& read)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE BenchAssignment (id INTEGER, requirement INTEGER, fra DATETIME, til DATETIME, "
                 "autoAllocated INTEGER)",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE UNIQUE INDEX BenchAssignmentId ON BenchAssignment (id)", nullptr, nullptr,
                 nullptr);
    auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(
        db, "INSERT INTO BenchAssignment (id, requirement, fra, til, autoAllocated) VALUES (?, ?, ?, ?, ?)",
        -1, &insert, nullptr);
    char from[32];
    char to[32];
    for (unsigned i = 0; i < rows; ++i) {
        std::snprintf(from, sizeof from, "2024-%02u-%02u 08:00:00", 1 + i % 12, 1 + i % 28);
        std::snprintf(to, sizeof to, "2024-%02u-%02u 12:00:00", 1 + i % 12, 1 + i % 28);
        sqlite3_bind_int64(insert, 1, i + 1);
        sqlite3_bind_int64(insert, 2, i / 20 + 1);
        sqlite3_bind_text(insert, 3, from, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, to, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 5, 1);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    write = Seconds(start);
    start = std::chrono::steady_clock::now();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, requirement, fra, til, autoAllocated FROM BenchAssignment", -1,
                       &select, nullptr);
    long long sum = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        sum +=
            sqlite3_column_int64(select, 0) + sqlite3_column_int64(select, 1) + sqlite3_column_int(select, 4);
        unsigned short y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        std::sscanf(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)), "%hu-%hu-%hu %hu:%hu:%hu",
                    &y, &mo, &d, &h, &mi, &s);
        std::sscanf(reinterpret_cast<const char*>(sqlite3_column_text(select, 3)), "%hu-%hu-%hu %hu:%hu:%hu",
                    &y, &mo, &d, &h, &mi, &s);
        sum += d;
    }
    sqlite3_finalize(select);
    read = Seconds(start);
    sqlite3_close(db);
    if (sum == 0) std::printf("(nothing read)\n");
}

struct Figures {
    double save = 0;
    double open = 0;
    unsigned rows = 0;
    int pairs = 0;
};

// A fresh working database in its own folder, with the id sequence and every plan table.
bool OpenFreshDatabase(const std::string& folder, const Range<Time>& window)
{
    GetODBCConnection()->Close();
    std::filesystem::remove_all(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    if (!GetODBCConnection()->Open("", "", WorkingDataSourceName)) return false;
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

// Through the open plan's own save and load.
bool ThroughOpenPlan(const Range<Time>& window, Figures& figures)
{
    PlanID row(1, "Bench", window, 0, PlanID::UnchangedPeriod());
    {
        ActualPlan plan(&row);
        Build(plan, plan.GetProjectList());
        plan.SetFlag(1);
        const auto start = std::chrono::steady_clock::now();
        const bool saved = PlanLoadSave(plan);
        figures.save = Seconds(start);
        if (!saved) return false;
    }
    figures.rows = StoredRows();
    ActualPlan plan(&row);
    const auto start = std::chrono::steady_clock::now();
    PlanLoadGet(plan);
    figures.open = Seconds(start);
    figures.pairs = CountPairs(plan);
    return true;
}

void Print(const char* road, const Figures& figures, double apiWrite, double apiRead)
{
    std::printf("%s: %u rows, %d assignment pairs linked\n", road, figures.rows, figures.pairs);
    std::printf("  save: %.3f s, %.0f rows/s; ratio to the C API %.2f\n", figures.save,
                figures.rows / figures.save, figures.save / apiWrite);
    std::printf("  open: %.3f s, %.0f rows/s; ratio to the C API %.2f\n", figures.open,
                figures.rows / figures.open, figures.open / apiRead);
}

} // namespace

int main()
{
    const std::string base = (std::filesystem::temp_directory_path() / "oribast-bench-plan-io").string();
    const Range<Time> window(DayOf(0), DayOf(366));
    BuildCatalogue();
    Figures storage;
    Figures open;
    if (!OpenFreshDatabase(base + "/storage", window) || !ThroughStorage(window, storage)) {
        std::fprintf(stderr, "Can not open database.\n");
        return 1;
    }
    if (!OpenFreshDatabase(base + "/open", window) || !ThroughOpenPlan(window, open)) {
        std::fprintf(stderr, "The open plan could not be saved.\n");
        return 1;
    }
    GetODBCConnection()->Close();
    double apiWrite = 0;
    double apiRead = 0;
    ThroughCApi(DataFolderPath() + "/capi.db", open.rows, apiWrite, apiRead);

    std::printf("plan: %d employees, %d projects, %d activities, %d assignment pairs over one year\n",
                Employees, Projects, Projects * ActivitiesPerProject,
                Projects * ActivitiesPerProject * PairsPerActivity);
    std::printf("C API, as many rows in one transaction: write %.3f s, read %.3f s\n", apiWrite, apiRead);
    Print("open plan (Save plan / Get plan)", open, apiWrite, apiRead);
    Print("storage functions alone", storage, apiWrite, apiRead);
    ClearCatalogueLists();
    std::filesystem::remove_all(base);
    const int expected = Projects * ActivitiesPerProject * PairsPerActivity;
    return open.pairs == expected && storage.pairs == expected ? 0 : 1;
}
