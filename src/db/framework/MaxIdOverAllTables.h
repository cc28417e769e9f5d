#pragma once

// The largest of the floor and the largest id of every table whose rows take ids from the
// item-id sequence.
unsigned MaxIdOverAllTables(unsigned floor);
