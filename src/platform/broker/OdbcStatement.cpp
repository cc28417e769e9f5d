#include "platform/broker/OdbcStatement.h"

#include "platform/broker/SqlDialect.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

// The driver writes the slots' fields by address.
static_assert(std::is_same_v<decltype(ValueSlot::signedValue), SQLINTEGER>);
static_assert(std::is_same_v<decltype(ValueSlot::unsignedValue), SQLUINTEGER>);
static_assert(std::is_same_v<decltype(ValueSlot::fetchedValue), SQLBIGINT>);
static_assert(sizeof(ValueSlot::indicator) == sizeof(SQLLEN));
static_assert(SlotNull == SQL_NULL_DATA && SlotZeroEnded == SQL_NTS && SlotNoTotal == SQL_NO_TOTAL);

namespace
{
SQLLEN* Indicator(ValueSlot& slot)
{
    return reinterpret_cast<SQLLEN*>(&slot.indicator);
}

// An unsigned value travels as the signed number of its 32 bits, as it is stored: an engine with
// a range check on its integer columns takes it then, and a negative number arrives as its bits.
SQLINTEGER* BitsOf(ValueSlot& slot)
{
    return reinterpret_cast<SQLINTEGER*>(&slot.unsignedValue);
}
} // namespace

OdbcStatement::OdbcStatement(std::weak_ptr<OdbcLink::Handles> handles, SQLHSTMT stmt)
    : handles_(handles), target_(handles.lock()->target), sqlite_(handles.lock()->sqlite), stmt_(stmt),
      runsText_(false)
{
}

OdbcStatement::OdbcStatement(std::weak_ptr<OdbcLink::Handles> handles, SQLHSTMT stmt, std::string text)
    : handles_(handles), target_(handles.lock()->target), sqlite_(handles.lock()->sqlite), stmt_(stmt),
      text_(std::move(text)), runsText_(true)
{
}

OdbcStatement::~OdbcStatement()
{
    // After a disconnect the handle is gone with its connection.
    if (!handles_.expired()) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

void OdbcStatement::Failed()
{
    failure_ = ReadDiagnostic(SQL_HANDLE_STMT, stmt_, target_);
}

void OdbcStatement::BindParameter(unsigned position, SlotKind kind, unsigned size, ValueSlot& slot)
{
    const auto number = static_cast<SQLUSMALLINT>(position);
    switch (kind) {
    case SlotKind::Signed:
        SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &slot.signedValue, 0,
                         Indicator(slot));
        break;
    case SlotKind::Unsigned:
        SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, BitsOf(slot), 0,
                         Indicator(slot));
        break;
    case SlotKind::Timestamp:
        SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_TYPE_TIMESTAMP, 19, 0,
                         slot.text.data(), static_cast<SQLLEN>(slot.text.size()), Indicator(slot));
        break;
    case SlotKind::Text:
        SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, std::max<SQLULEN>(size, 1),
                         0, slot.text.data(), static_cast<SQLLEN>(slot.text.size()), Indicator(slot));
        break;
    }
}

bool OdbcStatement::Execute()
{
    SQLRETURN rc = runsText_ ? SQLExecDirect(stmt_, reinterpret_cast<SQLCHAR*>(text_.data()), SQL_NTS)
                             : SQLExecute(stmt_);
    if (Succeeded(rc) || rc == SQL_NO_DATA) return true;
    Failed();
    return false;
}

long long OdbcStatement::RowsWritten()
{
    SQLLEN rows = 0;
    if (!Succeeded(SQLRowCount(stmt_, &rows))) return 0;
    return rows;
}

unsigned OdbcStatement::Columns()
{
    SQLSMALLINT columns = 0;
    SQLNumResultCols(stmt_, &columns);
    return columns > 0 ? static_cast<unsigned>(columns) : 0;
}

std::string OdbcStatement::ColumnName(unsigned column)
{
    SQLCHAR name[256] = {0};
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN columnSize = 0;
    SQLDescribeCol(stmt_, static_cast<SQLUSMALLINT>(column), name, sizeof name, &nameLength, &type,
                   &columnSize, &digits, &nullable);
    return reinterpret_cast<const char*>(name);
}

void OdbcStatement::BindColumn(unsigned column, SlotKind kind, ValueSlot& slot)
{
    const auto number = static_cast<SQLUSMALLINT>(column);
    // As the driver holds the bindings: one slot per column, the last one bound.
    if (textColumns_.size() < column) textColumns_.resize(column, nullptr);
    textColumns_[column - 1] = kind == SlotKind::Text ? &slot : nullptr;
    switch (kind) {
    case SlotKind::Signed:
    case SlotKind::Unsigned:
        // Fetched whole, so that a number too wide for its binding is seen as such.
        SQLBindCol(stmt_, number, SQL_C_SBIGINT, &slot.fetchedValue, 0, Indicator(slot));
        break;
    case SlotKind::Text:
    case SlotKind::Timestamp:
        SQLBindCol(stmt_, number, SQL_C_CHAR, slot.text.data(), static_cast<SQLLEN>(slot.text.size() - 1),
                   Indicator(slot));
        break;
    }
}

SourceStatement::Fetched OdbcStatement::Fetch()
{
    SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA) return Fetched::End;
    if (Succeeded(rc)) {
        TakeBinaryData();
        return Fetched::Row;
    }
    Failed();
    return Fetched::Failed;
}

void OdbcStatement::TakeBinaryData()
{
    for (ValueSlot* slot : textColumns_) {
        if (!slot) continue;
        slot->binary = false;
        // Only where all of it arrived: a cut text is no whole X'...'.
        if (!sqlite_ || slot->indicator < 3 || slot->text.size() < 2 ||
            static_cast<std::size_t>(slot->indicator) > slot->text.size() - 2)
            continue;
        // Most texts are no such literal: they are not copied to find out.
        if ((slot->text[0] != 'X' && slot->text[0] != 'x') || slot->text[1] != '\'') continue;
        std::string bytes;
        if (!DecodeBinaryLiteral(std::string(slot->text.data(), static_cast<std::size_t>(slot->indicator)),
                                 bytes))
            continue;
        std::memcpy(slot->text.data(), bytes.data(), bytes.size());
        slot->text[bytes.size()] = '\0';
        slot->indicator = static_cast<SQLLEN>(bytes.size());
        slot->binary = true;
    }
}

void OdbcStatement::Close()
{
    SQLFreeStmt(stmt_, SQL_CLOSE);
}
