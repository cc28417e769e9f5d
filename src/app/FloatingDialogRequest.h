#pragma once

// What the document hands to a catalogue window when it opens it or brings it forward. The
// windows keep their own places, so the default request leaves everything 0.
struct FloatingDialogRequest {
    int values[6] = {0, 0, 0, 0, 0, 0};
};
