#include "data/connection.hpp"

#include <iostream>
#include <stdexcept>

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

namespace data {
namespace {

constexpr int kOpeningWaitMs = 1000;
// The screen stands still while a write waits for another program's lock.
constexpr int kPlayingWaitMs = 100;

void setMergeLogOnClose(SQLite::Database& db, bool merge) {
    sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, merge ? 0 : 1, nullptr);
}

void requireIntact(SQLite::Database& db, const std::filesystem::path& file) {
    // A killed game leaves its log behind. The file is only whole together with it, and must not
    // be touched if the two turn out to be damaged.
    const bool hasLog = std::filesystem::exists(file.string() + "-wal");
    setMergeLogOnClose(db, !hasLog);

    if (db.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw std::runtime_error("the file is damaged");
    }
    // SQLite would pad a last page that is cut short with zeros.
    const unsigned pageSize = db.execAndGet("PRAGMA page_size").getUInt();
    if (!hasLog && std::filesystem::file_size(file) % pageSize != 0) {
        throw std::runtime_error("the file is damaged");
    }
    setMergeLogOnClose(db, true);
}

}  // namespace

Connection::Connection(const std::filesystem::path& file,
                       const std::function<void(SQLite::Database&)>& prepare)
    : db_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kOpeningWaitMs) {
    // Even a read would leave read-only log files behind, which outlast the player's repair.
    if (sqlite3_db_readonly(db_.getHandle(), "main") == 1) {
        throw std::runtime_error("the file is readonly");
    }
    requireIntact(db_, file);

    SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
    prepare(db_);
    transaction.commit();

    // With a write-ahead log that we have read from once, no other program can lock our reads out.
    db_.exec("PRAGMA journal_mode = WAL");
    db_.exec("PRAGMA schema_version");
    db_.setBusyTimeout(kPlayingWaitMs);
}

WriteResult Connection::writeIf(const std::function<bool()>& steps) {
    WriteResult result = WriteResult::Refused;
    writing_ = true;
    try {
        SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
        if (steps()) {
            transaction.commit();
            result = WriteResult::Done;
        }
    } catch (const std::exception& error) {
        report("write", error);
        result = WriteResult::Failed;
    }
    writing_ = false;
    return result;
}

bool Connection::write(const std::function<void()>& steps) {
    const auto always = [&] {
        steps();
        return true;
    };
    return writeIf(always) == WriteResult::Done;
}

void Connection::report(const char* action, const std::exception& error) const {
    std::cerr << "Cannot " << action << " " << db_.getFilename() << ": " << error.what() << '\n';
}

}  // namespace data
