/*
 * Drives the plan project mode manager through published events alone and compares what it
 * announces, and the state it ends in, with a table. Run turns each step word into an event, a
 * Recorder subscribed to the manager's announcements joins them into one string, and State reads
 * the flags and the project back from the manager. The manager is reached through a global
 * accessor and keeps its state between cases, so a ClosePlanEvent has to come before each case. A
 * second test checks that the same kinds of event also end the application's selection.
 */
#include "views/planview/PlanProjectModeManager.h"
#include "../../core/ModelFixture.h"
#include "app/ProjectSelectedEvent.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "commands/projects/ProjectListChangedEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "graphics/selection/SelectionHandler.h"
#include "platform/mfc/CWnd.h"
#include "views/planview/CreatePlanConstraintPictureRequest.h"
#include "views/planview/PlanEditModeEvent.h"
#include "views/planview/PlanPertModeEvent.h"
#include "views/planview/PlanRefreshedEvent.h"
#include "views/planview/ProjectModeEvent.h"
#include "views/planview/RemovePlanConstraintPictureRequest.h"
#include "views/planview/TogglePertModeEvent.h"
#include "views/planview/ToggleProjectModeEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{
// Writes down what the manager announces, projects by their letter.
class Recorder : public EventSubscriber
{
public:
    Recorder(Project<Time>* a, Project<Time>* b) : a_(a), b_(b)
    {
        // All four handlers append to the same string, so the log fixes the order between event
        // types as well as within one type.
        AddEntry(new TypedOnEventEntry<Recorder, ProjectModeEvent>(this, &Recorder::OnMode));
        AddEntry(new TypedOnEventEntry<Recorder, PlanPertModeEvent>(this, &Recorder::OnPert));
        AddEntry(
            new TypedOnEventEntry<Recorder, CreatePlanConstraintPictureRequest>(this, &Recorder::OnCreate));
        AddEntry(
            new TypedOnEventEntry<Recorder, RemovePlanConstraintPictureRequest>(this, &Recorder::OnRemove));
    }
    std::string log;

private:
    // Pointers are only compared, not followed. A null project gives "-", and a project that is
    // neither of the two gives "?", which makes an unexpected one show up as a mismatch in the
    // log.
    std::string Name(Project<Time>* p) const { return p == a_ ? "A" : p == b_ ? "B" : p ? "?" : "-"; }
    // The separator goes in front of every entry but the first, so two entries read "pert 1 A,
    // create A" and a silent case leaves an empty string.
    void Write(const std::string& text) { log += (log.empty() ? "" : ", ") + text; }
    void OnMode(ProjectModeEvent* e) { Write("mode " + std::to_string(e->IsOn())); }
    void OnPert(PlanPertModeEvent* e)
    {
        Write("pert " + std::to_string(e->IsOn()) + " " + Name(e->GetProject()));
    }
    void OnCreate(CreatePlanConstraintPictureRequest* e) { Write("create " + Name(e->GetProject())); }
    // The log names no project here, so the expected strings can only show where the removal falls
    // in the sequence.
    void OnRemove(RemovePlanConstraintPictureRequest*) { Write("remove"); }

    Project<Time>* a_;
    Project<Time>* b_;
};

class PlanProjectModeManagerTest : public ::testing::Test
{
protected:
    PlanProjectModeManagerTest()
    {
        // As at program start: the manager exists before the first event.
        GetPlanProjectModeManager();
        // The loop goes over the addresses of the two members because it assigns them. Each
        // project is appended to the plan's list, so a project list check finds both.
        for (Project<Time>** p : {&a, &b}) {
            *p = new Project<Time>(&year.plan, &year.plan.projects);
            year.plan.projects.Append(*p);
        }
        // The manager may still hold state from an earlier test, and closing the plan resets it
        // before this one starts.
        PublishEvent(new ClosePlanEvent);
    }
    // The destructor body runs before the members are destroyed, so the manager hears the close
    // while the projects still exist.
    ~PlanProjectModeManagerTest() override { PublishEvent(new ClosePlanEvent); }

    // One word per event: "A", "B" or "none" select, "pert", "mode", "pen", "refresh", "delete A",
    // "delete B", "close"; "clear" takes every project out of the plan as a cleared plan does,
    // "unclear" puts them back as its undo does, "list" announces the list unchanged.
    void Run(const std::vector<std::string>& steps)
    {
        // The steps run strictly in order. The delete steps only publish the event; the project
        // objects must stay alive, since later cases select them again. A misspelt word is
        // reported as a failure instead of being skipped.
        for (const std::string& step : steps) {
            if (step == "A" || step == "B" || step == "none")
                PublishEvent(new ProjectSelectedEvent(step == "A" ? a : step == "B" ? b : nullptr));
            else if (step == "pert")
                PublishEvent(new TogglePertModeEvent);
            else if (step == "mode")
                PublishEvent(new ToggleProjectModeEvent);
            else if (step == "pen")
                PublishEvent(new PlanEditModeEvent(1));
            else if (step == "refresh")
                PublishEvent(new PlanRefreshedEvent);
            else if (step == "delete A" || step == "delete B")
                PublishEvent(new DeleteProjectEvent(step == "delete A" ? a : b));
            else if (step == "close")
                PublishEvent(new ClosePlanEvent);
            else if (step == "clear" || step == "unclear" || step == "list")
                ExchangeProjects(step);
            else
                ADD_FAILURE() << "unknown step " << step;
        }
    }

    // Moves the projects between the plan and the spare list, then announces the change. Both
    // lists own what they hold, so each pointer is released from one and handed to the other.
    void ExchangeProjects(const std::string& step)
    {
        // For "list" these references are bound as for "unclear", but nothing is moved through
        // them.
        ptrlist<Project<Time>>& from = step == "clear" ? year.plan.projects : spare;
        ptrlist<Project<Time>>& to = step == "clear" ? spare : year.plan.projects;
        if (step != "list")
            for (std::unique_ptr<Project<Time>>& project : from.ReleaseAll())
                to.Append(project.release());
        // Published after the move, so a subscriber that looks into the plan's list sees the new
        // contents: empty after "clear", both projects after "unclear".
        PublishEvent(new ProjectListChangedEvent);
    }

    // Project mode, PERT mode, pen on, current project.
    std::string State() const
    {
        // Three digits, a space and a letter: "110 A" means project mode on, PERT on, pen off and
        // project A, while "100 -" is the state after a close.
        const PlanProjectModeManager& m = GetPlanProjectModeManager();
        std::ostringstream text;
        text << m.IsProjectMode() << m.IsPertMode() << m.IsPlanPenModeOn() << " "
             << (m.PertModeProject() == a   ? "A"
                 : m.PertModeProject() == b ? "B"
                                            : "-");
        return text.str();
    }

    // Members are destroyed in reverse order, so this outlives the spare list. The projects were
    // constructed with pointers into the plan, wherever they are held at the end.
    YearPlan year;
    // The projects a clear took out.
    ptrlist<Project<Time>> spare;
    // Not owned through these pointers: the plan's list or the spare list holds the projects.
    Project<Time>* a = nullptr;
    Project<Time>* b = nullptr;
};

// Every case shares one fixture, so each must leave both projects alive and in the plan for the
// next.
TEST_F(PlanProjectModeManagerTest, EventSequencesAnnounceTheLinesInOrder)
{
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        const char* log;
        const char* state;
    };
    // In the first case "A" logs nothing and "pert" gives "pert 1 A, create A". Switching project
    // mode off takes the lines down before "mode 0", and switching it on announces "mode 1" before
    // the lines return. The final state is "110 A".
    const Case cases[] = {
        {"PERT survives project mode off and comes back with it",
         {"A", "pert", "mode", "mode"},
         "pert 1 A, create A, remove, pert 0 A, mode 0, mode 1, pert 1 A, create A",
         "110 A"},
        {"another project: the old lines go before the new ones come",
         {"A", "pert", "B"},
         "pert 1 A, create A, remove, pert 0 A, pert 1 B, create B",
         "110 B"},
        {"selecting nothing ends PERT",
         {"A", "pert", "none"},
         "pert 1 A, create A, remove, pert 0 A",
         "100 -"},
        {"deleting the current project ends PERT and the pen",
         {"A", "pen", "pert", "delete A"},
         "pert 1 A, create A, remove, pert 0 A",
         "100 -"},
        {"deleting another project changes nothing",
         {"A", "pen", "pert", "delete B"},
         "pert 1 A, create A",
         "111 A"},
        {"a rebuilt view gets its lines again",
         {"A", "pert", "refresh"},
         "pert 1 A, create A, pert 1 A, create A",
         "110 A"},
        {"no lines for a view rebuilt while project mode is off",
         {"A", "pert", "mode", "refresh", "mode"},
         "pert 1 A, create A, remove, pert 0 A, mode 0, mode 1, pert 1 A, create A",
         "110 A"},
        {"PERT switched on while project mode is off waits for it",
         {"A", "mode", "pert", "mode"},
         "mode 0, mode 1, pert 1 A, create A",
         "110 A"},
        {"PERT switched off while project mode is off stays off",
         {"A", "pert", "mode", "pert", "mode"},
         "pert 1 A, create A, remove, pert 0 A, mode 0, mode 1",
         "100 A"},
        {"the list is not followed while project mode is off", {"mode", "A", "pen"}, "mode 0", "000 -"},
        {"PERT without a project names none",
         {"pert", "pert"},
         "pert 1 -, create -, remove, pert 0 -",
         "100 -"},
        {"the pen draws only for a current project", {"pen"}, "", "100 -"},
        {"a cleared plan lets go of the current project, its lines and the pen",
         {"A", "pen", "pert", "clear"},
         "pert 1 A, create A, remove, pert 0 A",
         "100 -"},
        {"undoing the clear brings the project back, not the PERT project",
         {"A", "pert", "clear", "unclear", "refresh"},
         "pert 1 A, create A, remove, pert 0 A",
         "100 -"},
        {"a list change that keeps the project changes nothing",
         {"A", "pert", "list"},
         "pert 1 A, create A",
         "110 A"},
        {"closing the plan starts afresh, silently",
         {"A", "pen", "pert", "mode", "close"},
         "pert 1 A, create A, remove, pert 0 A, mode 0",
         "100 -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Published before the recorder exists, so nothing this reset might announce can get into
        // the case's log.
        PublishEvent(new ClosePlanEvent);
        Recorder recorder(a, b);
        Run(c.steps);
        EXPECT_EQ(recorder.log, c.log);
        EXPECT_EQ(State(), c.state);
        // Only a case that ends cleared leaves projects in the spare list. They go back here,
        // after both checks, so the extra event cannot disturb the compared log.
        if (!spare.IsEmpty()) ExchangeProjects("unclear");
    }
}

// Switching project mode or the project ends the application's selection.
TEST_F(PlanProjectModeManagerTest, ModeAndProjectChangesEndTheSelection)
{
    // No window is created for it; the object serves only as a non-null selection view.
    CWnd view;
    for (const char* step : {"mode", "A"}) {
        SCOPED_TRACE(step);
        // The first round left project mode off, and while it is off a selected project is not
        // followed. It is switched on again before the selection is made, because the toggle
        // itself would end that selection.
        if (std::string(step) == "A") Run({"mode"});
        SelectionHandler::Instance().Select(&view, nullptr);
        Run({step});
        EXPECT_EQ(SelectionHandler::Instance().GetSelectionView(), nullptr);
    }
}
} // namespace
