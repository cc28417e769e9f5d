/*
 * Runs the setup wizard with scripted clicks and checks what its buttons set off. The catalogue
 * buttons are judged by the events they publish, which a subscriber notes in order. The Plans
 * button opens a second dialog on top of the wizard, so that script moves from one to the other
 * and, when the save prompt is cancelled, back again to close both. ShowSetupWizard returns once
 * the wizard has closed, and the results are checked after that.
 */
#include "PlanDialogsFixture.h"

#include "app/CatalogueEvents.h"
#include "app/dialogs/DialogSetupWizard.h"
#include "core/events/EventSubscriber.h"
#include "core/events/OnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"

#include <type_traits>

namespace
{
using namespace plan_dialogs;
using Step = DialogScript::Step;

constexpr int CompetencesButton = 3511, WorkHoursButton = 1732, EmployeesButton = 1680,
              WorkTeamsButton = 1674, PlansButton = 1675;

// The names of the catalogue requests published, in order, with whether a request asks for the
// catalogue's default place.
class CatalogueRequests : public EventSubscriber
{
public:
    // One entry for each event type; the names are what the test compares, so opening a catalogue
    // and expanding it are told apart.
    CatalogueRequests()
    {
        Add<ActivateCompetenceCataloqueEvent>("competences");
        Add<ExpandCompetenceCataloqueEvent>("expand competences");
        Add<ActivateWorkHourCataloqueEvent>("work hours");
        Add<ExpandWorkHourCataloqueEvent>("expand work hours");
        Add<ActivateEmployeeCataloqueEvent>("employees");
        Add<ActivateWorkTeamCataloqueEvent>("work teams");
    }
    std::vector<std::string> names;
    // Turns false at the first value that is not 0 and stays so. It is also true when no request
    // came at all, so the names have to be checked with it.
    bool defaultPlaces = true;

private:
    template <class E> class Entry : public OnEventEntry
    {
    public:
        Entry(CatalogueRequests* owner, const char* name) : owner_(owner), name_(name) {}
        int Handle(Event* event) override
        {
            // An event of another type is passed over with 0; one that is noted gives 1.
            auto* typed = dynamic_cast<E*>(event);
            if (!typed) return 0;
            owner_->names.emplace_back(name_);
            // Decided at compile time, so that the template also compiles for event types that
            // have no GetRequest.
            if constexpr (std::is_base_of_v<CatalogueRequestEvent, E>)
                for (int value : typed->GetRequest().values)
                    owner_->defaultPlaces = owner_->defaultPlaces && value == 0;
            return 1;
        }

    private:
        CatalogueRequests* owner_;
        const char* name_;
    };
    template <class E> void Add(const char* name) { AddEntry(new Entry<E>(this, name)); }
};

Step OnWizard(std::function<void(HWND)> action)
{
    return {"Setup wizard", std::move(action)};
}

using SetupWizardTest = PlanDialogsTest;

// Each catalogue button asks for its catalogue at its default place (competences and work-hour
// profiles expanded), and the wizard stays open until it is closed.
TEST_F(SetupWizardTest, TheCatalogueButtonsAskForTheirCataloguesAndTheWizardStays)
{
    // Made before the wizard is shown, so that no request is missed.
    CatalogueRequests requests;
    std::vector<Step> steps;
    for (const int button : {CompetencesButton, WorkHoursButton, EmployeesButton, WorkTeamsButton})
        steps.push_back(OnWizard([button](HWND dialog) { DialogScript::Click(dialog, button); }));
    // This last click also proves that the wizard stayed: had an earlier button closed it, steps
    // would be left over and the script would not be finished.
    steps.push_back(OnWizard([](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); }));
    DialogScript script(steps);
    ShowSetupWizard();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(requests.names, (std::vector<std::string>{"competences", "expand competences", "work hours",
                                                        "expand work hours", "employees", "work teams"}));
    EXPECT_TRUE(requests.defaultPlaces);
}

// Opening a plan from the wizard's Plans dialog closes both. An open plan with unsaved changes is
// asked about first: Yes saves it before the other opens; Cancel keeps it, changed, with both
// dialogs still up until they are closed.
TEST_F(SetupWizardTest, OpeningAPlanFromItsPlansDialogEndsBothAfterTheSavePrompt)
{
    Store(2, "March", Date(2024, 3, 1), Date(2024, 3, 8));
    Store(5, "April", Date(2024, 4, 1), Date(2024, 5, 1));
    struct Case {
        const char* name;
        bool dirtyPlanBefore;
        int answer;
        std::vector<std::string> asked;
        int saves;
        int openAfter;
    };
    // In the first case nothing is asked, so its answer is not used. In the last, Cancel leaves
    // plan 2 open and saves nothing.
    const Case cases[] = {
        {"no plan open", false, IDYES, {}, 0, 5},
        {"a changed plan, saved", true, IDYES, {"Save changes to plan"}, 1, 5},
        {"a changed plan, cancelled", true, IDCANCEL, {"Save changes to plan"}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dirtyPlanBefore) {
            OpenPlan(*GetPlanIDMap().Find(2));
            // A plan just opened has no changes; the flag makes it count as modified, which brings
            // up the save prompt.
            GetActualPlan()->SetFlag(1);
        }
        std::vector<std::string> asked;
        const MessageBoxAnswerer previous = SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT) {
            asked.emplace_back(text);
            return c.answer;
        });
        // Started after the plan has been opened and changed, so it counts only the saves made
        // from the wizard.
        SaveLog count;
        // Rows count from 0, so row 1 is the second plan, April, with id 5.
        std::vector<Step> steps{OnWizard([](HWND dialog) { DialogScript::Click(dialog, PlansButton); }),
                                {"Plans", [](HWND dialog) { ClickRow(dialog, 1); }},
                                {"Plans", [](HWND dialog) { DialogScript::Click(dialog, OpenButton); }}};
        // After Cancel both dialogs are still up, so the script closes Plans first and then the
        // wizard beneath it. In the other cases they close by themselves, and further steps would
        // never be used.
        if (c.answer == IDCANCEL) {
            steps.push_back({"Plans", [](HWND dialog) { DialogScript::Click(dialog, CloseButton); }});
            steps.push_back(OnWizard([](HWND dialog) { DialogScript::Click(dialog, IDCANCEL); }));
        }
        DialogScript script(steps);
        ShowSetupWizard();
        // The answerer refers to variables of this round, so the previous one is put back before
        // they go out of scope and before an ASSERT can leave the test early.
        SetMessageBoxAnswerer(previous);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(count.saves, c.saves);
        ASSERT_NE(GetActualPlan(), nullptr);
        EXPECT_EQ(GetActualPlan()->GetPlanID(), GetPlanIDMap().Find(c.openAfter));
        // Only the cancelled case leaves a changed plan open; otherwise it is the newly opened
        // one.
        EXPECT_EQ(IsPlanModified(), c.answer == IDCANCEL);
        EXPECT_EQ(DialogScript::Shown("Setup wizard"), nullptr);
        // The next case has to start with no plan open.
        ClosePlan();
    }
}
} // namespace
