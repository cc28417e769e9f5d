#pragma once

#include "DialogScript.h"
#include "PlanDatabase.h"

#include "app/FloatingDialogServerBase.h"
#include "app/settings/Options.h"
#include "catalogues/CatalogueWindows.h"
#include "catalogues/competences/DialogCompetenceCataloque.h"
#include "catalogues/employees/DialogEmployeeHandler.h"
#include "catalogues/employees/EmployeeCompetencePage.h"
#include "catalogues/employees/EmployeeSchedulePage.h"
#include "catalogues/employees/ModeLessDialogEmployee.h"
#include "catalogues/schedules/DialogWorkHourCataloque.h"
#include "catalogues/schedules/WorkHourProfileListBox.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/PersonStore.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/WorkHourProfileStore.h"
#include "dialogs/PropertyPageSheet.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/windows/WindowPos.h"

#include <memory>
#include <string>
#include <vector>

namespace employee_editor
{

// The document's server of the competence catalogue, as the document builds it.
class CompetenceServer : public FloatingDialogServerBase
{
public:
    int CreateDialog(const FloatingDialogRequest& request) override
    {
        return CreateCompetenceCataloque(*this, request);
    }
    DialogCompetenceCataloque* Window() const
    {
        return dynamic_cast<DialogCompetenceCataloque*>(GetDialog());
    }
};

// The document's server of the schedule catalogue.
class ScheduleServer : public FloatingDialogServerBase
{
public:
    int CreateDialog(const FloatingDialogRequest& request) override
    {
        return CreateWorkHourCataloque(*this, request);
    }
    DialogWorkHourCataloque* Window() const { return dynamic_cast<DialogWorkHourCataloque*>(GetDialog()); }
};

// A plain window holding the profile list with its two column extents, where profiles are
// dragged from.
class ProfileListHost : public CDialog
{
public:
    ProfileListHost() : CDialog(&layout_), list(this, nullptr)
    {
        Create(nullptr);
        ShowWindow(SW_SHOW);
    }
    ~ProfileListHost() override
    {
        if (GetSafeHwnd()) DestroyWindow();
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (const auto& entry : *WorkHourProfileList)
            list.AddObject(entry.second.get());
        return TRUE;
    }
    WorkHourProfileListBox list;

protected:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, list.ControlId, list); }

private:
    static inline const DialogTemplate layout_{
        WS_POPUP | WS_CAPTION,
        "Schedules",
        0,
        0,
        120,
        70,
        "MS Sans Serif",
        8,
        {{1692, "STATIC", "", 0, 4, 4, 70, 8},
         {1693, "STATIC", "", 0, 76, 4, 40, 8},
         {WorkHourProfileListBox::ControlId, "LISTBOX", "",
          WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 4, 4, 112,
          60}}};
};

template <class E> class Counted : public EventSubscriber
{
public:
    Counted() { AddEntry(new TypedOnEventEntry<Counted, E>(this, &Counted::On)); }
    void On(E*) { ++count; }
    int count = 0;
};

// A working database with three competences, the profile "Day shift" (Monday to Friday 08:00 to
// 16:00 with a 30-minute break) and two employees, loaded as at start-up; the competence
// catalogue, the profile list and the employee editor side by side.
class EmployeeEditorTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        LoadCatalogues();
        for (const char* text : {"Welder", "Diver", "Crane driver"}) {
            Qualification competence(0, 1, text, std::string(text, 2).c_str());
            ASSERT_EQ(InsertQualification(competence), 0);
        }
        for (const char* title : {"Day shift", "Night shift"}) {
            WorkHourProfile profile(0, 1, title, 0);
            const bool day = std::string(title) == "Day shift";
            for (int d = 0; d < 7; ++d) {
                WorkHourDay& at = profile.GetDays()[static_cast<std::size_t>(d)];
                at.period = day ? Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0))
                                : Range<TimeSpan>(TimeSpan(0, 20, 0, 0), TimeSpan(0, 23, 0, 0));
                at.breaks = TimeSpan(0, 0, day ? 30 : 0, 0);
                at.off = d >= 5;
            }
            ASSERT_EQ(InsertWorkHourProfile(profile), 0);
        }
        for (const char* name : {"Anna Berg", "Bo Dahl"}) {
            Person person(0, name, std::string(name, 2).c_str(), 0);
            ASSERT_EQ(InsertPerson(person), 0);
        }
        LoadCatalogues();
        // The warning about a missing schedule only where a test asks for it.
        GetOptions().SetShowEmployeeScheduleWarning(0);
        OpenWindows();
    }
    void TearDown() override
    {
        CloseWindows();
        PlanDatabaseTest::TearDown();
    }

    void OpenWindows()
    {
        catalogue.Activate(FloatingDialogRequest());
        RunPendingMessages();
        ASSERT_NE(catalogue.Window(), nullptr);
        profiles = std::make_unique<ProfileListHost>();
        RECT at{};
        catalogue.Window()->GetWindowRect(&at);
        ::SetWindowPos(profiles->GetSafeHwnd(), nullptr, static_cast<int>(at.left),
                       static_cast<int>(at.bottom) + 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        RunPendingMessages();
    }
    void CloseWindows()
    {
        if (ModeLessDialogEmployee* editor = Editor()) editor->CloseNow();
        profiles.reset();
        schedules.Close();
        catalogue.Close();
        RunPendingMessages();
    }
    // The editor on the employee, to the right of the catalogue as the employee catalogue opens it.
    ModeLessDialogEmployee* Edit(Person* person)
    {
        RECT at{};
        catalogue.Window()->GetWindowRect(&at);
        EditEmployee(person, nullptr,
                     FloatingDialogRequest(static_cast<int>(at.left), static_cast<int>(at.top),
                                           static_cast<int>(at.right), static_cast<int>(at.bottom), 2, 10));
        RunPendingMessages();
        return Editor();
    }
    static ModeLessDialogEmployee* Editor() { return DialogEmployeeHandler::Instance().GetEditor(); }
    static EmployeeCompetencePage& Competences()
    {
        return static_cast<EmployeeCompetencePage&>(*Editor()->GetCompetencePage().GetPage());
    }
    static EmployeeSchedulePage& Schedule()
    {
        return static_cast<EmployeeSchedulePage&>(*Editor()->GetSchedulePage().GetPage());
    }
    static void ShowSchedulePage()
    {
        Editor()->GetSheet().SetActivePage(1);
        RunPendingMessages();
    }

    static Person* Employee(const char* name)
    {
        for (const auto& entry : *PersonList)
            if (std::string(entry.second->GetName()) == name) return entry.second.get();
        return nullptr;
    }
    static Qualification* Competence(const char* text)
    {
        for (const auto& entry : *QualificationList)
            if (std::string(entry.second->GetText()) == text) return entry.second.get();
        return nullptr;
    }
    static WorkHourProfile* Profile(const char* title)
    {
        for (const auto& entry : *WorkHourProfileList)
            if (std::string(entry.second->GetTitle()) == title) return entry.second.get();
        return nullptr;
    }
    template <class T> static int RowOf(ObjectListBox<T>& list, const T* item)
    {
        for (int row = 0; row < list.GetRowCount(); ++row)
            if (list.At(row) == item) return row;
        return -1;
    }
    static std::vector<std::string> EmployeeRows()
    {
        std::vector<std::string> rows;
        EmployeeCompetenceListBox& list = Competences().GetList();
        for (int row = 0; row < list.GetRowCount(); ++row)
            rows.emplace_back(list.At(row)->GetText());
        return rows;
    }
    // The stored competences of the employee, "priority text" in priority order.
    std::vector<std::string> StoredCompetences(int id)
    {
        return TextRows("SELECT r.Priority || ' ' || q.tekst FROM ResourceQualification r, Qualification q "
                        "WHERE q.id = r.Qualification AND r.ResourceType = " +
                        std::to_string(id) + " ORDER BY r.Priority");
    }

    static RECT RowRect(CListBox& list, int row)
    {
        RECT rect{};
        list.SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // A person's click on a row, which selects it.
    static void ClickRow(CListBox& list, int row)
    {
        const RECT rect = RowRect(list, row);
        DialogScript::ClickAt(list.GetSafeHwnd(),
                              POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        RunPendingMessages();
    }
    // A person's drag of a row of a list onto a point of a window (its client coordinates): press
    // on the row, move out of it, move over the point, release, all queued before the list's drag
    // loop runs them.
    static void DragRow(CListBox& from, int row, HWND onto, POINT point)
    {
        const RECT rect = RowRect(from, row);
        const POINT press{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        ClientToScreen(onto, &point);
        // The window system's own idea of the pointer (a move it sends of itself lands there)
        // is the drop point, so that no move but the drag's own can end elsewhere.
        SetCursorPos(static_cast<int>(point.x) + 1, static_cast<int>(point.y));
        RunPendingMessages();
        ScreenToClient(from.GetSafeHwnd(), &point);
        SimulateMouse(from.GetSafeHwnd(), WM_LBUTTONDOWN, press);
        SimulateMouse(from.GetSafeHwnd(), WM_MOUSEMOVE, POINT{press.x, press.y + 40});
        SimulateMouse(from.GetSafeHwnd(), WM_MOUSEMOVE, point);
        SimulateMouse(from.GetSafeHwnd(), WM_MOUSEMOVE, POINT{point.x + 1, point.y});
        SimulateMouse(from.GetSafeHwnd(), WM_LBUTTONUP, POINT{point.x + 1, point.y});
        RunPendingMessages();
    }
    // A competence of the catalogue dragged onto the employee's list at y.
    void DragCompetence(const char* text, int y)
    {
        CompetenceListBox& list = catalogue.Window()->GetList();
        DragRow(list, RowOf<Qualification>(list, Competence(text)), Competences().GetList().GetSafeHwnd(),
                POINT{20, y});
    }
    // Below the last row of the employee's list.
    static int BelowLastRow()
    {
        RECT client{};
        GetClientRect(Competences().GetList().GetSafeHwnd(), &client);
        return static_cast<int>(client.bottom) - 4;
    }
    void DragProfile(const char* title)
    {
        DragRow(profiles->list, RowOf<WorkHourProfile>(profiles->list, Profile(title)),
                Schedule().GetList().GetSafeHwnd(), POINT{30, 20});
    }
    // The weekly total the schedule page shows.
    static int TotalMinutes()
    {
        TimeSpan total;
        int state = 0;
        TimeEditCtrl::Read(Schedule().GetDlgItem(EmployeeSchedulePage::TotalId), total, state);
        return state == TimeEditCtrl::Recognised ? total.GetMinutes() : -1;
    }
    static bool Enabled(int id) { return IsWindowEnabled(Editor()->GetDlgItem(id)) != FALSE; }
    static void Click(HWND dialog, int id)
    {
        DialogScript::Click(dialog, id);
        RunPendingMessages();
    }
    static std::string Text(HWND window) { return DialogScript::Text(window); }

    CompetenceServer catalogue;
    ScheduleServer schedules; // opened only where a test asks
    std::unique_ptr<ProfileListHost> profiles;
};

} // namespace employee_editor
