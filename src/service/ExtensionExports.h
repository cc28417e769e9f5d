#pragma once

#include "service/UpdateRecord.h"

// The exports of an extension library, found by ordinal: 2 kind, 3 name, 4 update record (or
// null) are required; 5 and 6 are the entries.
using GetExtensionKindExport = int (*)();
using GetExtensionNameExport = const char* (*)();
using GetExtensionUpdateInfoExport = const UpdateRecord* (*)();

// Kinds 0 to 9 put a menu command into that popup of the main menu; 10 and more are object
// extensions: 10 the material editor of plan activities, 11 that of template activities.
inline constexpr int FirstObjectExtensionKind = 10;
