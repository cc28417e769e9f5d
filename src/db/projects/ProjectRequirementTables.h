#pragma once

#include "core/framework/ModelForward.h"

class Broker;

// The competence requirements of project activities and their accepted competences, for either
// time type; the caller's creating flag lets the failures of an existing schema pass silently.
template <class TimeT> void CreateProjectRequirementTables(Broker& broker);
template <class TimeT> const char* RequirementTableName();
template <class TimeT> const char* AcceptedQualificationTableName();
