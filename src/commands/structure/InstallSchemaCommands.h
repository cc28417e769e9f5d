#pragma once

// Lets the plan schemas of every kind make the synchronisation commands of this library; called
// once at start-up, before any structure command is built.
void InstallSchemaCommands();
