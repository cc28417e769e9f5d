/*
 * Rethrows the exception being handled to sort it by type; with none active, the bare throw would
 * terminate the program.
 */
#include "service/CurrentError.h"

#include <exception>

std::string CurrentErrorText()
{
    try {
        throw;
    } catch (const std::exception& error) {
        const char* text = error.what();
        return text ? text : "";
    } catch (...) {
        return "unknown exception";
    }
}
