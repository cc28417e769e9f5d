#pragma once

#include <string>
#include <vector>

class PlanID;
struct LeftOutRow;
struct PlanLoadGaps;

// Tells the user once, in one message, what the reading of stored data could not take, and writes
// the same lines to standard error: why the plan of the row was not opened, or which rows the open
// left out and which it shows not wholly as stored.
void TellLoadGaps(const PlanID& row, const PlanLoadGaps& gaps);

// The same for what else is read from the database (the catalogues at start-up, a template): the
// rows left out of it, named by what was read: "the catalogues", "the project template \"Villa\"".
void TellLeftOutRows(const std::string& what, const std::vector<LeftOutRow>& rows);

// The lines of the rows left out, or of those shown all the same, for the load gaps of a plan.
std::vector<std::string> LeftOutLines(const std::vector<LeftOutRow>& rows, bool shown);
