/*
 * Builds a menu bar with one popup and follows its items through insertion, state changes,
 * renaming and removal, finding them by position or by command.
 */
#include "platform/win/menus/Menu.h"

#include <gtest/gtest.h>

TEST(MenuTest, MenuFunctionsKeepItemsStatesAndPopups)
{
    HMENU bar = CreateMenu();
    HMENU plan = CreatePopupMenu();
    AppendMenu(plan, MF_STRING, 10, "&Open");
    AppendMenu(plan, MF_STRING, 12, "E&xit");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(plan), "&Plan");
    // Extension items go in front of Exit, with a separator of their own.
    InsertMenu(plan, 12, MF_BYCOMMAND | MF_STRING, 3100, "Extension");
    // Both insertions go directly before item 12, which gives Open, Extension, separator, Exit.
    InsertMenu(plan, 12, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    ASSERT_EQ(GetMenuItemCount(plan), 4);
    EXPECT_EQ(GetMenuItemID(plan, 1), 3100u);
    EXPECT_EQ(GetMenuItemID(plan, 2), 0u);
    // An item that opens a popup has no command of its own to report.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetSubMenu(bar, 0), plan);

    // A search by command also enters popups, so the bar finds plan's items. The result is the
    // state before the change.
    EXPECT_EQ(EnableMenuItem(bar, 10, MF_BYCOMMAND | MF_GRAYED), 0u);
    EXPECT_EQ(CheckMenuItem(bar, 3100, MF_BYCOMMAND | MF_CHECKED), 0u);
    EXPECT_EQ(GetMenuState(plan, 0, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(plan, 3100, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(bar, 99, MF_BYCOMMAND), 0xFFFFFFFFu);
    ModifyMenu(plan, 3100, MF_BYCOMMAND | MF_STRING, 3101, "Renamed");
    char text[16];
    EXPECT_EQ(GetMenuString(plan, 3101, text, sizeof text, MF_BYCOMMAND), 7);
    EXPECT_STREQ(text, "Renamed");
    EXPECT_TRUE(SetMenuDefaultItem(plan, 0, TRUE));
    EXPECT_EQ(GetMenuDefaultItem(plan, FALSE, 0), 10u);
    EXPECT_TRUE(DeleteMenu(plan, 1, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(plan), 3);
    // Destroying the bar takes the attached popup with it.
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(plan));
}
