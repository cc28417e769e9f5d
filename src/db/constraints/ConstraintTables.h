#pragma once

#include "core/framework/ModelForward.h"

class Broker;

// The constraint tables of either time type; the caller's creating flag lets the failures of an
// existing schema pass silently.
template <class TimeT> void CreateRelativeConstraintTable(Broker& broker);
template <class TimeT> void CreateAbsoluteConstraintTable(Broker& broker);
template <class TimeT> const char* RelativeConstraintTable();
template <class TimeT> const char* AbsoluteConstraintTable();
