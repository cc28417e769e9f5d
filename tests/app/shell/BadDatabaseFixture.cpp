/*
 * Gives each test a working database with the same example content and drives the program over it.
 * The example is built once per run and kept, as a file or on the PostgreSQL server, and SetUp
 * puts it back before a test changes anything. GoThroughTheProgram then opens, marks, saves and
 * closes plans and templates; the marking matters because a save writes what is flagged as
 * changed. Content and Differences let a test compare the tables before and after.
 */
#include "BadDatabaseFixture.h"

#include "../../core/plan/PlanInvariants.h"
#include "PostgreSqlServer.h"
#include "TempFolder.h"

#include "EngineSql.h"
#include "app/OpenPlanReplacing.h"
#include "app/shell/AppResources.h"
#include "controls/PlanGrid.h"
#include "controls/ToolTipWindow.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanIDMap.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Notes.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/SpecialDayManager.h"
#include "db/catalogues/PersonStore.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "example/ExampleBuilder.h"
#include "example/ExampleDatabase.h"
#include "platform/broker/Connection.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "views/templates/DutyTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/TemplateFrameWindowClasses.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace
{
namespace fs = std::filesystem;

// Runs one statement in its constructor and remembers whether the engine refused it. By the time
// the constructor body calls Execute, failed is already initialised and the object counts as a
// Statement, so this Error is the one called and its result stays.
class Statement : public SQLBroker
{
public:
    explicit Statement(const std::string& sql) { Execute(sql.c_str()); }
    int Error(int, const char*) override
    {
        failed = true;
        return 0;
    }
    bool failed = false;
};

// Keeps the first row of a select. The result is bound before Select because rows arrive in text_,
// and found stops later rows from replacing value. Errors are swallowed, so a refused select
// leaves value empty.
class FirstValue : public SQLBroker
{
public:
    explicit FirstValue(const std::string& select)
    {
        BindResult(&text_);
        Select(select.c_str());
    }
    void CreateIt() override
    {
        if (!found) value = text_;
        found = true;
    }
    int Error(int, const char*) override { return 0; }
    std::string value;
    bool found = false;

private:
    char text_[1024] = {};
};

// The example of the run: small, so that each test goes through it quickly, and with all the kinds
// of rows of the whole one.
ExampleParameters Example()
{
    ExampleParameters parameters;
    parameters.seed = 11;
    Time start;
    parameters.start = start.SetDate(2025, 3, 3);
    parameters.scale = ExampleScale{6, 3, 0, 100, 2, 1};
    return parameters;
}

// The embedded file that the example was written to once in this run; empty before.
struct KeptExample {
    TempFolder folder;
    std::string file;
    bool onServer = false;
};

KeptExample& Kept()
{
    static KeptExample kept;
    return kept;
}

// The log files must go with the database: SQLite could otherwise apply a leftover -wal or
// -journal to the fresh copy put under the same name. With the error code, a file that does not
// exist raises no exception.
void RemoveWithLog(const std::string& file)
{
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(file + suffix, ec);
}

// Rows, their items, requirements and assignments each carry a flag of their own, so marking the
// schema alone would not reach them; the walk goes down every level.
template <class Row, class Other, class TimeT> void MarkSide(PlanSchema<Row, Other, TimeT>& schema)
{
    Structure<Row>& structure = schema.GetStructure();
    structure.SetFlag(1);
    for (Row* item : structure)
        item->SetFlag(1);
    for (auto* row : schema) {
        row->SetFlag(1);
        row->GetItem()->SetFlag(1);
        for (const auto& [start, item] : *row) {
            item->SetFlag(1);
            for (auto* requirement : item->GetRequirements()) {
                requirement->SetFlag(1);
                for (const auto& [from, assignment] : requirement->GetAssignments())
                    assignment->SetFlag(1);
            }
        }
    }
    schema.SetFlag(1);
}

template <class TimeT> void MarkProjects(ProjectList<TimeT>& projects)
{
    projects.SetFlag(1);
    for (Project<TimeT>* project : projects) {
        project->SetFlag(1);
        for (ProjectActivity<TimeT>* activity : project->GetActivities()) {
            activity->SetFlag(1);
            activity->NotesRef().SetFlag(1);
            activity->ProgressRef().SetFlag(1);
            if (auto* absolute = activity->GetAbsoluteConstraint()) absolute->SetFlag(1);
            for (DecisionPoint<TimeT>* point : activity->DecisionPointsRef())
                point->SetFlag(1);
        }
        for (auto* constraint : project->GetRelativeConstraints())
            constraint->SetFlag(1);
    }
}
} // namespace

void MarkEveryObject(ActualPlan& plan)
{
    MarkSide(plan.GetActivitySchema());
    MarkSide(plan.GetDutySchema());
    MarkProjects(plan.GetProjectList());
    plan.SetFlag(1);
}

void MarkEveryObject(TemplatePlan& plan)
{
    MarkSide(plan.GetActivitySchema());
    MarkSide(plan.GetDutySchema());
    MarkProjects(plan.GetProjectList());
    plan.SetFlag(1);
}

void MarkEveryObject(DutyTemplatePlan& plan)
{
    MarkSide(plan.GetActivitySchema());
    MarkSide(plan.GetDutySchema());
    plan.SetFlag(1);
}

// Counts each line up for before and down for after, so order does not matter but repeats do: a
// line found twice before and once after ends at 1 and is listed with "- ". A line is listed once
// however large its surplus.
std::string Differences(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::map<std::string, int> count;
    for (const std::string& line : before)
        ++count[line];
    for (const std::string& line : after)
        --count[line];
    std::string text;
    for (const auto& [line, n] : count)
        if (n != 0) text += (n > 0 ? "- " : "+ ") + line + "\n";
    return text;
}

void BadDatabaseTest::SetUp()
{
    PlanDatabaseTest::SetUp();
    RegisterAppResources();
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    RegisterToolTipWindowClass();
    RegisterProjectTemplateFrameWindowClass(GetModuleHandle(nullptr));
    RegisterDutyTemplateFrameWindowClass(GetModuleHandle(nullptr));
    MainFrame::ForgetPlacementRestored();
    // The skip returns from SetUp, so without the variable no example is built and the test body
    // does not run.
    if (!std::getenv("ORIBAST_BAD_DATABASES")) GTEST_SKIP() << "runs as test_app_shell_bad_databases";
    PutExampleInPlace();
}

// The connection is closed before the database under it is replaced and opened again at the end.
// What is kept is recorded only after the build has succeeded, so a failed build is tried again by
// the next test.
void BadDatabaseTest::PutExampleInPlace()
{
    Connection& connection = *GetODBCConnection();
    KeptExample& kept = Kept();
    if (TestsOnPostgreSql()) {
        if (!kept.onServer) {
            std::string failure;
            ASSERT_TRUE(BuildExample(Example(), failure)) << failure;
            connection.Close();
            PostgreSqlServer::Run().Keep();
            kept.onServer = true;
        }
        connection.Close();
        PostgreSqlServer::Run().Restore();
    } else {
        connection.Close();
        if (kept.file.empty()) {
            const std::string file = kept.folder.Path() + "/example.db";
            std::string failure;
            ASSERT_TRUE(WriteExampleDatabase(file, Example(), failure)) << failure;
            kept.file = file;
        }
        const std::string working = EmbeddedDataSourceFile(WorkingDataSourceName).empty()
                                        ? folders.DataFolder() + "/Oribast.db"
                                        : EmbeddedDataSourceFile(WorkingDataSourceName);
        // copy_file without options refuses an existing target, so the old database has to be gone
        // first.
        RemoveWithLog(working);
        fs::create_directories(fs::path(working).parent_path());
        fs::copy_file(kept.file, working);
    }
    // These lists are held in memory and may come from the database just replaced, so they are
    // emptied before the new one is opened.
    ClearCatalogueLists();
    GetSpecialDayManager().Cleanup();
    ASSERT_EQ(connection.Open("", "", WorkingDataSourceName), 1);
}

// Lets the engine join each row into one text: for a table T with columns A and B the select asks
// for 'T', A and B with bars between them. Names are compared in lower case, so the spelling an
// engine reports does not matter.
std::vector<std::string> BadDatabaseTest::Content()
{
    std::vector<std::string> content;
    for (const std::string& table : TextRows(EngineSql::TableNames())) {
        std::string row = "'" + table + "'";
        for (const std::string& column : TextRows(EngineSql::ColumnNames(table))) {
            std::string lower = column;
            for (char& ch : lower)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            std::string owner = table;
            for (char& ch : owner)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (lower == "seq" && owner == "resource") continue;
            row += " || '|' || " + EngineSql::ValueText(column);
        }
        for (const std::string& line : TextRows("SELECT " + row + " FROM " + table))
            content.push_back(line);
    }
    // The selects have no ORDER BY, so the engine may return rows in any order; sorting makes two
    // listings comparable.
    std::sort(content.begin(), content.end());
    return content;
}

bool BadDatabaseTest::Try(const std::string& statement)
{
    return !Statement(statement).failed;
}

std::string BadDatabaseTest::First(const std::string& select)
{
    return FirstValue(select).value;
}

bool BadDatabaseTest::GoThroughTheProgram(bool templates)
{
    ::testing::internal::CaptureStderr();
    OpenFrame();
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    RunPendingMessages();
    bool opened = false;
    // The pointers are gathered first, so the loop does not walk the map while plans are opened
    // and saved. The map still owns them.
    std::vector<PlanID*> plans;
    for (const auto& [key, plan] : GetPlanIDMap())
        plans.push_back(plan.get());
    for (PlanID* plan : plans) {
        SCOPED_TRACE(std::string("plan ") + plan->name.Chars());
        // The first round saves every object again; the second opens what that save wrote and
        // checks it once more. A plan that does not open ends its rounds, and the next plan is
        // tried.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(ReplaceOpenPlan(*plan));
            RunPendingMessages();
            ActualPlan* open = GetActualPlan();
            if (!open) break;
            opened = true;
            EXPECT_TRUE(PlanInvariants(*open));
            if (round == 0) {
                MarkEveryObject(*open);
                EXPECT_TRUE(SaveOpenPlan());
                RunPendingMessages();
            }
            ClosePlan();
            RunPendingMessages();
        }
    }
    std::vector<std::unique_ptr<ProjectTemplateID>> projectTemplates;
    if (templates) LoadProjectTemplateIDs(projectTemplates);
    for (const auto& header : projectTemplates) {
        SCOPED_TRACE(std::string("project template ") + header->title.Chars());
        ProjectTemplateFrameWindow* window = OpenProjectTemplateWindow(*header);
        RunPendingMessages();
        if (!window) continue;
        EXPECT_TRUE(PlanInvariants(window->GetPlan()));
        MarkEveryObject(window->GetPlan());
        EXPECT_TRUE(window->GetPlan().Save());
        window->DestroyWindow();
        RunPendingMessages();
    }
    std::vector<std::unique_ptr<DutyTemplateID>> dutyTemplates;
    if (templates) LoadDutyTemplateIDs(dutyTemplates);
    for (const auto& header : dutyTemplates) {
        SCOPED_TRACE(std::string("duty template ") + header->title.Chars());
        DutyTemplateFrameWindow* window = OpenDutyTemplateWindow(*header);
        RunPendingMessages();
        if (!window) continue;
        MarkEveryObject(window->GetPlan());
        EXPECT_TRUE(window->GetPlan().Save());
        window->DestroyWindow();
        RunPendingMessages();
    }
    // What the catalogue editors write when their entries are confirmed unchanged.
    for (const auto& [key, person] : *PersonList)
        EXPECT_EQ(UpdatePerson(*person), 0) << person->GetName();
    for (const auto& [key, team] : *TaskTypeList)
        EXPECT_EQ(UpdateTaskType(*team), 0) << team->GetTitle();
    // The frame is closed before the capture ends, so errors from closing are caught too. No path
    // above returns early, as the capture must be ended before another can start.
    CloseFrame();
    errors = ::testing::internal::GetCapturedStderr();
    return opened;
}
