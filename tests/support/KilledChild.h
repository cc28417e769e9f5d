#pragma once

// A crash test runs one test of its own program again as a child process in the parent's data
// folder, which ends itself with SIGKILL at the n-th statement it runs.

// In the child: the statement at which it is to end itself; 0 in the parent.
unsigned KillAtStatement();
// In the child: the data folder of the parent from now on.
void UseParentDataFolder();
// In the parent: runs the test the filter names as a child to be killed at statement n, with its
// output discarded; true when it ended so. An end other than a signal or status 0 fails the test.
bool RunChildKilledAt(const char* filter, unsigned n);
