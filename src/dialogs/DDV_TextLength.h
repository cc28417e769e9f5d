#pragma once

#include <string>

class CDataExchange;
class SimpleString;

// On saving, the text must hold from minimum to maximum characters; otherwise the user is told the
// bounds and the exchange fails with the focus on the control of that id, its text not selected.
// Loading checks nothing.
void DDV_TextLength(CDataExchange* exchange, int id, const std::string& value, int minimum, int maximum);
void DDV_TextLength(CDataExchange* exchange, int id, const SimpleString& value, int minimum, int maximum);
