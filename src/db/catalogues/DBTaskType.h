/*
 * Flattens a work team into plain fields for its table row. Its requirements are not included, as
 * they have rows of their own.
 */
#pragma once

#include "core/catalogues/TaskType.h"
#include "db/framework/ColumnText.h"

// A row of table TaskType.
struct DBTaskType {
    int id = 0;
    char tekst[NameBufferSize] = {};
    char initials[NameBufferSize] = {};
    int hidden = 0;

    void Fill(const TaskType& team)
    {
        id = team.GetId();
        CopyColumnText(tekst, team.GetTitle(), NameCharacters);
        CopyColumnText(initials, team.GetInitials(), NameCharacters);
        hidden = team.IsHidden();
    }
};
