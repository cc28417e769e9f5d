/*
 * Flattens an employee into plain fields for its table row. Fill replaces every field, and the
 * work hour profile is kept as an id, not as a copy of its content.
 */
#pragma once

#include "core/catalogues/Person.h"
#include "core/catalogues/WorkHourProfile.h"
#include "db/framework/ColumnText.h"

// A row of table ResourceType: one employee.
struct DBResourceType {
    int id = 0;
    char navn[NameBufferSize] = {};
    char kortnavn[NameBufferSize] = {};
    int workHourProfile = 0;
    int hidden = 0;

    void Fill(const Person& person)
    {
        id = person.GetId();
        CopyColumnText(navn, person.GetName(), NameCharacters);
        CopyColumnText(kortnavn, person.GetShortName(), NameCharacters);
        // An employee without a profile is stored with 0, so the null pointer is never followed.
        workHourProfile = person.GetWorkHourProfile() ? person.GetWorkHourProfile()->GetId() : 0;
        hidden = person.IsHidden();
    }
};
