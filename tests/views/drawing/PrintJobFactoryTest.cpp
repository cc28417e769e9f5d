/*
 * Each test queues an answer to the modal "Print options" dialog and then calls one of the factory
 * functions, which returns only after the dialog has closed. What comes back is judged by the
 * dynamic type of the job, the messages gathered by the fixture and the printout choice left in
 * the print options. The fixture opens a two-week plan, registers its view with the factory and
 * switches the global resolution and locale, so that the header texts are predictable. Those
 * global settings are put back after each test.
 */
#include "views/drawing/PrintJobFactory.h"
#include "../../app/PlanDatabase.h"
#include "../TestPlanView.h"
#include "app/ResolutionManager.h"
#include "app/settings/PrintOptions.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/projects/Project.h"
#include "core/plan/TemplatePlan.h"
#include "db/plan/PlanRegister.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Input.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/Window.h"
#include "printing/ActivitySchedulePrintJob.h"
#include "printing/DutySchedulePrintJob.h"
#include "printing/NewProjectPlanPrintJob.h"
#include "printing/ProjectPrintJob.h"

#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// Answers from 0 up pick a printout; the negative ones pick none.
constexpr int Cancel = -1;
// "Print" pressed with no printout checked, as when the stored choice is none of the four.
constexpr int NoneChecked = -2;

class PrintJobFactoryTest : public PlanDatabaseTest
{
protected:
    // The resolution manager, the default locale and the factory's view pointer are shared by the
    // whole process, so whatever is changed here must be undone in TearDown.
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        // The header dates are expected day first, as in 04/03/2024, which depends on this locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // The period runs from Monday to Monday with its end excluded: 14 days, the last of them
        // March 17.
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        OpenPlan(*row);
        ASSERT_NE(GetActualPlan(), nullptr);
        ResolutionManager& resolutions = ResolutionManager::Instance();
        previousResolution_ = resolutions.GetCurrent();
        // The headers below name this resolution "Week", so the tests rely on its place in the
        // list.
        resolutions.SetResolution(resolutions.GetResolutions().at(1));
        GetPrintJobFactory().activityPlanView = &view;
    }
    void TearDown() override
    {
        // The view is a member of the fixture and dies after this, so the factory must not keep
        // pointing at it.
        GetPrintJobFactory().activityPlanView = nullptr;
        ResolutionManager::Instance().SetResolution(previousResolution_);
        QLocale::setDefault(QLocale::system());
        PlanDatabaseTest::TearDown();
    }

    // The person in "Print options": picks the printout of that kind and presses "Print", or
    // presses Escape.
    static void Answer(int kind)
    {
        // The timer fires only when messages are next processed, which happens inside the dialog's
        // own loop. An answer therefore has to be queued before the factory is called, and each
        // one serves a single dialog.
        QTimer::singleShot(0, [kind] {
            HWND focus = GetFocus();
            // This needs the focus to be on a direct child of the dialog; the buttons are looked
            // up in that parent.
            HWND dialog = GetParent(focus);
            if (kind == Cancel) {
                SimulateKey(focus, VK_ESCAPE, true);
                SimulateKey(focus, VK_ESCAPE, false);
                return;
            }
            // Control ids indexed by the answer and not in ascending order: answer 2 clicks 1545.
            const int buttons[] = {1544, 1542, 1545, 1543};
            // The click is sent, not posted, so the button is checked before Return is pressed.
            // NoneChecked must skip it, as -2 is no index into the array.
            if (kind != NoneChecked) SendMessage(GetDlgItem(dialog, buttons[kind]), BM_CLICK, 0, 0);
            SimulateKey(focus, VK_RETURN, true);
            SimulateKey(focus, VK_RETURN, false);
        });
    }

    std::unique_ptr<PlanID> row;
    TestPlanView view;

private:
    Resolution* previousResolution_ = nullptr;
};

TEST_F(PrintJobFactoryTest, TheChosenPrintoutOfTheActivityPlan)
{
    struct Case {
        int stored;
        int answer;
        const char* job; // "plan", "activities", "duties" or none
        const char* message;
        int storedAfter;
    };
    // In the first four cases the stored choice differs from the answer, so a choice that was not
    // stored would show. Confirming with nothing checked stores -1 and gives neither a job nor a
    // message.
    const Case cases[] = {
        {3, 0, "plan", nullptr, 0},
        {0, 1, "activities", nullptr, 1},
        {0, 2, nullptr, "Not yet implemented", 2},
        {0, 3, "duties", nullptr, 3},
        {2, Cancel, nullptr, nullptr, 2},
        {7, NoneChecked, nullptr, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        GetPrintOptions().SetPrintKind(c.stored);
        messages.clear();
        Answer(c.answer);
        std::unique_ptr<PrintJob> job(CreateActivityPlanPrintJob());
        // The null test comes first because every cast of a null job fails too and would end in
        // "?", which stands for a job of an unexpected type.
        const std::string kind = !job                                                 ? ""
                                 : dynamic_cast<NewProjectPlanPrintJob*>(job.get())   ? "plan"
                                 : dynamic_cast<ActivitySchedulePrintJob*>(job.get()) ? "activities"
                                 : dynamic_cast<DutySchedulePrintJob*>(job.get())     ? "duties"
                                                                                      : "?";
        EXPECT_EQ(kind, c.job ? c.job : "");
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(GetPrintOptions().GetPrintKind(), c.storedAfter)
            << "Print stores the choice, Cancel keeps the old one";
    }
}

TEST_F(PrintJobFactoryTest, TheGraphicalPlanIsTitledWithThePlanItsPeriodAndTheResolution)
{
    // Three different values, so that a mix-up between the header fields would be noticed.
    GetPrintOptions().SetProjectCols(3);
    GetPrintOptions().SetProjectRows(2);
    GetPrintOptions().SetProjectToolTips(1);
    Answer(0);
    std::unique_ptr<PrintJob> job(CreateActivityPlanPrintJob());
    auto* plan = dynamic_cast<NewProjectPlanPrintJob*>(job.get());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetView(), &view);
    const ProjectPrintHeader& header = plan->GetHeader();
    EXPECT_EQ(header.pagesAcross, 3);
    EXPECT_EQ(header.pagesDown, 2);
    EXPECT_EQ(header.printToolTips, 1);
    EXPECT_EQ(header.title, "March");
    // March 4, 2024 begins week 10, and the excluded end on March 18 leaves week 11 as the last.
    EXPECT_EQ(header.header, "Period : Weeks 10 to 11 - Resolution : Week");
}

// Templates and single projects print only the graphical plan.
TEST_F(PrintJobFactoryTest, TemplatesAndProjectsPrintTheGraphicalPlanOnly)
{
    ProjectTemplateID record;
    record.title.AssignChars("Kitchen");
    record.weeks = 4;
    TemplatePlan templatePlan(record);
    ActualPlan* open = GetActualPlan();
    Project<Time> project(open, &open->GetProjectList());
    project.ShortTitleRef().AssignChars("K1");
    // Far beyond any fixed buffer: titles grow with their text.
    const std::string title(300, 'x');
    project.TitleRef().AssignChars(title.c_str());

    // The makers are wrapped so that each call happens after its answer has been queued.
    const std::function<PrintJob*()> makers[] = {[&] { return CreateTemplatePrintJob(&view, &templatePlan); },
                                                 [&] { return CreateProjectPrintJob(&project); }};
    for (const auto& make : makers) {
        for (int answer : {1, 2, 3, NoneChecked, Cancel}) {
            SCOPED_TRACE(answer);
            // A stored 7 matches no button, so the dialog opens with none checked.
            GetPrintOptions().SetPrintKind(answer == NoneChecked ? 7 : 0);
            messages.clear();
            Answer(answer);
            EXPECT_EQ(std::unique_ptr<PrintJob>(make()), nullptr);
            // Confirming with nothing checked brings the message here, whereas the activity plan's
            // dialog closes silently.
            EXPECT_EQ(messages, answer == Cancel ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"Not yet implemented"});
        }
    }

    Answer(0);
    std::unique_ptr<PrintJob> job(CreateTemplatePrintJob(&view, &templatePlan));
    auto* plan = dynamic_cast<NewProjectPlanPrintJob*>(job.get());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetView(), &view);
    EXPECT_EQ(plan->GetHeader().title, "Kitchen");
    // A template has no calendar dates, so its header gives the number of weeks instead.
    EXPECT_EQ(plan->GetHeader().header, "Weeks 4 - Resolution : Week");

    Answer(0);
    job.reset(CreateProjectPrintJob(&project));
    auto* single = dynamic_cast<ProjectPrintJob*>(job.get());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetProject(), &project);
    EXPECT_EQ(single->GetHeader().title, "K1 " + title);
    // The project has no activities of its own and the header shows the open plan's period, with
    // the last included day as its end.
    EXPECT_EQ(single->GetHeader().header, "Period : 04/03/2024 to 17/03/2024 - Resolution : Week");
}
} // namespace
