#pragma once

#include "core/Range.h"
#include "core/Requirement.h"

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

private:
    struct Saved {
        AssignmentT* assignment;
        PartnerT* counterpart;
        Range<TimeT> range;
    };

    void Append(std::vector<Saved>& list) const;
    void Restore(const std::vector<Saved>& list);
    // The pieces of a, in a's order, that b does not hold.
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
