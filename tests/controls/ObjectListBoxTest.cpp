/*
 * Tests a list box whose rows are objects: each row is a representation that measures and draws
 * itself, may take clicks and points at a Person. The fixture creates a real owner-drawn list
 * window, subclasses it and adds three rows, Ada, Grace and Linus, 20, 30 and 20 pixels high.
 * Tests then send window messages or call the box, and compare the selection, the pixels or the
 * calls that PersonBox recorded. The Person objects are allocated separately from the rows, so a
 * test that takes them out of the box has to delete them and empty the people list before
 * teardown.
 */
#include "controls/ObjectListBox.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace
{
// Both list windows are created with this control id, and PersonBox hands the same id to its base,
// so the two must stay equal.
constexpr int listId = 400;

// An owner that records the list box's notifications.
class Listener : public CWnd
{
public:
    std::vector<WORD> codes;

protected:
    LRESULT OnCommandMessage(WPARAM wParam, LPARAM)
    {
        // For a control's notification the high word of wParam is the notification code and the
        // low word the control id, so just the code is kept.
        codes.push_back(HIWORD(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Listener, CWnd)
ON_MESSAGE(WM_COMMAND, OnCommandMessage)
END_MESSAGE_MAP()

struct Person {
    std::string name;
    bool checked = false;
    COLORREF colour = RGB(200, 40, 40);
};

// A row: a check column in its first 14 pixels, then a colour swatch.
class PersonRep : public BoxRep
{
public:
    // The person may be null, which makes a row without an item; Draw and Click both check for
    // that.
    PersonRep(Person* person, int height) : person_(person), height_(height) {}
    void* Item() override { return person_; }
    void Draw(HDC dc, const RECT& row) override
    {
        // The swatch covers x 20 to 39 of the row and leaves two pixels free above and below, so
        // the pixel test can probe x 30 for the swatch and x 100 for the background.
        RECT swatch{row.left + 20, row.top + 2, row.left + 40, row.bottom - 2};
        HBRUSH brush = CreateSolidBrush(person_ ? person_->colour : RGB(0, 0, 0));
        FillRect(dc, &swatch, brush);
        // The brush is created anew on each draw, so it must be deleted here or every repaint
        // would leak a GDI object.
        DeleteObject(brush);
    }
    int Height() override { return height_; }
    int Click(const RECT& row, POINT point) override
    {
        // Answering 0 leaves the click to the box, which then selects the row. The limit is
        // exclusive: x 13 toggles the check, x 14 does not.
        if (!person_ || point.x >= row.left + 14 || point.y < row.top || point.y >= row.bottom) return 0;
        person_->checked = !person_->checked;
        return 1;
    }
    // The destructor leaves the person alone; it is deleted through this call, so a representation
    // can go while its item lives on.
    void DeleteItem() override { delete person_; }

private:
    Person* person_;
    int height_;
};

// Records each hook's arguments instead of acting, so a test can compare which hooks ran, for whom
// and in what order.
class PersonBox : public ObjectListBox<Person>
{
public:
    explicit PersonBox(CWnd* owner) : ObjectListBox<Person>(owner, listId) {}
    std::vector<std::string> drags;
    std::vector<std::string> afterDrags;
    std::vector<POINT> menus;
    std::vector<UINT> commands;
    std::vector<std::string> doubleClicks;
    // What DragObject answers: with 1 the box goes on to AfterDragObject, with 0 it does not.
    int dropAnswer = 1;

    void ContextMenu(int x, int y) override { menus.push_back({x, y}); }
    void OnMenuCommand(UINT id) override { commands.push_back(id); }

protected:
    int DragObject(Person* person) override
    {
        drags.push_back(person->name);
        return dropAnswer;
    }
    void AfterDragObject(Person* person) override { afterDrags.push_back(person->name); }
    int OnDoubleClickObject(Person* person) override
    {
        doubleClicks.push_back(person->name);
        // An unusual value, so that the double-click test can tell this answer from the 0 given
        // where there is no row.
        return 7;
    }
};

// Gives each test a fresh dialog, list window and three rows, with helpers that find a row's
// rectangle and send mouse messages straight to the box.
class ObjectListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
        // The variable owner-draw style lets rows differ in height, and without integral height
        // the list keeps its 200 pixels instead of shrinking to whole rows. For a child window the
        // menu argument carries the control id.
        HWND list = CreateWindowEx(
            0, "LISTBOX", "",
            WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT, 10, 10, 200,
            200, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(listId)), nullptr, nullptr);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(box.SubclassWindow(list));
        for (const char* name : {"Ada", "Grace", "Linus"}) {
            people.push_back(new Person{name});
            box.Add(new PersonRep(people.back(), name[0] == 'G' ? 30 : 20));
        }
    }
    void TearDown() override
    {
        // Empties the box while its window still exists, because destroying the window deletes the
        // representations but leaves the items alive.
        box.RemoveAll(1);
        dialog.DestroyWindow();
        RunPendingMessages();
    }
    RECT Row(int index)
    {
        RECT r{0, 0, 0, 0};
        // The rectangle is in the list's client coordinates, the same that the mouse messages use.
        // With the fixture's rows, row 0 is 0 to 20, row 1 is 20 to 50 and row 2 is 50 to 70.
        SendMessage(box, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    void Mouse(UINT message, LONG x, LONG y)
    {
        // Moves carry the left button flag, so they read as moves with the button held down.
        SendMessage(box, message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0, MAKELPARAM(x, y));
    }

    // Declared before the box, which takes its address, so it is constructed first and destroyed
    // last.
    CWnd dialog;
    PersonBox box{&dialog};
    std::vector<Person*> people;
};
} // namespace

// Checks the 20 and 30 pixel rows, and that an index one past the end gives null rather than a
// stale item.
TEST_F(ObjectListBoxTest, RowsTakeTheHeightOfTheirRepresentation)
{
    EXPECT_EQ(box.GetRowCount(), 3);
    EXPECT_EQ(Row(0).bottom - Row(0).top, 20);
    EXPECT_EQ(Row(1).bottom - Row(1).top, 30);
    EXPECT_EQ(box.ItemAt(1), people[1]);
    EXPECT_EQ(box.ItemAt(3), nullptr);
    EXPECT_EQ(box.GetOwnerWindow(), &dialog);
    EXPECT_EQ(box.GetListWindow(), box.GetSafeHwnd());
    // The check images of check columns: 12 × 12, a tick in the checked one.
    for (bool checked : {true, false}) {
        HBITMAP image = box.GetCheckBitmap(checked);
        ASSERT_NE(image, nullptr) << checked;
        BITMAP info{};
        GetObject(image, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 12);
        EXPECT_EQ(info.bmHeight, 12);
    }
}

TEST_F(ObjectListBoxTest, RowsAreDrawnByTheirRepresentationAndSelectionIsHighlighted)
{
    box.SelectAt(1);
    EXPECT_EQ(box.GetSelected(), people[1]);
    box.InvalidateBox();
    // Invalidating just marks the box for painting; the pending paint message must run before any
    // pixel is read.
    RunPendingMessages();
    HDC dc = GetDC(box);
    const RECT unselected = Row(0);
    const RECT selected = Row(1);
    EXPECT_EQ(GetPixel(dc, unselected.left + 30, unselected.top + 10), RGB(200, 40, 40)); // the swatch
    EXPECT_EQ(GetPixel(dc, unselected.left + 100, unselected.top + 10), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(GetPixel(dc, selected.left + 100, selected.top + 15), GetSysColor(COLOR_HIGHLIGHT));
    ReleaseDC(box, dc);
}

// Row 2 is pressed at x 5, inside the check column, and then at x 100. The first press toggles the
// check and leaves Ada selected; the second moves the selection to Linus. Neither starts a drag,
// since the pointer stays in the row.
TEST_F(ObjectListBoxTest, ACheckColumnTakesTheClickWithoutSelecting)
{
    box.SelectAt(0);
    const RECT row = Row(2);
    Mouse(WM_LBUTTONDOWN, 5, row.top + 5);
    Mouse(WM_LBUTTONUP, 5, row.top + 5);
    EXPECT_TRUE(people[2]->checked);
    EXPECT_EQ(box.GetSelected(), people[0]);
    Mouse(WM_LBUTTONDOWN, 100, row.top + 5);
    Mouse(WM_LBUTTONUP, 100, row.top + 5);
    EXPECT_EQ(box.GetSelected(), people[2]);
    EXPECT_TRUE(box.drags.empty());
}

// Grace's row spans 20 to 50. A move to y 26 is still inside; y 90 is outside and starts the drag.
// Coming back and leaving again under the same press must not start a second one.
TEST_F(ObjectListBoxTest, LeavingThePressedRowStartsOneDrag)
{
    const RECT row = Row(1);
    Mouse(WM_LBUTTONDOWN, 100, row.top + 5);
    Mouse(WM_MOUSEMOVE, 110, row.top + 6); // still inside
    EXPECT_TRUE(box.drags.empty());
    Mouse(WM_MOUSEMOVE, 100, row.bottom + 40);
    Mouse(WM_MOUSEMOVE, 100, row.top + 5);
    Mouse(WM_MOUSEMOVE, 100, row.bottom + 40);
    Mouse(WM_LBUTTONUP, 100, row.bottom + 40);
    EXPECT_EQ(box.drags, (std::vector<std::string>{"Grace"}));
    EXPECT_EQ(box.afterDrags, (std::vector<std::string>{"Grace"}));
    // A drag that was not dropped has no after-drag.
    box.dropAnswer = 0;
    Mouse(WM_LBUTTONDOWN, 100, Row(0).top + 5);
    Mouse(WM_MOUSEMOVE, 100, Row(2).top + 5);
    Mouse(WM_LBUTTONUP, 100, Row(2).top + 5);
    EXPECT_EQ(box.drags, (std::vector<std::string>{"Grace", "Ada"}));
    EXPECT_EQ(box.afterDrags.size(), 1u);
}

// Taking out row 1 selects row 0. Taking out row 0 has no row before it, so the new row 0, Linus,
// is selected. An unknown item or an index out of range gives null.
TEST_F(ObjectListBoxTest, RemovingSelectsTheRowBefore)
{
    EXPECT_EQ(box.RemoveAt(1), people[1]);
    EXPECT_EQ(box.GetSelected(), people[0]);
    EXPECT_EQ(box.Remove(people[0]), people[0]);
    EXPECT_EQ(box.GetSelected(), people[2]); // the first row was removed: row 0
    EXPECT_EQ(box.Remove(people[0]), nullptr);
    EXPECT_EQ(box.RemoveAt(5), nullptr);
    EXPECT_EQ(box.RemoveAt(0), people[2]);
    EXPECT_EQ(box.GetRowCount(), 0);
    EXPECT_EQ(box.GetSelected(), nullptr);
    // Removing handed the items back undeleted, so the test deletes them and clears the list of
    // pointers.
    delete people[0];
    delete people[1];
    delete people[2];
    people.clear();
}

// A null answer from RemoveAt here means that the row has no item, not that it was removed: the
// count stays at 4. SelectFirstItem skips the row and lands on Ada.
TEST_F(ObjectListBoxTest, ARowWithoutItemStaysAndIsPassedOver)
{
    box.Insert(0, new PersonRep(nullptr, 20));
    EXPECT_EQ(box.RemoveAt(0), nullptr);
    EXPECT_EQ(box.GetRowCount(), 4);
    EXPECT_EQ(box.SelectAt(0), nullptr);
    EXPECT_EQ(box.SelectFirstItem(), people[0]);
    EXPECT_EQ(box.Select(people[2]), people[2]);
    box.ClearSelection();
    EXPECT_EQ(box.GetSelectedItem(), nullptr);
}

TEST_F(ObjectListBoxTest, RightClickOnARowSelectsItAndShowsTheMenu)
{
    const RECT last = Row(2);
    // The rows end at 70, so y 90 hits empty space and must bring up no menu.
    SendMessage(box, WM_RBUTTONDOWN, 0, MAKELPARAM(50, last.bottom + 20));
    EXPECT_TRUE(box.menus.empty());
    SendMessage(box, WM_RBUTTONDOWN, 0, MAKELPARAM(50, Row(1).top + 3));
    ASSERT_EQ(box.menus.size(), 1u);
    EXPECT_EQ(box.menus[0].y, Row(1).top + 3);
    EXPECT_EQ(box.GetSelected(), people[1]);
    // Commands 3005 and 3099 reach OnMenuCommand and 3100 does not, which pins the upper end of
    // the range that the box forwards.
    SendMessage(box, WM_COMMAND, 3005, 0);
    SendMessage(box, WM_COMMAND, 3099, 0);
    SendMessage(box, WM_COMMAND, 3100, 0);
    EXPECT_EQ(box.commands, (std::vector<UINT>{3005, 3099}));
}

TEST_F(ObjectListBoxTest, DoubleClickRunsTheBoxActionForTheRowUnderThePoint)
{
    EXPECT_EQ(SendMessage(box, WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, Row(2).top + 3)), 7);
    EXPECT_EQ(box.doubleClicks, (std::vector<std::string>{"Linus"}));
    EXPECT_EQ(SendMessage(box, WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, Row(2).bottom + 30)), 0);
}

// The name is read after the window has gone, which shows that the item outlived its row.
TEST_F(ObjectListBoxTest, DestroyingTheWindowDeletesTheRepresentationsButNotTheItems)
{
    box.DestroyWindow();
    EXPECT_EQ(people[0]->name, "Ada"); // still alive
    for (Person* person : people)
        delete person;
    people.clear();
}

// The window has the sort style, yet rows must stay in the order they were added: Zoe, Adam, Mia.
// With rows of 20 pixels, y 25 falls in the second one, so the click selects Adam and the owner
// must receive a selection change.
TEST_F(ObjectListBoxTest, SortedBoxKeepsArrivalOrderAndReportsSelection)
{
    Listener owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
    PersonBox sorted(&owner);
    HWND list = CreateWindowEx(
        0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWVARIABLE, 10, 10, 200,
        200, owner, reinterpret_cast<HMENU>(static_cast<INT_PTR>(listId)), nullptr, nullptr);
    ASSERT_TRUE(sorted.SubclassWindow(list));
    // These persons live on the stack, so the box must not delete them; destroying its window
    // deletes the representations alone.
    Person zoe{"Zoe"}, adam{"Adam"}, mia{"Mia"};
    for (Person* p : {&zoe, &adam, &mia})
        sorted.Add(new PersonRep(p, 20));
    EXPECT_EQ(sorted.At(0), &zoe);
    EXPECT_EQ(sorted.At(1), &adam);
    EXPECT_EQ(sorted.At(2), &mia);
    SendMessage(sorted, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 25));
    SendMessage(sorted, WM_LBUTTONUP, 0, MAKELPARAM(100, 25));
    EXPECT_EQ(sorted.GetSelected(), &adam);
    EXPECT_NE(std::find(owner.codes.begin(), owner.codes.end(), LBN_SELCHANGE), owner.codes.end());
    sorted.DestroyWindow();
    owner.DestroyWindow();
}
