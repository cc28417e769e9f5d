/*
 * Checks the order in which a decorator list asks and draws its members, and that list and members
 * may be destroyed in either order. Logged decorators register through their base class and write
 * each call into a shared log.
 */
#include "graphics/pictures/GridDecorator.h"
#include "graphics/pictures/GridDecoratorList.h"

#include "../TestGraphics.h"
#include "platform/win/base/WinTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class Logged : public GridDecorator
{
public:
    Logged(GridDecoratorList* list, std::string name, std::vector<std::string>& log, Graphic* hit = nullptr)
        : GridDecorator(list), name_(std::move(name)), log_(log), hit_(hit)
    {
    }
    // A null hit lets the list go on to the next decorator.
    Graphic* FindGraphicAt(POINT) override
    {
        log_.push_back("find " + name_);
        return hit_;
    }
    void DrawBackground(const DRAWITEMSTRUCT&) override { log_.push_back("under " + name_); }
    void DrawOverlay(const DRAWITEMSTRUCT&) override { log_.push_back("over " + name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
    Graphic* hit_;
};
} // namespace

TEST(GridDecoratorTest, TheLastRegisteredIsHitFirstAndDrawnOverTheOthers)
{
    std::vector<std::string> log;
    test_graphics::Row line;
    GridDecoratorList list;
    Logged a(&list, "a", log, &line);
    Logged b(&list, "b", log);
    {
        // Destroyed before the list is used, so it must have taken itself out; its name is missing
        // from the log below.
        Logged gone(&list, "gone", log, &line);
    }
    const DRAWITEMSTRUCT item{};
    EXPECT_EQ(list.FindGraphicAt(POINT{1, 1}), &line);
    list.DrawBackground(item);
    list.DrawOverlay(item);
    // Hit testing starts with b, the last one registered. Backgrounds run forwards and overlays
    // backwards.
    EXPECT_EQ(log, (std::vector<std::string>{"find b", "find a", "under a", "under b", "over b", "over a"}));
}

TEST(GridDecoratorTest, ADecoratorOutlivingItsListLeavesItAlone)
{
    std::vector<std::string> log;
    auto list = std::make_unique<GridDecoratorList>();
    auto decorator = std::make_unique<Logged>(list.get(), "a", log);
    ASSERT_EQ(list->GetCount(), 1);
    // The list goes first, so the decorator's destructor must know that there is nothing left to
    // leave.
    list.reset();
    decorator.reset(); // under ASan, a touch of the freed list fails here
    SUCCEED();
}
