/*
 * Binds a global pointer to each catalogue list and empties the lists together.
 */
#include "core/catalogues/CatalogueLists.h"

// Instance() builds its list on first use, so a pointer is valid once its own initialiser has run.
TheList<TaskType>* const TaskTypeList = &TheList<TaskType>::Instance();
TheList<VagtType>* const VagtTypeList = &TheList<VagtType>::Instance();
TheList<Qualification>* const QualificationList = &TheList<Qualification>::Instance();
TheList<Person>* const PersonList = &TheList<Person>::Instance();
TheList<Turnus>* const TurnusList = &TheList<Turnus>::Instance();
TheList<WorkHourProfile>* const WorkHourProfileList = &TheList<WorkHourProfile>::Instance();

void ClearCatalogueLists()
{
    TheList<VagtType>::Instance().DeleteAll();
    TheList<TaskType>::Instance().DeleteAll();
    TheList<Person>::Instance().DeleteAll();
    // DeleteAll removes entries only; the left-out ids are a separate set and need their own
    // clearing.
    TheList<Person>::Instance().LeftOutIds().clear();
    TheList<Qualification>::Instance().DeleteAll();
    TheList<Turnus>::Instance().DeleteAll();
    TheList<WorkHourProfile>::Instance().DeleteAll();
}
