#pragma once

#include "core/Event.h"
#include "printing/PrintJob.h"

#include <memory>

// A window other than the activity plan view asks it to print a job (none when the user cancelled
// the print options). The job stays with the event until the view takes it, so a request nobody
// takes frees its job with the event.
class RequestPrintEvent : public Event
{
public:
    explicit RequestPrintEvent(PrintJob* job) : job_(job) {}
    PrintJob* GetJob() const { return job_.get(); }
    std::unique_ptr<PrintJob> TakeJob() { return std::move(job_); }

private:
    std::unique_ptr<PrintJob> job_;
};
