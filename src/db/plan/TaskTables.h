#pragma once

class Broker;

// The creation statements of the task tree tables, run with the broker's creating flag set.
void CreateTaskTable(Broker& broker, int& creating);
void CreateTaskNotDispTable(Broker& broker, int& creating);
void CreateTaskStructureTable(Broker& broker, int& creating);
void CreateTemplateTaskStructureTable(Broker& broker, int& creating);
