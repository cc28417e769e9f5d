#pragma once

#include "graphics/extensions/ExtensionMaterialRecord.h"

// What a test extension saw in its last calls, and what its material editor hands back. A test
// reaches it through the library's export "test_extension_state".
struct TestExtensionState {
    int entryCalls = 0;
    int objectEntryCalls = 0;
    char address[128] = {};
    int port = 0;
    // Whether a connection to 127.0.0.1 on the port was taken during the entry.
    int reachedServer = 0;
    // The material editor's view of its record.
    int inputCount = 0;
    char firstInputTitle[64] = {};
    int activityId = 0;
    int start = 0;
    int end = 0;
    char title[64] = {};
    // Output records of the material editor, the first outputCount of them.
    ExtensionMaterialRecord output[4] = {};
    int outputCount = 0;
    // What the second entry answers.
    int answer = 0;
};

using TestExtensionStateExport = TestExtensionState* (*)();
