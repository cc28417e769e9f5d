#pragma once

#include <string>

class CDataExchange;

// On saving, the text must hold from minimum to maximum characters; otherwise the user is told the
// bounds and the exchange fails on the text's control.
void DDV_TextLength(CDataExchange* exchange, const std::string& value, int minimum, int maximum);
