#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "printing/ListPrinterServer.h"

#include <vector>

class JobPrint;

// The job descriptions' server over a list of job descriptions it does not own.
class JobPrinter : public ListPrinterServer
{
public:
    JobPrinter(Page* medium, const std::vector<JobPrint*>& prints);
};

// Records a job description for every activity of the projects that has man-days and overlaps the
// period, each on new pages.
void LayoutJobDescriptions(Page* medium, const ProjectList<Time>& projects, const Range<Time>& period);
