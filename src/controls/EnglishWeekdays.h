#pragma once

#include "platform/win/base/WinTypes.h"

// The seven English weekday names, Monday first, and the width of the widest in a device context.
class EnglishWeekdays
{
public:
    static const char* Name(int weekday); // 0 = Monday; taken modulo 7
    static int WidestIn(HDC dc);
};
