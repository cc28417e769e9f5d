#pragma once

#include "printing/EmptyPrintJob.h"

// The activity list printout.
class ActivitySchedulePrintJob : public EmptyPrintJob
{
};
