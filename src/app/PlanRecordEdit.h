#pragma once

#include "core/time/Time.h"

#include <string>

class PlanID;

// Gives the plan record the title and the days from firstDay to lastDay (both at 00:00; the record
// ends the day after lastDay). A stored record whose period changed also learns which stretch of
// days was added: the days after the old end when the plan grew at its end, else the days before
// the old start when it grew at its start, else its old period (it only shrank).
void ApplyPlanRecordEdit(PlanID& plan, const std::string& title, const Time& firstDay, const Time& lastDay);
