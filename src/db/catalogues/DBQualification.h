/*
 * Mirrors a competence as plain fields that can be bound to columns; Fill copies the object into
 * them, passing NameCharacters as the limit for both texts.
 */
#pragma once

#include "core/catalogues/Qualification.h"
#include "db/framework/ColumnText.h"

// A row of table Qualification.
struct DBQualification {
    int id = 0;
    int sequence = 0;
    char tekst[NameBufferSize] = {};
    char initials[NameBufferSize] = {};

    void Fill(const Qualification& competence)
    {
        id = competence.GetId();
        sequence = competence.GetSequence();
        CopyColumnText(tekst, competence.GetText(), NameCharacters);
        CopyColumnText(initials, competence.GetInitials(), NameCharacters);
    }
};
