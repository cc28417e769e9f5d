#pragma once

// Runs automatic allocation over the open plan's two sides and its period as one command; nothing
// without an open plan.
void CreateAllocateCommand();
