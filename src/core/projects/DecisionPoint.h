#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/framework/SimpleString.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>

// A decision due some days before an activity starts: the range holds the earliest and the latest
// number of whole days before the activity's first day.
template <class TimeT> class DecisionPoint : public Range<Day<TimeSpan>>, public Dirty
{
public:
    using ActivityT = ProjectActivity<TimeT>;

    DecisionPoint(int id, ActivityT* activity, const Range<Day<TimeSpan>>& offsets);
    // Id 0, both offsets 0, empty text; not entered in the activity's list.
    static std::unique_ptr<DecisionPoint> DecisionPointEmpty(ActivityT* activity);
    DecisionPoint(const DecisionPoint&) = delete;
    DecisionPoint& operator=(const DecisionPoint&) = delete;
    // A stored decision point reports its id.
    ~DecisionPoint() override;

    ActivityT* GetActivity() const { return activity_; }
    int GetId() const { return id_; }
    int& IdRef() { return id_; }
    const char* GetText() const { return text_.Chars(); }
    SimpleString& TextRef() { return text_; }
    PlanInstance* GetPlanInstance() const;
    // From the activity's first day minus earliest to that day minus latest.
    Range<Day<TimeT>> DecisionPeriod() const;

private:
    ActivityT* activity_;
    int id_;
    SimpleString text_;
    IdList* deletedIds_;
};

extern template class DecisionPoint<Time>;
extern template class DecisionPoint<TimeSpan>;
