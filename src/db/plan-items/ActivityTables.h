#pragma once

class Broker;

// Tables of the activity-side plan items and their competence requirements. The caller sets its
// creating flag around the call, so the failures of an existing schema pass silently.
void CreatePlanActivityTables(Broker& broker);
void CreateTemplateActivityTables(Broker& broker);
