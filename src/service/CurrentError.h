#pragma once

#include <string>

// The text of the exception being handled, for a catch block: its what, or "unknown exception"
// for anything that is no standard exception. Services come from libraries, so they may throw
// anything.
std::string CurrentErrorText();
