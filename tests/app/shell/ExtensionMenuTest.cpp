/*
 * Loads two test extension libraries into the running program, reads the menus they change and
 * sends the command of one of them. Each library has a state of its own, which the test reads back
 * to see which entry ran, on what port and whether it reached the server.
 */
#include "FreePort.h"
#include "MainFrameFixture.h"
#include "MenuItems.h"
#include "TestExtensionAccess.h"

#include "app/settings/Options.h"
#include "platform/mfc/CMenu.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/messages/WinMessages.h"
#include "service/ExtensionLoading.h"
#include "service/HTTPServer.h"
#include "service/OribastAppExtensionContextProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ExtensionMenuTest : public MainFrameTest
{
};

// Loaded into the program's provider, an extension of kind 0 lands above Exit and one of kind 2
// at the end of Functions; choosing its item calls its entry in the library, with the server
// running for the call.
TEST_F(ExtensionMenuTest, AnExtensionAddsItsMenuCommandAndTheCommandRunsItsEntry)
{
    // Set before the command, since the server running for the call has to use this port.
    GetOptions().SetServerPort(FreePort());
    OribastAppExtensionContextProvider& provider = GetOribastAppExtensionContextProvider();
    LoadExtension(EXTENSION_FIRST_LIBRARY, provider);
    LoadExtension(EXTENSION_THIRD_LIBRARY, provider);

    CMenu* menu = frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    const std::vector<std::string> plan = MenuItems(menu->GetSubMenu(0));
    // Guards the step back of three from the end below.
    ASSERT_GE(plan.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(plan.end() - 3, plan.end()),
              (std::vector<std::string>{"First extension", "-", "&Exit\tAlt+F4"}));
    CMenu* functions = menu->GetSubMenu(2);
    const std::vector<std::string> items = MenuItems(functions);
    EXPECT_EQ(std::vector<std::string>(items.end() - 3, items.end()),
              (std::vector<std::string>{"C&ustomize...", "-", "Third popup extension"}));

    // The last item, just shown to be the third extension's.
    const UINT id = functions->GetMenuItemID(functions->GetMenuItemCount() - 1);
    EXPECT_GE(id, 3100u);
    TestExtensionState& third = StateOf(EXTENSION_THIRD_LIBRARY);
    TestExtensionState& first = StateOf(EXTENSION_FIRST_LIBRARY);
    frame->SendMessage(WM_COMMAND, id, 0);
    // SendMessage returns once the command is handled, so the counts can be read at once.
    EXPECT_EQ(third.entryCalls, 1);
    EXPECT_EQ(first.entryCalls, 0);
    EXPECT_EQ(third.port, GetOptions().GetServerPort());
    EXPECT_EQ(third.reachedServer, 1);
    EXPECT_FALSE(HTTPServer::Exists());
}
