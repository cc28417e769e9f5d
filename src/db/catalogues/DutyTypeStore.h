#pragma once

class VagtType;

// The duty-type catalogue's writes. Each gives 0, or the code of the failed statement.
// Gives the duty type the next id of table DutyType first.
int InsertDutyType(VagtType& duty);
int UpdateDutyType(const VagtType& duty);
// Does not ask IsDutyTypeUnused; a caller that wants the check asks it first.
int DeleteDutyType(const VagtType& duty);
