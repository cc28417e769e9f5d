#pragma once

// Registers the gestures' compiled-in cursor images once, before the first is loaded.
void InitInteractionCursors();
