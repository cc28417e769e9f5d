#pragma once

// The job description printout's dialog. It comes later; until then nothing is printed.
void RunJobPrintDialog();
