#pragma once

struct WorkHourDay;

// The columns of a day row as a day list shows them; an Off day shows no times.
void WriteDayFrom(const WorkHourDay& day, char* buffer, int size);
void WriteDayTo(const WorkHourDay& day, char* buffer, int size);
void WriteDayBreak(const WorkHourDay& day, char* buffer, int size);
void WriteDayNet(const WorkHourDay& day, char* buffer, int size);
