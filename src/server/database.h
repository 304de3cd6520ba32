#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace lyrabee::server {

/// A request body, an answer or a row. Keys keep their order.
using Record = nlohmann::ordered_json;

/// The server's SQLite file. SQL is always a literal and values are always bound to its "?" marks.
/// Rows come back keyed by column name, so a query can name its columns as the answer wants them.
class Database {
 public:
  /// Opens the file, or creates it with the current schema. Throws if a newer program wrote it.
  explicit Database(const std::string& file);

  /// Everything run while the result lives is undone unless it is committed.
  SQLite::Transaction Begin() { return SQLite::Transaction(sqlite_); }

  /// Runs a statement and returns the number of rows it changed.
  int Run(const char* sql, const auto&... values) { return Prepare(sql, values...).exec(); }

  /// Runs an INSERT and returns the id of the new row.
  int Insert(const char* sql, const auto&... values) {
    Run(sql, values...);
    return static_cast<int>(sqlite_.getLastInsertRowid());
  }

  /// All rows, as an array.
  Record Rows(const char* sql, const auto&... values) { return ReadRows(Prepare(sql, values...)); }

  /// The first row, if there is one.
  std::optional<Record> Row(const char* sql, const auto&... values) {
    Record rows = Rows(sql, values...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  /// The first column of the first row; 0 when there is no row or it holds NULL.
  int Int(const char* sql, const auto&... values) {
    SQLite::Statement statement = Prepare(sql, values...);
    return statement.executeStep() ? statement.getColumn(0).getInt() : 0;
  }

 private:
  SQLite::Statement Prepare(const char* sql, const auto&... values) {
    SQLite::Statement statement(sqlite_, sql);
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
  }

  static Record ReadRows(SQLite::Statement statement);

  SQLite::Database sqlite_;
};

}  // namespace lyrabee::server
