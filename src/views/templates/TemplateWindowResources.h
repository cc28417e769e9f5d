#pragma once

// Registers the menus, tool bars and tool-bar pictures of the template windows with the window
// layer; once per process.
void RegisterTemplateWindowResources();
