/*
 * Checks which drags a graphic accepts, refuses or has no rule for, and which command a drop
 * makes. The fixture lays graphics over a model, and each check sends a drag kind with its payload
 * through the probe. The first test crosses the kinds with the graphic classes, the second varies
 * the model and asks without and with CTRL, and the third looks at the class of the command. A
 * case changes the model before the graphics are built, because they receive the pieces found at
 * that moment. Commands are made and inspected but not run, so asking leaves the arranged
 * situation in place.
 */
#include "DropProbe.h"
#include "DropRuleModel.h"

#include "commands/assignments/AssignToProjectActivityCommand.h"
#include "commands/assignments/DropAssignmentCommand.h"
#include "commands/assignments/DropAssignmentExCommand.h"
#include "commands/assignments/ShiftAssignmentCommand.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/SwapPlanItemCommand.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "controls/CursorToolTip.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanActivityRequirementGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtCollapsedGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityCollapsedGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtCollapsedGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/pictures/NoPlanGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "platform/win/base/KeyState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using drop_rule_model::FirstPiece;
using drop_rule_model::PieceAt;
using drop_rule_model::RuleModel;

// One graphic of each class a rule may name, then the classes no rule names, over the model's rows;
// each with the cursor's plan x where a drop day matters.
class DropRulesTest : public ::testing::Test
{
protected:
    // The name is the key by which the cases pick a graphic, and dropX is a time in minutes, left
    // at 0 where the drop day plays no part.
    struct Column {
        const char* name;
        std::unique_ptr<Graphic> graphic;
        int dropX;
    };

    // The key states are shared by the whole program, so a key left down elsewhere could turn a
    // refusal into a forced drop.
    void SetUp() override { ResetKeyStates(); }
    // The graphics over the model as it is now; the pieces are those at 10:00 of the first day.
    void Build()
    {
        // Graphics of an earlier build go first. The order of the Add calls below is the order of
        // the letters in the matrix of the first test, so a new class must be put in at the same
        // place in both.
        columns.clear();
        RuleModel& m = *model;
        auto& p = *m.plans;
        // A fixed time is needed because linking splits a line into pieces. Once Bo's 9 to 12 is
        // linked to the activity, 10:00 finds the linked piece, while the first piece would be the
        // open one from 8 to 9.
        const Time ten = RuleModel::PlanDay(1, 10);
        const TimeSpan templateTen = RuleModel::TemplateDay(0, 10);
        auto& t = *m.templates;
        Add("PlanProjectGraphic", new PlanProjectGraphic(m.projectActivity));
        Add("PlanActivityPicture", new PlanActivityPicture(p.TaskRow(0), &index, &collapsed),
            RuleModel::Minutes(RuleModel::PlanDay(3, 9)));
        Add("PlanActivityCollapsedGraphic", new PlanActivityCollapsedGraphic(m.activity));
        Add("PlanActivityAssignmentGraphic", new PlanActivityAssignmentGraphic(PieceAt(m.activity, ten)));
        Add("PlanVagtAssignmentGraphic", new PlanVagtAssignmentGraphic(PieceAt(m.boDuty, ten)));
        // The cursor is on day 2, when Anna's row is free, as her only duty is on day 1. Cases
        // that need a taken day add a duty on day 2.
        Add("PlanVagtPicture", new PlanVagtPicture(p.DutyRow(0), &index, &collapsed),
            RuleModel::Minutes(RuleModel::PlanDay(2, 9)));
        Add("TemplateActivityAssignmentGraphic",
            new TemplateActivityAssignmentGraphic(PieceAt(m.templateActivity, templateTen)));
        Add("TemplateVagtAssignmentGraphic",
            new TemplateVagtAssignmentGraphic(PieceAt(m.templateBo, templateTen)));
        Add("TemplateVagtPicture", new TemplateVagtPicture(t.DutyRow(0), &index, &collapsed),
            RuleModel::Minutes(RuleModel::TemplateDay(2, 9)));
        Add("PlanActivityRequirementGraphic",
            new PlanActivityRequirementGraphic(m.activity->GetRequirements().Front(), BandRecord{1, 0}));
        Add("NoPlanGraphic", new NoPlanGraphic(RuleModel::PlanDay(0), RuleModel::PlanDay(1)));
        // The classes no rule names.
        auto* templateProject = new Project<TimeSpan>(&t.plan, &t.plan.projects);
        // Each build appends one more project to the template, which is why the tests build once
        // for each model.
        t.plan.projects.Append(templateProject);
        auto* templateProjectActivity =
            new ProjectActivity<TimeSpan>(templateProject, m.team->GetRequirements());
        templateProject->AddActivity(templateProjectActivity);
        Add("TemplateProjectGraphic", new TemplateProjectGraphic(templateProjectActivity));
        Add("PlanActivityGraphic", new PlanActivityGraphic(m.activity));
        Add("PlanVagtGraphic", new PlanVagtGraphic(m.annaDuty));
        Add("PlanVagtCollapsedGraphic", new PlanVagtCollapsedGraphic(m.annaDuty));
        Add("TemplateActivityPicture", new TemplateActivityPicture(t.TaskRow(0), &index, &collapsed),
            RuleModel::Minutes(RuleModel::TemplateDay(2, 9)));
        Add("TemplateActivityGraphic", new TemplateActivityGraphic(m.templateActivity));
        Add("TemplateActivityCollapsedGraphic", new TemplateActivityCollapsedGraphic(m.templateActivity));
        Add("TemplateVagtGraphic", new TemplateVagtGraphic(m.templateAnna));
        Add("TemplateVagtCollapsedGraphic", new TemplateVagtCollapsedGraphic(m.templateAnna));
    }
    void TearDown() override
    {
        // The tool tip is a single shared instance, and the next test would otherwise start with
        // it still shown.
        HideCursorToolTip();
        ResetKeyStates();
    }

    void Add(const char* name, Graphic* graphic, int dropX = 0)
    {
        // Takes ownership of the graphic, so callers pass a fresh one from new.
        columns.push_back(Column{name, std::unique_ptr<Graphic>(graphic), dropX});
    }
    DropContext At(int dropX) const
    {
        // Only the cursor's time is set; the rest of the context keeps its defaults.
        DropContext context;
        context.dropX = dropX;
        return context;
    }
    Column& ColumnNamed(const std::string& name)
    {
        for (auto& column : columns)
            if (name == column.name) return column;
        // A misspelt name is recorded as a failure and the first column is returned, so the case
        // runs on with the wrong graphic instead of stopping the test. The columns must have been
        // built, or there is no first one.
        ADD_FAILURE() << name;
        return columns.front();
    }

    // The payload of each drag kind: open pieces that overlap the targets, duties that fit into
    // each other's rows, a duty type on free days and a project activity moved to free days.
    void* Payload(int kind)
    {
        // The pointer loses its type here and the probe casts it back by the same number, so each
        // case must return exactly the type that the probe's switch names for that kind. Kind 1,
        // for example, must give a piece of an activity and not the activity itself.
        RuleModel& m = *model;
        switch (kind) {
        case 1:
            return FirstPiece(m.activity);
        case 2:
            return FirstPiece(m.annaDuty);
        case 3:
            return FirstPiece(m.templateActivity);
        case 4:
            return FirstPiece(m.templateAnna);
        case 5:
            return &m.dayShift;
        case 6:
            return m.plans->TaskRow(0)->GetItem();
        case 10:
            // Cy's whole duty is the payload, not a piece of it. It fits into Bo's row, which is
            // free on day 4, and Bo's duty fits into Cy's, which is free on day 1.
            return m.cyDuty;
        case 11:
            return m.templateCy;
        case 12:
            return &m.drag;
        default:
            return &m.templateDrag;
        }
    }

    // Cases replace the model, and the graphics must be cleared before that. The columns are
    // declared last and so destroyed first, before the model, the index and the handler whose
    // addresses the graphics were given.
    std::unique_ptr<RuleModel> model = std::make_unique<RuleModel>();
    ItemIndex index;
    CollapsedHandler collapsed;
    std::vector<Column> columns;
};

// A accepted (1, 1); r refused by a rule (0, 1); - no rule (0, 0).
char Code(const DropAnswer& answer)
{
    // Accepted without mayForce gives a question mark, which no expected string contains, so that
    // combination fails the test.
    if (answer.accepted) return answer.mayForce ? 'A' : '?';
    return answer.mayForce ? 'r' : '-';
}

TEST_F(DropRulesTest, EveryDragKindAgainstEveryGraphicClass)
{
    // Columns: project bar, activity row, collapsed activity, activity piece, duty piece, duty row,
    // template activity piece, template duty piece, template duty row, requirement bar, marker; then
    // template project bar, activity item, duty item, collapsed duty, template activity row, template
    // activity item, template collapsed activity, template duty item, template collapsed duty.
    const struct {
        // One letter for each column, 20 in all. In the row of kind 1 the fourth letter is r and
        // the fifth A: an activity piece is refused on an activity piece and accepted on a duty
        // piece.
        int kind;
        const char* codes;
    } matrix[] = {
        {1, "---rA---------------"},  {2, "A-AAr---------------"},  {3, "------rA------------"},
        {4, "------Ar------------"},  {5, "-----A--A-----------"},  {6, "--------------------"},
        {10, "----A---------------"}, {11, "-------A------------"}, {12, "AA------------------"},
        {13, "--------------------"},
    };
    Build();
    for (const auto& row : matrix) {
        std::string answers;
        std::string commands;
        for (auto& column : columns) {
            // The answers are gathered into one string before comparing, so a failure shows the
            // whole row of a kind at once and not a single pair.
            answers +=
                Code(drop_probe::Ask(row.kind, Payload(row.kind), column.graphic.get(), At(column.dropX)));
            // Every pair with a rule makes its command, even where its question says no.
            auto command =
                drop_probe::Make(row.kind, Payload(row.kind), column.graphic.get(), At(column.dropX));
            // The command is dropped at the end of the round without being run, so the next
            // graphic is asked about an unchanged model.
            commands += command ? 'C' : '-';
        }
        // The expected commands follow from the codes: both A and r become C. For kind 1 this
        // turns the leading ---rA into ---CC, since a refusal by the question does not keep the
        // drop from making its command.
        std::string expectedCommands = row.codes;
        for (char& c : expectedCommands)
            c = c == '-' ? '-' : 'C';
        EXPECT_EQ(answers, row.codes) << "kind " << row.kind;
        EXPECT_EQ(commands, expectedCommands) << "kind " << row.kind;
    }
}
} // namespace

namespace
{
// The values are single bits, so that keys can be combined and tested one by one.
enum Keys { None = 0, Ctrl = 1, Shift = 2 };

void Press(int keys)
{
    // Clearing first makes the argument the complete state: None after Ctrl really lets CTRL go.
    ResetKeyStates();
    if (keys & Ctrl) RecordKeyState(VK_CONTROL, true);
    if (keys & Shift) RecordKeyState(VK_SHIFT, true);
}

// A duty over the whole activity staffs it completely.
void StaffActivityFully(RuleModel& m)
{
    // Cy is free on day 1, so the new duty collides with nothing. The pairing covers all of 8 to
    // 16 and leaves no open time on the activity's line.
    auto* full = m.plans->AddDuty(2, RuleModel::PlanHours(1, 8, 16));
    model_fixture::Pair(*m.activity->GetRequirements().Front(), *full->GetRequirements().Front(),
                        RuleModel::PlanHours(1, 8, 16));
}

// Anna's piece linked to the project activity's day, so the activity piece under it stays open.
void* LinkedAnnaPiece(RuleModel& m)
{
    // The pairing covers Anna's whole duty but uses the item on the second task row. Her piece is
    // thus linked, while the activity on the first row, which the graphics show, is untouched.
    model_fixture::Pair(*m.projectItem->GetRequirements().Front(), *m.annaDuty->GetRequirements().Front(),
                        RuleModel::PlanHours(1, 10, 14));
    // Looked up only after the pairing, as linking may change which pieces the requirement holds.
    return PieceAt(m.annaDuty, RuleModel::PlanDay(1, 10));
}

TEST_F(DropRulesTest, ConditionsOfTheRules)
{
    const struct {
        const char* what;
        int kind;
        const char* column;
        // Changes the fresh model and returns the payload; it runs before the graphics are built
        // and may therefore split pieces or add duties.
        std::function<void*(RuleModel&)> arrange;
        // Two letters: rA is a refusal that CTRL overrides, rr one that it does not, and two
        // dashes mean that no rule applies even with the key.
        const char* answers; // without keys, with CTRL
    } cases[] = {
        {"a duty piece only touching the activity piece", 2, "PlanActivityAssignmentGraphic",
         [](RuleModel& m) -> void* {
             // The duty starts at 16:00, just when the activity ends. The two share no time, and
             // CTRL does not help.
             return FirstPiece(m.plans->AddDuty(2, RuleModel::PlanHours(1, 16, 18)));
         },
         "rr"},
        {"a duty piece on a linked activity piece", 2, "PlanActivityAssignmentGraphic",
         [](RuleModel& m) -> void* {
             // Bo's link takes 9 to 12 of the activity, so the graphic built for 10:00 shows a
             // linked piece. Anna's 10 to 14 overlaps it, which leaves the link as the reason for
             // the refusal.
             model_fixture::Pair(*m.activity->GetRequirements().Front(), *m.boDuty->GetRequirements().Front(),
                                 RuleModel::PlanHours(1, 9, 12));
             return FirstPiece(m.annaDuty);
         },
         "rr"},
        {"a linked duty piece on an open activity piece it overlaps", 2, "PlanActivityAssignmentGraphic",
         LinkedAnnaPiece, "AA"},
        {"the piece of a duty in a vacancy on an activity piece", 2, "PlanActivityAssignmentGraphic",
         [](RuleModel& m) -> void* {
             // Set on the dragged duty, the conflict blocks the drop with and without CTRL,
             // although the same piece is accepted in the matrix.
             m.annaDuty->SetVacancyConflict(1);
             return FirstPiece(m.annaDuty);
         },
         "rr"},
        {"the piece of a duty in a vacancy on a collapsed activity", 2, "PlanActivityCollapsedGraphic",
         [](RuleModel& m) -> void* {
             m.annaDuty->SetVacancyConflict(1);
             return FirstPiece(m.annaDuty);
         },
         "rr"},
        {"the piece of a duty in a vacancy on a project bar", 2, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             m.annaDuty->SetVacancyConflict(1);
             return FirstPiece(m.annaDuty);
         },
         "rr"},
        {"a linked piece of a duty in a vacancy on a project bar", 2, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             // The link is made first and the vacancy set after. A linked piece alone can be
             // forced onto the project bar, as a later case shows with rA; the vacancy takes that
             // away.
             void* piece = LinkedAnnaPiece(m);
             m.annaDuty->SetVacancyConflict(1);
             return piece;
         },
         "rr"},
        {"an open duty piece on a fully staffed collapsed activity", 2, "PlanActivityCollapsedGraphic",
         [](RuleModel& m) -> void* {
             // With no open time left the drop is refused, but CTRL may still add Anna's piece,
             // which lies within the activity's hours.
             StaffActivityFully(m);
             return FirstPiece(m.annaDuty);
         },
         "rA"},
        {"forcing onto a fully staffed activity outside its period", 2, "PlanActivityCollapsedGraphic",
         [](RuleModel& m) -> void* {
             StaffActivityFully(m);
             // This duty is on day 2 and the activity on day 1. Forcing gets past full staffing
             // but not past a period that does not meet the activity's.
             return FirstPiece(m.plans->AddDuty(0, RuleModel::PlanHours(2, 8, 16)));
         },
         "rr"},
        {"a linked duty piece on a collapsed activity", 2, "PlanActivityCollapsedGraphic", LinkedAnnaPiece,
         "rr"},
        {"a linked duty piece on a project bar", 2, "PlanProjectGraphic", LinkedAnnaPiece, "rA"},
        {"a duty piece starting after the project activity's days", 2, "PlanProjectGraphic",
         [](RuleModel& m) -> void* { return FirstPiece(m.plans->AddDuty(0, RuleModel::PlanHours(3, 8, 9))); },
         "rr"},
        {"an activity piece on a duty in a vacancy", 1, "PlanVagtAssignmentGraphic",
         [](RuleModel& m) -> void* {
             // Here the conflict is on the target: the duty piece shown in that column is Bo's.
             m.boDuty->SetVacancyConflict(1);
             return FirstPiece(m.activity);
         },
         "rr"},
        {"a linked activity piece on an open duty piece", 1, "PlanVagtAssignmentGraphic",
         [](RuleModel& m) -> void* {
             auto* cy = m.plans->AddDuty(2, RuleModel::PlanHours(1, 8, 16));
             // Only 9 to 10 is linked to Cy, and the piece at 9:00 is the one dragged. It overlaps
             // Bo's open 9 to 12, so the link and not the time causes the refusal.
             model_fixture::Pair(*m.activity->GetRequirements().Front(), *cy->GetRequirements().Front(),
                                 RuleModel::PlanHours(1, 9, 10));
             return PieceAt(m.activity, RuleModel::PlanDay(1, 9));
         },
         "rr"},
        {"a linked template duty piece on a template activity piece", 4, "TemplateActivityAssignmentGraphic",
         [](RuleModel& m) -> void* {
             model_fixture::Pair(*m.templateActivity->GetRequirements().Front(),
                                 *m.templateAnna->GetRequirements().Front(),
                                 RuleModel::TemplateHours(0, 10, 14));
             return PieceAt(m.templateAnna, RuleModel::TemplateDay(0, 10));
         },
         "rr"},
        {"a duty type whose end is not after its start", 5, "PlanVagtPicture",
         [](RuleModel& m) -> void* {
             // Runs from 16:00 to 8:00 of the same day count, so its end lies before its start.
             // The day under the cursor is free, which leaves the period as the only reason to
             // refuse.
             m.nightShift = std::make_unique<VagtType>(
                 2, 2, Range<TimeSpan>(TimeSpan(0, 16, 0, 0), TimeSpan(0, 8, 0, 0)), TimeSpan(0, 8, 0, 0),
                 "Night", 0);
             return m.nightShift.get();
         },
         "rr"},
        {"a duty type one minute into a duty of the day", 5, "PlanVagtPicture",
         [](RuleModel& m) -> void* {
             // The duty starts at 15:59 on the day under the cursor and the duty type ends at
             // 16:00: a single shared minute is enough to refuse.
             m.plans->AddDuty(0, Range<Time>(RuleModel::PlanDay(2, 15).Plus(TimeSpan(0, 0, 59, 0)),
                                             RuleModel::PlanDay(2, 18)));
             return &m.dayShift;
         },
         "rr"},
        {"a duty type ending where a duty of the day starts", 5, "PlanVagtPicture",
         [](RuleModel& m) -> void* {
             // The counterpart of the case before: the duty starts at 16:00, exactly when the duty
             // type ends, and touching is allowed.
             m.plans->AddDuty(0, RuleModel::PlanHours(2, 16, 18));
             return &m.dayShift;
         },
         "AA"},
        {"a duty swapped with a duty in a vacancy", 10, "PlanVagtAssignmentGraphic",
         [](RuleModel& m) -> void* {
             m.boDuty->SetVacancyConflict(1);
             return m.cyDuty;
         },
         "rr"},
        {"a duty that does not fit into the other's row", 10, "PlanVagtAssignmentGraphic",
         [](RuleModel& m) -> void* { return m.annaDuty; }, "rr"},
        {"a project activity of another work team over a task row", 12, "PlanActivityPicture",
         [](RuleModel& m) -> void* {
             // Its requirements come from the other team, which accepts a different competence
             // than the task rows do. The days stay free, so only the team is in the way, and CTRL
             // overrides that.
             auto* stranger = new ProjectActivity<Time>(m.project, m.otherTeam->GetRequirements());
             m.project->AddActivity(stranger);
             m.drag.activity = stranger;
             return &m.drag;
         },
         "rA"},
        {"a project activity over a row without room for its days", 12, "PlanActivityPicture",
         [](RuleModel& m) -> void* {
             // Day 1 is taken on the first task row by the activity from 8 to 16. CTRL accepts the
             // drop all the same.
             m.drag.range =
                 Range<Day<Time>>(Day<Time>(RuleModel::PlanDay(1)), Day<Time>(RuleModel::PlanDay(2)));
             return &m.drag;
         },
         "rA"},
        {"a project activity over another activity's bar that may move", 12, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             // The bar belongs to the first project activity, so dragging the second one puts it
             // over a stranger's bar. The rule refuses in both key states, yet still counts as a
             // rule, unlike the fixed bar further down.
             m.drag.activity = m.other;
             return &m.drag;
         },
         "rr"},
        // The plan holds too few working days for the dragged activity there: not even forced.
        {"a project activity without room for its days in the plan, over a row", 12, "PlanActivityPicture",
         [](RuleModel& m) -> void* {
             // Zero placeable days gives the answer of a missing rule rather than a refusal, so
             // there is nothing for CTRL to force.
             m.drag.placeable = 0;
             return &m.drag;
         },
         "--"},
        {"the same over its own bar", 12, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             m.drag.placeable = 0;
             return &m.drag;
         },
         "--"},
        {"the same over another activity's bar", 12, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             m.drag.placeable = 0;
             m.drag.activity = m.other;
             return &m.drag;
         },
         "--"},
        {"a project activity over a fixed activity's bar", 12, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             // The fixed mark is put on the activity under the cursor, not on the dragged one, and
             // turns the refusal of a movable bar into no rule at all.
             m.projectActivity->FixedRef() = 1;
             m.drag.activity = m.other;
             return &m.drag;
         },
         "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh model for each case keeps links, conflicts and added duties from reaching the
        // next one. The old model is destroyed here, when no graphic points into it any more.
        model = std::make_unique<RuleModel>();
        void* payload = c.arrange(*model);
        // Must come after the arrangement, since the piece at 10:00 is looked up now and a later
        // pairing could replace it.
        Build();
        auto& column = ColumnNamed(c.column);
        std::string answers;
        // The same payload and graphic are asked twice, so a difference between the two letters
        // can come only from the key.
        for (int keys : {None, Ctrl}) {
            Press(keys);
            answers += Code(drop_probe::Ask(c.kind, payload, column.graphic.get(), At(column.dropX)));
        }
        EXPECT_EQ(answers, c.answers);
        // A duty type's title follows the cursor over employee rows, taken or not.
        if (c.kind == 5) {
            EXPECT_TRUE(CursorToolTip::Instance().IsShown());
        }
        // Hidden after each case, so that the check above cannot pass on a tool tip left from an
        // earlier duty type.
        HideCursorToolTip();
        // The graphics must go before the next round replaces the model they point into.
        columns.clear();
    }
}
} // namespace

namespace
{
template <class C> bool Is(const Command* command)
{
    // A null command gives false, so a drop that makes nothing fails a case that expects a class.
    // A class derived from C would pass as well.
    return dynamic_cast<const C*>(command) != nullptr;
}

TEST_F(DropRulesTest, EachDropMakesTheCommandItsRuleNames)
{
    const struct {
        const char* what;
        int kind;
        const char* column;
        std::function<void*(RuleModel&)> arrange;
        // Judges the command, which may be null; cases that expect no command test for exactly
        // that.
        std::function<bool(const Command*)> made;
    } cases[] = {
        {"an open duty piece links to the activity piece", 2, "PlanActivityAssignmentGraphic",
         [](RuleModel& m) -> void* { return FirstPiece(m.annaDuty); },
         Is<DropAssignmentCommand<Task, Resource, Time>>},
        {"a linked duty piece shifts its link", 2, "PlanActivityAssignmentGraphic", LinkedAnnaPiece,
         Is<ShiftAssignmentCommand<Resource, Task, Time>>},
        {"a collapsed activity with a single open line links that line", 2, "PlanActivityCollapsedGraphic",
         [](RuleModel& m) -> void* { return FirstPiece(m.annaDuty); },
         Is<DropAssignmentCommand<Task, Resource, Time>>},
        {"a collapsed activity whose line is split gets a new line", 2, "PlanActivityCollapsedGraphic",
         [](RuleModel& m) -> void* {
             // Linking 9 to 12 out of 8 to 16 splits the activity's line. There is then no single
             // open line to take Anna's 10 to 14, and the extended command is made.
             model_fixture::Pair(*m.activity->GetRequirements().Front(), *m.boDuty->GetRequirements().Front(),
                                 RuleModel::PlanHours(1, 9, 12));
             return FirstPiece(m.annaDuty);
         },
         Is<DropAssignmentExCommand<Task, Resource, Time>>},
        {"a fully staffed collapsed activity gets a new line", 2, "PlanActivityCollapsedGraphic",
         [](RuleModel& m) -> void* {
             // The question refuses this drop without CTRL, but the command is made without asking
             // it, and no key is pressed here.
             StaffActivityFully(m);
             return FirstPiece(m.annaDuty);
         },
         Is<DropAssignmentExCommand<Task, Resource, Time>>},
        {"a duty piece on a project bar", 2, "PlanProjectGraphic",
         [](RuleModel& m) -> void* { return FirstPiece(m.annaDuty); },
         Is<AssignToProjectActivityCommand<Time>>},
        {"a duty type on a free day", 5, "PlanVagtPicture", [](RuleModel& m) -> void* { return &m.dayShift; },
         Is<AddPlanItemCommand<Resource, Task, Time>>},
        {"a duty on another's piece", 10, "PlanVagtAssignmentGraphic",
         [](RuleModel& m) -> void* { return m.cyDuty; }, Is<SwapPlanItemCommand<Resource, Task, Time>>},
        {"a project activity dropped on its own days", 12, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             // The target days are those the activity already has, so the move would change
             // nothing and no command is made.
             m.drag.range = m.projectActivity->GetDayRange();
             return &m.drag;
         },
         [](const Command* command) { return command == nullptr; }},
        {"a project activity over another activity's bar", 12, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             // The question answers this pair with a refusal, yet the drop makes a command: here
             // the two give different results by design of the case.
             m.drag.activity = m.other;
             return &m.drag;
         },
         Is<ProjectCompositeCommand<Time>>},
        {"a project activity without room for its days, over a bar", 12, "PlanProjectGraphic",
         [](RuleModel& m) -> void* {
             // With zero placeable days no command is made either, so in this situation the drop
             // agrees with the question, which finds no rule.
             m.drag.placeable = 0;
             m.drag.activity = m.other;
             return &m.drag;
         },
         [](const Command* command) { return command == nullptr; }},
        {"the same over a row", 12, "PlanActivityPicture",
         [](RuleModel& m) -> void* {
             m.drag.placeable = 0;
             return &m.drag;
         },
         [](const Command* command) { return command == nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model = std::make_unique<RuleModel>();
        void* payload = c.arrange(*model);
        Build();
        auto& column = ColumnNamed(c.column);
        // The payload goes straight to the drop without a question first, so the case shows what
        // the drop itself decides. The command is freed at the end of the round.
        auto command = drop_probe::Make(c.kind, payload, column.graphic.get(), At(column.dropX));
        EXPECT_TRUE(c.made(command.get()));
        columns.clear();
    }
}
} // namespace
