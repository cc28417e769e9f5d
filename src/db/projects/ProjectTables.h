#pragma once

class Broker;

// The project and project-activity tables with their indexes and upgrade columns. The caller sets
// its creating flag around the call, so the failures of an existing schema pass silently.
void CreatePlanProjectTables(Broker& broker);
void CreateTemplateProjectTables(Broker& broker);
