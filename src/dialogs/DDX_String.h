#pragma once

class CDataExchange;
class SimpleString;

// Exchanges an edit's text with a string, without a length check; an empty edit gives the empty
// string.
void DDX_String(CDataExchange* exchange, int id, SimpleString& value);
