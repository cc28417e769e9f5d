#pragma once

// Calendar arithmetic on day numbers: day 1 is 1 January 1980; the Gregorian rules hold from
// then to the end of 2199 (weekdays, days of the year and weeks to the end of 2100).

bool IsLeapYear(int year);
// Day 0 of a month gives the last day of the month before; months outside 1..12 carry into years.
int DayNumberFromDate(int day, int month, int year);
// Returns the year.
int DateFromDayNumber(int dayNumber, int& day, int& month, int& year);
// 0 Monday ... 6 Sunday.
int DayOfWeek(int dayNumber);
// 1 ... 366.
int DayOfYear(int dayNumber);
bool IsInLeapYear(int dayNumber);
// The ISO 8601 week, 1 ... 53; 52 for day numbers of 0 and below.
int WeekNumber(int dayNumber);
// The year the ISO 8601 week belongs to: the year of its Thursday.
int WeekYear(int dayNumber);
