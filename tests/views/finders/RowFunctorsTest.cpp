/*
 * The row functors are templates over the row type, so they are run here on plain fake rows
 * without a window or a grid. EnumRows plays the grid: it hands each row to the functor as an
 * LPARAM and stops when told to. SequenceFunctor is then asked for its count, and VisitStructure
 * is judged by the log its visits leave behind.
 */
#include "core/plan/StructureVisitor.h"
#include "views/finders/SequenceFunctor.h"
#include "views/rows/VisitStructure.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Visitors are compared by address, so a copy of the visitor would not pass as the same one.
struct Visit {
    int row;
    StructureVisitor* visitor;
    bool operator==(const Visit&) const = default;
};

// A row and its behaviour in one; its visit of the row's item is written to a shared log.
class FakeRep
{
public:
    // The log may stay null only for rows that are never visited, since VisitItem writes to it
    // unchecked.
    FakeRep(int row, bool outside, std::vector<Visit>* log = nullptr)
        : row_(row), outside_(outside), log_(log)
    {
    }
    int GetRow() const { return row_; }
    FakeRep* GetBehaviour() { return this; }
    int IsOutsideSequence() const { return outside_ ? 1 : 0; }
    void VisitItem(StructureVisitor& visitor) { log_->push_back({row_, &visitor}); }

private:
    int row_;
    bool outside_;
    std::vector<Visit>* log_;
};

// The grid's row walk: pre-order row data until a call answers non-zero.
void EnumRows(std::vector<FakeRep>& rows, PlanGridItemFunctor& functor)
{
    // The functors receive the address of the element itself, so the vector must not change during
    // the walk.
    for (FakeRep& rep : rows)
        if (functor(reinterpret_cast<LPARAM>(&rep))) return;
}

int RowSequence(std::vector<FakeRep>& rows, int key)
{
    SequenceFunctor<FakeRep> sequence(key);
    EnumRows(rows, sequence);
    return sequence.GetCount();
}

// Row keys in pre-order; row 2 is kept outside the sequence.
std::vector<FakeRep> SampleRows(std::vector<Visit>* log = nullptr)
{
    return {{0, false, log}, {1, false, log}, {2, true, log}, {3, false, log}, {4, false, log}};
}

} // namespace

TEST(RowFunctors, RowSequenceCountsTheCountedRowsBeforeTheKey)
{
    std::vector<FakeRep> rows = SampleRows();
    struct Case {
        int key;
        int sequence;
    };
    // For key 3, rows 0 and 1 count and row 2 does not, which gives 2. Key 99 is never met, so the
    // walk counts all four rows inside the sequence.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{99, 4}})
        EXPECT_EQ(RowSequence(rows, c.key), c.sequence) << "key " << c.key;

    std::vector<FakeRep> none;
    EXPECT_EQ(RowSequence(none, 0), 0);
}

TEST(RowFunctors, VisitStructureHandsTheVisitorToEveryRowInGridOrder)
{
    std::vector<Visit> log;
    std::vector<FakeRep> rows = SampleRows(&log);
    StructureVisitor visitor;
    VisitStructure<FakeRep> visit(visitor);
    EnumRows(rows, visit);
    EXPECT_EQ(
        log, (std::vector<Visit>{{0, &visitor}, {1, &visitor}, {2, &visitor}, {3, &visitor}, {4, &visitor}}));

    // An empty grid must leave the log at the five visits made above.
    std::vector<FakeRep> none;
    VisitStructure<FakeRep> nothing(visitor);
    EnumRows(none, nothing);
    EXPECT_EQ(log.size(), 5u);
}
