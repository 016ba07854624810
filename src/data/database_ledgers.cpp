/*
 * Works out what the player holds in golden balls and helps, and pays or spends them. No balance
 * is stored: each has one table for what came in and one for what went out, and the rest is their
 * difference at the time of reading. Free rewards and helps are checked and written inside the
 * same transaction.
 */
#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "data/connection.hpp"
#include "data/database.hpp"

namespace data {
namespace {

/// What a free reward pays, and the flag that marks it as claimed.
struct Offer {
    int amount;
    const char* table;
    const char* flag;
};

Offer offerOf(FreeReward reward) {
    switch (reward) {
        case FreeReward::Rate: return {300, "stars_game_000", "face"};
        case FreeReward::Facebook: return {300, "soldi_gratis_000", "face"};
        case FreeReward::Twitter: return {300, "soldi_gratis_000", "tw"};
        // Leaves the switch for the return below, which also serves a value without a case: it
        // would pay 400 under the flag `hopsary`.
        case FreeReward::Try: break;
    }
    return {400, "soldi_gratis_000", "hopsary"};
}

LedgerRow readLedgerRow(Row row) {
    return {row.number("id"), row.count("num")};
}

HelpRow readHelpRow(Row row) {
    return {row.number("id"), row.number("tempi"), row.number("errori"), row.number("palle")};
}

/// What is credited less what is spent.
Count leftOver(Connection& sql, const char* column, const char* credited, const char* spent) {
    const auto sumOf = [&](const char* table) {
        return sql.sum(fmt::format("SELECT {} AS value FROM {}", column, table));
    };
    return saturatingSub(sumOf(credited), sumOf(spent));
}

/// Helps are few; a count past `int` is held there.
int helps(Connection& sql, const char* column) {
    const Count left = leftOver(sql, column, "aiuti", "aiuti_usati");
    return static_cast<int>(
        std::clamp<Count>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::vector<LedgerRow> Database::get_soldi() const {
    return sql_->all(readLedgerRow, "SELECT * FROM soldi ORDER BY id");
}

std::vector<LedgerRow> Database::get_soldi_spesi() const {
    return sql_->all(readLedgerRow, "SELECT * FROM soldi_spesi ORDER BY id");
}

Count Database::balance() const {
    return leftOver(*sql_, "num", "soldi", "soldi_spesi");
}

void Database::credit(Count goldenBalls) {
    // Opens no transaction, so it belongs inside a caller's `write` or `writeIf`, where it is
    // undone along with the rest if that write fails.
    sql_->run("INSERT INTO soldi (num) VALUES (?)", goldenBalls);
}

int Database::freeRewardAmount(FreeReward reward) const {
    const Offer offer = offerOf(reward);
    // The row with the highest id decides. The comparison gives 1 while the flag is 0, and 0 once
    // it is 1.
    const int open = sql_->number(
        fmt::format("SELECT {} = 0 FROM {} ORDER BY id DESC LIMIT 1", offer.flag, offer.table));
    return open != 0 ? offer.amount : 0;
}

WriteResult Database::claimFreeReward(FreeReward reward) {
    return sql_->writeIf([&] {
        // Asked inside the transaction, so a second claim sees the flag that the first one set and
        // is refused.
        if (freeRewardAmount(reward) == 0) return false;
        const Offer offer = offerOf(reward);
        // Without a WHERE clause this flags every row, and so also the one that `freeRewardAmount`
        // reads.
        sql_->run(fmt::format("UPDATE {} SET {} = 1", offer.table, offer.flag));
        credit(offer.amount);
        return true;
    });
}

std::vector<HelpRow> Database::get_aiuti() const {
    return sql_->all(readHelpRow, "SELECT * FROM aiuti ORDER BY id");
}

std::vector<HelpRow> Database::get_aiuti_usati() const {
    return sql_->all(readHelpRow, "SELECT * FROM aiuti_usati ORDER BY id");
}

int Database::helpsLeft(LimitType type) const {
    switch (type) {
        case LimitType::Errors: return helps(*sql_, "errori");
        case LimitType::Time: return helps(*sql_, "tempi");
        case LimitType::Balls: return helps(*sql_, "palle");
        case LimitType::None: break;
    }
    return 0;
}

WriteResult Database::spendHelp(LimitType type) {
    return sql_->writeIf([&] {
        // The three comparisons put 1 in the column of the type and 0 in the others: `Time`
        // inserts 1, 0, 0. `None` has no helps left, so it stops at the first test and no row of
        // zeros is added. The test is for more than 0 because the difference can be negative.
        return helpsLeft(type) > 0 &&
               sql_->run("INSERT INTO aiuti_usati (tempi, errori, palle) VALUES (?, ?, ?)",
                         type == LimitType::Time, type == LimitType::Errors,
                         type == LimitType::Balls);
    });
}

}  // namespace data
