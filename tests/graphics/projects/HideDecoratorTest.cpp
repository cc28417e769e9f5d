/*
 * Checks that wrapping a bar in a HideDecorator takes it and its children out of hit-testing,
 * while a visitor's walk still reaches the bar itself, and that unwrapping restores it.
 */
#include "graphics/Visitor.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/projects/HideDecorator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class Named : public RectangleGraphic
{
public:
    Named(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log)
    {
        SetRect(RECT{0, 0, 10, 10});
    }
    // Logs the visit and returns 0, which lets the walk go on to the children.
    int Accept(Visitor*) override
    {
        log_->push_back(name_);
        return 0;
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class StopAtHidden : public Visitor
{
public:
    int VisitHideDecorator(HideDecorator*) override { return answer; }
    int answer = 0;
};
} // namespace

TEST(HideDecoratorTest, AHiddenBarIsNotHitAndAWalkReachesItButNotItsChildren)
{
    std::vector<std::string> log;
    Named row("row", &log);
    auto* bar = new Named("bar", &log);
    row.AddChild(bar);
    auto* piece = new Named("piece", &log);
    bar->AddChild(piece);
    auto* hidden = new HideDecorator(bar);

    // All three rectangles coincide, so only hiding makes the row the answer.
    EXPECT_EQ(&row, row.FindAt(POINT{5, 5}));
    EXPECT_FALSE(hidden->ContainsPoint(POINT{5, 5}));
    EXPECT_FALSE(hidden->IntersectsRect(RECT{0, 0, 20, 20}));

    StopAtHidden visitor;
    EXPECT_EQ(0, row.AcceptAll(&visitor));
    EXPECT_EQ((std::vector<std::string>{"row", "bar"}), log);

    // A visitor that handles hidden bars stops at the decorator.
    log.clear();
    visitor.answer = 7;
    // The visitor's 7 comes back as 1: non-zero just means stop.
    EXPECT_EQ(1, hidden->Accept(&visitor));
    EXPECT_TRUE(log.empty());

    // Unwrapping first lets the bar outlive the decorator.
    hidden->Unwrap();
    delete hidden;
    EXPECT_EQ(piece, row.FindAt(POINT{5, 5}));
}
