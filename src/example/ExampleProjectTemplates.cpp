/*
 * Lays out a fixed table of jobs as activities in working days and stores each job as a project
 * template. Layout places the phases by their links and the scale, before anything is written,
 * because the header needs the number of weeks. WriteTemplate then stores the header, loads the
 * template plan made from it, and enters the activities, decision points and constraints before
 * saving. Links name activities by index throughout, so the order of the phases, the placed
 * activities and the made activities must stay the same.
 */
#include "example/ExampleProjectTemplates.h"

#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/projects/CreateConstraintCommand.h"
#include "commands/structure/StructureAddTaskCommand.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/Structure.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "example/ExampleCatalogue.h"
#include "example/ExampleRows.h"
#include "example/ExampleScale.h"

#include <algorithm>
#include <string>

namespace
{
using TemplateDay = Day<TimeSpan>;
using TemplateDays = Range<TemplateDay>;
using TemplateActivity = ProjectActivity<TimeSpan>;
using TemplateRow = PlanSchemaRow<Task, Resource, TimeSpan>;

// An activity follows another: the working days between the other's end and its start lie
// between earliest and latest.
struct Link {
    // Index of a phase earlier in the same template; Layout reads the placed days of that phase,
    // so it must come before the one that holds the link.
    int after;
    int earliest;
    int latest;
};

struct PhaseText {
    const char* title;
    ExampleTeam team;
    // Working days at an activity length of 100 percent; Length applies the scale.
    int days;
    std::vector<Link> links;
    // A decision due between the two numbers of days before the activity starts; none without text.
    const char* decision = nullptr;
    // Counted backwards from the start, so the earliest is the larger number, as in 10 and 5.
    int decisionEarliest = 0;
    int decisionLatest = 0;
};

struct TemplateText {
    const char* title;
    const char* site;
    std::vector<PhaseText> phases;
};

// Inserting or moving a phase shifts the indices that the links of later phases use. The headers
// are given out in the order of this table.
const TemplateText templateTexts[] = {
    {"Office fit-out",
     "Client's premises",
     {{"Site survey", SiteManagers, 2, {}},
      {"Strip-out", Carpenters, 3, {{0, 0, 2}}},
      {"First fix electrics", Electricians, 4, {{1, 0, 1}}},
      {"First fix plumbing", Plumbers, 3, {{1, 0, 2}}},
      {"Partitions and ceilings", Carpenters, 5, {{2, 0, 2}, {3, 0, 3}}},
      {"Second fix electrics", Electricians, 3, {{4, 0, 2}}},
      {"Decoration", Painters, 5, {{4, 1, 4}}, "Client signs off the colour scheme", 10, 5},
      {"Handover", SiteManagers, 1, {{6, 0, 2}, {5, 0, 3}}}}},
    {"Heating renewal",
     "Customer's house",
     {{"Survey and quotation", SiteManagers, 1, {}},
      {"Remove old boiler", HeatingEngineers, 2, {{0, 2, 10}}, "Customer chooses the new boiler", 15, 8},
      {"Pipework", Plumbers, 4, {{1, 0, 1}}},
      {"Install boiler", HeatingEngineers, 3, {{2, 0, 1}}},
      {"Electrical connection", Electricians, 1, {{3, 0, 2}}},
      {"Commissioning", HeatingEngineers, 1, {{4, 0, 1}}}}},
    {"Kitchen refurbishment",
     "Customer's home",
     {{"Measure up", SiteManagers, 1, {}},
      {"Remove old kitchen", Carpenters, 2, {{0, 3, 10}}},
      {"Plumbing alterations", Plumbers, 2, {{1, 0, 1}}},
      {"Electrical alterations", Electricians, 2, {{1, 0, 1}}},
      {"Fit units and worktops",
       Carpenters,
       4,
       {{2, 0, 2}, {3, 0, 2}},
       "Customer approves the final design",
       20,
       10},
      {"Tiling and decoration", Painters, 3, {{4, 0, 2}}},
      {"Final check", SiteManagers, 1, {{5, 0, 3}}}}}};

// One activity of a template as laid out: its phase, the section it belongs to and its days.
struct Placed {
    // Points into the static table, which outlives the layout.
    const PhaseText* phase;
    int section;
    // Here the index counts through the whole layout and not within one section.
    std::vector<Link> links;
    TemplateDays days;
};

int Length(const PhaseText& phase, const ExampleScale& scale)
{
    // Rounds to the nearest day and keeps at least one: 5 days at 50 percent give (250 + 50) / 100
    // = 3, while 1 day at 30 percent gives 0 and is raised to 1.
    return std::max(1, (phase.days * scale.activityLength + 50) / 100);
}

// The working days from the lhs's end to the rhs's start, negative where they overlap.
int Gap(const TemplateDays& lhs, const TemplateDays& rhs)
{
    // The end of a range is the day after its last, so activities that follow directly have a gap
    // of 0.
    return lhs.To() <= rhs.From() ? CountWorkingDays(TemplateDays(lhs.To(), rhs.From()))
                                  : -CountWorkingDays(TemplateDays(rhs.From(), lhs.To()));
}

// The activities in order: the phases of the text, repeated for further sections where the
// scale asks for more activities. A section starts a week after the one before it.
std::vector<Placed> Layout(const TemplateText& text, const ExampleScale& scale)
{
    const int phases = static_cast<int>(text.phases.size());
    // Zero activities in the scale means the phases of the text once. Other counts may stop in the
    // middle of a section or run on into further ones.
    const int count = scale.activitiesPerProject > 0 ? scale.activitiesPerProject : phases;
    std::vector<Placed> placed;
    for (int a = 0; a < count; ++a) {
        const PhaseText& phase = text.phases[static_cast<std::size_t>(a % phases)];
        const int section = a / phases;
        std::vector<Link> links;
        TemplateDay start(TimeSpan::Zero());
        for (const Link& link : phase.links) {
            const int after = section * phases + link.after;
            if (after >= count) continue;
            links.push_back({after, link.earliest, link.latest});
            // The link that ends last decides. In the unscaled fit-out, the electrics end after
            // working day 9 and the plumbing after 8, so the partitions start at 9. The latest
            // value has no influence here and is just passed on to the constraint.
            start = std::max(start, example_rows::WorkingDaysOn(
                                        placed[static_cast<std::size_t>(after)].days.To(), link.earliest));
        }
        const int before = (section - 1) * phases;
        // The first phase has no links in any of the texts, so without this each further section
        // would start on day zero again, on top of the first.
        if (a % phases == 0 && section > 0)
            start = example_rows::WorkingDaysOn(placed[static_cast<std::size_t>(before)].days.From(), 5);
        const TemplateDays days = example_rows::ActivityDaysFrom(start, Length(phase, scale));
        if (a % phases == 0 && section > 0) {
            // The constraint is taken from the days as placed, so that the layout meets it, with
            // five working days to spare. Surveys of 2 days starting 5 apart give a gap of 3 and a
            // link from 3 to 8; surveys of 8 days overlap and give -3 to 2.
            const int gap = Gap(placed[static_cast<std::size_t>(before)].days, days);
            links.push_back({before, gap, gap + 5});
        }
        placed.push_back({&phase, section, links, days});
    }
    return placed;
}

int Weeks(const std::vector<Placed>& placed)
{
    // Calendar days, weekends included, rounded up to whole weeks: an end at day 14 gives 2 weeks
    // and one at day 15 gives 3.
    int end = 0;
    for (const Placed& activity : placed)
        end = std::max(end, activity.days.To().AsTimeSpan().Days());
    return std::max(1, (end + 6) / 7);
}

std::string Title(const Placed& activity, bool sections)
{
    std::string title = activity.phase->title;
    if (sections) title += ", section " + std::to_string(activity.section + 1);
    return title;
}

// A row of the team with the days free, a new task of the team where none has.
TemplateRow* RowFor(TemplatePlan& plan, TaskType* team, const TemplateDays& days)
{
    auto& schema = plan.GetActivitySchema();
    // The search sees the activities placed so far because WriteTemplate carries out each command
    // before it asks for the next row.
    if (TemplateRow* row = example_rows::FreeRowOf(schema, team, days)) return row;
    auto& tasks = schema.GetStructure();
    auto* task = new Task(&tasks, tasks, team);
    DoCommand(new StructureAddTaskCommand(&tasks, task, nullptr));
    // The row is looked up after the command, since it is the command that enters the task in the
    // structure. The caller checks for null.
    return schema.FindRow(task);
}

void AddDecisionPoint(TemplateActivity& activity, const PhaseText& phase)
{
    if (!phase.decision) return;
    auto* point =
        new DecisionPoint<TimeSpan>(0, &activity,
                                    Range<TemplateDay>(TemplateDay(TimeSpan(phase.decisionEarliest, 0, 0, 0)),
                                                       TemplateDay(TimeSpan(phase.decisionLatest, 0, 0, 0))));
    point->TextRef().AssignChars(phase.decision);
    activity.DecisionPointsRef().Append(point);
    // The point is appended directly and not by a command, so it has to be marked as changed here.
    DirtyHandler(*point).Mark();
}

int WriteTemplate(const TemplateText& text, const ExampleScale& scale, const ExampleCatalogue& catalogue,
                  ProjectTemplateID& header)
{
    const std::vector<Placed> placed = Layout(text, scale);
    header.title.AssignChars(text.title);
    header.site.AssignChars(text.site);
    header.weeks = Weeks(placed);
    if (int code = InsertProjectTemplateID(header)) return code;

    TemplatePlan plan(header);
    plan.Load();
    Project<TimeSpan>* project = plan.GetProject();
    // Once the phases repeat, every title gets its section number, the first section included:
    // with 10 activities the fit-out's ninth is "Site survey, section 2".
    const bool sections = placed.size() > text.phases.size();
    std::vector<TemplateActivity*> activities;
    for (const Placed& activity : placed) {
        // The catalogue lists the teams in the order of ExampleTeam, which lets the enum value
        // serve as the index.
        TemplateRow* row = RowFor(plan, catalogue.teams[activity.phase->team], activity.days);
        if (!row) return 1;
        auto* command = new AddProjectActivityCommand<TimeSpan>(row, project, activity.days, 0);
        // The command has already made the activity, so it can be titled before the command is
        // carried out.
        TemplateActivity* made = command->GetActivity();
        made->TitleRef().AssignChars(Title(activity, sections).c_str());
        DoCommand(command);
        AddDecisionPoint(*made, *activity.phase);
        // Appended in the order of the layout, so a link's index finds the same activity here as
        // it did there.
        activities.push_back(made);
        for (const Link& link : activity.links)
            DoCommand(new CreateConstraintCommand<TimeSpan>(activities[static_cast<std::size_t>(link.after)],
                                                            made, link.earliest, link.latest));
    }
    return plan.Save() ? 0 : 1;
}
} // namespace

int WriteExampleProjectTemplates(const ExampleScale& scale, const ExampleCatalogue& catalogue,
                                 std::vector<ProjectTemplateID>& headers)
{
    for (const TemplateText& text : templateTexts) {
        ProjectTemplateID header;
        // The first failure ends the loop; the headers stored before it remain in the list.
        if (int code = WriteTemplate(text, scale, catalogue, header)) return code;
        headers.push_back(header);
    }
    return 0;
}
