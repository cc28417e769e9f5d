#pragma once

#include "core/events/Event.h"
#include "printing/PrintJob.h"

#include <memory>

// A window asks the activity plan view to print or preview a job for it. The event owns the job
// until the view takes it, so a request nobody takes frees its job.
class PrintRequestEvent : public Event
{
public:
    explicit PrintRequestEvent(PrintJob* job) : job_(job) {}
    std::unique_ptr<PrintJob> TakeJob() { return std::move(job_); }
    PrintJob* GetJob() const { return job_.get(); }

private:
    std::unique_ptr<PrintJob> job_;
};
