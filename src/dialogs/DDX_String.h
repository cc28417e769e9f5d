#pragma once

class CDataExchange;
class SimpleString;

// Exchanges an edit's text with a string, without a length check.
void DDX_String(CDataExchange* exchange, int id, SimpleString& value);
