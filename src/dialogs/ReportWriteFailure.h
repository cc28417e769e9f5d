#pragma once

// Tells the user that a write was refused: "The <subject> could not be <done>." The table kept its
// rows as they were, so the caller leaves its list and records as they were too.
void ReportWriteFailure(const char* subject, const char* done);
