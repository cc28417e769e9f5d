/*
 * Tests how key messages reach the clients registered for a key. The message functions are called
 * directly, without a window, and a client logs its letter followed by v for down or ^ for up.
 * Registration follows a client's lifetime, also when it ends in the middle of a delivery. Key
 * state outlasts a test, so TearDown resets it.
 */
#include "platform/win/base/KeyState.h"
#include "core/framework/CtrlKeyCode.h"
#include "core/framework/DeleteKeyCode.h"
#include "core/framework/EscapeKeyCode.h"
#include "core/framework/KeyFiveKeyCode.h"
#include "core/framework/KeyStateClient.h"
#include "core/framework/KeyStateRegistry.h"
#include "core/framework/TabKeyCode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
std::string& Log()
{
    static std::string log;
    return log;
}

class Client : public KeyStateClient
{
public:
    Client(const VirtualKeyCode& key, char name) : KeyStateClient(key), name_(name) {}
    void KeyDown() override
    {
        Log() += name_;
        Log() += 'v';
        if (onDown) onDown();
    }
    void KeyUp() override
    {
        Log() += name_;
        Log() += '^';
    }
    // Runs after the log entry is written, so a test can destroy other clients while a key-down is
    // being delivered.
    std::function<void()> onDown;

private:
    char name_;
};

class KeyStates : public ::testing::Test
{
protected:
    void SetUp() override { Log().clear(); }
    void TearDown() override { ResetKeyStates(); }
};
} // namespace

TEST_F(KeyStates, KeyCodes)
{
    EXPECT_EQ(TabKeyCode().KeyCode(), 9);
    EXPECT_EQ(CtrlKeyCode().KeyCode(), 17);
    EXPECT_EQ(EscapeKeyCode().KeyCode(), 27);
    EXPECT_EQ(DeleteKeyCode().KeyCode(), 46);
    EXPECT_EQ(KeyFiveKeyCode().KeyCode(), 116);
}

TEST_F(KeyStates, HoldingAKeyTellsDownOnceAndUpOnce)
{
    Client a(CtrlKeyCode(), 'A'), b(CtrlKeyCode(), 'B'), other(EscapeKeyCode(), 'E');
    KeyDownMessage(VK_CONTROL, 1, 0);
    // No key-up came in between, so these two belong to the same press and log nothing.
    KeyDownMessage(VK_CONTROL, 2, 0x4000);
    KeyDownMessage(VK_CONTROL, 5, 0x4000);
    KeyUpMessage(VK_CONTROL, 1, 0);
    EXPECT_EQ(Log(), "AvBvA^B^");
}

TEST_F(KeyStates, AKeyWithoutClientsTellsNobody)
{
    Client a(CtrlKeyCode(), 'A');
    // Only Ctrl has a client here, so neither of the other keys may write to the log.
    KeyDownMessage(VK_F5, 1, 0);
    KeyUpMessage(VK_F5, 1, 0);
    KeyDownMessage(0x41, 1, 0);
    EXPECT_EQ(Log(), "");
}

TEST_F(KeyStates, ADestroyedClientIsNoLongerTold)
{
    auto a = std::make_unique<Client>(EscapeKeyCode(), 'A');
    auto b = std::make_unique<Client>(EscapeKeyCode(), 'B');
    auto c = std::make_unique<Client>(EscapeKeyCode(), 'C');
    // Escape ends the gesture: its first client destroys the later ones.
    a->onDown = [&] {
        // B and C are still waiting for this same message; once destroyed they must not be called,
        // so the log stays at "Av".
        b.reset();
        c.reset();
    };
    KeyDownMessage(VK_ESCAPE, 1, 0);
    EXPECT_EQ(Log(), "Av");
    a.reset();
    KeyDownMessage(VK_ESCAPE, 1, 0);
    KeyUpMessage(VK_ESCAPE, 1, 0);
    EXPECT_EQ(Log(), "Av");
    Client again(EscapeKeyCode(), 'N');
    // The new client hears the key-up although it saw no key-down before it.
    KeyUpMessage(VK_ESCAPE, 1, 0);
    EXPECT_EQ(Log(), "AvN^");
}

TEST_F(KeyStates, IsDownFollowsTheKeyboard)
{
    Client tab(TabKeyCode(), 'T');
    EXPECT_EQ(tab.IsDown(), 0);
    // Pressed while another window had the focus: no message reached the registry.
    RecordKeyState(VK_TAB, true);
    // Compared with zero and not with 1, so that any nonzero answer counts as down.
    EXPECT_NE(tab.IsDown(), 0);
    RecordKeyState(VK_TAB, false);
    EXPECT_EQ(tab.IsDown(), 0);
    EXPECT_EQ(Log(), "");
}
