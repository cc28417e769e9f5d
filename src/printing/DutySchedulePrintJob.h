#pragma once

#include "printing/EmptyPrintJob.h"

// The work-schedule printout.
class DutySchedulePrintJob : public EmptyPrintJob
{
};
