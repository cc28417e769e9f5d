/*
 * Runs popup menus from end to end: a client collects entries, shows them through the registry of
 * a host window, and a simulated click or dismissal answers the popup. The choice comes back to
 * the host as WM_COMMAND, which hands the id to the registry to run the entry. Each test queues
 * its answer with AnswerWith before it shows the menu. The shared log records which entries ran
 * and how many were destroyed, so the tests can tell whether the client or the registry owned
 * them.
 */
#include "MenuClick.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuCommand.h"
#include "controls/PopupMenuRegistry.h"
#include "controls/TemplateHeaderRep.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A window that runs its context menu commands through its registry, as the views and boxes do.
class Host : public CWnd
{
public:
    // The registry receives this window while Host is still being constructed, before CreateEx has
    // made the actual window.
    PopupMenuRegistry registry{this};

protected:
    LRESULT OnCommandMessage(WPARAM wParam, LPARAM)
    {
        // The low word of wParam is the command id. Only 3000 to 3099 go on to the registry, so an
        // entry with id 3100 would not be run by this handler.
        const UINT id = LOWORD(wParam);
        if (id >= 3000 && id <= 3099) registry.RunCommand(id);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Host, CWnd)
ON_MESSAGE(WM_COMMAND, OnCommandMessage)
END_MESSAGE_MAP()

struct Log {
    std::vector<std::string> executed;
    int deleted = 0;
};

// Reports its own fate through the log: its text when it runs, one count when it is destroyed. It
// keeps the log by reference, so the log must outlive it.
class Entry : public PopupMenuCommand
{
public:
    Entry(Log& log, UINT id, const char* text, int enabled = 1)
        : PopupMenuCommand(id, text), log_(log), enabled_(enabled)
    {
    }
    ~Entry() override { ++log_.deleted; }
    void Execute() override { log_.executed.push_back(GetText()); }
    int IsEnabled() override { return enabled_; }

private:
    Log& log_;
    int enabled_;
};

// One shown item as the person sees it.
struct Shown {
    std::string text; // empty for a separator
    bool enabled;
    bool bold;
    bool operator==(const Shown&) const = default;
};

class PopupMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        // Drains what is still queued after the window is gone, so that it cannot spill into the
        // next test.
        RunPendingMessages();
    }
    // Once the popup runs, records its items and clicks the one with the text; no text, or a greyed
    // item, dismisses it.
    void AnswerWith(const QString& text)
    {
        // The timer fires only once an event loop runs, by which time AnswerWith has returned; the
        // text is therefore captured by value.
        QTimer::singleShot(0, [this, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            shown.clear();
            // Recorded in a pass of its own before any click, so shown holds the whole menu even
            // if the first item is chosen and the lambda returns early.
            for (QAction* action : menu->actions())
                shown.push_back({action->isSeparator() ? std::string() : action->text().toStdString(),
                                 action->isEnabled(), action->font().bold()});
            for (QAction* action : menu->actions()) {
                if (text.isEmpty() || action->text() != text) continue;
                if (!action->isEnabled()) break; // a greyed item takes no click
                ClickMenuAction(menu, action);
                return;
            }
            // Reached for an empty text, a greyed item or a text that no item has. Closing the
            // popup keeps it from waiting for a choice that will not come.
            menu->close();
        });
    }

    // Members are destroyed in reverse order, so the log goes before the host. Entries handed to
    // the registry have to be freed before the test ends, while the log still exists.
    Host host;
    Log log;
    std::vector<Shown> shown;
};
} // namespace

TEST_F(PopupMenuTest, TheMenuListsEntriesByIdAndTheChosenOneRunsFromTheWindowsMessages)
{
    {
        PopupMenuClient client(&host.registry);
        // The adding order 3003, 3000, 3002, 3001 differs from the id order, so the expected list
        // matches only if the menu sorts by id.
        client.Add(new Entry(log, 3003, "Remove duties"));
        client.Add(new Entry(log, 3000, "Widen"));
        client.AddSeparator(3002);
        client.Add(new Entry(log, 3001, "Toggle progress", 0));

        struct Case {
            const char* choose;
            std::vector<std::string> executed;
        };
        const Case cases[] = {
            {"Remove duties", {"Remove duties"}},
            {"", {}},                // dismissed
            {"Toggle progress", {}}, // greyed: cannot be chosen
            {"Widen", {"Widen"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.choose);
            log.executed.clear();
            AnswerWith(c.choose);
            client.Show({20, 30});
            RunPendingMessages();
            EXPECT_EQ(log.executed, c.executed);
            const std::vector<Shown> expected{{"Widen", true, true},
                                              {"Toggle progress", false, false},
                                              {"", true, false},
                                              {"Remove duties", true, false}};
            EXPECT_EQ(shown, expected);
            // The same client is shown four times, so a plain Show must leave its entries in
            // place. The separator counts as one of the four.
            EXPECT_EQ(client.GetCount(), 4);
            EXPECT_EQ(log.deleted, 0);
        }
        // Another client's menu replaces this one's on the shared registry.
        log.executed.clear();
        PopupMenuClient other(&host.registry);
        other.Add(new Entry(log, 3000, "Open"));
        AnswerWith(QString());
        other.Show({0, 0});
        EXPECT_EQ(host.registry.GetCount(), 1);
        host.registry.RunCommand(3000);
        host.registry.RunCommand(3003); // no longer registered
        EXPECT_EQ(log.executed, std::vector<std::string>{"Open"});
        // The registry lets go of Open while the client that deletes it still exists.
        host.registry.Clear();
    }
    // The clients deleted their commands; the registry deleted none of them.
    EXPECT_EQ(log.deleted, 4);
}

TEST_F(PopupMenuTest, AnOwnedShowHandsTheCommandsToTheRegistryUntilItsNextClear)
{
    PopupMenuClient client(&host.registry);
    client.Add(new Entry(log, 3000, "Edit..."));
    client.Add(new Entry(log, 3001, "Remove"));
    AnswerWith("Remove");
    client.ShowOwned({5, 5});
    // The client is empty as soon as ShowOwned returns, yet the entries must live on until the
    // chosen command has arrived and run.
    EXPECT_EQ(client.GetCount(), 0);
    RunPendingMessages();
    EXPECT_EQ(log.executed, std::vector<std::string>{"Remove"});
    EXPECT_EQ(log.deleted, 0);

    // Showing the next menu clears the registry, which deletes what it owns.
    PopupMenuClient next(&host.registry);
    next.Add(new Entry(log, 3000, "Open"));
    AnswerWith(QString());
    next.Show({5, 5});
    EXPECT_EQ(log.deleted, 2);
    // A registry that no longer owns leaves the client's command alone.
    host.registry.Clear();
    EXPECT_EQ(log.deleted, 2);
}

// Two entries under one id: the last one registered is shown and run; handed over, the other is
// freed too.
TEST_F(PopupMenuTest, OfTwoEntriesWithOneIdTheLastIsShownAndRun)
{
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        // Restarts the counts; the three entries of the previous pass are already freed.
        log = Log{};
        {
            PopupMenuClient client(&host.registry);
            client.Add(new Entry(log, 3000, "Edit..."));
            client.Add(new Entry(log, 3001, "Widen"));
            client.Add(new Entry(log, 3001, "Narrow"));
            AnswerWith("Narrow");
            if (owned)
                client.ShowOwned({5, 5});
            else
                client.Show({5, 5});
            RunPendingMessages();
            EXPECT_EQ(shown, (std::vector<Shown>{{"Edit...", true, true}, {"Narrow", true, false}}));
            EXPECT_EQ(log.executed, std::vector<std::string>{"Narrow"});
            // Running the id without a menu shows that the registry itself resolves 3001 to
            // Narrow, apart from what the click did.
            host.registry.RunCommand(3001);
            EXPECT_EQ(log.executed, (std::vector<std::string>{"Narrow", "Narrow"}));
        }
        // The client is gone by now. Without ownership it has deleted all three entries and this
        // call must delete none. With ownership all three must be gone after it, including Widen,
        // whose id Narrow took.
        host.registry.Clear();
        EXPECT_EQ(log.deleted, 3) << "every entry freed once, by its client or by the registry";
    }
}

TEST_F(PopupMenuTest, AColumnHeaderShowsItsOwnEntriesThroughTheViewsRegistry)
{
    ptrlist<ColHeaderRep> reps;
    // Not deleted here: the constructor adds the header to reps, and DeleteAll frees it together
    // with the entry in its menu.
    auto* rep = new TemplateHeaderRep(reps, &host.registry, 7);
    EXPECT_EQ(rep->GetPopupMenuRegistry(), &host.registry);
    EXPECT_EQ(rep->GetMenu().GetCount(), 0);
    rep->GetMenu().Add(new Entry(log, 3000, "Widen"));
    AnswerWith("Widen");
    rep->ShowMenu({40, 10});
    RunPendingMessages();
    EXPECT_EQ(log.executed, std::vector<std::string>{"Widen"});
    host.registry.Clear();
    reps.DeleteAll();
    EXPECT_EQ(log.deleted, 1);
}
