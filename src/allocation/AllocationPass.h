#pragma once

#include "allocation/AllocationPath.h"
#include "allocation/AllocationTypes.h"
#include "allocation/DayCollection.h"
#include "allocation/StableMatching.h"
#include "core/time/Range.h"

#include <optional>
#include <vector>

// The probe of an interval: the mean of the clipped midpoints of the free pieces of both lists that
// overlap it, rounded down to the minute. None when either list has no such piece or the probe
// leaves less than the time slice (minutes) to either end. The pieces are appended in list order.
std::optional<Time> FindProbe(const DutyApplicationList& applications,
                              const ActivityRequirementList& requirements, const Range<Time>& interval,
                              int timeSlice, std::vector<DutyPiece*>& dutyPieces,
                              std::vector<ActivityPiece*>& requirementPieces);

// One walk over the allocation period, day by day: the day's duty applications and activity
// requirements with free time are matched at probe times where their free pieces cluster, each
// interval split in halves down to the time slice while not every piece held the probe. The
// constructor runs the walk, stepping the status-bar progress once per day.
class AllocationPass
{
public:
    AllocationPass(DutySchema& dutySchema, ActivitySchema& activitySchema, const Time& start, const Time& end,
                   int partial, int equalPeriods, DutyChangeRecord& dutyRecord,
                   ActivityChangeRecord& activityRecord, int timeSlice,
                   AllocationPath path = AllocationPath::Indexed);
    AllocationPass(const AllocationPass&) = delete;
    AllocationPass& operator=(const AllocationPass&) = delete;

    // Probes the interval and, when not every free piece held the probe, its two halves.
    void AllocateInterval(const DutyApplicationList& applications,
                          const ActivityRequirementList& requirements, const Range<Time>& interval);
    // Matches the pieces that hold the probe; 1 when every piece of both lists held it.
    int MatchAtTime(const std::vector<DutyPiece*>& dutyPieces,
                    const std::vector<ActivityPiece*>& requirementPieces, const Time& probe);

    int GetPartial() const { return partial_; }
    int GetEqualPeriods() const { return equalPeriods_; }
    DutyChangeRecord& GetDutyRecord() const { return dutyRecord_; }
    ActivityChangeRecord& GetActivityRecord() const { return activityRecord_; }

private:
    void Run();
    // Walks the days; collect fills a day's two lists.
    template <class Collect> void Walk(Collect collect);

    DutySchema& dutySchema_;
    ActivitySchema& activitySchema_;
    Time start_;
    Time end_;
    int partial_;
    int equalPeriods_;
    DutyChangeRecord& dutyRecord_;
    ActivityChangeRecord& activityRecord_;
    int timeSlice_;
    AllocationPath path_;
    // One matcher serves every probe of the pass, keeping its storage.
    StableMatching matcher_;
};
