#pragma once

#include <string>

// Turns the Access forms of the system's statements into what ODBC drivers speak: the date literal
// #m/d/yyyy# (optionally with h:mm[:ss]) becomes {ts 'yyyy-mm-dd hh:mm:ss'}, and
// "DELETE FROM table alias WHERE" becomes "DELETE FROM table AS alias WHERE". Quoted text is kept.
std::string AdaptStatement(const char* sql);
