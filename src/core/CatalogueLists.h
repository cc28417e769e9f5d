#pragma once

#include "core/Person.h"
#include "core/Qualification.h"
#include "core/TaskType.h"
#include "core/TheList.h"
#include "core/Turnus.h"
#include "core/VagtType.h"
#include "core/WorkHourProfile.h"

// The six catalogue lists, built during start-up in this order.
extern TheList<TaskType>* const TaskTypeList;
extern TheList<VagtType>* const VagtTypeList;
extern TheList<Qualification>* const QualificationList;
extern TheList<Person>* const PersonList;
extern TheList<Turnus>* const TurnusList;
extern TheList<WorkHourProfile>* const WorkHourProfileList;

// Deletes the entries of all six lists, before a full load of the catalogues.
void ClearCatalogueLists();
