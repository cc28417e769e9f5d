#pragma once

#include "core/catalogues/VagtType.h"
#include "db/framework/ColumnText.h"

// A row of table DutyType; the times are whole minutes from the start of the day.
struct DBVagtType {
    int id = 0;
    int sequence = 0;
    int fra = 0;
    int til = 0;
    int worktime = 0;
    int frivagt = 0;
    char tekst[NameBufferSize] = {};

    void Fill(const VagtType& duty)
    {
        id = duty.GetId();
        sequence = duty.GetSequence();
        fra = duty.GetPeriod().From().GetMinutes();
        til = duty.GetPeriod().To().GetMinutes();
        worktime = duty.GetWorkTime().GetMinutes();
        frivagt = duty.GetFreeDuty();
        CopyColumnText(tekst, duty.GetTitle(), NameCharacters);
    }
};
