#pragma once

#include "printing/PlanPrintPage.h"

#include <map>
#include <memory>

// The sheets of one graphical plan printout by page number (from 1).
using PlanPrintPageMap = std::map<int, std::unique_ptr<PlanPrintPage>>;
