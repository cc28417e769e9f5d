/*
 * Checks the sort orders for project handlers, the mark and rest shown for a project, and the
 * filters that select projects, without a window or an open plan. Make fills a list, Handlers
 * wraps its present contents in a new vector, and the sorted vector is turned back into strings
 * for comparison. The handlers only point at the list's projects, so a vector must be built after
 * the list has its final contents.
 */
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dialogs/ProjectHandlerOrder.h"
#include "dialogs/ProjectListBox.h"
#include "dialogs/ProjectSelector.h"
#include "platform/win/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Loose projects of no plan, kept for one test.
class ProjectListOrderTest : public ::testing::Test
{
protected:
    // The defaults let a test name only the values it is about. Mind the order: week comes before
    // the man-days here but is the last argument of the constructor.
    Project<Time>* Make(const char* shortTitle, const char* title = "", int week = 0, int manDays = 0,
                        int planned = 0)
    {
        auto* project =
            new Project<Time>(nullptr, &list, 0, shortTitle, title, "", 0, manDays, planned, week);
        list.Append(project);
        return project;
    }
    // The vector owns the handlers but not the projects, which remain in the list.
    ProjectHandlers Handlers()
    {
        ProjectHandlers handlers;
        for (Project<Time>* project : list)
            handlers.push_back(std::make_unique<ProjectHandler>(ProjectHandler{project}));
        return handlers;
    }
    static std::vector<std::string> ShortTitles(const ProjectHandlers& handlers)
    {
        std::vector<std::string> texts;
        for (const auto& handler : handlers)
            texts.emplace_back(handler->project->ShortTitle().Chars());
        return texts;
    }
    static std::vector<std::string> Titles(const ProjectHandlers& handlers)
    {
        std::vector<std::string> texts;
        for (const auto& handler : handlers)
            texts.emplace_back(handler->project->Title().Chars());
        return texts;
    }

    ProjectList<Time> list{nullptr};
};
} // namespace

TEST_F(ProjectListOrderTest, ShortTitlesSortByNumberOrByBytes)
{
    struct Case {
        std::vector<const char*> shortTitles;
        bool numbers;
        std::vector<std::string> sorted;
    };
    // An empty title counts as a number and comes first, and 9 precedes 10 only when compared as
    // numbers; as bytes "10" is less than "9". One "A" is enough to make the whole set text. In
    // byte order "B" (0x42) precedes "a" (0x61), and "\xC3\x85" comes last only if bytes are
    // compared as unsigned.
    const Case cases[] = {
        {{"10", "9", ""}, true, {"", "9", "10"}},
        {{"100", "7", "12"}, true, {"7", "12", "100"}},
        {{"B", "a", "A"}, false, {"A", "B", "a"}},
        {{"10", "9", "A"}, false, {"10", "9", "A"}},
        {{"Ab", "A", "\xC3\x85"}, false, {"A", "Ab", "\xC3\x85"}},
    };
    for (const Case& c : cases) {
        // Without this the projects of the previous case would be sorted along with the new ones.
        list.DeleteAll();
        for (const char* text : c.shortTitles)
            Make(text);
        ProjectHandlers handlers = Handlers();
        EXPECT_EQ(AllShortTitlesAreNumbers(handlers), c.numbers) << c.sorted[0];
        // The comparison follows the expected flag and not the answer just checked, so the sort is
        // tested properly even if that answer was wrong.
        if (c.numbers)
            SortProjectHandlers(handlers, CompareNumbers());
        else
            SortProjectHandlers(handlers, CompareShortTitle());
        EXPECT_EQ(ShortTitles(handlers), c.sorted);
    }
}

// The insertion puts equal keys in the reverse of their order, so a second sort restores it.
TEST_F(ProjectListOrderTest, EqualWeeksComeOutReversed)
{
    Make("", "First", 5);
    Make("", "Second", 5);
    Make("", "Early", 2);
    Make("", "Third", 5);
    ProjectHandlers handlers = Handlers();
    // Each project is inserted in front of those with an equal week: First; Second, First; Early,
    // Second, First; Early, Third, Second, First.
    SortProjectHandlers(handlers, CompareWeek());
    EXPECT_EQ(Titles(handlers), (std::vector<std::string>{"Early", "Third", "Second", "First"}));
    SortProjectHandlers(handlers, CompareWeek());
    EXPECT_EQ(Titles(handlers), (std::vector<std::string>{"Early", "First", "Second", "Third"}));
    // No two long titles are equal, so nothing is reversed this time.
    SortProjectHandlers(handlers, CompareLongTitle());
    EXPECT_EQ(Titles(handlers), (std::vector<std::string>{"Early", "First", "Second", "Third"}));
}

// The mark, the rest and the filters follow the man-days and the planned days.
TEST_F(ProjectListOrderTest, MarkRestAndFiltersFollowThePlannedDays)
{
    struct Case {
        int manDays;
        int planned;
        int mark;
        COLORREF colour;
        int shape;
        int rest;
    };
    // The rest is man-days less planned days, 10 - 4 = 6, and may go negative, 10 - 12 = -2.
    // Without man-days it is 0 and not -5, even with 5 days planned. Mark 1 stands for days still
    // open, mark 0 for none open, and the red mark 2 for the project with neither figure.
    const Case cases[] = {
        {0, 0, 2, RGB(255, 0, 0), 2, 0},     {0, 5, 0, RGB(255, 255, 0), 3, 0},
        {10, 4, 1, RGB(255, 255, 0), 3, 6},  {10, 12, 0, RGB(255, 255, 0), 3, -2},
        {10, 10, 0, RGB(255, 255, 0), 3, 0},
    };
    ProjectSelectorPlanned planned;
    ProjectSelectorNotPlanned notPlanned;
    ProjectSelectorAll all;
    for (const Case& c : cases) {
        Project<Time>* project = Make("", "", 0, c.manDays, c.planned);
        ProjectHandler handler{project};
        // Both are filled in by ProjectMark. They start with values that occur in no case, so an
        // output left unset is noticed.
        COLORREF colour = 0;
        int shape = -1;
        EXPECT_EQ(ProjectMark(&handler, colour, shape), c.mark) << c.manDays << "/" << c.planned;
        EXPECT_EQ(colour, c.colour);
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(ProjectRest(*project), c.rest);
        // The filters look at planned days alone: the case with 0 man-days and 5 planned is
        // accepted as planned. The two are opposites, so each project passes exactly one of them.
        EXPECT_EQ(planned.Accept(project), c.planned > 0 ? 1 : 0);
        EXPECT_EQ(notPlanned.Accept(project), c.planned > 0 ? 0 : 1);
        EXPECT_EQ(all.Accept(project), 1);
    }
}
