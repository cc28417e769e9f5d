#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrMap.h"
#include "core/plan/Assignment.h"
#include "core/time/Range.h"

#include <memory>
#include <vector>

class ResourceRequirement;

// What a plan item needs of one catalogue requirement, cut in time into assignments that tile
// its period: free pieces and pieces paired with the other plan side.
template <class Row, class Other, class TimeT> class Requirement : public Dirty
{
public:
    using AssignmentT = Assignment<Row, Other, TimeT>;
    using AssignmentMap = ptrmap<TimeT, AssignmentT>;
    using PlanItemT = PlanItem<Row, Other, TimeT>;

    // Starts as one free piece over the whole period.
    Requirement(PlanItemT* item, const Range<TimeT>& period, ResourceRequirement* entry, int id);
    Requirement(const Requirement&) = delete;
    Requirement& operator=(const Requirement&) = delete;
    // Destroys the pieces in start order, then a stored requirement reports its id.
    ~Requirement() override;

    // From the start of the first piece to the end of the last; zero without pieces.
    Range<TimeT> GetPeriod() const;
    // At least part of the requirement is covered.
    bool IsStaffed() const;
    ResourceRequirement* GetEntry() const { return entry_; }
    PlanItemT* GetPlanItem() const { return item_; }
    const AssignmentMap& GetAssignments() const { return assignments_; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    PlanInstance* GetPlanInstance() const;

    // Stores the piece (owned from now on) under its start; a piece stored there before is
    // handed back.
    std::unique_ptr<AssignmentT> StoreSegment(AssignmentT* assignment);
    // Stores a piece taken out before under its start, which must be free (see ptrmap::PutBack):
    // false, with the piece still the caller's, when it is not.
    bool PutBackSegment(AssignmentT* assignment);
    // Takes the piece stored under the start out of the map; the caller owns it.
    [[nodiscard]] std::unique_ptr<AssignmentT> RemoveSegment(const TimeT& start);
    // Empties the map without destroying anything; the caller takes over the pieces, in order.
    [[nodiscard]] std::vector<AssignmentT*> ReleaseSegments();
    // Keeps the paired pieces and fills every gap of the range around them with one new free
    // piece. The free pieces it drops are handed back, not destroyed: the calling command's
    // snapshot owns them.
    std::vector<AssignmentT*> RefillOpenAssignments(const Range<TimeT>& range);

private:
    ResourceRequirement* entry_;
    PlanItemT* item_;
    AssignmentMap assignments_;
    int id_;
    IdList* deletedRequirementIds_;
};

extern template class Requirement<Task, Resource, Time>;
extern template class Requirement<Resource, Task, Time>;
extern template class Requirement<Task, Resource, TimeSpan>;
extern template class Requirement<Resource, Task, TimeSpan>;
