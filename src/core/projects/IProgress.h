#pragma once

#include "core/projects/ProgressRecord.h"
#include "core/time/Time.h"

// How far a project activity has come: entered by hand, or derived from the reported work.
class IProgress
{
public:
    virtual ~IProgress() = default;
    virtual bool HasProgress() = 0;
    virtual Time From() = 0;
    virtual Time To() = 0;
    virtual int Percent() = 0;
    virtual Time Date() = 0;
    virtual const char* Text() = 0;
    virtual const ProgressRecord& ExpectedProgress(const Time& date) = 0;
    virtual const ProgressRecord& ReportedProgress() = 0;
    // For writing; Commit makes the entered values count.
    virtual ProgressRecord& EnteredProgress() = 0;
    virtual void Commit() = 0;
};
