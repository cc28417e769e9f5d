/*
 * Checks the text a drag shows for different kinds of dragged object, and the fixed answers on
 * scrolling and forced acceptance. Each case wraps a kind and its payload in a DragSession and
 * puts a fresh drop target on it, without a window or any mouse movement.
 */
#include "../../dragdrop/DropRuleModel.h"

#include "dragdrop/DragSession.h"
#include "interaction/stamping/PlanItemDropTargetImpl.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using drop_rule_model::FirstPiece;
using drop_rule_model::PieceAt;
using drop_rule_model::RuleModel;

TEST(PlanItemDropTargetImplTest, TheDragTextNamesTheDraggedObject)
{
    RuleModel m;
    // Anna's duty staffs the Kitchen activity from 10 to 14.
    model_fixture::Pair(*m.activity->GetRequirements().Front(), *m.annaDuty->GetRequirements().Front(),
                        RuleModel::PlanHours(1, 10, 14));
    // The pairing begins at ten, so the piece found there is the staffed one. The same activity
    // thus reads "Kitchen" on its first piece and "Anna" here, and her duty reads "Anna at
    // Kitchen".
    const Time ten = RuleModel::PlanDay(1, 10);
    const struct {
        int kind;
        void* payload;
        const char* text;
    } cases[] = {
        {1, FirstPiece(m.activity), "Kitchen"},
        {1, PieceAt(m.activity, ten), "Anna"},
        {2, FirstPiece(m.boDuty), "Bo"},
        {2, PieceAt(m.annaDuty, ten), "Anna at Kitchen"},
        {3, FirstPiece(m.templateActivity), ""},
        {4, FirstPiece(m.templateAnna), ""},
        {11, m.templateCy, ""},
        {5, &m.dayShift, "Day shift"},
        {7, &m.crane, "Crane"},
        {8, m.people[1].get(), "Bo"},
        {10, m.cyDuty, "Cy"},
    };
    for (const auto& c : cases) {
        // The payload is an untyped pointer, so the kind must match what it points to.
        DragSession session(c.kind, c.payload, nullptr);
        PlanItemDropTargetImpl impl(nullptr, &session);
        EXPECT_STREQ(impl.GetDragText(), c.text) << "kind " << c.kind;
        // Rows scroll only up and down while an item is dragged.
        EXPECT_EQ(impl.MayScrollLeft() + impl.MayScrollRight(), 0);
        EXPECT_EQ(impl.MayScrollUp() + impl.MayScrollDown(), 2);
        EXPECT_EQ(impl.ForceAccept(), 0);
    }
}
} // namespace
