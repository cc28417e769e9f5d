#pragma once

#include "platform/win/base/WinTypes.h"

// Start-up's part in the example database. Where no data source of the name is defined, the
// example is the embedded file of that name beside the working one; where that file is missing it
// is written first, under a wait cursor and with its progress shown above the owner. A failure is
// told in one box and leaves no file, so that opening the example then fails as it did before.
// Gives true when it wrote the file.
bool WriteMissingExampleDatabase(const char* dataSourceName, HWND owner);
