#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>

// Ties two activities of one project: the gap in working days from the day the lhs ends to the
// day the rhs starts must lie between earliest and latest (negative gaps mean overlap).
template <class TimeT> class RelativeConstraint : public Dirty
{
public:
    using ActivityT = ProjectActivity<TimeT>;
    using Days = Range<Day<TimeT>>;

    RelativeConstraint(int id, ActivityT* lhs, ActivityT* rhs, int earliest, int latest);
    // Id 0; earliest and latest both the present gap.
    static std::unique_ptr<RelativeConstraint> RelativeConstraintFromGap(ActivityT* lhs, ActivityT* rhs);
    RelativeConstraint(const RelativeConstraint&) = delete;
    RelativeConstraint& operator=(const RelativeConstraint&) = delete;
    // A stored constraint reports its id.
    ~RelativeConstraint() override;

    int GetId() const { return id_; }
    int& IdRef() { return id_; }
    ActivityT* GetLhs() const { return lhs_; }
    ActivityT* GetRhs() const { return rhs_; }
    int GetEarliest() const { return earliest_; }
    int GetLatest() const { return latest_; }
    int& EarliestRef() { return earliest_; }
    int& LatestRef() { return latest_; }
    PlanInstance* GetPlanInstance() const;
    // The lhs becomes the new activity when it is the old one, otherwise the rhs does.
    void ReplaceActivity(ActivityT* oldActivity, ActivityT* newActivity);

    // The days on which the lhs may end, given where the rhs starts.
    Days LhsEndWindow() const;
    // The days on which the rhs may start, given where the lhs ends.
    Days RhsStartWindow() const;
    Days AllowedWindowFor(const ActivityT* activity) const;
    // Positive: the lhs ends that many working days too early; negative: too late.
    bool CountGapDays(int& count) const;
    // The present gap in working days between the lhs's end and the rhs's start.
    static int GapBetween(const ActivityT& lhs, const ActivityT& rhs);

private:
    int id_;
    ActivityT* lhs_;
    ActivityT* rhs_;
    int earliest_;
    int latest_;
    IdList* deletedIds_;
};

extern template class RelativeConstraint<Time>;
extern template class RelativeConstraint<TimeSpan>;
