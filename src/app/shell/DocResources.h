#pragma once

// Registers the main menu 200, its accelerator table, the prompts of the document's commands and
// the dialog of "Check for updates" with the window layer; once per process.
void RegisterDocResources();
