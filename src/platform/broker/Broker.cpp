/*
 * Offers concrete brokers their statement calls and passes them on to the BrokerStatements object,
 * which holds the bindings and builds the SQL. Construction puts the broker on this thread's
 * BrokerStack, so that column bindings made in a derived constructor can attach to it, and
 * destruction takes it off again. The virtual defaults do nothing, except that Error passes the
 * code back.
 */
#include "platform/broker/Broker.h"

#include "platform/broker/BrokerStack.h"
#include "platform/broker/BrokerStatements.h"

Broker::Broker(const char* table) : statements_(std::make_unique<BrokerStatements>(*this, table))
{
    // Comes after statements_ exists, because BrokerStack::Attach goes straight to it.
    BrokerStack::Push(this);
}

void Broker::ReachEveryRowOfKey()
{
    statements_->ReachEveryRowOfKey();
}

Broker::~Broker()
{
    BrokerStack::Pop(this);
}

void Broker::TableCreation(const char*, bool) {}

int Broker::Execute(const char* sql)
{
    return statements_->Execute(sql);
}

int Broker::Select(const char* sql)
{
    return statements_->Select(sql);
}

int Broker::AutoSelect(const char* where, const char* order, int)
{
    // The last number is ignored, and no texts are bound, so where must not hold ? markers here.
    return statements_->AutoSelect(where, order, {});
}

int Broker::AutoSelect(const char* where, const std::vector<std::string>& texts, const char* order)
{
    return statements_->AutoSelect(where, order, texts);
}

int Broker::InsertThing(void* record)
{
    return statements_->Insert(record);
}

int Broker::UpdateThing(void* record)
{
    return statements_->Update(record);
}

int Broker::UpdateThing(void* record, const std::vector<std::string>& keptColumns)
{
    return statements_->Update(record, keptColumns);
}

int Broker::DeleteThing(void* record)
{
    return statements_->Delete(record);
}

int Broker::Error(int code, const char*)
{
    // Unless overridden, the failure's code becomes the statement's result. A row statement that
    // cannot be prepared is the exception: RunRow returns -1 for it.
    return code;
}

int Broker::LockConflict()
{
    return 0;
}

void Broker::RowNotReached(const char*) {}

void Broker::CreateIt() {}

void* Broker::FetchRecord()
{
    // Without an override, each binding's Transfer gets a null record during a query.
    return nullptr;
}

void Broker::RowFetched(void*) {}

void* Broker::ResetCurrent(int)
{
    return nullptr;
}

int Broker::SpareHook(int)
{
    return 0;
}

bool Broker::TextWasCut(std::size_t binding) const
{
    return statements_->TextWasCut(binding);
}

bool Broker::AnyTextWasCut() const
{
    return statements_->AnyTextWasCut();
}

bool Broker::FetchedNull(std::size_t binding) const
{
    return statements_->FetchedNull(binding);
}

std::int64_t Broker::FetchedInteger(std::size_t binding) const
{
    return statements_->FetchedInteger(binding);
}

bool Broker::TextHeldZero(std::size_t binding) const
{
    return statements_->TextHeldZero(binding);
}

bool Broker::FetchedBinary(std::size_t binding) const
{
    return statements_->FetchedBinary(binding);
}

std::string Broker::FetchedBytes(std::size_t binding) const
{
    return statements_->FetchedBytes(binding);
}

const char* Broker::TableName() const
{
    return statements_->Table();
}
