#pragma once

class WorkHourProfile;

// The schedule catalogue's writes. Each gives 0, or the code of the failed statement.
// Gives the profile the next id of table WorkHourProfile first.
int InsertWorkHourProfile(WorkHourProfile& profile);
int UpdateWorkHourProfile(const WorkHourProfile& profile);
// The catalogue deletes only an unused profile (use count 0 and IsWorkHourProfileUnused).
int DeleteWorkHourProfile(const WorkHourProfile& profile);
