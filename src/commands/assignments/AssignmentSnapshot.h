#pragma once

#include "core/plan/Requirement.h"
#include "core/time/Range.h"

#include <span>
#include <vector>

// Records the pieces of one requirement before and after a command's change and puts either
// state back on undo and redo. In each state it owns the pieces that the model does not hold.
template <class Row, class Other, class TimeT> class AssignmentSnapshot
{
public:
    using RequirementT = Requirement<Row, Other, TimeT>;
    using AssignmentT = Assignment<Row, Other, TimeT>;
    using PartnerT = Assignment<Other, Row, TimeT>;

    explicit AssignmentSnapshot(RequirementT* requirement) : requirement_(requirement) {}
    AssignmentSnapshot(const AssignmentSnapshot&) = delete;
    AssignmentSnapshot& operator=(const AssignmentSnapshot&) = delete;
    // Deletes the pieces outside the model in the current state.
    ~AssignmentSnapshot();

    void SaveBefore();
    void SaveAfter();
    void RestoreBefore();
    void RestoreAfter();

    RequirementT* GetRequirement() const { return requirement_; }
    const std::vector<AssignmentT*>& GetOutsideModel() const { return oneState_; }

    struct Saved {
        AssignmentT* assignment;
        PartnerT* counterpart;
        Range<TimeT> range;
    };

    // Appends the requirement's pieces, with their partners and periods, to the list.
    static void Append(const RequirementT& requirement, std::vector<Saved>& list);
    // Gives the requirement exactly the saved pieces.
    static void Restore(RequirementT& requirement, std::span<const Saved> list);
    // Hands each piece of a, in a's order, that b does not hold to the sink.
    template <class Sink>
    static void ForEachOutside(std::span<const Saved> a, std::span<const Saved> b, Sink sink)
    {
        for (const Saved& record : a) {
            bool held = false;
            for (const Saved& other : b)
                held = held || other.assignment == record.assignment;
            if (!held) sink(record.assignment);
        }
    }

private:
    void SetOutside(const std::vector<Saved>& a, const std::vector<Saved>& b);

    RequirementT* requirement_;
    std::vector<Saved> before_;
    std::vector<Saved> after_;
    std::vector<AssignmentT*> oneState_;
};

extern template class AssignmentSnapshot<Task, Resource, Time>;
extern template class AssignmentSnapshot<Resource, Task, Time>;
extern template class AssignmentSnapshot<Task, Resource, TimeSpan>;
extern template class AssignmentSnapshot<Resource, Task, TimeSpan>;
