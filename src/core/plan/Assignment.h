#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

template <class Row, class Other, class TimeT> class Requirement;

// One piece of a requirement's period: free, or paired with the piece on the other plan side
// that covers the same time.
template <class Row, class Other, class TimeT> class Assignment : public Range<TimeT>, public Dirty
{
public:
    using PartnerT = Assignment<Other, Row, TimeT>;
    using RequirementT = Requirement<Row, Other, TimeT>;

    // A loaded piece with its stored values.
    Assignment(RequirementT* requirement, const Range<TimeT>& period, int automatic, int id);
    // A new piece; id 0.
    Assignment(RequirementT* requirement, const Range<TimeT>& period, int automatic);
    Assignment(const Assignment&) = delete;
    Assignment& operator=(const Assignment&) = delete;
    // A stored piece reports its id; the partner is not touched.
    ~Assignment() override;

    PartnerT* GetPartner() const { return partner_; }
    void SetPartner(PartnerT* partner) { partner_ = partner; }
    int IsAutomatic() const { return automatic_; }
    RequirementT* GetRequirement() const { return requirement_; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    PlanInstance* GetPlanInstance() const;
    const Range<TimeT>& GetRange() const { return *this; }
    void SetRange(const Range<TimeT>& range) { static_cast<Range<TimeT>&>(*this) = range; }

private:
    int automatic_;
    RequirementT* requirement_;
    PartnerT* partner_ = nullptr;
    IdList* deletedAssignmentIds_;
    int id_;
};

extern template class Assignment<Task, Resource, Time>;
extern template class Assignment<Resource, Task, Time>;
extern template class Assignment<Task, Resource, TimeSpan>;
extern template class Assignment<Resource, Task, TimeSpan>;
