/*
 * Drives the stamping input with a simulated cursor over three real windows and checks which stamp
 * target hears of it and which cursor shows. Two windows have a Probe registered as their target,
 * the third has none. A move or press places the cursor first and then calls the input, which
 * finds the window under it, looks up the target in the registry and asks it. The probes write to
 * one shared log, so the order of calls across targets can be compared as a whole.
 */
#include "interaction/stamping/StamperInput.h"
#include "interaction/stamping/StampRecord.h"
#include "interaction/stamping/StampTarget.h"
#include "interaction/stamping/StampTargetRegistry.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A stamp target that writes down what it is asked, and takes stamps left of x = refuseFrom.
class Probe : public StampTarget
{
public:
    Probe(std::vector<std::string>& log, const char* name) : log_(log), name_(name) {}

    int Enter(CWnd* window, const StampRecord&, int, int) override
    {
        // A window other than the registered one would add "elsewhere" to the entry, so each
        // expected plain "enter" also checks the window that was passed.
        log_.push_back(name_ + " enter" + (window == GetWindow() ? "" : " elsewhere"));
        return 1;
    }
    void Leave(CWnd*) override { log_.push_back(name_ + " leave"); }
    // Not logged, since it is asked often; it only keeps the record it was shown. With the limit
    // at 100, x = 99 is taken and x = 100 refused.
    int CanStamp(const StampRecord& record, int x, int) override
    {
        lastRecord = record;
        return x < refuseFrom ? 1 : 0;
    }
    int Stamp(const StampRecord&, int x, int y) override
    {
        log_.push_back(name_ + " stamp " + std::to_string(x) + "," + std::to_string(y));
        return 1;
    }

    int refuseFrom = 100;
    StampRecord lastRecord;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class StamperInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The three windows do not overlap: this one covers 20 to 220 across and 20 to 120 down,
        // the next starts at 200 down and the last at 400 across. A screen point therefore belongs
        // to one of them at most.
        ASSERT_TRUE(duties.CreateEx(0, nullptr, "", WS_VISIBLE, 20, 20, 200, 100, nullptr, nullptr));
        ASSERT_TRUE(activities.CreateEx(0, nullptr, "", WS_VISIBLE, 20, 200, 200, 100, nullptr, nullptr));
        ASSERT_TRUE(catalogue.CreateEx(0, nullptr, "", WS_VISIBLE, 400, 20, 200, 100, nullptr, nullptr));
        StampTargetRegistry::Instance().Register(&dutyTarget, &duties);
        StampTargetRegistry::Instance().Register(&activityTarget, &activities);
        // Only the address of the payload matters; the test later checks that the target received
        // this very pointer.
        input.SetStampRecord(5, &payload);
    }
    void TearDown() override
    {
        // The registry is shared by the whole process while the probes die with the fixture, so an
        // entry left behind would point to a dead target. One test has already unregistered the
        // duty target by now, so doing it twice must be allowed.
        StampTargetRegistry::Instance().Unregister(&dutyTarget);
        StampTargetRegistry::Instance().Unregister(&activityTarget);
        for (CWnd* window : {&duties, &activities, &catalogue})
            window->DestroyWindow();
        // Drains what destroying the windows left in the queue, so that it does not reach the next
        // test.
        RunPendingMessages();
    }
    // The cursor over a client point of the window, then a move as the view forwards it.
    void MoveTo(CWnd& window, POINT client)
    {
        window.ClientToScreen(&client);
        SetCursorPos(static_cast<int>(client.x), static_cast<int>(client.y));
        // The arguments are zero on purpose: the position is taken from the cursor, which is why
        // it has to be set first.
        input.MouseMove(0, 0, 0);
    }
    int PressAt(CWnd& window, POINT client)
    {
        window.ClientToScreen(&client);
        SetCursorPos(static_cast<int>(client.x), static_cast<int>(client.y));
        return input.ButtonDown(0, 0, 0);
    }

    CWnd duties;
    CWnd activities;
    CWnd catalogue; // no stamp target
    // Declared before the probes, which keep a reference to it.
    std::vector<std::string> log;
    Probe dutyTarget{log, "duties"};
    Probe activityTarget{log, "activities"};
    int payload = 0;
    StamperInput input;
};

TEST_F(StamperInputTest, ThePressStampsOnTheTargetUnderTheCursorWhenItAccepts)
{
    EXPECT_EQ(GetCursor(), input.GetStampCursor()) << "stamping begins with the stamp cursor";
    struct Case {
        CWnd* window;
        POINT at;
        int stamped;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {&duties, {30, 40}, 1, {"duties stamp 30,40"}},
        {&duties, {150, 40}, 0, {}},   // the target refuses there
        {&catalogue, {30, 40}, 0, {}}, // no target: nothing asked
        {&activities, {10, 5}, 1, {"activities stamp 10,5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        log.clear();
        // With no cursor set beforehand, a refused press can be seen to leave the cursor alone: it
        // is still null afterwards.
        SetCursor(nullptr);
        EXPECT_EQ(PressAt(*c.window, c.at), c.stamped);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(GetCursor(), c.stamped ? input.GetHeldCursor() : nullptr) << "the cursor stays";
        EXPECT_EQ(input.IsPressed(), c.stamped);
        // The release follows refused presses too. It must bring back the stamp cursor after a
        // stamp and change nothing otherwise.
        input.ButtonUp(0, 0, 0);
        EXPECT_EQ(GetCursor(), c.stamped ? input.GetStampCursor() : nullptr) << "back after a stamp";
        EXPECT_EQ(input.IsPressed(), 0);
    }
    EXPECT_EQ(activityTarget.lastRecord.kind, 5);
    EXPECT_EQ(activityTarget.lastRecord.payload, &payload);
}

// Moving across windows leaves and enters their targets; within one target the cursor follows
// its answer; while a stamp's button is held its cursor shows at every update, and after the
// release the next update shows the stamp cursor once.
TEST_F(StamperInputTest, MovesEnterAndLeaveTargetsAndTheCursorFollowsTheAnswer)
{
    MoveTo(duties, {30, 40});
    EXPECT_EQ(log, std::vector<std::string>{"duties enter"});
    EXPECT_EQ(input.GetCurrentTarget(), &dutyTarget);
    struct Step {
        int x;
        HCURSOR cursor;
    };
    // The limit of 100 lies between the steps: 150 is refused, 40 taken, 120 refused again, so the
    // cursor has to change in both directions within one window.
    for (const Step& step : {Step{150, input.GetRefusedCursor()}, Step{40, input.GetStampCursor()},
                             Step{120, input.GetRefusedCursor()}}) {
        MoveTo(duties, {step.x, 40});
        EXPECT_EQ(GetCursor(), step.cursor) << step.x;
    }
    log.clear();
    MoveTo(activities, {30, 40});
    // A window without a target still ends the stay in the last one, so coming back to the
    // activities enters them anew.
    MoveTo(catalogue, {30, 40});
    MoveTo(activities, {60, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"duties leave", "activities enter", "activities leave",
                                             "activities enter"}));

    // A stamp forgets the target without a leave; the next move enters it again.
    log.clear();
    ASSERT_EQ(PressAt(activities, {60, 40}), 1);
    EXPECT_EQ(input.GetCurrentTarget(), nullptr);
    SetCursor(input.GetRefusedCursor()); // as a window would set its own
    input.UpdateCursor(0, 0, 0);
    EXPECT_EQ(GetCursor(), input.GetHeldCursor()) << "the button is held";
    input.ButtonUp(0, 0, 0);
    EXPECT_EQ(GetCursor(), input.GetStampCursor());
    SetCursor(input.GetRefusedCursor());
    input.UpdateCursor(0, 0, 0);
    EXPECT_EQ(GetCursor(), input.GetStampCursor());
    SetCursor(input.GetRefusedCursor());
    input.UpdateCursor(0, 0, 0);
    EXPECT_EQ(GetCursor(), input.GetRefusedCursor()) << "only the first update after a stamp";
    MoveTo(activities, {61, 40});
    // Leaves the target without any movement, as the last log entry shows.
    input.LeaveTarget();
    EXPECT_EQ(log,
              (std::vector<std::string>{"activities stamp 60,40", "activities enter", "activities leave"}));
}

TEST_F(StamperInputTest, TheRegistryFindsTargetsByWindowUntilTheyUnregister)
{
    StampTargetRegistry& registry = StampTargetRegistry::Instance();
    EXPECT_EQ(registry.Find(duties.GetSafeHwnd()), &dutyTarget);
    EXPECT_EQ(dutyTarget.GetWindow(), &duties);
    EXPECT_EQ(registry.Find(catalogue.GetSafeHwnd()), nullptr);
    registry.Unregister(&dutyTarget);
    EXPECT_EQ(registry.Find(duties.GetSafeHwnd()), nullptr);
    // The target is looked up at the press, so one that has unregistered is not asked although its
    // window is still there.
    EXPECT_EQ(PressAt(duties, {30, 40}), 0);
    EXPECT_TRUE(log.empty());
}
} // namespace
