#pragma once

// Installs the work-week generation into the plan services and the duty generation of a newly
// added employee into the resource structure commands. The application calls it at start-up.
void InstallDutyGenerationHooks();
