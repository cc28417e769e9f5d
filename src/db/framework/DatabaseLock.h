#pragma once

// The number of rows in table User: non-zero means another instance works on the database, or the
// last one did not shut down correctly.
int IsDatabaseInUse();
// Writes the lock row (id 22) when table User is empty; an existing row becomes this instance's.
void TakeDatabaseLock();
// Deletes every row with id 22.
void ReleaseDatabaseLock();
