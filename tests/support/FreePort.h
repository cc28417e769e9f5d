#pragma once

// A loopback port that nothing listens on right now, so that test processes running side by side
// never meet on a fixed port.
int FreePort();
