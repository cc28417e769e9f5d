#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

// A project activity as a drag sees it: its days [first day, day after the last day) and its
// length in working days. Made from a plan activity, it stands for an occupant of a row and takes
// every day one of its bars reaches into; made from a template activity, it has no days yet and
// is the base of a dragged activity.
class TemporaryProjectActivity : public Range<Day<Time>>
{
public:
    using Days = Range<Day<Time>>;

    explicit TemporaryProjectActivity(const ProjectActivity<Time>& activity);
    explicit TemporaryProjectActivity(const ProjectActivity<TimeSpan>& templateActivity);
    TemporaryProjectActivity(const TemporaryProjectActivity&) = delete;
    TemporaryProjectActivity& operator=(const TemporaryProjectActivity&) = delete;
    virtual ~TemporaryProjectActivity() = default;

    const Days& GetRange() const { return *this; }
    void SetRange(const Days& range) { static_cast<Days&>(*this) = range; }
    int GetLength() const { return length_; }
    int& LengthRef() { return length_; }

private:
    int length_ = 0;
};
