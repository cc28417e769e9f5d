#pragma once

class CWnd;
struct FloatingDialogRequest;

// Moves the window, at its present size, to the request's side of its anchor at the anchor's top.
void PlaceBesideAnchor(CWnd& window, const FloatingDialogRequest& request);

// A request to open beside the window: its screen rectangle with the side and gap.
FloatingDialogRequest RequestBeside(CWnd& window, int side, int gap);
