#include "../ConstraintPaneFixture.h"
#include "MenuClick.h"

#include "commands/projects/PlanEditConstraintEvent.h"
#include "commands/projects/TemplateEditConstraintEvent.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "graphics/constraints/EditConstraintDialog.h"
#include "graphics/constraints/MenuEditConstraintCommand.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/Window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace constraint_pane;

constexpr int EarliestField = 1371;
constexpr int LatestField = 1373;

// While it lives, the first popup menu shown is read, and the entry of the given text is chosen
// (another text closes the menu unchosen).
class MenuAnswer : public QObject
{
public:
    explicit MenuAnswer(QString choose) : choose_(std::move(choose)) { qApp->installEventFilter(this); }
    ~MenuAnswer() override { qApp->removeEventFilter(this); }

    std::vector<std::pair<std::string, bool>> shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(object);
        if (menu && event->type() == QEvent::Show && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, menu, [this, menu] {
                for (QAction* action : menu->actions())
                    shown.emplace_back(action->text().toStdString(), action->font().bold());
                for (QAction* action : menu->actions())
                    if (action->text() == choose_) return ClickMenuAction(menu, action);
                menu->close();
            });
        }
        return false;
    }

private:
    QString choose_;
    bool seen_ = false;
};

// Answers the edit dialog as a person: each step types both fields and presses a key; a step
// after a refusing message box runs once the box is answered. Records the boxes' texts, what the
// dialog showed first, and where the focus was.
class DialogAnswer
{
public:
    struct Step {
        const char* earliest;
        const char* latest;
        int key;
    };

    explicit DialogAnswer(std::vector<Step> steps) : steps_(std::move(steps))
    {
        previous_ = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            boxes.emplace_back(text);
            // The dialog puts the focus on the field at fault once the box is gone.
            QTimer::singleShot(0, [this] {
                focusAfterBox = GetDlgCtrlID(GetFocus());
                Next();
            });
            return IDOK;
        });
        CheckForDialog();
    }
    ~DialogAnswer() { SetMessageBoxAnswerer(previous_); }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    std::vector<std::string> boxes;
    std::string shownEarliest;
    std::string shownLatest;
    int focusAtStart = 0;
    int wholeTextSelected = 0;
    int focusAfterBox = 0;
    bool opened = false;

private:
    // The dialog opens inside a later message; its first field has the focus once it is there.
    void CheckForDialog()
    {
        QTimer::singleShot(0, [this] {
            HWND focus = GetFocus();
            if (!focus || GetDlgCtrlID(focus) != EarliestField) return CheckForDialog();
            opened = true;
            dialog_ = GetParent(focus);
            focusAtStart = GetDlgCtrlID(focus);
            shownEarliest = Text(EarliestField);
            shownLatest = Text(LatestField);
            DWORD start = 0, end = 0;
            SendMessage(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            wholeTextSelected = start == 0 && end == shownEarliest.size();
            Next();
        });
    }
    void Next()
    {
        if (next_ >= steps_.size()) return;
        const Step& step = steps_[next_++];
        SetDlgItemText(dialog_, EarliestField, step.earliest);
        SetDlgItemText(dialog_, LatestField, step.latest);
        SimulateKey(GetDlgItem(dialog_, LatestField), step.key, true);
    }
    std::string Text(int id)
    {
        char text[32] = {};
        GetDlgItemText(dialog_, id, text, sizeof text);
        return text;
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    HWND dialog_ = nullptr;
    MessageBoxAnswerer previous_;
};

template <class E> class Count : public EventSubscriber
{
public:
    Count() { AddEntry(new TypedOnEventEntry<Count, E>(this, &Count::On)); }
    void On(E*) { ++count; }
    int count = 0;
};

// A predecessor with one successor later in its row: the line runs right at plan y 557.
class ConstraintMenuTest : public ConstraintPaneTest
{
protected:
    void SetUp() override
    {
        ConstraintPaneTest::SetUp();
        constraint = Constrain(Bar({1000, 540, 2000, 575}), Bar({2500, 540, 3000, 575}), 4, 2);
        ShowLines();
        Paint();
        onLine = OnScreen({{2300, 557}})[0];
    }
    std::vector<std::pair<std::string, bool>> RightClick(POINT point, const QString& choose)
    {
        MenuAnswer answer(choose);
        Mouse(WM_RBUTTONDOWN, point);
        Mouse(WM_RBUTTONUP, point);
        RunPendingMessages();
        return answer.shown;
    }
    void DoubleClick(POINT point)
    {
        Mouse(WM_LBUTTONDOWN, point);
        Mouse(WM_LBUTTONUP, point);
        Mouse(WM_LBUTTONDBLCLK, point);
        Mouse(WM_LBUTTONUP, point);
        RunPendingMessages();
    }
    std::pair<int, int> Distances() const { return {constraint->GetEarliest(), constraint->GetLatest()}; }

    RelativeConstraint<Time>* constraint = nullptr;
    POINT onLine{};
};

// The line's menu: the edit entry first and bold, then the removal, which deletes at once and
// comes back with undo. Beside the line there is no menu.
TEST_F(ConstraintMenuTest, TheLineOffersEditAndRemove)
{
    EXPECT_TRUE(RightClick(POINT{onLine.x, onLine.y + 6}, "Remove constraint").empty());
    const std::vector<std::pair<std::string, bool>> entries{{"Edit constraint...", true},
                                                            {"Remove constraint", false}};
    EXPECT_EQ(RightClick(onLine, "Cancel"), entries);
    EXPECT_EQ(project.GetRelativeConstraints().Count(), 1u);

    EXPECT_EQ(RightClick(onLine, "Remove constraint"), entries);
    EXPECT_TRUE(project.GetRelativeConstraints().IsEmpty());
    ASSERT_TRUE(GetUndoRegistry().CanUndo(&plan));
    GetUndoRegistry().Undo(&plan);
    ASSERT_EQ(project.GetRelativeConstraints().Count(), 1u);
    EXPECT_EQ(project.GetRelativeConstraints().Front(), constraint);
}

// A double click opens the dialog on the constraint's distances with the earliest selected; OK
// records one step that announces the change on do, undo and redo.
TEST_F(ConstraintMenuTest, EditingIsOneUndoStep)
{
    Count<PlanEditConstraintEvent> edits;
    {
        DialogAnswer answer({{"7", "-2", VK_RETURN}});
        DoubleClick(onLine);
        ASSERT_TRUE(answer.opened);
        EXPECT_EQ(answer.shownEarliest, "4");
        EXPECT_EQ(answer.shownLatest, "2");
        EXPECT_EQ(answer.focusAtStart, EarliestField);
        EXPECT_TRUE(answer.wholeTextSelected);
        EXPECT_TRUE(answer.boxes.empty());
    }
    EXPECT_EQ(Distances(), std::make_pair(7, -2));
    EXPECT_EQ(edits.count, 1);
    EXPECT_EQ(constraint->IsDirty(), 1);
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(Distances(), std::make_pair(4, 2));
    EXPECT_EQ(edits.count, 2);
    EXPECT_EQ(constraint->IsDirty(), 0);
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(Distances(), std::make_pair(7, -2));
    EXPECT_EQ(edits.count, 3);

    // OK without a change is a step too.
    GetUndoRegistry().Clear(&plan);
    {
        DialogAnswer answer({{"7", "-2", VK_RETURN}});
        RightClick(onLine, "Edit constraint...");
        EXPECT_TRUE(answer.opened);
    }
    EXPECT_TRUE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_EQ(edits.count, 4);
}

// A distance out of range or an earliest distance below the latest keeps the dialog open with the
// focus on the field at fault; Cancel then leaves the constraint as it was and records nothing.
TEST_F(ConstraintMenuTest, RefusedValuesKeepTheDialogOpen)
{
    struct Case {
        const char* earliest;
        const char* latest;
        const char* message;
        int field;
    };
    const Case cases[] = {
        {"100001", "2", "Please enter an integer between -100000 and 100000.", EarliestField},
        {"3", "-100001", "Please enter an integer between -100000 and 100000.", LatestField},
        {"3", "x", "Please enter an integer.", LatestField},
        {"1", "3", "Earliest must not be smaller than Latest.", EarliestField},
    };
    Count<PlanEditConstraintEvent> edits;
    for (const Case& c : cases) {
        DialogAnswer answer({{c.earliest, c.latest, VK_RETURN}, {"9", "9", VK_ESCAPE}});
        DoubleClick(onLine);
        EXPECT_EQ(answer.boxes, std::vector<std::string>{c.message});
        EXPECT_EQ(answer.focusAfterBox, c.field) << c.message;
        EXPECT_EQ(Distances(), std::make_pair(4, 2)) << c.message;
    }
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_EQ(edits.count, 0);

    // Equal distances are a window of one day.
    DialogAnswer answer({{"3", "3", VK_RETURN}});
    DoubleClick(onLine);
    EXPECT_TRUE(answer.boxes.empty());
    EXPECT_EQ(Distances(), std::make_pair(3, 3));
}

// A template's constraint is edited the same way and announces itself as a template's.
TEST_F(ConstraintMenuTest, TemplateConstraintsAreEditedAlike)
{
    Range<Time> templateWindow{Date(2024, 1, 1), Date(2024, 12, 31)};
    struct TemplatePlan : model_fixture::ModelPlan<TimeSpan>, UndoClient {
        using ModelPlan::ModelPlan;
    } templ{&templateWindow, Range<TimeSpan>(TimeSpan(), TimeSpan(14, 0, 0, 0))};
    Project<TimeSpan> templateProject{&templ, &templ.projects};
    auto* lhs = new ProjectActivity<TimeSpan>(&templateProject);
    auto* rhs = new ProjectActivity<TimeSpan>(&templateProject);
    templateProject.AddActivity(lhs);
    templateProject.AddActivity(rhs);
    auto* templateConstraint = new RelativeConstraint<TimeSpan>(0, lhs, rhs, 1, 0);
    templateProject.AddRelativeConstraint(templateConstraint);
    Count<TemplateEditConstraintEvent> edits;
    {
        DialogAnswer answer({{"5", "4", VK_RETURN}});
        MenuEditConstraintCommand<TimeSpan> entry(templateConstraint, 0);
        EXPECT_EQ(entry.GetId(), 3000u);
        entry.Execute();
    }
    EXPECT_EQ(templateConstraint->GetEarliest(), 5);
    EXPECT_EQ(templateConstraint->GetLatest(), 4);
    EXPECT_EQ(edits.count, 1);
    GetUndoRegistry().Undo(&templ);
    EXPECT_EQ(templateConstraint->GetEarliest(), 1);
    EXPECT_EQ(templateConstraint->GetLatest(), 0);
    GetUndoRegistry().Clear(&templ);
}
} // namespace
