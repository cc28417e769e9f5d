/*
 * Saves the notes and decision points of project activities and reads them back, with texts long
 * enough to be split into several rows. NotedPlan adds the two kinds of rows to the save and load
 * of a stored plan, in the order they depend on each other. The tests write with one plan object
 * and read with another, so that nothing left in memory can pass for stored data. The splitting
 * itself is tested without a database.
 */
#include "../PlanStorageFixture.h"

#include "core/projects/DecisionPoint.h"
#include "db/constraints/DecisionPointStorage.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/TextPieces.h"
#include "db/projects/ProjectActivityNotesStorage.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// A stored plan that carries its notes and decision points along with each save and load.
struct NotedPlan : StoredPlan {
    void SaveAll()
    {
        Save();
        SequenceSave save;
        // The stored points go before the current ones are written, which is how a point removed
        // from an activity loses its row and its notes.
        DeletePlanDecisionPoints(plan.projects);
        SavePlanActivityNotes(plan.projects);
        SavePlanDecisionPoints(plan.projects, save.Counter());
        save.End();
    }

    void LoadAll(const Range<Time>& period)
    {
        // The projects and activities must be there before the notes and points can be attached to
        // them, and the three loads have to share one period.
        Load(period);
        LoadPlanActivityNotes(plan.projects, period);
        LoadPlanDecisionPoints(plan.projects, period);
    }

    // Puts every activity into the plan's first project, creating it on the first call, and ties
    // it to one plan item over the period.
    ProjectActivity<Time>* NewActivity(const Range<Time>& period)
    {
        if (plan.projects.IsEmpty()) plan.projects.Append(new Project<Time>(&plan, &plan.projects));
        auto* activity = new ProjectActivity<Time>(plan.projects.Front());
        plan.projects.Front()->AddActivity(activity);
        AddActivity(period)->SetProjectActivity(activity);
        taskRow->SetFlag(1);
        return activity;
    }
};

// Over 300 characters on several lines, with characters of two and three bytes at piece bounds.
std::string LongText()
{
    // A line has 11 characters in 16 bytes, so 28 lines make 308 characters, which split into
    // pieces of 127, 127 and 54. The first cut falls in the twelfth line, between two of the
    // two-byte letters.
    std::string text;
    for (int line = 0; line < 28; ++line)
        text += "Line \xC3\xA6\xC3\xB8\xC3\xA5 \xE2\x82\xAC\n";
    return text;
}

} // namespace

TEST(TextPiecesTest, PiecesHoldAtMost127CharactersCutBetweenCharacters)
{
    struct Case {
        std::size_t characters;
        std::vector<std::size_t> pieces;
    };
    // The cases sit around the limit: 127 characters still fill one piece, 128 leave a second of
    // one character, and an empty text gives no piece at all.
    for (const Case& c : {Case{0, {}}, Case{127, {127}}, Case{128, {127, 1}}, Case{255, {127, 127, 1}}}) {
        std::vector<std::size_t> sizes;
        for (const std::string& piece : SplitIntoPieces(std::string(c.characters, 'a').c_str()))
            sizes.push_back(piece.size());
        EXPECT_EQ(sizes, c.pieces) << c.characters;
    }
    // Two-byte characters: 127 characters make 254 bytes.
    std::string wide;
    for (int i = 0; i < 130; ++i)
        wide += "\xC3\xA6";
    const auto pieces = SplitIntoPieces(wide.c_str());
    ASSERT_EQ(pieces.size(), 2u);
    // The limit counts characters and not bytes; the second piece takes the remaining three
    // characters.
    EXPECT_EQ(pieces[0].size(), 254u);
}

// Runs the whole load on a plan with nothing saved before each test, so the readers also have to
// manage without rows.
class NotesStorageTest : public PlanStorageTest
{
protected:
    void SetUp() override
    {
        PlanStorageTest::SetUp();
        NotedPlan empty;
        empty.LoadAll(empty.window);
    }
};

TEST_F(NotesStorageTest, ActivityNotesAndDecisionPointsComeBackWhole)
{
    const std::string text = LongText();
    {
        NotedPlan stored;
        auto* activity = stored.NewActivity(Period(Date(2024, 3, 4), Date(2024, 3, 5)));
        activity->NotesRef().SetText(text.c_str());
        activity->NotesRef().SetFlag(1);
        // The range runs from 10 down to 3 days and must come back in that order, not sorted.
        auto* point = new DecisionPoint<Time>(
            0, activity, Range<Day<TimeSpan>>(Day<TimeSpan>(Days(10)), Day<TimeSpan>(Days(3))));
        point->TextRef().AssignChars(text.c_str());
        activity->DecisionPointsRef().Append(point);
        // A point without text adds no piece, so the count below is that of the first point alone,
        // yet its own row must still return.
        auto* silent = new DecisionPoint<Time>(
            0, activity, Range<Day<TimeSpan>>(Day<TimeSpan>(Days(2)), Day<TimeSpan>(Days(1))));
        activity->DecisionPointsRef().Append(silent);
        stored.SaveAll();
        EXPECT_FALSE(activity->NotesRef().IsDirty());
        EXPECT_EQ(TableSize("PlanDecisionPointNotes"), SplitIntoPieces(text.c_str()).size());
    }
    // The 308 characters need three pieces.
    EXPECT_GT(TableSize("ProjectActivityNotes"), 2u);

    NotedPlan loaded;
    loaded.LoadAll(loaded.window);
    ProjectActivity<Time>* activity = loaded.plan.projects.Front()->GetActivities().Front();
    EXPECT_EQ(std::string(activity->NotesRef().GetText().Chars()), text);
    EXPECT_FALSE(activity->NotesRef().IsDirty());
    ASSERT_EQ(activity->DecisionPointsRef().Count(), 2u);
    const DecisionPoint<Time>* point = activity->DecisionPointsRef().At(0);
    EXPECT_EQ(std::string(point->GetText()), text);
    EXPECT_EQ(point->From(), Day<TimeSpan>(Days(10)));
    EXPECT_EQ(point->To(), Day<TimeSpan>(Days(3)));
    EXPECT_STREQ(activity->DecisionPointsRef().At(1)->GetText(), "");

    // Emptied notes lose their pieces; a removed decision point loses its row and its notes.
    activity->NotesRef().SetText("");
    activity->NotesRef().SetFlag(1);
    // With the points gone from the list, SaveAll deletes their rows and has none to write again.
    activity->DecisionPointsRef().DeleteAll();
    loaded.SaveAll();
    EXPECT_EQ(TableSize("ProjectActivityNotes"), 0u);
    EXPECT_EQ(TableSize("PlanDecisionPoint"), 0u);
    EXPECT_EQ(TableSize("PlanDecisionPointNotes"), 0u);
}

TEST_F(NotesStorageTest, NotesOfActivitiesOutsideThePeriodAreNotRead)
{
    {
        NotedPlan stored;
        auto* activity = stored.NewActivity(Period(Date(2024, 3, 4), Date(2024, 3, 5)));
        activity->NotesRef().SetText("Early");
        activity->NotesRef().SetFlag(1);
        activity->DecisionPointsRef().Append(new DecisionPoint<Time>(
            0, activity, Range<Day<TimeSpan>>(Day<TimeSpan>(Days(1)), Day<TimeSpan>(Days(0)))));
        stored.SaveAll();
    }
    NotedPlan loaded;
    // The period starts at the midnight at which the activity ends, so the activity, its project
    // and its notes stay unread, while the stored note row remains.
    loaded.LoadAll(Period(Date(2024, 3, 5), Date(2024, 12, 31)));
    EXPECT_TRUE(loaded.plan.projects.IsEmpty());
    EXPECT_EQ(TableSize("ProjectActivityNotes"), 1u);
}
