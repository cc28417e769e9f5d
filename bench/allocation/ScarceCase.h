#pragma once

// The scarce-staff case: 1,000 employees with overlapping competences on early, day and late
// shifts on weekdays, and 10,000 activities over a year whose crews ask a third more hours than
// the duties hold. Allocates it once through the undo history, checks the result as the
// allocation's tests do (the model's invariants, every pair between an employee and a
// requirement whose competences meet, Undo giving back the plan exactly and Redo the allocated
// plan) and prints the seconds. False when the case is not what it should be or a check failed.
bool RunScarceCase();
