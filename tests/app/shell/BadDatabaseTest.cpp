/*
 * Damages a copy of the example's data in one way at a time, takes the whole program through it,
 * and checks that the stored rows stay as they were and that the messages tell what was wrong. The
 * table in Cases() drives one parameterised test: each entry picks a row, runs its statements, and
 * states whether the plan opens and which texts must be told. The order inside a test matters: the
 * rows are read after the damage and before the program starts, so the damage itself counts as the
 * state to keep. Rows are compared as text by the fixture's Differences, which the overload here
 * narrows for cases where the open may add rows. Two further tests do the same with out-of-range
 * profile values and with renames of rows that share an id.
 */
#include "BadDatabaseFixture.h"

#include "EngineSql.h"

#include "app/OpenPlanReplacing.h"
#include "app/settings/Options.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanIDMap.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "platform/win/base/Profile.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// What becomes of the plan.
enum class Plan { Opens, Refused };

// One way another program, a restore or a hand may have left the example: the id of the row it
// changes (picked by a SELECT, $ID in the texts), the statements that change it, and the texts
// that the message of the open must hold. Whatever the case, the program goes through it without
// a crash or a hang, and its saves leave every row as the case left it.
struct BadCase {
    // Also the source of the test's name through CaseName, which drops punctuation, so two cases
    // need names that differ in their letters or digits.
    const char* name;
    // An empty string means that the case needs no row; its statements and texts must then hold no
    // $ID, since the id put in its place would be empty.
    const char* pick;
    // Run in the order given, each of which must succeed. An entry that starts with "$UNINDEX " is
    // no SQL: the test drops the indexes of the table named after it.
    std::vector<const char*> change;
    // Each text is looked for on its own, so two texts of one case may stand in different
    // messages. An empty list is a demand too: the program must then tell nothing at all.
    std::vector<const char*> named;
    // Compared with what GoThroughTheProgram returns. By default a damaged row costs at most that
    // row, and the plan around it still opens.
    Plan plan = Plan::Opens;
    // Statements no typed column of PostgreSQL takes: numbers wider than 32 bits, text in numbers.
    bool sqliteOnly = false;
    // Tables the open writes to for the case: the duties its work-hour profiles add anew, and the
    // id sequence; every new row's id must be one of the program's.
    std::vector<const char*> grows = {};
    // Whether the case changes a template, whose windows are then opened and saved too.
    bool templates = false;
    // Texts holding a zero byte, which the SQLite ODBC driver hands over only up to the zero: through
    // it the program cannot see the rest.
    bool embeddedOnly = false;
};

// The rows a case adds where the open writes anew: the duty the profiles add, its application, its
// counter.
const std::vector<const char*> RegeneratedDuty = {"PlanDuty", "PlanDutyResourceApplication", "SequenceNo"};

// GoogleTest finds this by the namespace of its argument and uses it to print the parameter;
// without it a failure would show the bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* out)
{
    *out << c.name;
}

// A duty of an employee whose work-hour profile the open applies.
constexpr const char* ProfileDuty =
    "SELECT MIN(d.id) FROM PlanDuty d, Resource r, ResourceType t WHERE d.resource = r.id AND "
    "r.resourceType = t.id AND t.workHourProfile <> 0";
// A duty of an employee without a work-hour profile: nothing is made anew in its place.
constexpr const char* PlainDuty =
    "SELECT MIN(d.id) FROM PlanDuty d, Resource r, ResourceType t WHERE d.resource = r.id AND "
    "r.resourceType = t.id AND (t.workHourProfile = 0 OR t.workHourProfile IS NULL)";
// A duty of a profile with no assignment, which the open makes anew when it is gone.
constexpr const char* FreeProfileDuty =
    "SELECT MIN(d.id) FROM PlanDuty d, Resource r, ResourceType t WHERE d.resource = r.id AND "
    "r.resourceType = t.id AND t.workHourProfile <> 0 AND NOT EXISTS (SELECT * FROM PlanDutyAssignment a, "
    "PlanDutyResourceApplication p WHERE a.requirement = p.id AND p.vagt = d.id)";
// A task with a child, so that the links of a task left out show.
constexpr const char* ParentTask = "SELECT MIN(parent) FROM TaskStructure";
// The case of an extreme position uses this task and expects no message: any 32-bit position is
// accepted, unlike the periods and links spoilt on the parent task.
constexpr const char* ChildTask = "SELECT MIN(child) FROM TaskStructure";
// MIN settles on one row whatever order the database reads in, so a case damages the same row on
// each run. On an empty table it yields no id, which the test reports as a fault of the example.
constexpr const char* FirstProject = "SELECT MIN(id) FROM PlanProject";
constexpr const char* FirstActivity = "SELECT MIN(id) FROM PlanProjectActivity";
// The cases on this row spoil the plan's own period and expect a refusal, whereas a bad period on
// a duty, task or vacancy below it only brings a message and lets the plan open.
constexpr const char* FirstPlan = "SELECT MIN(id) FROM Plan";

// Built on the first call and kept until the program ends. RegeneratedDuty, which some entries
// copy, is defined above in the same file and is therefore initialised before any later use.
const std::vector<BadCase>& Cases()
{
    // The entries are filled by position: name, pick, change, named, plan, sqliteOnly, grows,
    // templates, embeddedOnly. A case that sets a late field must spell out those before it; in
    // the first entry the final true is templates, after Opens, false and an empty grows. That
    // entry changes nothing and expects no message, which shows that the other cases' messages
    // come from their damage and not from the example.
    static const std::vector<BadCase> cases = {
        {"the example as written", "", {}, {}, Plan::Opens, false, {}, true},
        // A NULL where a value is expected.
        {"a duty without an id",
         ProfileDuty,
         {"UPDATE PlanDuty SET id = NULL WHERE id = $ID"},
         {"PlanDuty: it has no id"}},
        {"a duty whose id and applications read 0",
         ProfileDuty,
         {"UPDATE PlanDutyResourceApplication SET vagt = 0 WHERE vagt = $ID",
          "UPDATE PlanDuty SET id = 0 WHERE id = $ID"},
         {"PlanDuty: it has no id"}},
        {"a duty without a start",
         ProfileDuty,
         {"UPDATE PlanDuty SET fra = NULL WHERE id = $ID"},
         {"PlanDuty $ID: the start of its period is missing"}},
        {"a task without a work team",
         ParentTask,
         {"UPDATE Task SET taskType = NULL WHERE id = $ID"},
         {"Task $ID: its work team 0 does not exist"}},
        {"an employee row without an employee",
         "SELECT MIN(id) FROM Resource",
         {"UPDATE Resource SET resourceType = NULL WHERE id = $ID"},
         {"Resource $ID: its employee 0 does not exist"}},
        {"a plan without a start",
         FirstPlan,
         {"UPDATE Plan SET fra = NULL WHERE id = $ID"},
         {"cannot be opened: its period none to"},
         Plan::Refused},
        // A row that names a missing parent.
        {"a duty on a missing employee row",
         PlainDuty,
         {"UPDATE PlanDuty SET resource = 99999 WHERE id = $ID"},
         {"PlanDuty $ID: its employee row 99999 has no row in the plan"}},
        {"an activity on a missing task",
         "SELECT MIN(id) FROM PlanActivity",
         {"UPDATE PlanActivity SET task = 99999 WHERE id = $ID"},
         {"PlanActivity $ID: its task 99999 has no row"}},
        {"an assignment of a missing requirement",
         "SELECT MIN(id) FROM PlanActivityAssignment",
         {"UPDATE PlanActivityAssignment SET requirement = 99999 WHERE id = $ID"},
         {"PlanActivityAssignment $ID: its requirement 99999 was not read"}},
        {"a pair naming a missing duty assignment",
         "SELECT MIN(activityAssignment) FROM PlanAssignment",
         {"UPDATE PlanAssignment SET vagtAssignment = 99999 WHERE activityAssignment = $ID"},
         {"PlanAssignment $ID/99999: its duty assignment 99999 was not read"}},
        {"a constraint naming a missing activity",
         "SELECT MIN(id) FROM PlanRelativeConstraint",
         {"INSERT INTO PlanRelativeConstraint (id, project, lhs, rhs, earliest, latest) SELECT 9000, "
          "project, lhs, "
          "rhs, earliest, latest FROM PlanRelativeConstraint WHERE id = $ID",
          "UPDATE PlanProjectActivity SET project = 99999 WHERE id = (SELECT rhs FROM PlanRelativeConstraint "
          "WHERE id "
          "= $ID)"},
         {"PlanRelativeConstraint $ID"},
         Plan::Opens,
         false,
         {"SequenceNo"}},
        {"an employee with a missing work-hour profile",
         "SELECT MIN(id) FROM ResourceType WHERE workHourProfile <> 0",
         {"UPDATE ResourceType SET workHourProfile = 99999 WHERE id = $ID"},
         {"ResourceType $ID: its work-hour profile 99999 does not exist"}},
        {"a vacancy of a missing employee",
         "SELECT MIN(id) FROM Vacancy",
         {"UPDATE Vacancy SET person = 99999 WHERE id = $ID"},
         {"Vacancy $ID: its employee 99999 was not read"}},
        {"a team member who does not exist",
         "SELECT MIN(task) FROM Team",
         {"INSERT INTO Team (task, person) VALUES ($ID, 99999)"},
         {"Team $ID/99999: its employee 99999 was not read"}},
        {"a competence of an employee that does not exist",
         "SELECT MIN(id) FROM ResourceType",
         {"INSERT INTO ResourceQualification (ResourceType, Priority, Qualification) VALUES ($ID, 9, 99999)"},
         {"ResourceQualification $ID/99999: its competence 99999 was not read"}},
        // A link of the task tree that the load cannot take: the tree's other rows keep their
        // places and the link stays as it is.
        {"a task link without a parent",
         "SELECT MIN(id) FROM TaskStructure",
         {"UPDATE TaskStructure SET parent = NULL WHERE id = $ID"},
         {"TaskStructure $ID: its parent task is missing"}},
        {"a task link that ends before it starts",
         "SELECT MIN(id) FROM TaskStructure",
         {"UPDATE TaskStructure SET til = '1985-01-01 00:00:00' WHERE id = $ID"},
         {"TaskStructure $ID: its period", "ends before it starts"}},
        {"a task link to a missing child",
         "SELECT MIN(id) FROM TaskStructure",
         {"UPDATE TaskStructure SET child = 99999 WHERE id = $ID"},
         {"TaskStructure $ID: its child task 99999 was not read"}},
        {"a template task under a missing parent, before the others",
         "SELECT MIN(id) FROM TemplateTaskStructure",
         {"UPDATE TemplateTaskStructure SET parent = 99999 WHERE id = $ID"},
         {"TemplateTaskStructure $ID: its parent 99999 is not in the template"},
         Plan::Opens,
         false,
         {},
         true},
        // A catalogue entry gone: what the templates count from the rows it takes with it stays.
        {"a competence deleted",
         "SELECT MIN(id) FROM Qualification",
         {"DELETE FROM Qualification WHERE id = $ID"},
         {"its competence $ID"},
         Plan::Opens,
         false,
         {},
         true},
        // Two rows with one id.
        {"two projects with one id",
         FirstProject,
         {"$UNINDEX PlanProject", "INSERT INTO PlanProject SELECT * FROM PlanProject WHERE id = $ID",
          "UPDATE PlanProject SET title = 'Other' "
          "WHERE id = $ID AND title <> 'Other' AND "
          "rowid = (SELECT MAX(rowid) FROM PlanProject "
          "WHERE id = $ID)"},
         {"PlanProject $ID: another row has the same id"},
         Plan::Opens,
         true},
        {"two activities with one id",
         FirstActivity,
         {"$UNINDEX PlanProjectActivity",
          "INSERT INTO PlanProjectActivity SELECT * FROM PlanProjectActivity WHERE id = $ID"},
         {"PlanProjectActivity $ID: another row has the same id"}},
        {"two duties with one id",
         ProfileDuty,
         {"$UNINDEX PlanDuty", "INSERT INTO PlanDuty SELECT * FROM PlanDuty WHERE id = $ID"},
         {"PlanDuty $ID: another row has the same id"}},
        {"two tasks with one id",
         ParentTask,
         {"$UNINDEX Task", "INSERT INTO Task SELECT * FROM Task WHERE id = $ID"},
         {"Task $ID: another row has the same id"}},
        {"two project templates with one id",
         "SELECT MIN(id) FROM TemplatePlan",
         {"$UNINDEX TemplatePlan", "INSERT INTO TemplatePlan SELECT * FROM TemplatePlan WHERE id = $ID"},
         {"TemplatePlan $ID: another row has the same id"},
         Plan::Opens,
         false,
         {},
         true},
        {"two employees with one id",
         "SELECT MIN(id) FROM ResourceType",
         {"$UNINDEX ResourceType", "INSERT INTO ResourceType SELECT * FROM ResourceType WHERE id = $ID"},
         {"ResourceType $ID: another row has the same id"}},
        // An end before its start.
        {"a duty that ends before it starts",
         ProfileDuty,
         {"UPDATE PlanDuty SET til = '2025-03-01 00:00:00' WHERE id = $ID"},
         {"PlanDuty $ID: its period", "ends before it starts"}},
        {"a task that ends before it starts",
         ParentTask,
         {"UPDATE Task SET til = '1985-01-01 00:00:00' WHERE id = $ID"},
         {"Task $ID: its period", "ends before it starts"}},
        {"a plan that ends before it starts",
         FirstPlan,
         {"UPDATE Plan SET til = '2024-01-01 00:00:00' WHERE id = $ID"},
         {"cannot be opened: its period", "ends before it begins"},
         Plan::Refused},
        {"a vacancy that ends before it starts",
         "SELECT MIN(id) FROM Vacancy",
         {"UPDATE Vacancy SET til = '1999-01-01 00:00:00' WHERE id = $ID"},
         {"Vacancy $ID: its period"}},
        // Dates in 1900 and 9999.
        {"a plan from 1900",
         FirstPlan,
         {"UPDATE Plan SET fra = '1900-01-01 00:00:00' WHERE id = $ID"},
         {"cannot be opened: its period 1900-01-01 to", "lies outside 1980-01-01 to 2100-01-01"},
         Plan::Refused},
        {"a plan until 9999",
         FirstPlan,
         {"UPDATE Plan SET til = '9999-12-31 00:00:00' WHERE id = $ID"},
         {"cannot be opened: its period", "to 9999-12-31 lies outside"},
         Plan::Refused},
        {"an employee row from 1900 to 9999",
         "SELECT MIN(r.id) FROM Resource r, ResourceType t WHERE r.resourceType = "
         "t.id AND t.workHourProfile <> 0",
         {"UPDATE Resource SET fra = '1900-01-01 00:00:00', til = '9999-12-31 00:00:00' WHERE id = $ID"},
         {"Resource $ID: its period 1900-01-01 to 9999-12-31 lies outside 1980-01-01 00:00 to 2100-01-01 "
          "00:00"}},
        {"a deadline in 9999",
         "SELECT MIN(id) FROM PlanAbsoluteConstraint",
         {"UPDATE PlanAbsoluteConstraint SET latest = '9999-12-31 00:00:00' WHERE id = $ID"},
         {"PlanAbsoluteConstraint $ID: its latest date 9999-12-31 lies outside"}},
        {"a duty until 9999",
         ProfileDuty,
         {"UPDATE PlanDuty SET til = '9999-12-31 00:00:00' WHERE id = $ID"},
         {"PlanDuty $ID: its period", "9999-12-31 lies outside"}},
        {"a duty whose date is no date",
         ProfileDuty,
         {"UPDATE PlanDuty SET til = '2025-02-30 08:00:00' WHERE id = $ID"},
         {"PlanDuty $ID: the end of its period is missing or not a date"},
         Plan::Opens,
         true},
        // Extreme numbers.
        {"a project template of 2147483647 weeks",
         "SELECT MIN(id) FROM TemplatePlan",
         {"UPDATE TemplatePlan SET weeks = 2147483647 WHERE id = $ID"},
         {"TemplatePlan $ID: its number of weeks 2147483647 lies outside 0 to 520"},
         Plan::Opens,
         false,
         {},
         true},
        {"project and duty templates of the most weeks their dialogs allow",
         "",
         {"UPDATE TemplatePlan SET weeks = 520", "UPDATE DutyTemplatePlan SET weeks = 520"},
         {},
         Plan::Opens,
         false,
         {},
         true},
        {"a project template of no weeks, as a copy of a project without bars makes it",
         "",
         {"INSERT INTO TemplatePlan (id, title, site, weeks) VALUES (90000, 'Empty', 'Quay', 0)"},
         {},
         Plan::Opens,
         false,
         // Its window's save writes the row of its project, as for any new template.
         {"TemplateProject", "SequenceNo"},
         true},
        {"a duty template of 100000000 weeks",
         "SELECT MIN(id) FROM DutyTemplatePlan",
         {"UPDATE DutyTemplatePlan SET weeks = 100000000 WHERE id = $ID"},
         {"DutyTemplatePlan $ID: its number of weeks 100000000 lies outside 1 to 520"},
         Plan::Opens,
         false,
         {},
         true},
        {"a project of -5 man-days and 2147483647 planned days",
         FirstProject,
         {"UPDATE PlanProject SET manDays = -5, plannedDays = 2147483647 WHERE id = $ID"},
         {"PlanProject $ID: its man-days -5 lies outside 0 to 1000000"}},
        {"a constraint of -2147483648 days",
         "SELECT MIN(id) FROM PlanRelativeConstraint",
         {"UPDATE PlanRelativeConstraint SET earliest = -2147483648 WHERE id = $ID"},
         {"PlanRelativeConstraint $ID: its earliest gap in days -2147483648 lies outside"}},
        {"a decision point of -2147483648 days",
         "SELECT MIN(id) FROM PlanDecisionPoint",
         {"UPDATE PlanDecisionPoint SET earliest = -2147483648 WHERE id = $ID"},
         {"PlanDecisionPoint $ID: its earliest day -2147483648 lies outside"}},
        {"a project whose id is beyond 32 bits",
         "SELECT 4294967296 + MAX(id) FROM PlanProject",
         {"UPDATE PlanProject SET id = $ID WHERE id = (SELECT MIN(id) FROM PlanProject)"},
         {"PlanProject $ID: its id $ID lies outside 1 to 2147483647"},
         Plan::Opens,
         true},
        {"an activity of -10 working days",
         FirstActivity,
         {"UPDATE PlanProjectActivity SET sz = -10 WHERE id = $ID"},
         {"PlanProjectActivity $ID: its number of working days -10 lies outside 0 to"}},
        {"an activity of -50 percent progress",
         FirstActivity,
         {"UPDATE PlanProjectActivity SET progress = -50 WHERE id = $ID"},
         {"PlanProjectActivity $ID: its progress -50 lies outside 0 to 100"}},
        {"an activity of 1000 percent progress",
         FirstActivity,
         {"UPDATE PlanProjectActivity SET progress = 1000 WHERE id = $ID"},
         {"PlanProjectActivity $ID: its progress 1000 lies outside 0 to 100"}},
        // Odd texts.
        {"texts with quotes, per cents and other alphabets",
         FirstProject,
         {"UPDATE PlanProject SET title = 'O''Neil % _ \"Ærø\" 東京 ''; DROP TABLE Plan; --' WHERE id = $ID"},
         {}},
        {"a project title longer than its field",
         FirstProject,
         {"UPDATE PlanProject SET title = 'Long' || substr(replace(hex(zeroblob(200)), '0', 'ab'), 1, 380) "
          "WHERE id = $ID"},
         {"PlanProject $ID"},
         Plan::Opens,
         true},
        {"a title holding a zero byte",
         FirstProject,
         {"UPDATE PlanProject SET title = 'AB' || char(0) || 'CD' WHERE id = $ID"},
         {"PlanProject $ID: its title \"AB\\0CD\" goes on after a zero byte, shown as \"AB\": the column "
          "stays as "
          "stored unless it is changed"},
         Plan::Opens,
         true,
         {},
         false,
         true},
        {"a colour wider than 32 bits",
         FirstProject,
         {"UPDATE PlanProject SET color = 4294967296 + 255 WHERE id = $ID"},
         {"PlanProject $ID: its colour 4294967551 lies outside -2147483648 to 4294967295, shown as -1"},
         Plan::Opens,
         true},
        // Binary data in a text column, which the program shows as text: the column stays as stored.
        {"a site stored as binary data",
         FirstProject,
         {"UPDATE PlanProject SET site = X'00FF00FF0102' WHERE id = $ID"},
         {"PlanProject $ID: its site is binary data X'00FF00FF0102', shown as \"\": the column stays as "
          "stored"},
         Plan::Opens,
         true},
        // An activity's text that the program cannot keep whole leaves the activity out.
        {"an activity site stored as binary data",
         FirstActivity,
         {"UPDATE PlanProjectActivity SET site = X'414243' WHERE id = $ID"},
         {"PlanProjectActivity $ID: its site is binary data X'414243', which the program cannot keep"},
         Plan::Opens,
         true},
        {"a template project's colour wider than 32 bits",
         "SELECT MIN(id) FROM TemplateProject",
         {"UPDATE TemplateProject SET color = 4294967296 + 255 WHERE id = $ID"},
         {"TemplateProject $ID: its colour 4294967551 lies outside -2147483648 to 4294967295, shown as 255: "
          "the "
          "column stays as stored unless it is changed"},
         Plan::Opens,
         true,
         {},
         true},
        {"a task at position -2147483648",
         ChildTask,
         {"UPDATE Task SET seq = -2147483648 WHERE id = $ID"},
         {}},
        {"a number as text",
         PlainDuty,
         {"UPDATE PlanDuty SET resource = 'seven' WHERE id = $ID"},
         {"PlanDuty $ID: its employee row 0 has no row"},
         Plan::Opens,
         true},
        // A missing table, a missing column, another program's table.
        {"a missing table",
         "",
         {"DROP TABLE PlanDecisionPointNotes"},
         {"PlanDecisionPointNotes: the table was missing and is made anew, empty"}},
        {"a missing template table",
         "",
         {"DROP TABLE TemplateDecisionPointNotes"},
         {"TemplateDecisionPointNotes: the table was missing and is made anew, empty"},
         Plan::Opens,
         false,
         {},
         true},
        {"a missing duty template table",
         "",
         {"DROP TABLE TemplateDutyResourceApplication"},
         {"TemplateDutyResourceApplication: the table was missing and is made anew, empty"},
         Plan::Opens,
         false,
         {},
         true},
        {"a missing task tree",
         "",
         {"DROP TABLE TaskStructure"},
         {"TaskStructure: the table of the task tree was missing and is made anew, empty"}},
        {"another program's table",
         "",
         {"CREATE TABLE OtherProgram (id INTEGER, note TEXT)", "INSERT INTO OtherProgram VALUES (1, 'kept')"},
         {}},
        {"a missing column",
         "",
         {"ALTER TABLE PlanProjectActivity DROP COLUMN progressDate"},
         {"cannot be opened: the database could not be read"},
         Plan::Refused},
        // A broken id sequence: the open adds a duty of a profile, which takes the next id.
        {"an id sequence at 4294967295",
         FreeProfileDuty,
         {"DELETE FROM PlanDutyResourceApplication WHERE vagt = $ID", "DELETE FROM PlanDuty WHERE id = $ID",
          "UPDATE SequenceNo SET nr = 4294967295"},
         {},
         Plan::Opens,
         true,
         RegeneratedDuty},
        {"an id sequence of -1",
         FreeProfileDuty,
         {"DELETE FROM PlanDutyResourceApplication WHERE vagt = $ID", "DELETE FROM PlanDuty WHERE id = $ID",
          "UPDATE SequenceNo SET nr = -1"},
         {},
         Plan::Opens,
         false,
         RegeneratedDuty},
        {"an id sequence of two rows",
         "",
         {"$UNINDEX SequenceNo", "INSERT INTO SequenceNo VALUES (1, 5)",
          "INSERT INTO SequenceNo VALUES (7, 99)"},
         {}},
    };
    return cases;
}

// Works on its own copy of the text, so the caller's string keeps its case.
std::string Lower(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The differences outside the tables the case lets grow; a row added there needs an id of the
// program's (the first column of the item tables).
std::string Differences(const std::vector<std::string>& before, const std::vector<std::string>& after,
                        const std::vector<const char*>& grows)
{
    // Gathers the lines that count as faults; an empty result means that the case changed nothing
    // it should not have.
    std::string kept;
    // The two-argument function is the fixture's. The leading colons are needed: inside this
    // namespace the plain name finds only the three-argument overload, and the call would not
    // compile.
    std::string text = ::Differences(before, after);
    // Goes through the text a line at a time; the body itself moves the position to the start of
    // the next line.
    for (std::size_t at = 0; at < text.size();) {
        // Each line must end in a newline. Without one, find gives npos, and adding 1 to that
        // below wraps round to 0, which would start the text over again.
        const std::size_t end = text.find('\n', at);
        // The length leaves the newline out, so it is put back where a line is kept.
        const std::string line = text.substr(at, end - at);
        // Moved on before the checks, so that the continue statements below cannot stay on the
        // same line.
        at = end + 1;
        // PostgreSQL gives the names as it folded them.
        const std::string table = Lower(line.substr(2, line.find('|') - 2));
        // Both names are lowered, since the case list spells them in mixed case. A line such as "+
        // PlanDuty|9001|4" has its bar at 10, so the name is the 8 characters from position 2, and
        // "planduty" is compared with the list.
        if (std::none_of(grows.begin(), grows.end(),
                         [&](const char* name) { return Lower(name) == table; })) {
            // A table that the case does not name may not differ in any way: added and removed
            // rows alike are faults.
            kept += line + "\n";
            continue;
        }
        // In a table that may grow, only added rows have an id to check. The sequence table is
        // passed over because its rows hold a counter and not an item with an id of its own.
        if (line[0] != '+' || table == "sequenceno") continue;
        // What follows the first bar starts with the first column: "+ PlanDuty|9001|4" leaves
        // "9001|4", and the text before the next bar is the id 9001.
        const std::string rest = line.substr(line.find('|') + 1);
        // Read as a 64-bit number so that an id beyond 32 bits, as a broken sequence could give,
        // is still compared: 4294967296 comes out as itself and fails the range below. A column
        // that holds no number makes stoll throw, which fails the test.
        const long long id = std::stoll(rest.substr(0, rest.find('|')));
        // The same bounds, 1 to 2147483647, that the message about a project with too large an id
        // names. With the sequence at -1, ids such as 0 or -1 would be caught here.
        if (id < 1 || id > 2147483647) kept += line + " (an id outside the program's)\n";
    }
    return kept;
}

// Serves both the statements and the expected texts, so that the row a case damages is the row its
// message must name: with id 12, "Task $ID: its period" becomes "Task 12: its period".
std::string WithId(std::string text, const std::string& id)
{
    // Replaces each occurrence, since a statement may name the row more than once. The search goes
    // on behind the id just put in, so inserted text is never searched again and the loop ends.
    for (std::size_t at = text.find("$ID"); at != std::string::npos; at = text.find("$ID", at + id.size()))
        text.replace(at, 3, id);
    return text;
}

// Joins the fixture with a parameter. It is a class of its own because the other tests here use
// BadDatabaseTest without one, and GoogleTest gives a parameter only to suites that have this
// interface.
class BadDatabaseCaseTest : public BadDatabaseTest, public ::testing::WithParamInterface<BadCase>
{
};

// Runs once for each entry of Cases(). The setup steps use ASSERT, since nothing after a failed
// one would mean anything; the checks after the run mostly use EXPECT, so that one run reports the
// rows and the messages together.
TEST_P(BadDatabaseCaseTest, GoesThroughTheProgramAndLeavesEveryRowAsItWas)
{
    const BadCase& c = GetParam();
    // Both skips come before the first statement, so a case that the database cannot hold leaves
    // without having changed anything. GTEST_SKIP returns from the test.
    if (c.sqliteOnly && TestsOnPostgreSql()) GTEST_SKIP() << "PostgreSQL's typed columns take no such value";
    if (c.embeddedOnly && TestsThroughOdbc())
        GTEST_SKIP() << "the ODBC driver ends such a text at its zero byte";
    // The first character tells whether there is a query, so First is not called with an empty
    // one. The id stays text, which lets a case pick a number wider than 32 bits.
    const std::string id = *c.pick ? First(c.pick) : "";
    // An empty id would turn "WHERE id = $ID" into broken SQL, and the failure would then point at
    // the statement instead of the row that is not there.
    if (*c.pick) {
        ASSERT_FALSE(id.empty()) << "the example has no row for " << c.pick;
    }
    // The order is part of the case: the indexes go before the duplicate row is inserted, and the
    // applications of a duty are changed or deleted before the duty itself.
    for (const char* statement : c.change) {
        // Filled in before the marker is looked for; a marker line holds no $ID and comes through
        // unchanged.
        const std::string text = WithId(statement, id);
        // The program's unique indexes, which a database of another program's lacks.
        if (text.rfind("$UNINDEX ", 0) == 0) {
            // Position 9 is just behind the marker, so "$UNINDEX PlanDuty" gives "PlanDuty". While
            // a unique index is in place, the second row with the same id would be refused. The
            // list of names is fetched once, before the first drop.
            for (const std::string& index : TextRows(EngineSql::IndexesOf(text.substr(9))))
                ASSERT_TRUE(Try("DROP INDEX " + index)) << index;
            // The marker has done its work and must not reach the database as a statement.
            continue;
        }
        // A change that did not take effect would leave the example undamaged, and the checks
        // below would then judge the wrong state.
        ASSERT_TRUE(Try(text)) << text;
    }
    // Taken after the damage, so the bad row is part of what must be left alone: a program that
    // repaired or deleted it would show up as a difference.
    const std::vector<std::string> before = Content();
    // The steady clock is unaffected when the system time is set during the run.
    const auto start = std::chrono::steady_clock::now();
    const bool opened = GoThroughTheProgram(c.templates);
    // The time goes into the test report for comparison between cases; no limit is checked. The
    // cast is there because the property is recorded as an int.
    RecordProperty("milliseconds", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - start)
                                                        .count()));
    // A refusal where an opening was expected, or the reverse, does not end the test: the rows and
    // messages below help to explain it.
    EXPECT_EQ(opened, c.plan == Plan::Opens);
    // Checked for refused plans as well, since a plan that is not opened has no reason to change a
    // row.
    EXPECT_EQ(Differences(before, Content(), c.grows), "");
    // Another name for the fixture's list, which is filled while the program runs; no copy is
    // made.
    const std::vector<std::string>& told = messages;
    // The cases with nothing to tell cover odd but valid data, such as quotes in a title or
    // another program's table, for which a message would be a false alarm.
    if (c.named.empty()) {
        EXPECT_TRUE(told.empty()) << told.front();
        return;
    }
    // Stops here when there is no message, because the failure text below calls front(), which is
    // undefined on an empty list.
    ASSERT_FALSE(told.empty()) << "nothing was told";
    // One message for each open that left something out.
    for (const char* text : c.named) {
        // The message must name the damaged row by its id, so a message about some other row of
        // the same table does not pass.
        const std::string expected = WithId(text, id);
        // A part of a message is enough, which leaves the wording around it free to differ between
        // cases and databases.
        EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                                [&](const std::string& m) { return m.find(expected) != std::string::npos; }))
            << "no message names " << expected << ":\n"
            << told.front();
        // The same text must also be on standard error, so that what was shown in a message can be
        // read there after the run.
        EXPECT_NE(errors.find(expected), std::string::npos) << "standard error does not name " << expected;
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, and the names
// must be unique. "a plan until 9999" becomes "APlanUntil9999"; a minus sign is lost, so "an id
// sequence of -1" becomes "AnIdSequenceOf1".
std::string CaseName(const ::testing::TestParamInfo<BadCase>& info)
{
    std::string name;
    // Starts as true so that the first letter is a capital.
    bool upper = true;
    for (const char* p = info.param.name; *p; ++p) {
        // The cast keeps isalnum defined for bytes above 127, as in Lower.
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        } else {
            // Drops the character and makes the next one kept a capital. Several in a row count as
            // one break: the space and the minus in "of -5 man-days" give "Of5ManDays".
            upper = true;
        }
    }
    return name;
}

// The full name of a case reads
// Cases/BadDatabaseCaseTest.GoesThroughTheProgramAndLeavesEveryRowAsItWas/ADutyWithoutAnId, which
// is what a test filter has to match.
INSTANTIATE_TEST_SUITE_P(Cases, BadDatabaseCaseTest, ::testing::ValuesIn(Cases()), CaseName);

} // namespace

namespace
{
// A profile edited by hand, every number out of bounds or no number: the program goes through the
// example on it as on its own, and reads it back bounded.
TEST_F(BadDatabaseTest, AHandEditedProfileOfHugeNegativeAndGarbageNumbers)
{
    // One run for each kind of connection would only repeat the same reading of the profile.
    if (TestsThroughOdbc()) GTEST_SKIP() << "the profile is the same whatever the database";
    const char* const keys[] = {
        "colHeaderWidth",   "colHeaderHeight",    "taskRowHeaderHeight", "vagtRowHeaderHeight",
        "rowHeaderWidth",   "dutyRowHeaderWidth", "UndoLevel",           "TimeSlice",
        "resolution",       "WeekProfile",        "ProjectListPosX",     "ProjectListPosY",
        "ProjectListPosCX", "ProjectListPosCY",   "ProjectDialogPosX",   "ProjectDialogPosCY"};
    // The largest and the smallest 32-bit number, a text that is no number, and twenty nines,
    // which is more than even an unsigned 64-bit number holds, so a conversion cannot simply be
    // widened to take it.
    const char* const values[] = {"2147483647", "-2147483648", "garbage", "99999999999999999999"};
    for (const char* value : values) {
        // Puts the value into each failure message of this round; otherwise the four rounds could
        // not be told apart.
        SCOPED_TRACE(value);
        // All keys get the bad value at once, so the program meets it in each place in the same
        // run; four rounds suffice instead of one for each key and value.
        for (const char* key : keys)
            WriteProfileString("Options", key, value);
        WriteProfileString("Options", "planColor", value);
        WriteProfileString("Server", "Port", value);
        WriteProfileString("Placement", "FirstSplitter", value);
        // The entry is ten numbers in one text, and the value takes the third, fourth, seventh and
        // ninth. Starting from a std::string makes the plus signs join texts; the temporary lives
        // until the call returns, so its c_str() stays valid that long.
        WriteProfileString(
            "WindowPlacement", "MainWindow",
            (std::string("0 1 ") + value + " " + value + " 0 0 " + value + " 0 " + value + " 10").c_str());
        // Has to follow the writes: the options in memory hold the earlier values until they are
        // loaded again.
        LoadOptions(GetOptions());
        // The two checks take opposite ends: 2147483647 tries the upper bound of the width and
        // -2147483648 the lower bound of the height below.
        EXPECT_LE(GetOptions().GetColHeaderWidth(), 1000);
        EXPECT_GE(GetOptions().GetColHeaderHeight(), 1);
        // Read anew in each round, so a round is compared with its own start and not with what an
        // earlier one left.
        const std::vector<std::string> before = Content();
        // The result is not looked at: this test is about getting through and leaving the rows
        // alone. The template windows are opened too, since their sizes and positions also come
        // from the profile.
        GoThroughTheProgram(true);
        // The two-argument comparison allows no table to grow, as bad options are no reason to
        // write to the database.
        EXPECT_EQ(::Differences(before, Content()), "");
        PutExampleInPlace();
    }
    // The options belong to the whole process, so the bad values must not reach later tests. The
    // file goes first and the load comes after it; the other way round would read the bad values
    // back in.
    std::filesystem::remove(ProfileFilePath());
    LoadOptions(GetOptions());
}
} // namespace

namespace
{
// Two rows of one id, another program's: the one shown is renamed, and the save writes neither,
// since a write by that id would reach both. The open said so.
TEST_F(BadDatabaseTest, ARenameOfARowWhoseIdTwoRowsHoldWritesNeither)
{
    // An activity with plan items, which the plan shows as it is.
    const std::string activity = First("SELECT MIN(info) FROM PlanActivity WHERE info <> 0");
    // Kept as text, since it goes into the SQL below and is later compared with the ids of the
    // loaded templates. It gives the test a second kind of row that is saved by a path of its own.
    const std::string header = First("SELECT MIN(id) FROM TemplatePlan");
    for (const char* table : {"PlanProjectActivity", "TemplatePlan"})
        for (const std::string& index : TextRows(EngineSql::IndexesOf(table)))
            ASSERT_TRUE(Try("DROP INDEX " + index));
    // Copies the whole row, so the two differ in nothing and no condition on the columns could
    // tell them apart. This works only because the loop above has dropped the table's indexes.
    ASSERT_TRUE(
        Try("INSERT INTO PlanProjectActivity SELECT * FROM PlanProjectActivity WHERE id = " + activity));
    ASSERT_TRUE(Try("INSERT INTO TemplatePlan SELECT * FROM TemplatePlan WHERE id = " + header));
    // Holds both copies of each row, so a write to either one, or the removal of a duplicate,
    // would show at the end.
    const std::vector<std::string> before = Content();
    OpenFrame();
    // Takes the first plan of the map, which must not be empty by now; begin() could not be
    // dereferenced otherwise.
    ASSERT_TRUE(ReplaceOpenPlan(*GetPlanIDMap().begin()->second));
    // Fetched only after the replacement, as the reference must be to the plan that is now open.
    ActualPlan& plan = *GetActualPlan();
    // Stays null when the plan left the activity out, which the assertion after the loops turns
    // into a failure.
    ProjectActivity<Time>* shown = nullptr;
    // The activities hang below their projects, so both levels are walked. Ids are compared as
    // text because the wanted one came from a query as text.
    for (Project<Time>* project : plan.GetProjectList())
        for (ProjectActivity<Time>* a : project->GetActivities())
            if (std::to_string(a->GetId()) == activity) shown = a;
    // Guards the uses of the pointer below. If the open told something, its first message is
    // printed, as it may say why the activity is not there.
    ASSERT_NE(shown, nullptr) << activity << (messages.empty() ? std::string() : messages.front());
    // Changes only the object in memory; whether the new title reaches the database is decided by
    // the save below.
    shown->TitleRef().AssignChars("Renamed");
    shown->SetFlag(1);
    // The save must report success although it leaves this activity out: one row that cannot be
    // written is no reason to fail the rest of the plan.
    EXPECT_TRUE(SaveOpenPlan());
    // The template is not part of the open plan, so it is loaded and updated through its own
    // functions. The vector owns the loaded entries and has to outlive the iterator into it.
    std::vector<std::unique_ptr<ProjectTemplateID>> headers;
    LoadProjectTemplateIDs(headers);
    // Takes the first entry with the id, which is enough: an update by id cannot tell the two rows
    // apart, whichever one it starts from.
    auto renamed = std::find_if(headers.begin(), headers.end(),
                                [&](const auto& h) { return std::to_string(h->id) == header; });
    // Stops before the end iterator is dereferenced, in case neither copy was loaded.
    ASSERT_NE(renamed, headers.end());
    (*renamed)->title.AssignChars("Renamed");
    // Called with the new title already in the object, so it has a real change to write; that no
    // row took it is shown by the comparison below.
    EXPECT_EQ(UpdateProjectTemplateID(**renamed), 0);
    // Closed before the rows are compared, so that anything written while closing is caught as
    // well. Neither plan nor shown is used after this.
    ClosePlan();
    EXPECT_EQ(::Differences(before, Content()), "");
    // Asks the database directly for the new title, so the result does not hang on how the rows
    // are turned into text and compared above.
    EXPECT_EQ(TextRows("SELECT title FROM PlanProjectActivity WHERE title = 'Renamed'").size(), 0u);
}
} // namespace
