/*
 * Builds and runs a broker's SQL and carries values between its records and the data source. Each
 * binding has a fetch slot and a parameter slot at its own index: a query fills the fetch slots,
 * ReadSlot copies them to the binding's buffer and Transfer moves that into the record, while
 * WriteSlot goes the other way for a write. Statements run under the connection's gate, and the
 * owner's callbacks are called while it is held. Row statements stay prepared until the
 * connection's generation changes; free ones are kept by their text if the link allows it.
 */
#include "platform/broker/BrokerStatements.h"

#include "platform/broker/Broker.h"
#include "platform/broker/BufferBase.h"
#include "platform/broker/Connection.h"
#include "platform/broker/ConnectionState.h"
#include "platform/broker/DataTypes.h"
#include "platform/broker/SqlDialect.h"
#include "platform/broker/StatementFault.h"
#include "platform/broker/StatementRecorder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace
{

constexpr size_t TimestampTextSize = 32;

// Drops a partial UTF-8 sequence at the end of a text that was cut to fit its buffer.
void TrimPartialCharacter(char* text, size_t length)
{
    // Steps back over at most three continuation bytes (10xxxxxx), as many as the longest UTF-8
    // character has, to find the lead byte before them.
    size_t start = length;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80 && length - start < 3)
        --start;
    if (start == 0) return;
    unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t have = length - (start - 1);
    // A text cut after E2 82, two of the three bytes of a euro sign, needs 3 and has 2, so it now
    // ends before the E2. With all three bytes there it stays as it is.
    if (need > 1 && have < need) text[start - 1] = '\0';
}

// Reads up to `digits` decimal digits; stops at the first other character.
const char* ReadField(const char* p, int digits, int& value)
{
    // The caller learns from the returned position how many digits were read; no digit at all
    // gives 0.
    value = 0;
    for (int i = 0; i < digits && *p >= '0' && *p <= '9'; ++i)
        value = value * 10 + (*p++ - '0');
    return p;
}

bool IsLeapYear(int year)
{
    // So 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A day of the calendar at a time of day, in the years a timestamp of four digits holds.
bool IsCalendarTime(int year, int month, int day, int hour, int minute, int second)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    // 2024-02-29 passes and 2023-02-29 does not.
    const int last = days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
    return day <= last && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Parses "yyyy-mm-dd[ hh:mm:ss[.fff]]", the form timestamps travel in; the fraction is dropped.
// Text that is no time of the calendar in that form (another program's) gives no value.
void ParseTimestamp(const char* text, TIMESTAMP_STRUCT& ts)
{
    // The time starts at zero, so a date alone means midnight.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const char* p = ReadField(text, 4, year);
    // The year needs all four digits, while month and day may have one: 2024-3-5 is read, 24-03-05
    // is not.
    if (p - text != 4 || *p != '-') return;
    p = ReadField(p + 1, 2, month);
    if (*p != '-') return;
    p = ReadField(p + 1, 2, day);
    if (*p == ' ' || *p == 'T') {
        // Parts that are missing stay 0: 10:30 gives 10:30:00.
        p = ReadField(p + 1, 2, hour);
        if (*p == ':') p = ReadField(p + 1, 2, minute);
        if (*p == ':') p = ReadField(p + 1, 2, second);
    }
    // ts is written only after all parts have passed, so a refused text leaves it as the caller
    // gave it, which is zero in ReadSlot.
    if (!IsCalendarTime(year, month, day, hour, minute, second)) return;
    ts.year = static_cast<short>(year);
    ts.month = static_cast<unsigned short>(month);
    ts.day = static_cast<unsigned short>(day);
    ts.hour = static_cast<unsigned short>(hour);
    ts.minute = static_cast<unsigned short>(minute);
    ts.second = static_cast<unsigned short>(second);
    ts.fraction = 0;
}

char* WriteField(char* p, unsigned value, int digits)
{
    // Filled from the right, which pads with zeros: 7 in two digits becomes 07. Higher digits that
    // do not fit are dropped, so the range must be checked before.
    for (int i = digits - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p + digits;
}

// The one stored form of a timestamp, "yyyy-mm-dd hh:mm:ss", so that text comparisons are exact.
// Only a time of the calendar has it (IsCalendarTime).
void FormatTimestamp(const TIMESTAMP_STRUCT& ts, char* out)
{
    // Fixed widths make the order of the texts the order of the times. The result takes 19
    // characters and a zero, which fits the TimestampTextSize bytes of a slot.
    char* p = WriteField(out, static_cast<unsigned>(ts.year), 4);
    *p++ = '-';
    p = WriteField(p, ts.month, 2);
    *p++ = '-';
    p = WriteField(p, ts.day, 2);
    *p++ = ' ';
    p = WriteField(p, ts.hour, 2);
    *p++ = ':';
    p = WriteField(p, ts.minute, 2);
    *p++ = ':';
    p = WriteField(p, ts.second, 2);
    *p = '\0';
}

bool IsZero(const TIMESTAMP_STRUCT& ts)
{
    // The fraction is not looked at, since the stored form has none.
    return ts.year == 0 && ts.month == 0 && ts.day == 0 && ts.hour == 0 && ts.minute == 0 && ts.second == 0;
}

} // namespace

// A null table leaves a broker for free SQL only: Execute and Select work, while AutoSelect and
// the row operations report an error.
BrokerStatements::BrokerStatements(Broker& owner, const char* table)
    : owner_(owner), connection_(GetODBCConnection()->State()), table_(table ? table : ""),
      hasTable_(table != nullptr)
{
}

BrokerStatements::~BrokerStatements()
{
    ConnectionGate::Lock lock(connection_.gate);
    insert_.statement.reset();
    update_.statement.reset();
    delete_.statement.reset();
    kept_.Clear();
    // The bindings are owned from Attach on.
    for (BufferBase* binding : bindings_)
        delete binding;
}

void BrokerStatements::Attach(BufferBase* binding)
{
    // The binding gets the same index in all five lists. The slots, the statement orders and the
    // queries about the last row rely on that.
    bindings_.push_back(binding);
    ValueSlot slot;
    // One byte more than the buffer, so that WriteSlot can still end the text with a zero when the
    // record fills the whole buffer.
    if (binding->Type() == BrokerTypeText) slot.text.assign(binding->Size() + 1, '\0');
    if (binding->Type() == BrokerTypeTimestamp) slot.text.assign(TimestampTextSize, '\0');
    fetchSlots_.push_back(slot);
    paramSlots_.push_back(slot);
    fetched_.push_back(false);
    cut_.push_back(false);
}

bool BrokerStatements::TextWasCut(std::size_t binding) const
{
    return binding < cut_.size() && cut_[binding];
}

bool BrokerStatements::AnyTextWasCut() const
{
    for (bool cut : cut_)
        if (cut) return true;
    return false;
}

bool BrokerStatements::FetchedNull(std::size_t binding) const
{
    // A column the last query did not deliver does not count as null: fetched_ must be set too.
    return binding < fetched_.size() && fetched_[binding] && fetchSlots_[binding].indicator == SlotNull;
}

std::int64_t BrokerStatements::FetchedInteger(std::size_t binding) const
{
    if (binding >= fetched_.size() || !fetched_[binding] || FetchedNull(binding)) return 0;
    return fetchSlots_[binding].fetchedValue;
}

bool BrokerStatements::TextHeldZero(std::size_t binding) const
{
    // FetchedBytes goes by the indicator's length and not by the first zero, so a zero inside the
    // text is still there to find.
    return FetchedBytes(binding).find('\0') != std::string::npos;
}

bool BrokerStatements::FetchedBinary(std::size_t binding) const
{
    return binding < fetched_.size() && fetched_[binding] && KindOf(binding) == SlotKind::Text &&
           fetchSlots_[binding].indicator >= 0 && fetchSlots_[binding].binary;
}

std::string BrokerStatements::FetchedBytes(std::size_t binding) const
{
    if (binding >= fetched_.size() || !fetched_[binding] || KindOf(binding) != SlotKind::Text) return {};
    const ValueSlot& slot = fetchSlots_[binding];
    if (slot.indicator <= 0 || slot.text.size() < 2) return {};
    // The slot holds at most all but its last two bytes of the text, and ends it with a zero.
    const std::size_t held = std::min(static_cast<std::size_t>(slot.indicator), slot.text.size() - 2);
    // For a buffer of 10 bytes the slot has 11, so a text of 30 bytes gives 9 bytes here and one
    // of 4 gives all 4.
    return std::string(slot.text.data(), held);
}

int BrokerStatements::Fail(const SourceError& failure)
{
    return owner_.Error(failure.code, failure.text.c_str());
}

int BrokerStatements::NoConnection()
{
    return owner_.Error(-1, "the data source is not open");
}

int BrokerStatements::Faulted()
{
    return owner_.Error(StatementFaultCode, StatementFaultText);
}

// Gives a kept statement of the same text and connection generation, or else a new one. Null means
// failure, and result then holds the owner's answer. That answer may be 0, so callers must test
// the statement and not the result.
std::unique_ptr<SourceStatement> BrokerStatements::FreeStatement(const std::string& text, int& result)
{
    SourceLink& link = *connection_.link;
    std::unique_ptr<SourceStatement> statement;
    if (link.KeepsFreeStatements()) statement = kept_.Take(text, connection_.generation);
    if (statement) return statement;
    SourceError failure;
    statement = link.Free(text, failure);
    if (!statement) result = Fail(failure);
    return statement;
}

void BrokerStatements::KeepFreeStatement(const std::string& text, std::unique_ptr<SourceStatement> statement)
{
    // The run is ended before the statement waits for its next use. If the link keeps none, the
    // statement is destroyed once this call is over.
    statement->Close();
    if (connection_.link->KeepsFreeStatements())
        kept_.Give(text, connection_.generation, std::move(statement));
}

int BrokerStatements::Execute(const char* sql)
{
    // Held to the end, through the owner's Error and TableCreation as well.
    ConnectionGate::Lock lock(connection_.gate);
    if (!connection_.link) return NoConnection();
    // Adapted first, so that the fault check, the kept statements and the recorder all see the
    // text that really runs.
    std::string text = AdaptStatement(sql, connection_.link->Target());
    // A due fault returns before anything runs, and TableCreation is not called for it.
    if (StatementFaultDue(text.c_str())) return Faulted();
    int result = 0;
    std::unique_ptr<SourceStatement> statement = FreeStatement(text, result);
    // Kept apart from result: an owner whose Error answers 0 turns the result into success, but a
    // failed CREATE TABLE must still be told as not made.
    bool ran = false;
    if (statement) {
        Record(text, {});
        ran = statement->Execute();
        if (!ran) result = Fail(statement->Failure());
        KeepFreeStatement(text, std::move(statement));
    }
    // Taken from the caller's SQL, not from the adapted text. A statement that could not even be
    // made is told as not made too.
    const std::string created = CreatedTable(sql);
    if (!created.empty()) owner_.TableCreation(created.c_str(), ran);
    return result;
}

int BrokerStatements::Select(const char* sql)
{
    ConnectionGate::Lock lock(connection_.gate);
    if (!connection_.link) return NoConnection();
    // Free SQL may list its columns in another order than the bindings were made, so they are
    // matched by name.
    return RunQuery(AdaptStatement(sql, connection_.link->Target()), true, false);
}

int BrokerStatements::AutoSelect(const char* where, const char* order, const std::vector<std::string>& texts)
{
    if (!hasTable_ || bindings_.empty()) return owner_.Error(-1, "no table or no columns to select");
    // Lists the columns in the order of the bindings, which lets RunQuery match them by position.
    // Bindings id and name on table t with the condition id = ? give SELECT id, name FROM t WHERE
    // id = ?.
    std::string sql = "SELECT ";
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (i) sql += ", ";
        sql += bindings_[i]->Name();
    }
    sql += " FROM " + table_;
    if (where && *where) sql += std::string(" WHERE ") + where;
    if (order && *order) sql += std::string(" ORDER BY ") + order;
    ConnectionGate::Lock lock(connection_.gate);
    if (!connection_.link) return NoConnection();
    return RunQuery(AdaptStatement(sql.c_str(), connection_.link->Target()), false, true, texts);
}

SlotKind BrokerStatements::KindOf(size_t i) const
{
    switch (bindings_[i]->Type()) {
    case BrokerTypeInt:
        return SlotKind::Signed;
    case BrokerTypeUInt:
    case BrokerTypeULong:
        return SlotKind::Unsigned;
    case BrokerTypeTimestamp:
        return SlotKind::Timestamp;
    default:
        return SlotKind::Text;
    }
}

void BrokerStatements::ReadSlot(size_t i)
{
    BufferBase* binding = bindings_[i];
    ValueSlot& slot = fetchSlots_[i];
    unsigned size = binding->Size();
    void* area = binding->current_buffer;
    // Cleared first, so that a null or undelivered column reaches the record as zero or empty text
    // and not as the value of the row before.
    std::memset(area, 0, size);
    cut_[i] = false;
    if (!fetched_[i] || slot.indicator == SlotNull) return;
    switch (binding->Type()) {
    case BrokerTypeInt: {
        int value = FetchedSigned(slot.fetchedValue);
        // Copies no more than the buffer or the value holds; a wider buffer keeps zeros in the
        // rest.
        std::memcpy(area, &value, std::min<size_t>(size, sizeof value));
        break;
    }
    case BrokerTypeUInt: {
        unsigned int value = FetchedUnsigned(slot.fetchedValue);
        std::memcpy(area, &value, std::min<size_t>(size, sizeof value));
        break;
    }
    case BrokerTypeULong: {
        unsigned long value = FetchedUnsigned(slot.fetchedValue);
        std::memcpy(area, &value, std::min<size_t>(size, sizeof value));
        break;
    }
    case BrokerTypeTimestamp: {
        // Starts at zero, so a text that ParseTimestamp refuses becomes the same empty time as a
        // null.
        TIMESTAMP_STRUCT ts{};
        ParseTimestamp(slot.text.data(), ts);
        std::memcpy(area, &ts, std::min<size_t>(size, sizeof ts));
        break;
    }
    default: {
        if (size == 0) break;
        char* text = static_cast<char*>(area);
        size_t length = strnlen(slot.text.data(), size - 1);
        std::memcpy(text, slot.text.data(), length);
        text[length] = '\0';
        // With a buffer of 10, a text of 9 bytes fits and is not marked as cut, while one of 10
        // is. Both are trimmed, which changes only a text that ends inside a character. A length
        // the source did not give counts as cut.
        bool cut = slot.indicator == SlotNoTotal || slot.indicator >= static_cast<std::int64_t>(size - 1);
        if (cut) TrimPartialCharacter(text, length);
        cut_[i] = slot.indicator == SlotNoTotal || slot.indicator > static_cast<std::int64_t>(size - 1);
        break;
    }
    }
}

// The common path of Select and AutoSelect; the caller holds the gate and has checked the link. It
// binds the texts, runs, binds the result columns and then hands over row after row. The result is
// 0 when all went well, or what the owner's Error answered.
int BrokerStatements::RunQuery(const std::string& sql, bool byName, bool autoSelect,
                               const std::vector<std::string>& texts)
{
    if (StatementFaultDue(sql.c_str())) return Faulted();
    int result = 0;
    std::unique_ptr<SourceStatement> statement = FreeStatement(sql, result);
    if (!statement) return result;
    // The slots live until the statement has run; a kept statement is bound again on every run.
    std::vector<ValueSlot> parameters(texts.size());
    // The vector has its full size already, so the slots bound here keep their addresses. Markers
    // count from 1.
    for (size_t i = 0; i < texts.size(); ++i) {
        parameters[i].text.assign(texts[i].begin(), texts[i].end());
        parameters[i].text.push_back('\0');
        // The length without the added zero: abc takes 4 bytes in the slot and gives 3 here.
        parameters[i].indicator = static_cast<std::int64_t>(texts[i].size());
        statement->BindParameter(static_cast<unsigned>(i + 1), SlotKind::Text,
                                 static_cast<unsigned>(texts[i].size()), parameters[i]);
    }
    Record(sql, {}, texts);
    if (!statement->Execute()) {
        result = Fail(statement->Failure());
        KeepFreeStatement(sql, std::move(statement));
        return result;
    }

    const unsigned columns = statement->Columns();
    // Forgets which columns the query before delivered, so that a binding this one leaves out
    // reads as zero and not from an old slot.
    std::fill(fetched_.begin(), fetched_.end(), false);
    unsigned position = 0;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        unsigned column = 0;
        // The first column of the name wins, whatever the case of its letters. Bindings without a
        // name take positions counted among themselves: after a named id, two unnamed bindings get
        // columns 1 and 2. For AutoSelect each binding takes the position it has in the SELECT
        // list.
        if (byName && !bindings_[i]->Name().empty()) {
            for (unsigned c = 1; c <= columns && !column; ++c)
                if (strcasecmp(statement->ColumnName(c).c_str(), bindings_[i]->Name().c_str()) == 0)
                    column = c;
        } else {
            column = ++position;
        }
        // Column 0 is a name the query does not have, and a position may lie past the last column;
        // such a binding stays without a column.
        if (column >= 1 && column <= columns) {
            statement->BindColumn(column, KindOf(i), fetchSlots_[i]);
            fetched_[i] = true;
        }
    }

    while (true) {
        const SourceStatement::Fetched fetched = statement->Fetch();
        if (fetched == SourceStatement::Fetched::End) break;
        if (fetched == SourceStatement::Fetched::Failed) {
            // The rows before the failure have already been handed to the owner and are not taken
            // back.
            result = Fail(statement->Failure());
            break;
        }
        // All buffers are filled before FetchRecord runs, so an override can already look at the
        // new row's values and cut marks.
        for (size_t i = 0; i < bindings_.size(); ++i)
            ReadSlot(i);
        void* record = owner_.FetchRecord();
        // A 1 moves the buffer into the record; WriteSlot passes 0 for the other direction.
        for (BufferBase* binding : bindings_)
            binding->Transfer(record, 1);
        if (autoSelect)
            owner_.RowFetched(record);
        else
            owner_.CreateIt();
    }
    KeepFreeStatement(sql, std::move(statement));
    return result;
}

// Fills the parameter slot of a binding from the record. Returns false only for a time that is
// neither zero nor in the calendar, and RunRow then writes nothing.
bool BrokerStatements::WriteSlot(size_t i, void* record)
{
    BufferBase* binding = bindings_[i];
    ValueSlot& slot = paramSlots_[i];
    unsigned size = binding->Size();
    // Cleared first, so that a Transfer that fills only part of the buffer leaves no bytes of an
    // earlier row behind it.
    std::memset(binding->current_buffer, 0, size);
    binding->Transfer(record, 0);
    const void* area = binding->current_buffer;
    // Removes a null mark left by the row before; numbers keep this 0.
    slot.indicator = 0;
    switch (binding->Type()) {
    case BrokerTypeInt: {
        int value = 0;
        std::memcpy(&value, area, std::min<size_t>(size, sizeof value));
        slot.signedValue = value;
        break;
    }
    case BrokerTypeUInt: {
        unsigned int value = 0;
        std::memcpy(&value, area, std::min<size_t>(size, sizeof value));
        slot.unsignedValue = value;
        break;
    }
    case BrokerTypeULong: {
        unsigned long value = 0;
        std::memcpy(&value, area, std::min<size_t>(size, sizeof value));
        // Where unsigned long has 64 bits, only the low 32 are written: 4294967301 becomes 5.
        slot.unsignedValue = static_cast<std::uint32_t>(value);
        break;
    }
    case BrokerTypeTimestamp: {
        TIMESTAMP_STRUCT ts{};
        std::memcpy(&ts, area, std::min<size_t>(size, sizeof ts));
        // A zero time is how a record says it has none. It is stored as NULL, and ReadSlot turns
        // NULL into a zero time again.
        if (IsZero(ts)) {
            slot.indicator = SlotNull;
            slot.text[0] = '\0';
        } else if (!IsCalendarTime(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second)) {
            // Neither a NULL nor a wrapped year in its place: the row is not written.
            slot.indicator = SlotNull;
            slot.text[0] = '\0';
            return false;
        } else {
            FormatTimestamp(ts, slot.text.data());
            slot.indicator = SlotZeroEnded;
        }
        break;
    }
    default: {
        size_t length = strnlen(static_cast<const char*>(area), size);
        std::memcpy(slot.text.data(), area, length);
        slot.text[length] = '\0';
        slot.indicator = SlotZeroEnded;
        break;
    }
    }
    return true;
}

// Builds the SQL of a row operation and lists in order the binding behind each ? from left to
// right. Prepare binds by that list, so the text and the list must change together. With key id
// and value name on table t, an update gives UPDATE t SET name = ? WHERE id = ? AND (SELECT
// COUNT(*) FROM t AS other WHERE other.id = ?) = 1, and the order is name, id, id.
std::string BrokerStatements::RowStatement(RowKind kind, std::vector<size_t>& order,
                                           const std::vector<size_t>& kept) const
{
    std::vector<size_t> keys, values;
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i]->IsKey())
            keys.push_back(i);
        else if (std::find(kept.begin(), kept.end(), i) == kept.end())
            values.push_back(i);
    // The prefix sets the columns of the counting subquery apart from those of the row being
    // written.
    auto match = [&](const std::string& prefix) {
        std::string clause;
        for (size_t k = 0; k < keys.size(); ++k)
            clause += (k ? " AND " : "") + prefix + bindings_[keys[k]]->Name() + " = ?";
        return clause;
    };
    // A key that another program gave to more than one row names none of them: writing by it would
    // change or remove rows that were never read as that row.
    auto where = [&] {
        std::string clause = " WHERE " + match("");
        if (everyRowOfKey_) return clause;
        return clause + " AND (SELECT COUNT(*) FROM " + table_ + " AS other WHERE " + match("other.") +
               ") = 1";
    };
    // The subquery repeats the key markers, so the keys must be bound a second time exactly when
    // the where clause holds it.
    auto keysAgain = [&] {
        if (!everyRowOfKey_) order.insert(order.end(), keys.begin(), keys.end());
    };
    std::string sql;
    switch (kind) {
    case RowKind::Insert: {
        std::string marks;
        sql = "INSERT INTO " + table_ + " (";
        // An insert writes every binding, keys included, and pays no heed to kept.
        for (size_t i = 0; i < bindings_.size(); ++i) {
            sql += (i ? ", " : "") + bindings_[i]->Name();
            marks += i ? ", ?" : "?";
            order.push_back(i);
        }
        sql += ") VALUES (" + marks + ")";
        break;
    }
    case RowKind::Update:
        sql = "UPDATE " + table_ + " SET ";
        for (size_t v = 0; v < values.size(); ++v)
            sql += (v ? ", " : "") + bindings_[values[v]]->Name() + " = ?";
        sql += where();
        order = values;
        order.insert(order.end(), keys.begin(), keys.end());
        keysAgain();
        break;
    case RowKind::Delete:
        sql = "DELETE FROM " + table_ + where();
        order = keys;
        keysAgain();
        break;
    case RowKind::Count:
        // Has no subquery, so that RowsOfKey can tell a key no row has from one that several rows
        // share.
        sql = "SELECT COUNT(*) FROM " + table_ + " WHERE " + match("");
        order = keys;
        break;
    }
    return sql;
}

// Keeps a statement made in the connection's present generation and builds it anew otherwise. On
// false the owner has already heard of the failure.
bool BrokerStatements::Prepare(Prepared& prepared, RowKind kind)
{
    if (prepared.statement && prepared.generation == connection_.generation) return true;
    prepared.statement.reset();
    // RowStatement appends to the list for an insert, so a rebuilt statement has to start from an
    // empty one.
    prepared.order.clear();
    prepared.text =
        AdaptStatement(RowStatement(kind, prepared.order, prepared.kept).c_str(), connection_.link->Target());
    SourceError failure;
    std::unique_ptr<SourceStatement> statement = connection_.link->Prepare(prepared.text, failure);
    if (!statement) {
        Fail(failure);
        return false;
    }
    unsigned position = 0;
    // The statement is bound to the slots, not to their present values, so one binding serves
    // every row that WriteSlot puts there. All columns must be attached before the first write,
    // because a growing slot list would move the slots. A key that is listed twice binds its one
    // slot to two markers.
    for (size_t i : prepared.order)
        statement->BindParameter(++position, KindOf(i), bindings_[i]->Size(), paramSlots_[i]);
    // Stored only when completely bound; after a failure the place stays empty and the next call
    // tries again.
    prepared.statement = std::move(statement);
    prepared.generation = connection_.generation;
    return true;
}

// Tells an active recorder the statement and its values in marker order: the slots of a row
// operation or the plain texts of a query. It is called before the statement runs, so a failing
// one is recorded too, and for a row operation only after WriteSlot has filled the slots.
void BrokerStatements::Record(const std::string& text, const std::vector<size_t>& order,
                              const std::vector<std::string>& texts) const
{
    StatementRecorder* recorder = ActiveStatementRecorder();
    if (!recorder) return;
    std::vector<RecordedValue> values;
    for (size_t i : order) {
        const ValueSlot& slot = paramSlots_[i];
        const SlotKind kind = KindOf(i);
        RecordedValue value;
        if (slot.indicator == SlotNull) {
            value.kind = RecordedValue::Kind::Null;
        } else if (kind == SlotKind::Signed || kind == SlotKind::Unsigned) {
            value.kind = RecordedValue::Kind::Integer;
            value.integer = StoredInteger(kind, slot);
        } else {
            value.kind = RecordedValue::Kind::Text;
            value.text.assign(slot.text.data(), TextLength(slot));
        }
        values.push_back(std::move(value));
    }
    for (const std::string& free : texts) {
        RecordedValue value;
        value.kind = RecordedValue::Kind::Text;
        value.text = free;
        values.push_back(std::move(value));
    }
    recorder->Ran(text, values);
}

// The common path of insert, update and delete: it checks the request, picks the prepared
// statement, fills the slots, runs it and then looks into a write that reached no row. The slots
// must be filled before Record and RowsOfKey, which both read them.
int BrokerStatements::RunRow(RowKind kind, void* record, const std::vector<std::string>& keptColumns)
{
    ConnectionGate::Lock lock(connection_.gate);
    if (!connection_.link) return NoConnection();
    if (!hasTable_ || bindings_.empty()) return owner_.Error(-1, "no table or no columns to write");
    // The columns an update leaves as stored.
    std::vector<size_t> kept;
    // A key column cannot be kept back, since the update finds its row by it. A name that fits no
    // binding is ignored.
    for (size_t i = 0; i < bindings_.size(); ++i)
        for (const std::string& column : keptColumns)
            if (!bindings_[i]->IsKey() && strcasecmp(bindings_[i]->Name().c_str(), column.c_str()) == 0)
                kept.push_back(i);
    if (kind != RowKind::Insert) {
        size_t keys = 0;
        for (BufferBase* binding : bindings_)
            keys += binding->IsKey() ? 1 : 0;
        // Without key columns an update or delete would reach every row of the table.
        if (keys == 0) return owner_.Error(-1, "no key columns to find the row by");
        // With no column left to set, the SET list would be empty, which is no valid SQL. Two keys
        // and three kept columns of five bindings end here with 0, as does a table of key columns
        // only.
        if (kind == RowKind::Update && keys + kept.size() == bindings_.size()) return 0;
    }
    // An update that leaves columns as stored has a statement of its own, made for those columns.
    if (kind == RowKind::Update && !kept.empty() && partialUpdate_.kept != kept) {
        // Prepare looks only at the generation, so dropping the statement is what makes it build
        // the text for the new columns. One such statement is held, and changing between two sets
        // of columns prepares it again each time.
        partialUpdate_.statement.reset();
        partialUpdate_.kept = kept;
    }
    Prepared& prepared = kind == RowKind::Insert   ? insert_
                         : kind == RowKind::Delete ? delete_
                         : kept.empty()            ? update_
                                                   : partialUpdate_;
    // The owner has heard of the failure by now; the caller gets -1 even if Error answered 0.
    if (!Prepare(prepared, kind)) return -1;
    if (StatementFaultDue(kind == RowKind::Insert ? "INSERT" : kind == RowKind::Update ? "UPDATE" : "DELETE"))
        return Faulted();
    // One refused value ends the call before the statement has run, so no part of the row is
    // written.
    for (size_t i : prepared.order)
        if (!WriteSlot(i, record))
            return owner_.Error(-1, "A date outside the years 1 to 9999 cannot be stored.");
    Record(prepared.text, prepared.order);
    int result = 0;
    // Stays true for an insert, after a failure and when every row of the key may be written, so
    // the search for rows sharing the key is left out there.
    bool reached = true;
    if (!prepared.statement->Execute())
        result = Fail(prepared.statement->Failure());
    else if (kind != RowKind::Insert && !everyRowOfKey_)
        reached = prepared.statement->RowsWritten() != 0;
    // Ends the write before RowsOfKey runs its own statement on the same connection.
    prepared.statement->Close();
    // The key named more than one row, so the write reached none: the change is lost unless the
    // writer hears of it. A key that names no row has nothing to write to, as a delete expects.
    if (!reached && RowsOfKey() > 1) {
        const std::string text = table_ + " " + KeyText() + ": another row has the same id, so " +
                                 (kind == RowKind::Update ? "the change to it" : "its deletion") +
                                 " was not saved";
        owner_.RowNotReached(text.c_str());
    }
    return result;
}

// Counts the rows that hold the key of the write just made. It fills no slots itself: the key
// values still stand in paramSlots_, so it must follow that write directly. The -1 of a count that
// could not be made leads to no message in RunRow, which asks for more than one.
long long BrokerStatements::RowsOfKey()
{
    if (!Prepare(count_, RowKind::Count)) return -1;
    SourceStatement& statement = *count_.statement;
    long long rows = -1;
    if (statement.Execute()) {
        ValueSlot slot;
        statement.BindColumn(1, SlotKind::Signed, slot);
        // A count is one row with one number; without it rows stays -1.
        if (statement.Fetch() == SourceStatement::Fetched::Row && slot.indicator != SlotNull)
            rows = slot.fetchedValue;
    }
    statement.Close();
    return rows;
}

// Names a row for the message of RunRow by the key values in its parameter slots, joined by a
// slash: keys 12 and 7 give 12/7, and a null key shows as none.
std::string BrokerStatements::KeyText() const
{
    std::string text;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (!bindings_[i]->IsKey()) continue;
        const ValueSlot& slot = paramSlots_[i];
        const SlotKind kind = KindOf(i);
        if (!text.empty()) text += "/";
        if (slot.indicator == SlotNull)
            text += "none";
        else if (kind == SlotKind::Signed || kind == SlotKind::Unsigned)
            text += std::to_string(StoredInteger(kind, slot));
        else
            text.append(slot.text.data(), TextLength(slot));
    }
    return text;
}

int BrokerStatements::Insert(void* record)
{
    return RunRow(RowKind::Insert, record);
}

int BrokerStatements::Update(void* record, const std::vector<std::string>& keptColumns)
{
    return RunRow(RowKind::Update, record, keptColumns);
}

int BrokerStatements::Delete(void* record)
{
    return RunRow(RowKind::Delete, record);
}
