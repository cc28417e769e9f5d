#pragma once

class Broker;

// Tables of the duty-side plan items and their applications. The caller sets its creating flag
// around the call, so the failures of an existing schema pass silently.
void CreatePlanDutyTables(Broker& broker);
void CreateTemplateDutyTables(Broker& broker);
