#pragma once

// A test seam of the connection: once armed, the statements that the arming thread runs are
// counted (a transaction's start and its commit count as statements; creation statements of the
// schema do not), and the n-th one fails as a failing driver would, or ends the process at once
// as a crash would. Nothing but tests arms it.
#include <functional>

enum class StatementFaultAction { Fail, Kill, Step };

// n 0 only counts.
void ArmStatementFault(unsigned n, StatementFaultAction action = StatementFaultAction::Fail);
// Runs the step just before the n-th statement, which then runs as usual unless the step throws;
// the step may arm again.
void ArmStatementStep(unsigned n, std::function<void()> step);
void DisarmStatementFault();
// The statements counted since the last arming.
unsigned CountedStatements();

// The failure a failing statement reports.
inline constexpr int StatementFaultCode = 10;
inline constexpr const char* StatementFaultText = "HY000: disk I/O error";

// Every connection asks before it runs a statement: true when this one must fail.
bool StatementFaultDue(const char* statement);
