#pragma once

#include "service/UpdateRecord.h"

#include <cstdint>

// What a service may ask of the application. Part of the binary interface of the service
// libraries: the slot order is fixed. Called on the server's worker threads.
class OribastServiceContext
{
public:
    virtual ~OribastServiceContext() = default;
    virtual int GetMatchingThreshold() = 0;
    // A colour as 0x00BBGGRR, red in the low byte.
    virtual std::uint32_t GetDefaultColor() = 0;
    virtual std::uint32_t GetBlackColor() = 0;
    virtual int IsWorkingDay(int dayNumber) = 0;
    // A fresh id of the sequence shared by all tables.
    virtual int NextId() = 0;
    virtual void NotifyObjectChanged(int id) = 0;
    virtual void NotifyPlanProjectAdded(int id) = 0;
    virtual void NotifyTemplateProjectAdded(int id) = 0;
    virtual void NotifyResourceAdded(int id) = 0;
    // Copies the record; the caller keeps it. No record: nothing registered; a null text counts
    // as empty.
    virtual void RegisterUpdateCandidate(const UpdateRecord* record) = 0;
};
