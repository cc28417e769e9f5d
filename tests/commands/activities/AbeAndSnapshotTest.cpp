/*
 * Tests two things that let activity commands be undone: the Abe, which stands in for a project
 * activity inside its project, and the snapshot of a requirement's pieces before and after a
 * change. The first fixture chains three activities by constraints, so a test can see the
 * constraint ends move to the Abe and back. The second pairs an activity with a duty, changes one
 * side's pieces and switches between the two saved states, checking which piece objects are in the
 * model and which the snapshot holds outside it.
 */
#include "../../core/DatedActivity.h"
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/assignments/AssignmentSnapshot.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <vector>

using namespace model_fixture;

namespace
{
using Abe = ProjectActivityAbe<Time>;

Day<Time> June(int day)
{
    return Day<Time>(Date(2024, 6, day));
}

// Returns a different number for each kind of visit, so a test can tell from Accept which one was
// called.
class Recorder : public ProjectActivityVisitor<Time>
{
public:
    int VisitAbe(ProjectActivityAbe<Time>&) override { return 1; }
    int VisitProjectActivity(ProjectActivity<Time>&) override { return 2; }
};

class AbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        activity = new ProjectActivity<Time>(&project, year.team->GetRequirements());
        activity->TitleRef().AssignChars("Deck");
        before = new ProjectActivity<Time>(&project);
        after = new ProjectActivity<Time>(&project);
        project.AddActivity(before);
        project.AddActivity(activity);
        project.AddActivity(after);
        // The constraints run from before to activity and from activity to after, which gives the
        // middle activity exactly one incoming and one outgoing.
        incoming = new RelativeConstraint<Time>(0, before, activity, 0, 0);
        outgoing = new RelativeConstraint<Time>(0, activity, after, 0, 0);
        project.AddRelativeConstraint(incoming);
        project.AddRelativeConstraint(outgoing);
    }

    ScopedUserFolders folders;
    YearPlan year;
    // Built from addresses inside the year's plan, so it must be declared after the year; it is
    // then also destroyed first.
    Project<Time> project{&year.plan, &year.plan.projects};
    ProjectActivity<Time>* activity = nullptr;
    ProjectActivity<Time>* before = nullptr;
    ProjectActivity<Time>* after = nullptr;
    RelativeConstraint<Time>* incoming = nullptr;
    RelativeConstraint<Time>* outgoing = nullptr;
};
} // namespace

TEST_F(AbeTest, TakeOverMovesPlaceAndConstraintsAndGiveBackRestoresThem)
{
    auto abe = std::make_unique<Abe>(activity, year.taskRow);
    abe->TakeOver();
    EXPECT_TRUE(project.GetActivities().Contains(abe.get()));
    EXPECT_FALSE(project.GetActivities().Contains(activity));
    // The constraint objects stay the same; only the end that pointed at the activity now points
    // at the Abe.
    EXPECT_EQ(incoming->GetRhs(), abe.get());
    EXPECT_EQ(outgoing->GetLhs(), abe.get());
    EXPECT_TRUE(activity->IncomingRef().empty());
    EXPECT_TRUE(activity->OutgoingRef().empty());
    EXPECT_EQ(abe->IncomingRef(), std::vector<RelativeConstraint<Time>*>{incoming});

    abe->GiveBack();
    EXPECT_EQ(incoming->GetRhs(), activity);
    EXPECT_EQ(outgoing->GetLhs(), activity);
    EXPECT_EQ(activity->IncomingRef(), std::vector<RelativeConstraint<Time>*>{incoming});
    EXPECT_EQ(activity->OutgoingRef(), std::vector<RelativeConstraint<Time>*>{outgoing});
    // The activity was the second of three and comes back as the last: giving back restores
    // membership and constraints but not the place in the list.
    EXPECT_EQ(project.GetActivities().Back(), activity);
    // Never taken over now: destroying the Abe leaves the activity alive.
    abe.reset();
    EXPECT_STREQ(activity->Title(), "Deck");
}

TEST_F(AbeTest, AnAbeAnswersItsOwnDaysRowAndVisit)
{
    Abe abe(activity, year.taskRow);
    abe.SetRange(Range<Day<Time>>(June(3), June(8)));
    abe.WorkingDays() = 5;
    EXPECT_EQ(abe.GetDays(), 5);
    // Five working days for each of the team's two requirements make 10.
    EXPECT_EQ(abe.GetRequirementDays(), 10);
    EXPECT_EQ(abe.GetDayRange(), Range<Day<Time>>(June(3), June(8)));
    EXPECT_EQ(abe.GetRow(), year.taskRow);
    EXPECT_STREQ(abe.Caption().Chars(), "Deck");
    Recorder visitor;
    // The Abe is visited as itself, while a plain decorator passes the visit on to the activity it
    // wraps.
    EXPECT_EQ(abe.Accept(visitor), 1);
    ProjectActivityDecorator<Time> plain(activity);
    EXPECT_EQ(plain.Accept(visitor), 2);
}

TEST_F(AbeTest, SplittingCountsWorkingOrCalendarDays)
{
    // 3 June 2024 is a Monday. From 3 to 15 June there are 12 calendar days but 10 working days,
    // so a split on Monday the 10th counts working days and gives 5 and 5. From 3 to 13 June the
    // 10 days given equal the calendar length, so the weekend counts too and a split on the 11th
    // gives 8 and 2.
    struct Case {
        Range<Day<Time>> range;
        int workingDays;
        Day<Time> at;
        int first, second;
    } cases[] = {
        {{June(3), June(15)}, 10, June(10), 5, 5},
        {{June(3), June(13)}, 10, June(11), 8, 2},
    };
    for (const Case& c : cases) {
        Abe abe(activity, year.taskRow);
        abe.SetRange(c.range);
        abe.WorkingDays() = c.workingDays;
        auto split = abe.SplitAt(c.at);
        EXPECT_EQ(abe.GetDays(), c.first);
        EXPECT_EQ(split.abe->GetDays(), c.second);
        // The split day is the end of the first range and the start of the second; the ranges
        // leave their end out, so no day is lost or counted twice.
        EXPECT_EQ(abe.GetDayRange(), Range<Day<Time>>(c.range.From(), c.at));
        EXPECT_EQ(split.abe->GetDayRange(), Range<Day<Time>>(c.at, c.range.To()));
        EXPECT_EQ(split.activity->RequirementsRef().size(), 2u);
        EXPECT_EQ(split.activity->RequirementsRef().front()->GetId(), 0u);
        EXPECT_STREQ(split.activity->Title(), "Deck");
        EXPECT_EQ(split.abe->GetDecorated(), split.activity.get());
    }
}

TEST_F(AbeTest, ProjectCompositeCommandTakesThePlanOfTheProject)
{
    // The command is given only the project, so the plan it works on has to come from there.
    ProjectCompositeCommand<Time> command(&project);
    EXPECT_EQ(command.GetContext(), static_cast<PlanInstance*>(&year.plan));
}

namespace
{
using Snapshot = AssignmentSnapshot<Task, Resource, Time>;
using Piece = Assignment<Task, Resource, Time>;

class SnapshotTest : public ::testing::Test
{
protected:
    YearPlan year;
    PlanItem<Task, Resource, Time>* item =
        year.AddActivity(Period(Date(2024, 3, 1, 7), Date(2024, 3, 1, 16)));
    PlanItem<Resource, Task, Time>* duty = year.AddDuty(Period(Date(2024, 3, 1, 7), Date(2024, 3, 1, 16)));
    // Refers into the item, so it has to be declared after it, and the item after the year that
    // creates it.
    Requirement<Task, Resource, Time>& requirement = *item->GetRequirements().Front();

    void SetUp() override
    {
        Pair(requirement, *duty->GetRequirements().Front(),
             Period(Date(2024, 3, 1, 8), Date(2024, 3, 1, 10)));
        Pair(requirement, *duty->GetRequirements().Front(),
             Period(Date(2024, 3, 1, 12), Date(2024, 3, 1, 14)));
    }

    // Describes pieces by range and link only. Equal results can come from different objects, so
    // tests that care about identity compare pointers as well.
    std::vector<std::pair<Range<Time>, bool>> Pieces() const
    {
        std::vector<std::pair<Range<Time>, bool>> pieces;
        for (const auto& entry : requirement.GetAssignments())
            pieces.emplace_back(entry.second->GetRange(), entry.second->GetPartner() != nullptr);
        return pieces;
    }

    // The change of a single-side delete: the first paired piece leaves the model with its link cut.
    Piece* DeleteFirstPair()
    {
        Piece* removed = requirement.GetAssignments().Find(Date(2024, 3, 1, 8));
        // The partner is reached through the removed piece, so its side of the link is cut first.
        removed->GetPartner()->SetPartner(nullptr);
        removed->SetPartner(nullptr);
        // release() keeps the piece alive outside the map. Whoever called must see to its
        // deletion; in the tests below the snapshot does.
        requirement.RemoveSegment(removed->From()).release();
        return removed;
    }
};
} // namespace

TEST_F(SnapshotTest, RefillKeepsThePairsAndFillsEachGapOnce)
{
    auto p = [](int from, int to, bool paired) {
        return std::pair{Period(Date(2024, 3, 1, from), Date(2024, 3, 1, to)), paired};
    };
    EXPECT_EQ(Pieces(), (std::vector{p(7, 8, false), p(8, 10, true), p(10, 12, false), p(12, 14, true),
                                     p(14, 16, false)}));
    // The refill returns the free pieces it took out, and the caller has to delete them. The range
    // starts at 8 and ends at 14, so the free pieces 7-8 and 14-16 go and only the gap from 10 to
    // 12 is filled.
    for (Piece* dropped :
         requirement.RefillOpenAssignments(Period(Date(2024, 3, 1, 8), Date(2024, 3, 1, 14))))
        delete dropped;
    EXPECT_EQ(Pieces(), (std::vector{p(8, 10, true), p(10, 12, false), p(12, 14, true)}));
    // Over the full period the free pieces at both ends are made again.
    for (Piece* dropped :
         requirement.RefillOpenAssignments(Period(Date(2024, 3, 1, 7), Date(2024, 3, 1, 16))))
        delete dropped;
    EXPECT_TRUE(PlanInvariants(year.plan));
}

TEST_F(SnapshotTest, RefillOfAFreeRequirementOverAnEmptyRangeLeavesNothing)
{
    auto& other = *item->GetRequirements().At(1);
    const Piece* old = other.GetAssignments().begin()->second.get();
    std::vector<Piece*> dropped = other.RefillOpenAssignments(other.GetPeriod());
    ASSERT_EQ(dropped, std::vector<Piece*>{const_cast<Piece*>(old)});
    // Even with an unchanged range the free piece is replaced by a new object, so pointers to free
    // pieces do not survive a refill.
    EXPECT_NE(other.GetAssignments().begin()->second.get(), old);
    delete dropped.front();
    // With no pairs to keep and no time to fill, the requirement ends up without pieces.
    for (Piece* gone : other.RefillOpenAssignments(Period(Date(2024, 3, 1), Date(2024, 3, 1))))
        delete gone;
    EXPECT_TRUE(other.GetAssignments().IsEmpty());
    // Gives the requirement its open piece back. It was empty, so there is nothing dropped to
    // delete.
    other.RefillOpenAssignments(item->GetPeriod());
}

TEST_F(SnapshotTest, DoUndoRedoUndoRestoresTheSamePieces)
{
    const auto original = Pieces();
    std::vector<const Piece*> objects;
    for (const auto& entry : requirement.GetAssignments())
        objects.push_back(entry.second.get());
    // Read before the change, because the delete cuts the link on both sides.
    Piece::PartnerT* partnerOfRemoved = requirement.GetAssignments().Find(Date(2024, 3, 1, 8))->GetPartner();
    {
        Snapshot snapshot(&requirement);
        snapshot.SaveBefore();
        Piece* removed = DeleteFirstPair();
        // The dropped pieces are not deleted here: the snapshot holds them for the undo and would
        // otherwise restore freed objects.
        requirement.RefillOpenAssignments(item->GetPeriod());
        snapshot.SaveAfter();
        // The removed pair piece and every free piece that the refill replaced are outside.
        EXPECT_EQ(snapshot.GetOutsideModel().size(), 4u);
        // Left are a free piece from 7 to 12, the pair from 12 to 14 and a free piece from 14 to
        // 16.
        EXPECT_EQ(requirement.GetAssignments().Count(), 3u);

        snapshot.RestoreBefore();
        EXPECT_EQ(Pieces(), original);
        EXPECT_EQ(requirement.GetAssignments().Find(Date(2024, 3, 1, 8)), removed);
        EXPECT_EQ(removed->GetPartner(), partnerOfRemoved);
        // The snapshot covers one requirement and restores only that side's link. The partner's
        // pointer is set by hand here, and cleared or set again after each later switch, so that
        // both sides agree.
        partnerOfRemoved->SetPartner(removed);
        EXPECT_TRUE(PlanInvariants(year.plan));

        snapshot.RestoreAfter();
        partnerOfRemoved->SetPartner(nullptr);
        EXPECT_EQ(requirement.GetAssignments().Count(), 3u);
        snapshot.RestoreBefore();
        partnerOfRemoved->SetPartner(removed);
        std::vector<const Piece*> now;
        for (const auto& entry : requirement.GetAssignments())
            now.push_back(entry.second.get());
        // Compares addresses: after two undos the requirement holds the very same objects, not
        // equal copies.
        EXPECT_EQ(now, objects);
        // Deleted in its undone state: it frees the two free pieces that the refill created.
        EXPECT_EQ(snapshot.GetOutsideModel().size(), 2u);
    }
    EXPECT_TRUE(PlanInvariants(year.plan));
}

TEST_F(SnapshotTest, DeletingTheCommandAfterDoFreesWhatTheChangeRemoved)
{
    {
        // Destroyed in the done state, the snapshot frees the removed pair piece and the free
        // pieces that the refill replaced, while the pieces now in the model stay.
        Snapshot snapshot(&requirement);
        snapshot.SaveBefore();
        DeleteFirstPair();
        requirement.RefillOpenAssignments(item->GetPeriod());
        snapshot.SaveAfter();
    }
    // The removed piece's partner is freed on its own side, as the other side's command would.
    auto& dutyRequirement = *duty->GetRequirements().Front();
    // Cutting the link left the duty with free pieces at 7-8, 8-10 and 10-12 side by side; the
    // refill turns them into one from 7 to 12.
    for (Piece::PartnerT* dropped : dutyRequirement.RefillOpenAssignments(dutyRequirement.GetPeriod()))
        delete dropped;
    EXPECT_TRUE(PlanInvariants(year.plan));
    EXPECT_EQ(requirement.GetAssignments().Count(), 3u);
}
