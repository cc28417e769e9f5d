#pragma once

class PlanID;

// The columns of a plan record as the plans list shows them, written into a buffer of the given
// size: the name, the first day and the last day (the day before the record's end) in the user's
// short date form.
void WritePlanName(PlanID* plan, char* buffer, int size);
void WritePlanFirstDay(PlanID* plan, char* buffer, int size);
void WritePlanLastDay(PlanID* plan, char* buffer, int size);
