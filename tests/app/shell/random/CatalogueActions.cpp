/*
 * Plays random steps on the catalogue windows: it opens one by menu command, or picks an open one
 * and presses a button, types into a field, or clicks or drags a list row. The open windows and
 * their controls are looked up afresh for every step, because the step before may have closed or
 * changed them. Choices come from the generator shared with the caller, so one draw more or less
 * shifts all later choices of a seeded run. Act makes one step of any kind, while DragEntry tries
 * for a drag in particular.
 */
#include "CatalogueActions.h"

#include "PaneTargets.h"
#include "RunReport.h"
#include "WindowText.h"

#include "app/shell/CommandIds.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/DialogRecord.h"
#include "platform/win/dialogs/DialogTable.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <string>
#include <strings.h>
#include <vector>

using random_run::ClassOf;
using random_run::Trace;

namespace
{
// The catalogue and list windows open now: the modeless top-level dialogs.
std::vector<HWND> OpenCatalogues()
{
    std::vector<HWND> open;
    for (HWND window : WindowTable::Instance().All()) {
        DialogRecord* record = DialogTable::Instance().Find(window);
        // Windows without a dialog record are not dialogs; modal ones and hidden ones are passed
        // over too.
        if (!record || record->modal || !IsWindowVisible(window)) continue;
        if (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_CHILD) continue;
        open.push_back(window);
    }
    return open;
}

// Finds only direct children that are visible and enabled, so a step never picks a control a
// person could not use. The class name is compared without regard to case.
std::vector<HWND> Controls(HWND dialog, const char* kind)
{
    std::vector<HWND> found;
    for (HWND child : WindowTable::Instance().All())
        if (GetParent(child) == dialog && IsWindowVisible(child) && IsWindowEnabled(child) &&
            strcasecmp(ClassOf(child).c_str(), kind) == 0)
            found.push_back(child);
    return found;
}

POINT Middle(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A point of the pane: on something drawn, or anywhere in its cells.
POINT Somewhere(IPlanView& pane, std::mt19937& random)
{
    POINT at{};
    // About half the calls try for something drawn; when nothing is found to aim at, the point
    // falls back to anywhere in the cell area.
    if (random() % 2 && AimAtDrawn(pane, random, at)) return at;
    RECT cells{};
    pane.GetCellAreaRect(cells);
    // The floor of 1 keeps the remainder from dividing by zero when the cell area is empty; the
    // point is then its top left corner.
    return POINT{cells.left + static_cast<LONG>(random() % std::max<LONG>(1, cells.right - cells.left)),
                 cells.top + static_cast<LONG>(random() % std::max<LONG>(1, cells.bottom - cells.top))};
}
} // namespace

// One step may do nothing: when the chosen window has no control of the kind drawn, it returns and
// leaves the next try to the next call.
void CatalogueActions::Act(IPlanView& activities, IPlanView& duties)
{
    const std::vector<HWND> open = OpenCatalogues();
    // With no catalogue open one must be opened first; otherwise one step in five opens another.
    // The draw is skipped when the list is empty.
    if (open.empty() || random_() % 5 == 0) {
        static const UINT catalogues[] = {ID_DUTY_TYPES,  ID_WORK_TEAMS,     ID_EMPLOYEES,
                                          ID_COMPETENCES, ID_DUTY_SCHEDULES, ID_PROJECT_LIST};
        const UINT command = catalogues[random_() % 6];
        Trace("catalogue opened " + std::to_string(command));
        // Counts the commands sent, whether or not a new window appears.
        ++opened;
        frame_.SendMessage(WM_COMMAND, command, 0);
        RunPendingMessages();
        return;
    }
    const HWND window = open[random_() % open.size()];
    const unsigned kind = random_() % 4;
    if (kind == 0) {
        // A button of its own: new, submit, delete, stamp, pen, close...
        const std::vector<HWND> buttons = Controls(window, "BUTTON");
        if (buttons.empty()) return;
        const HWND button = buttons[random_() % buttons.size()];
        RECT r{};
        GetClientRect(button, &r);
        Trace("catalogue button " + std::to_string(GetDlgCtrlID(button)));
        // The point is in the button's client coordinates: a button 80 by 24 is pressed and let go
        // at (40, 12).
        SimulateMouse(button, WM_LBUTTONDOWN, Middle(r));
        SimulateMouse(button, WM_LBUTTONUP, Middle(r));
    } else if (kind == 1) {
        // A word typed into one of its fields.
        const std::vector<HWND> fields = Controls(window, "EDIT");
        if (fields.empty()) return;
        const HWND field = fields[random_() % fields.size()];
        // The field is emptied first, then the text goes in one character at a time, as typing
        // does: "Pier 42" makes seven WM_CHAR messages, each handled before the next is sent.
        SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        for (char c : std::string("Pier ") + std::to_string(random_() % 100))
            SendMessage(field, WM_CHAR, static_cast<unsigned char>(c), 0);
    } else {
        // A row of one of its lists clicked, or dragged into a pane.
        const std::vector<HWND> lists = Controls(window, "LISTBOX");
        if (lists.empty()) return;
        const HWND list = lists[random_() % lists.size()];
        // Kind 2 clicks and kind 3 drags, so each of the four kinds is as likely as the others.
        if (kind == 2)
            ClickRow(list);
        else
            DragRow(list, activities, duties);
    }
    RunPendingMessages();
}

// The first round drags from any filled list already open. If there is none it opens one catalogue
// and the second round looks again; if that finds no rows either, the answer is false.
bool CatalogueActions::DragEntry(IPlanView& activities, IPlanView& duties)
{
    for (int round = 0; round < 2; ++round) {
        std::vector<HWND> lists;
        // Lists are gathered from every open catalogue, and empty ones are dropped here so that
        // the draw below falls on one with rows.
        for (HWND window : OpenCatalogues())
            for (HWND list : Controls(window, "LISTBOX"))
                if (SendMessage(list, LB_GETCOUNT, 0, 0) > 0) lists.push_back(list);
        if (!lists.empty()) {
            const bool done = DragRow(lists[random_() % lists.size()], activities, duties);
            RunPendingMessages();
            return done;
        }
        if (round == 0) {
            // The catalogues whose lists hold what the panes take.
            static const UINT catalogues[] = {ID_EMPLOYEES, ID_DUTY_TYPES, ID_WORK_TEAMS, ID_COMPETENCES};
            const UINT command = catalogues[random_() % 4];
            Trace("catalogue opened to drag from " + std::to_string(command));
            ++opened;
            frame_.SendMessage(WM_COMMAND, command, 0);
            // Messages left by the command are handled before the second round searches the
            // windows.
            RunPendingMessages();
        }
    }
    return false;
}

// The rectangle of a row in view of the list, and the point a person presses there; false when
// the list is empty.
bool CatalogueActions::PressOnRow(HWND list, POINT& press)
{
    const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    // This also catches LB_ERR, which is -1.
    if (count <= 0) return false;
    const int top = static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0));
    RECT row{};
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(top + static_cast<int>(random_() % 4) % count),
                reinterpret_cast<LPARAM>(&row));
    // Eight pixels in from the row's left edge and halfway down: a row from 32 to 48 is pressed at
    // y 40.
    press = POINT{row.left + 8, (row.top + row.bottom) / 2};
    return true;
}

void CatalogueActions::ClickRow(HWND list)
{
    POINT press{};
    if (!PressOnRow(list, press)) return;
    SimulateMouse(list, WM_LBUTTONDOWN, press);
    SimulateMouse(list, WM_LBUTTONUP, press);
}

// True means the whole gesture was sent, not that the pane took the entry; dragged counts gestures
// in the same way.
bool CatalogueActions::DragRow(HWND list, IPlanView& activities, IPlanView& duties)
{
    POINT press{};
    if (!PressOnRow(list, press)) return false;
    IPlanView& pane = random_() % 2 ? activities : duties;
    POINT at = Somewhere(pane, random_);
    const HWND target = pane.GetWindow()->m_hWnd;
    Trace("catalogue row dragged into a pane");
    ++dragged;
    SimulateMouse(list, WM_LBUTTONDOWN, press);
    // The first move stays close to the press and goes to the list, so the list sees the pointer
    // move with the button held before the pane does.
    SimulateMouse(list, WM_MOUSEMOVE, POINT{press.x + 6, press.y + 2});
    // From here the points are in the pane's client coordinates. Stopping one pixel short gives
    // the pane a real move onto the drop point: for (120, 40) it sees (119, 40), then (120, 40),
    // then the release there.
    SimulateMouse(target, WM_MOUSEMOVE, POINT{at.x - 1, at.y});
    SimulateMouse(target, WM_MOUSEMOVE, at);
    SimulateMouse(target, WM_LBUTTONUP, at);
    return true;
}
