#pragma once

#include "service/OribastServiceContext.h"

// The service context over the settings, the id sequence, the change queues and the update
// candidates.
class OribastServiceContextImpl final : public OribastServiceContext
{
public:
    int GetMatchingThreshold() override;
    std::uint32_t GetDefaultColor() override;
    std::uint32_t GetBlackColor() override;
    // Every day while HasWeekEnd is off, else a day whose weekday is not marked in WeekProfile.
    int IsWorkingDay(int dayNumber) override;
    int NextId() override;
    void NotifyObjectChanged(int id) override;
    void NotifyPlanProjectAdded(int id) override;
    void NotifyTemplateProjectAdded(int id) override;
    void NotifyResourceAdded(int id) override;
    void RegisterUpdateCandidate(const UpdateRecord* record) override;
};

OribastServiceContextImpl& GetOribastServiceContext();
