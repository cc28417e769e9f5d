#include "graphics/selection/OnDeleteActionRegistry.h"
#include "graphics/selection/OnDeleteAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A named action that logs its runs; it may do more while it runs.
class NamedAction : public OnDeleteAction
{
public:
    NamedAction(std::string name, std::string* log) : name_(std::move(name)), log_(log) {}
    void Run() override
    {
        *log_ += name_;
        if (onRun) onRun();
    }
    std::function<void()> onRun;

private:
    std::string name_;
    std::string* log_;
};

// Steps on the registry: "+A" pushes A, "xA" removes it, "!" fires. C takes itself off as it runs.
struct Case {
    const char* name;
    const char* steps;
    const char* ran; // what the fires ran, in order
    char current;    // ' ' for none
    char previous;
};

class OnDeleteActionRegistryTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(OnDeleteActionRegistryTest, TheDeleteKeyRunsWhatTheStackHolds)
{
    const Case& c = GetParam();
    std::string ran;
    NamedAction a("A", &ran), b("B", &ran), d("C", &ran);
    auto byName = [&](char n) -> OnDeleteAction* { return n == 'A' ? &a : n == 'B' ? &b : &d; };
    OnDeleteActionRegistry& registry = OnDeleteActionRegistry::Instance();
    // The action that ends the selection while it runs takes itself off the registry.
    d.onRun = [&] { registry.Remove(&d); };
    for (const char* s = c.steps; *s; ++s) {
        if (*s == '+')
            registry.Push(byName(*++s));
        else if (*s == 'x')
            registry.Remove(byName(*++s));
        else if (*s == '!')
            registry.Fire();
    }
    auto nameOf = [&](OnDeleteAction* action) {
        return action == &a ? 'A' : action == &b ? 'B' : action == &d ? 'C' : ' ';
    };
    EXPECT_EQ(c.ran, ran);
    EXPECT_EQ(c.current, nameOf(registry.GetCurrent()));
    EXPECT_EQ(c.previous, nameOf(registry.GetPrevious()));
    registry.Remove(registry.GetPrevious());
    registry.Remove(registry.GetCurrent());
}

INSTANTIATE_TEST_SUITE_P(
    Stack, OnDeleteActionRegistryTest,
    ::testing::Values(Case{"NothingToRun", "!", "", ' ', ' '},
                      Case{"TheLastPushedRunsThenTheOneBefore", "+A+B!!", "BA", ' ', ' '},
                      Case{"AThirdPushForgetsTheOldest", "+A+B+C", "", 'C', 'B'},
                      Case{"RemovingTheCurrentBringsThePreviousBack", "+A+BxB", "", 'A', ' '},
                      Case{"RemovingAnActionNotOnTheStackChangesNothing", "+A+BxC", "", 'B', 'A'},
                      // A freed previous action must never come back to be run.
                      Case{"RemovingThePreviousForgetsIt", "+A+BxA!!", "B", ' ', ' '},
                      Case{"AnActionThatLeavesWhileRunningHasMovedThePreviousUp", "+A+C!", "C", ' ', ' '},
                      Case{"RunningOnceTakesTheActionOff", "+B!!", "B", ' ', ' '}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// An action destroyed while it is the previous one never comes back to be run.
TEST(OnDeleteActionLifetime, AnActionThatGoesUnderTheCurrentOneIsNotRunLater)
{
    std::string ran;
    OnDeleteActionRegistry& registry = OnDeleteActionRegistry::Instance();
    NamedAction kept("K", &ran);
    {
        NamedAction gone("G", &ran);
        registry.Push(&gone);
        registry.Push(&kept);
    }
    registry.Fire();
    registry.Fire();
    EXPECT_EQ("K", ran);
    EXPECT_EQ(nullptr, registry.GetCurrent());
}
} // namespace
