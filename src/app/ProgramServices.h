#pragma once

// Installs everything the program needs before it opens its data source: the plan services
// (loading, saving, the register, the progress of plan activities), the synchronisation commands
// of the plan schemas, duty generation with its warning, the special days' storage and the
// subscriber that rereads the work-team catalogues when a service adds a project template.
// Creates no window; the warning shows a message box only when it is given. Called once at
// start-up; calling it again changes nothing.
void InstallProgramServices();
