#include "../TemplateWindowFixture.h"
#include "GridGestures.h"

#include "app/CatalogueEvents.h"
#include "app/DocumentServices.h"
#include "app/DutyTemplateWindowRegistry.h"
#include "catalogues/duties/DutyPlanEditModeEvent.h"
#include "controls/PlanGridMessages.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/events/EventBus.h"
#include "core/catalogues/Person.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/catalogues/VagtType.h"
#include "graphics/gestures/DutyModeManager.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "graphics/Visitor.h"
#include "platform/mfc/CDC.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/drawing/DCSetup.h"
#include "views/templates/DutyTemplateFrameWindow.h"
#include "views/templates/DutyTemplateWindow.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/CommandIds.h"

#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

// Counts what the duty-template window asks of the rest of the program.
class Requests : public EventSubscriber
{
public:
    Requests()
    {
        AddEntry(new TypedOnEventEntry<Requests, ActivateVagtTypeDialogEvent>(this, &Requests::OnDutyTypes));
        AddEntry(new TypedOnEventEntry<Requests, RequestPrintEvent>(this, &Requests::OnPrint));
        AddEntry(new TypedOnEventEntry<Requests, RequestPreviewEvent>(this, &Requests::OnPreview));
    }
    int dutyTypes = 0;
    int prints = 0;

private:
    void OnDutyTypes(ActivateVagtTypeDialogEvent*) { ++dutyTypes; }
    void OnPrint(RequestPrintEvent*) { ++prints; }
    void OnPreview(RequestPreviewEvent*) { ++prints; }
};

// The grid row that shows an employee row of a duty template.
class FindDutyRow : public Visitor
{
public:
    explicit FindDutyRow(PlanSchemaRow<Resource, Task, TimeSpan>* row) : row_(row) {}
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override
    {
        if (picture->GetRow() == row_) key = picture->GetItemKey();
        return 0;
    }
    int key = 0;

private:
    PlanSchemaRow<Resource, Task, TimeSpan>* row_;
};

using DutyTemplateWindowTest = TemplateWindowTest;
} // namespace

// The duty template opens in its own window with a row per employee and its duties as bars; after
// Clear, closing asks "Save changes"; after Yes and reopening the rows are the same, without duties.
TEST_F(DutyTemplateWindowTest, AnEditedDutyTemplateIsSavedOnCloseAndReopensWithTheSameRows)
{
    DutyTemplateFrameWindow* frame = OpenWeek();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(GetDutyTemplateWindowRegistry().Find(&frame->GetPlan()), frame);
    EXPECT_FALSE(NoDutyTemplateWindowOpen());
    EXPECT_EQ(frame->GetWindowText(), "Week");
    DutyTemplateWindow* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RowTitles(view), (Names{"Anna", "Jon"}));
    EXPECT_EQ(Bars(view), 2);
    EXPECT_EQ(view->GetColumnCount(), 7);
    EXPECT_FALSE(AnyDutyTemplateWindowDirty());

    Command(frame->m_hWnd, ID_TEMPLATE_CLEAR);
    RunPendingMessages();
    EXPECT_EQ(Bars(view), 0);
    EXPECT_TRUE(AnyDutyTemplateWindowDirty());
    EXPECT_TRUE(Enabled(frame->m_hWnd, ID_TEMPLATE_SAVE));
    EXPECT_TRUE(Enabled(frame->m_hWnd, ID_TEMPLATE_UNDO));

    const HWND window = frame->m_hWnd;
    answers = {IDCANCEL};
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(window)) << "Cancel keeps the window and its changes";
    EXPECT_EQ(Bars(view), 0);
    answers = {IDYES};
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, (Names{"Save changes", "Save changes"}));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(NoDutyTemplateWindowOpen());

    DutyTemplateFrameWindow* reopened = OpenWeek();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(RowTitles(reopened->GetView()), (Names{"Anna", "Jon"}));
    EXPECT_EQ(Bars(reopened->GetView()), 0);
    asked.clear();
    Command(reopened->m_hWnd, ID_TEMPLATE_CLOSE);
    EXPECT_TRUE(asked.empty()) << "nothing changed since opening";
}

// The document's save-all has each open duty template saved when it has unsaved changes.
TEST_F(DutyTemplateWindowTest, SaveAllSavesTheModifiedDutyTemplates)
{
    DutyTemplateFrameWindow* frame = OpenWeek();
    ASSERT_NE(frame, nullptr);
    Command(frame->m_hWnd, ID_TEMPLATE_CLEAR);
    ASSERT_TRUE(AnyDutyTemplateWindowDirty());
    SaveAllDutyTemplateWindows();
    EXPECT_FALSE(AnyDutyTemplateWindowDirty());
    EXPECT_FALSE(CanUndo(&frame->GetPlan())) << "saving ends the history";
    asked.clear();
    Command(frame->m_hWnd, ID_TEMPLATE_CLOSE);
    EXPECT_TRUE(asked.empty()) << "closing right after a save asks nothing";
    DutyTemplateFrameWindow* reopened = OpenWeek();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Bars(reopened->GetView()), 0);
}

// The tool bar offers the duty type list; Print and Preview are in the menu and do nothing here,
// nor do the print commands of the main views; nothing dragged in gets a provisional row.
TEST_F(DutyTemplateWindowTest, TheWindowOffersTheDutyTypesAndNeitherPrintsNorTakesDraggedRows)
{
    DutyTemplateFrameWindow* frame = OpenWeek();
    ASSERT_NE(frame, nullptr);
    Requests requests;
    Command(frame->m_hWnd, ID_TEMPLATE_DUTY_TYPES);
    EXPECT_EQ(requests.dutyTypes, 1);
    DutyTemplateWindow* view = frame->GetView();
    for (UINT id : {ID_TEMPLATE_PRINT, ID_TEMPLATE_PREVIEW, 57607u, 57608u, 57609u}) {
        Command(frame->m_hWnd, id);
        Command(view->m_hWnd, id);
    }
    EXPECT_EQ(requests.prints, 0);
    for (int kind : {0, 1, 2, 8})
        EXPECT_EQ(SendMessage(view->m_hWnd, PGN_CANADDITEM, static_cast<WPARAM>(kind), 0), 0) << kind;
    EXPECT_EQ(SendMessage(view->m_hWnd, PGN_GETADDITEMDATA, 0, 7), 0);
    EXPECT_EQ(asked, Names{});
}

namespace
{
// A band over Anna's duty on day 0 dragged three days on and one row down copies it to Jon's row
// as one step, with Jon's requirements and the original's type; onto Jon's own duty it is refused.
TEST_F(DutyTemplateWindowTest, ADraggedBandCopiesItsDutiesToTheRowsAndDaysItIsDroppedOn)
{
    using grid_gestures::Cell;
    DutyTemplateFrameWindow* frame = OpenWeek();
    ASSERT_NE(frame, nullptr);
    DutyTemplateWindow* view = frame->GetView();
    RunPendingMessages();
    const auto starts = [frame](Person* person) {
        std::vector<std::pair<int, int>> found;
        for (auto* row : frame->GetPlan().GetDutySchema())
            if (row->GetItem()->GetPerson() == person)
                for (const auto& entry : *row)
                    found.emplace_back(entry.first.Days(), entry.second->GetDutyTypeId());
        return found;
    };
    for (auto* row : frame->GetPlan().GetDutySchema())
        if (row->GetItem()->GetPerson() == anna) row->begin()->second->SetDutyTypeId(4);
    ASSERT_EQ(starts(jon), (std::vector<std::pair<int, int>>{{2, 0}}));

    const POINT annaDay0 = Cell(*view, 0, 0);
    grid_gestures::PressMoveRelease(*view, annaDay0, POINT{annaDay0.x + 5, annaDay0.y + 2});
    grid_gestures::PressMoveRelease(*view, annaDay0, Cell(*view, 2, 1));
    EXPECT_EQ(starts(jon), (std::vector<std::pair<int, int>>{{2, 0}})) << "refused";
    EXPECT_FALSE(CanUndo(&frame->GetPlan()));

    grid_gestures::PressMoveRelease(*view, annaDay0, Cell(*view, 3, 1));
    EXPECT_EQ(starts(jon), (std::vector<std::pair<int, int>>{{2, 0}, {3, 4}}));
    EXPECT_EQ(starts(anna), (std::vector<std::pair<int, int>>{{0, 4}}));
    for (auto* row : frame->GetPlan().GetDutySchema())
        if (row->GetItem()->GetPerson() == jon) {
            EXPECT_EQ(row->Find(TimeSpan(3, 8, 0, 0))->GetRequirements().Count(),
                      jon->GetRequirements().size());
        }
    Command(frame->m_hWnd, ID_TEMPLATE_UNDO);
    EXPECT_EQ(starts(jon), (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_FALSE(CanUndo(&frame->GetPlan()));
}
} // namespace

// The duty pen's band on a template row counts a day only once the cursor has come to a day other
// than the last, and before the first move that is day 0: a press and a small move inside day 0
// add nothing, the same inside day 3 add that day's duty.
TEST_F(DutyTemplateWindowTest, TheFirstSmallMoveOfTheDutyPenOnDayZeroAddsNothing)
{
    DutyTemplateFrameWindow* frame = OpenWeek();
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 1000, 300);
    RunPendingMessages();
    DutyTemplateWindow* view = frame->GetView();
    // The rows learn where their period lies on the screen when they are drawn.
    view->UpdateWindow();
    // Jon's row: his duty lies on day 2, days 0 and 3 are free.
    auto* jon = frame->GetPlan().GetDutySchema().Back();
    ASSERT_EQ(jon->Count(), 1u);
    FindDutyRow find(jon);
    view->GetPicture()->AcceptAll(&find);
    const int gridRow = find.key;
    ASSERT_GT(gridRow, 0);
    ASSERT_GT(gridRow, 0);
    VagtType type(1, 1, Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0)), TimeSpan(0, 8, 0, 0),
                  "Early", 0);
    // The pen follows the catalogue only once it is there.
    GetDutyModeManager();
    PublishEvent(new DutyPlanEditModeEvent(1, &type));
    ASSERT_TRUE(IsDutyPenModeOn());
    const struct {
        int day;
        std::size_t duties;
    } cases[] = {{0, 1u}, {3, 2u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        POINT press{RowMinutes(TimeSpan(c.day, 0, 0, 0)) + 720, 50};
        {
            MappedWindowDC dc(view->CreateItemDCSetup(gridRow), view->GetWindow());
            dc->LPtoDP(&press);
        }
        ASSERT_TRUE(view->RowToClient(gridRow, press));
        SimulateMouse(view->m_hWnd, WM_LBUTTONDOWN, press);
        SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{press.x + 2, press.y});
        SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{press.x + 4, press.y});
        SimulateMouse(view->m_hWnd, WM_LBUTTONUP, POINT{press.x + 4, press.y});
        RunPendingMessages();
        EXPECT_EQ(jon->Count(), c.duties);
        EXPECT_EQ(frame->GetPlan().GetDutySchema().Front()->Count(), 1u) << "Anna's row";
    }
    PublishEvent(new DutyPlanEditModeEvent(0, nullptr));
}
