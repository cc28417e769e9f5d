/*
 * Tests how the list box's columns find their cells, set row heights, take clicks and draw. A
 * column takes its horizontal place from a header control in the dialog, so the fixture creates
 * the headers beside an owner-drawn list before it subclasses the list. Some tests append columns
 * to the box and send it mouse messages; others give a column its box with SetBox and call it
 * directly, drawing on a canvas whose inked pixels are then examined.
 */
#include "Canvas.h"

#include "controls/ObjectListBox.h"
#include "controls/ObjectListBoxCheckColumn.h"
#include "controls/ObjectListBoxColumn.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr int listId = 400;
constexpr int checkHeader = 401; // x 10 to 30 of the dialog
constexpr int nameHeader = 402;  // x 60 to 130
constexpr int wideHeader = 403;  // wider than the list
constexpr int missingHeader = 499;

struct Person {
    std::string name;
    int checked = 0;
};

void WriteName(Person* person, char* buffer, int size)
{
    // A name longer than the buffer is cut, and the result still ends in a null for any size above
    // zero.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", person->name.c_str());
}

// Draws nothing and reports a fixed height, so a test can set a row's height without other
// effects.
class TallColumn : public ListBoxColumn
{
public:
    TallColumn(int headerId, int height) : ListBoxColumn(headerId), height_(height) {}
    void Draw(HDC, const RECT&, void*) override {}
    int Height(void*) override { return height_; }

private:
    int height_;
};

class ListBoxColumnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
        struct Header {
            int id, left, right;
        };
        // The headers are created without WS_VISIBLE; it is their position that the columns use.
        for (const Header& h :
             {Header{checkHeader, 10, 30}, Header{nameHeader, 60, 130}, Header{wideHeader, 0, 290}})
            ASSERT_NE(CreateWindowEx(0, "STATIC", "", WS_CHILD, h.left, 0, h.right - h.left, 10, dialog,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(h.id)), nullptr, nullptr),
                      nullptr);
        // The list starts at x 10 of the dialog, so a header's place in the list is its dialog
        // position less 10: the name header at 60 to 130 gives a cell from 50 to 120.
        HWND list = CreateWindowEx(
            0, "LISTBOX", "",
            WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT, 10, 20, 200,
            200, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(listId)), nullptr, nullptr);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(box.SubclassWindow(list));
    }
    void TearDown() override
    {
        box.RemoveAll(1);
        dialog.DestroyWindow();
        RunPendingMessages();
    }
    RECT Row(int index)
    {
        RECT r{0, 0, 0, 0};
        SendMessage(box, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return r;
    }

    CWnd dialog;
    // Takes the dialog's address, so it is declared after the dialog.
    ObjectListBox<Person> box{&dialog, listId};
};
} // namespace

TEST_F(ListBoxColumnTest, ACellIsTheRowCutToItsHeaderControlKeepingTwoPixelsAtTheRowsEnds)
{
    struct Case {
        int header;
        RECT expected;
    };
    // Row ends are limited to 2 and 198. The check header maps to 0 to 20 and becomes 2 to 20; the
    // wide one maps to -10 to 280 and becomes 2 to 198.
    const Case cases[] = {
        {checkHeader, {2, 4, 20, 24}},    // starts at the list's left edge
        {nameHeader, {50, 4, 120, 24}},   // inside the row
        {wideHeader, {2, 4, 198, 24}},    // wider than the row
        {missingHeader, {2, 4, 198, 24}}, // no such control: the whole row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        TallColumn column(c.header, 16);
        column.SetBox(&box);
        const RECT cell = column.GetCellRect({0, 4, 200, 24});
        EXPECT_EQ(cell.left, c.expected.left);
        EXPECT_EQ(cell.top, c.expected.top);
        EXPECT_EQ(cell.right, c.expected.right);
        EXPECT_EQ(cell.bottom, c.expected.bottom);
    }
}

TEST_F(ListBoxColumnTest, RowsAreAsTallAsTheirTallestColumnAndAClickOnTheCheckCellTogglesTheFlag)
{
    std::vector<std::string> changed;
    box.AppendColumn(new ObjectListBoxCheckColumn<Person>(
        checkHeader, [](Person* p) { return p->checked; }, [](Person* p) { p->checked = !p->checked; },
        [&changed](Person* p) { changed.push_back(p->name); }));
    box.AppendColumn(new ObjectListBoxColumn<Person>(nameHeader, Representation<Person>(WriteName), 0));
    box.AddObject(new Person{"Ada"});
    // Appended between the two rows on purpose: a variable-height list measures a row as it is
    // added, so Ada's row keeps 16 while Grace's gets 30.
    box.AppendColumn(new TallColumn(wideHeader, 30));
    box.AddObject(new Person{"Grace"});
    EXPECT_EQ(Row(0).bottom - Row(0).top, 16);
    EXPECT_EQ(Row(1).bottom - Row(1).top, 30);

    struct Case {
        int row, x;
        int adaChecked, graceChecked;
        std::vector<std::string> changed;
    };
    // The cases build on each other, so their order matters: flags and the changed list carry
    // over. The check cell covers x 2 to 20, so 1 falls just before it and 19 is its last pixel.
    // The last case toggles Ada back to 0 and reports her a second time.
    const Case cases[] = {
        {0, 10, 1, 0, {"Ada"}},
        {1, 10, 1, 1, {"Ada", "Grace"}},
        {0, 80, 1, 1, {"Ada", "Grace"}}, // the text column takes no click
        {0, 1, 1, 1, {"Ada", "Grace"}},  // in the row's free end
        {0, 19, 0, 1, {"Ada", "Grace", "Ada"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const RECT row = Row(c.row);
        // Half way down the row, so the click hits it whatever its height.
        const LPARAM at = MAKELPARAM(c.x, (row.top + row.bottom) / 2);
        SendMessage(box, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessage(box, WM_LBUTTONUP, 0, at);
        EXPECT_EQ(box.At(0)->checked, c.adaChecked);
        EXPECT_EQ(box.At(1)->checked, c.graceChecked);
        EXPECT_EQ(changed, c.changed);
    }
}

TEST_F(ListBoxColumnTest, TheTextColumnDrawsTheItemsTextAlignedAndClippedToItsCell)
{
    struct Case {
        const char* name;
        UINT format;
        int minInk, maxInk; // bounds the ink must keep inside the cell 50..120
    };
    // Must outlive the cases, which keep a pointer to its characters. At 300 letters it is far
    // wider than the 70-pixel cell, so it tests the clipping.
    const std::string longName(300, 'W');
    // The cell's middle is x 85. A short name must stay in the left half without a format and in
    // the right half with DT_RIGHT.
    const Case cases[] = {
        {"Ada", 0, 50, 85},
        {"Ada", DT_RIGHT, 85, 120},
        {longName.c_str(), 0, 50, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ObjectListBoxColumn<Person> column(nameHeader, Representation<Person>(WriteName), c.format);
        column.SetBox(&box);
        Person person{c.name};
        Canvas canvas(200, 20);
        ObjectBoxRep<Person> rep(&person, &column);
        rep.Draw(canvas.dc(), {0, 0, 200, 20});
        const std::set<int> ink = canvas.InkColumns(0, 20);
        ASSERT_FALSE(ink.empty());
        // The set is ordered, so its first and last entries are the outermost inked columns.
        EXPECT_GE(*ink.begin(), c.minInk);
        EXPECT_LT(*ink.rbegin(), c.maxInk);
    }
}

TEST_F(ListBoxColumnTest, TheCheckColumnDrawsTheBoxsImageForTheFlag)
{
    ObjectListBoxCheckColumn<Person> column(
        nameHeader, [](Person* p) { return p->checked; }, [](Person*) {});
    column.SetBox(&box);
    ASSERT_NE(box.GetCheckBitmap(true), nullptr);
    // An image is expected for both states, so an unchecked flag still draws a box.
    for (int checked : {0, 1}) {
        Person person{"Ada", checked};
        Canvas canvas(200, 20);
        column.Draw(canvas.dc(), {50, 2, 120, 18}, &person);
        // The image takes 12 by 12 pixels, starting two pixels inside the cell's left and top
        // edges; the next two checks look for stray ink to its right and left.
        EXPECT_TRUE(canvas.HasInk({52, 4, 64, 16}));
        EXPECT_FALSE(canvas.HasInk({64, 0, 200, 20}));
        EXPECT_FALSE(canvas.HasInk({0, 0, 52, 20}));
    }
}
