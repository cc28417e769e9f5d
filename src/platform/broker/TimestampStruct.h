#pragma once

// The calendar value of a DATETIME column, as the data source hands it over.
struct TIMESTAMP_STRUCT {
    short year;
    unsigned short month;
    unsigned short day;
    unsigned short hour;
    unsigned short minute;
    unsigned short second;
    unsigned int fraction;
};

static_assert(sizeof(TIMESTAMP_STRUCT) == 16, "a timestamp binding is 16 bytes");
