/*
 * Runs the catalogue and the requirements dialog side by side and checks how a competence passes
 * between them. The dialog's button publishes an event, the server here turns it into an open
 * catalogue, and a drag or a direct drop puts a competence into the dialog's list. Both windows
 * then refer to the same Qualification object, so the catalogue may delete it only when no open
 * dialog lists it. Both tests rely on the two competences that SetUp stores, with "Crane driver"
 * in row 1.
 */
#include "../../dialogs/OpenPlanFixture.h"
#include "DialogScript.h"

#include "app/CatalogueEvents.h"
#include "app/FloatingDialogServerBase.h"
#include "catalogues/CatalogueWindows.h"
#include "catalogues/competences/DialogCompetenceCataloque.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/QualificationStore.h"
#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "dragdrop/ProjectActivityCompetenceListBoxDropTarget.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Catalogue = DialogCompetenceCataloque;
using Requirements = ProjectActivetyRequirementsDialog;

// The document's part: opens the catalogue on the requests that windows publish.
class CompetenceServer : public FloatingDialogServerBase, public EventSubscriber
{
public:
    CompetenceServer()
    {
        // Registering in the constructor means the server is listening before SetUp opens the
        // dialog whose button publishes the event.
        AddEntry(new TypedOnEventEntry<CompetenceServer, ActivateCompetenceCataloqueEvent>(
            this, &CompetenceServer::OnActivate));
    }
    int CreateDialog(const FloatingDialogRequest& request) override
    {
        return CreateCompetenceCataloque(*this, request);
    }
    void OnActivate(ActivateCompetenceCataloqueEvent* event) { Activate(event->GetRequest()); }
};

class CompetenceDragTest : public open_plan::OpenPlanTest
{
protected:
    void SetUp() override
    {
        OpenPlanTest::SetUp();
        LoadCatalogues();
        for (const char* text : {"Welder", "Crane driver"}) {
            // The count grows with each insert, so "Welder" gets sequence 1 and "Crane driver"
            // gets 2, which fixes their rows as 0 and 1.
            auto* competence = new Qualification(0, QualificationList->Count() + 1, text, "X");
            ASSERT_EQ(InsertQualification(*competence), 0);
            QualificationList->Insert(Row<Qualification>(competence->GetSequence(), competence->GetId()),
                                      competence);
        }
        // The dialog takes over the drop target, and the drag test depends on it. The dialog is
        // then found by its activity, as opening it returns no pointer used here.
        OpenRequirementsDialog(piles, std::make_unique<ProjectActivityCompetenceListBoxDropTarget>());
        RunPendingMessages();
        requirements = Requirements::FindOpen(piles);
        ASSERT_NE(requirements, nullptr);
    }
    void TearDown() override
    {
        server.Close();
        // A dialog that has already closed leaves this pointer stale, so it is looked up by
        // activity before being used.
        if (Requirements::FindOpen(piles)) requirements->DestroyWindow();
        RunPendingMessages();
        OpenPlanTest::TearDown();
    }
    Catalogue* Window() { return dynamic_cast<Catalogue*>(server.GetDialog()); }
    // A person's click on a row of the catalogue's list, then on its Delete button.
    void DeleteInCatalogue(int row)
    {
        const HWND list = Window()->GetList().GetSafeHwnd();
        RECT r{};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        DialogScript::ClickAt(list, POINT{r.left + 5, (r.top + r.bottom) / 2});
        RunPendingMessages();
        DialogScript::Click(Window()->GetSafeHwnd(), Catalogue::DeleteId);
        RunPendingMessages();
    }
    // Searches by text in the list itself, so null means that the competence has left the
    // catalogue.
    static Qualification* Competence(const char* text)
    {
        for (const auto& entry : *QualificationList)
            if (std::string(entry.second->GetText()) == text) return entry.second.get();
        return nullptr;
    }
    static RECT Rect(HWND window)
    {
        RECT r{};
        GetWindowRect(window, &r);
        return r;
    }

    CompetenceServer server;
    Requirements* requirements = nullptr;
};

// "Open competence catalogue..." places the catalogue collapsed left of the requirements dialog,
// 10 pixels apart; a competence pressed in its list and released over the requirements list
// arrives there as a new row and stays in the catalogue.
TEST_F(CompetenceDragTest, ACompetenceDraggedFromTheCatalogueArrivesInTheRequirementsList)
{
    ::MoveWindow(requirements->GetSafeHwnd(), 500, 120, 300, 330, TRUE);
    DialogScript::Click(requirements->GetSafeHwnd(), Requirements::CatalogueId);
    RunPendingMessages();
    Catalogue* catalogue = Window();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_FALSE(catalogue->IsExpanded());
    // The dialog was moved to left 500 and top 120, so the catalogue's right edge belongs at 490
    // and its top at 120.
    EXPECT_EQ(Rect(catalogue->GetSafeHwnd()).right, 500 - 10);
    EXPECT_EQ(Rect(catalogue->GetSafeHwnd()).top, 120);

    const HWND list = catalogue->GetList().GetSafeHwnd();
    RECT row{};
    SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    const POINT pressed{row.left + 10, (row.top + row.bottom) / 2};
    // The release point is given in the requirements list's coordinates, then taken through the
    // screen into the catalogue list's. The mouse messages go to the list where the drag began,
    // even when the pointer is outside it.
    POINT over{20, 5};
    ClientToScreen(requirements->GetList().GetSafeHwnd(), &over);
    ScreenToClient(list, &over);
    SimulateMouse(list, WM_LBUTTONDOWN, pressed);
    SimulateMouse(list, WM_MOUSEMOVE, over);
    SimulateMouse(list, WM_MOUSEMOVE, over);
    SimulateMouse(list, WM_LBUTTONUP, over);
    RunPendingMessages();

    // The checks stop here if no row arrived, because At(0) below needs one.
    ASSERT_EQ(requirements->GetList().GetRowCount(), 1);
    const auto& accepted = requirements->GetList().At(0)->GetAccepted();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_STREQ(accepted.front()->GetText(), "Crane driver");
    EXPECT_EQ(catalogue->GetList().GetRowCount(), 2) << "the competence stays in the catalogue";
    EXPECT_TRUE(IsWindowEnabled(requirements->GetDlgItem(IDOK)));
}

// A competence dropped onto an open requirements dialog is held there until OK: the catalogue
// refuses to delete it while the row is listed, in this dialog or in a second one, and deletes
// it once the rows are gone.
TEST_F(CompetenceDragTest, TheCatalogueKeepsACompetenceThatAnOpenRequirementsDialogHolds)
{
    DialogScript::Click(requirements->GetSafeHwnd(), Requirements::CatalogueId);
    RunPendingMessages();
    ASSERT_NE(Window(), nullptr);
    Qualification* crane = Competence("Crane driver");
    ASSERT_NE(crane, nullptr);
    // The drop is made by a direct call, as this test is about who holds the competence and not
    // about the mouse. The second dialog is opened without a drop target for the same reason.
    requirements->GetList().DropCompetence(crane, 500);
    OpenRequirementsDialog(deck, nullptr);
    RunPendingMessages();
    Requirements* second = Requirements::FindOpen(deck);
    ASSERT_NE(second, nullptr);
    second->GetList().DropCompetence(crane, 500);
    RunPendingMessages();

    DeleteInCatalogue(1);
    EXPECT_EQ(messages, std::vector<std::string>{"Crane driver is in use."});
    // The object has to be the same one and not a copy made again, since both dialogs still point
    // to it.
    EXPECT_EQ(Competence("Crane driver"), crane);
    EXPECT_EQ(Window()->GetList().GetRowCount(), 2);
    EXPECT_EQ(requirements->GetList().At(0)->GetDisplayText(), std::string("Crane driver"));

    // The first dialog's row removed, the second dialog still holds it.
    DialogScript::ClickAt(requirements->GetList().GetSafeHwnd(), POINT{5, 3});
    RunPendingMessages();
    DialogScript::Click(requirements->GetSafeHwnd(), Requirements::RemoveId);
    RunPendingMessages();
    // Without this the earlier refusal would still be listed, and the check for exactly one
    // message would fail.
    messages.clear();
    DeleteInCatalogue(1);
    EXPECT_EQ(messages, std::vector<std::string>{"Crane driver is in use."});

    // Cancel closes the dialog with its row, and the last hold goes with it although OK was not
    // pressed.
    DialogScript::Click(second->GetSafeHwnd(), IDCANCEL);
    RunPendingMessages();
    messages.clear();
    DeleteInCatalogue(1);
    EXPECT_TRUE(messages.empty());
    // Looked up by text again, since crane may no longer point to a living object.
    EXPECT_EQ(Competence("Crane driver"), nullptr);
    EXPECT_EQ(Window()->GetList().GetRowCount(), 1);
}
} // namespace
