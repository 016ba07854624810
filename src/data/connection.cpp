#include "data/connection.hpp"

#include <algorithm>
#include <iostream>
#include <limits>
#include <stdexcept>

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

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

void syncToDisk(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!synced) throw std::runtime_error("cannot write " + path.string());
}

/// Holds every other start on the same folder back while it lives.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }

private:
    int descriptor_;
};

void removeDraft(const std::filesystem::path& draft) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(draft.string() + suffix);
    }
}

/// Whether nothing has been stored under that name; an empty file is left to SQLite.
bool isNew(const std::filesystem::path& file) {
    return !std::filesystem::exists(file) && !std::filesystem::exists(file.string() + "-wal");
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// Prepares a new file under another name, with neither a journal nor a sync on the way, syncs it
/// and moves it into its place: two syncs where a transaction and the change of mode take eight,
/// and a start that dies half way leaves nothing half made under the file's name.
void createWhole(const std::filesystem::path& file,
                 const std::function<void(SQLite::Database&)>& prepare) {
    const std::filesystem::path draft = file.string() + "-new";
    removeDraft(draft);
    try {
        {
            SQLite::Database db(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec("PRAGMA journal_mode = OFF");
            db.exec("PRAGMA synchronous = OFF");
            SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
            prepare(db);
            transaction.commit();
            // The mode is kept in the file, which every saved game has had.
            db.exec("PRAGMA journal_mode = WAL");
        }
        syncToDisk(draft);
        std::filesystem::rename(draft, file);
        syncToDisk(folderOf(file));
    } catch (...) {
        removeDraft(draft);
        throw;
    }
}

/// Whether the file was made here and now.
bool createIfNew(const std::filesystem::path& file,
                 const std::function<void(SQLite::Database&)>& prepare) {
    if (!isNew(file)) return false;
    // Another start on the same folder waits here, and then finds the file made.
    const FolderLock lock(folderOf(file));
    if (!isNew(file)) return false;
    createWhole(file, prepare);
    return true;
}

bool isNumber(const SQLite::Column& value) {
    return value.isInteger() || value.isFloat();
}

}  // namespace

std::string counted(const char* column) {
    const std::string name = column;
    return "(CASE WHEN typeof(" + name + ") IN ('integer', 'real') THEN " + name + " END)";
}

int Row::number(const char* column) const {
    return static_cast<int>(std::clamp<Count>(count(column), std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

std::optional<Count> Row::result(const char* column) const {
    const SQLite::Column value = query_.getColumn(column);
    if (!isNumber(value)) return std::nullopt;
    return value.getInt64();
}

std::optional<double> Row::measure(const char* column) const {
    const SQLite::Column value = query_.getColumn(column);
    if (!isNumber(value)) return std::nullopt;
    return value.getDouble();
}

float Row::portion(const char* column) const {
    return std::clamp(fraction(column), 0.0F, 1.0F);
}

bool Row::flag(const char* column) const {
    const SQLite::Column value = query_.getColumn(column);
    return isNumber(value) && value.getDouble() == 1.0;
}

Connection::Connection(const std::filesystem::path& file,
                       const std::function<void(SQLite::Database&)>& prepare)
    : created_(createIfNew(file, prepare)),
      db_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kOpeningWaitMs) {
    // Even a read would leave read-only log files behind, which outlast the player's repair.
    if (sqlite3_db_readonly(db_.getHandle(), "main") == 1) {
        throw std::runtime_error("the file is readonly");
    }
    requireIntact(db_, file);

    if (!created_) {
        SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
        prepare(db_);
        transaction.commit();
    }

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
