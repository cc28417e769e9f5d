#pragma once

#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/catalogues/TheList.h"
#include "core/catalogues/Turnus.h"
#include "core/catalogues/VagtType.h"
#include "core/catalogues/WorkHourProfile.h"

// The six catalogue lists, built during start-up in this order.
extern TheList<TaskType>* const TaskTypeList;
extern TheList<VagtType>* const VagtTypeList;
extern TheList<Qualification>* const QualificationList;
extern TheList<Person>* const PersonList;
extern TheList<Turnus>* const TurnusList;
extern TheList<WorkHourProfile>* const WorkHourProfileList;

// Deletes the entries of all six lists, before a full load of the catalogues.
void ClearCatalogueLists();
