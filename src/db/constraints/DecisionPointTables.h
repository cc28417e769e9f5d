#pragma once

#include "core/framework/ModelForward.h"

class Broker;

// The decision point tables and their notes tables of either time type; the caller's creating
// flag lets the failures of an existing schema pass silently.
template <class TimeT> void CreateDecisionPointTable(Broker& broker);
template <class TimeT> void CreateDecisionPointNotesTable(Broker& broker);
template <class TimeT> const char* DecisionPointTable();
template <class TimeT> const char* DecisionPointNotesTable();
