/*
 * Does nothing when called: no window opens and no job starts.
 */
#include "printing/JobPrinting.h"

void RunJobPrintDialog() {}
