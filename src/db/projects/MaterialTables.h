#pragma once

class Broker;

// The plan material table; the caller's creating flag lets the failures of an existing schema
// pass silently.
void CreatePlanMaterialTable(Broker& broker);
void CreateTemplateMaterialTable(Broker& broker);
