#pragma once

#include "platform/mfc/CDataExchange.h"

#include <string>

class CWnd;

// The dialog data exchange and validation routines. A value that does not parse or validate is
// reported in a message box, and the exchange fails with the focus on its control.
void DDX_Text(CDataExchange* exchange, int id, std::string& value);
void DDX_Text(CDataExchange* exchange, int id, int& value);
void DDX_Check(CDataExchange* exchange, int id, int& value);
// id is the first radio button of a group; value is the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* exchange, int id, int& value);
// Attaches the control object to the dialog's control once.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDV_MaxChars(CDataExchange* exchange, const std::string& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum);

int AfxMessageBox(const char* text, UINT type = 0);
