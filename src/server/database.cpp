/*
 * Opens the SQLite file, creates its tables on first use and turns result rows into JSON. The
 * constructor sets up the connection, then lets the file's user_version decide between refusing
 * the file, creating the schema and using it as it is. Later queries are prepared and bound by the
 * templates in the header, and those that want whole rows end in ReadRows.
 */
#include "server/database.h"

#include <stdexcept>

namespace lyrabee::server {
namespace {

// Stored in the file as user_version. It must stay above 0, because 0 is what SQLite reports for a
// file that never had a version set, and here that means "no tables yet".
constexpr int kSchemaVersion = 1;

// Ids are AUTOINCREMENT so that none is ever used twice: the app keys preferences and folders by them.
// A "day" counts local calendar days from 1970-01-01; a time counts seconds from then.
constexpr const char* kSchema = R"sql(
CREATE TABLE accounts (
  id             INTEGER PRIMARY KEY AUTOINCREMENT,
  email          TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash  TEXT NOT NULL,             -- empty for guests and provider accounts
  provider       TEXT NOT NULL,             -- the sign-in type letter; empty for an own account
  provider_hash  TEXT NOT NULL,
  name           TEXT NOT NULL,
  marketing      INTEGER NOT NULL,
  joined_day     INTEGER NOT NULL,
  kid_name       TEXT NOT NULL DEFAULT '',
  kid_age        TEXT NOT NULL DEFAULT '',
  kid_sex        TEXT NOT NULL DEFAULT '',
  avatar         INTEGER NOT NULL DEFAULT 0,
  lesson_order   INTEGER NOT NULL DEFAULT 1,  -- 1 in order, 2 free
  activity_order INTEGER NOT NULL DEFAULT 1,
  step           INTEGER NOT NULL DEFAULT 0,
  lesson         INTEGER NOT NULL DEFAULT 0,
  act            INTEGER NOT NULL DEFAULT 0,
  step_before    INTEGER NOT NULL DEFAULT 0,
  lesson_before  INTEGER NOT NULL DEFAULT 0,
  bonus_points   INTEGER NOT NULL DEFAULT 0,
  currency       INTEGER NOT NULL DEFAULT 0,
  logins         INTEGER NOT NULL DEFAULT 0,
  notices_read   INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX accounts_by_provider ON accounts(provider, provider_hash) WHERE provider != '';

CREATE TABLE devices (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  hash    TEXT NOT NULL UNIQUE,
  account INTEGER REFERENCES accounts ON DELETE SET NULL
);

CREATE TABLE avatars (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  account   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  name      TEXT NOT NULL,
  character INTEGER NOT NULL,
  head      INTEGER NOT NULL,
  face      INTEGER NOT NULL,
  body      INTEGER NOT NULL,
  picture   TEXT NOT NULL
);

CREATE TABLE plays (
  id         INTEGER PRIMARY KEY AUTOINCREMENT,
  account    INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  step       INTEGER NOT NULL,
  lesson     INTEGER NOT NULL,
  act        INTEGER NOT NULL,
  stage      INTEGER NOT NULL,
  started    INTEGER NOT NULL,
  ended_day  INTEGER,                       -- NULL while the play has not ended
  seconds    INTEGER NOT NULL DEFAULT 0,
  points     INTEGER NOT NULL DEFAULT 0,
  next_stage INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX plays_by_account ON plays(account);

CREATE TABLE performances (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  account   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  avatar    INTEGER NOT NULL,
  step      INTEGER NOT NULL,
  lesson    INTEGER NOT NULL,
  title     TEXT NOT NULL,
  shared    INTEGER NOT NULL,
  movie     TEXT NOT NULL,
  thumbnail TEXT NOT NULL,
  date      TEXT NOT NULL
);

CREATE TABLE attendance (
  account    INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  day        INTEGER NOT NULL,
  card_start INTEGER NOT NULL,              -- the first day of the stamp card that holds this stamp
  PRIMARY KEY (account, day)
);

CREATE TABLE messages (
  id        INTEGER PRIMARY KEY AUTOINCREMENT,
  account   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  title     TEXT NOT NULL,
  points    INTEGER NOT NULL,
  read      INTEGER NOT NULL DEFAULT 0,
  collected INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE questions (
  id       INTEGER PRIMARY KEY AUTOINCREMENT,
  account  INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  title    TEXT NOT NULL,
  question TEXT NOT NULL,
  answer   TEXT NOT NULL,
  date     TEXT NOT NULL,
  read     INTEGER NOT NULL DEFAULT 0
);
)sql";

}  // namespace

Database::Database(const std::string& file) : sqlite_(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
  // With the write-ahead log a commit survives the death of the process without waiting for the disk.
  sqlite_.exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON");

  const int version = Int("PRAGMA user_version");
  // Checked before any table is touched: a file marked 2 is refused while this constant is 1.
  if (version > kSchemaVersion) {
    throw std::runtime_error(file + " was written by a newer version of Lyrabee");
  }
  if (version == 0) {
    // The version number lives in the database file's header and is covered by the transaction, so
    // tables and number arrive together. If a statement throws, the transaction rolls back as it
    // is destroyed, the file still says 0, and the next start tries again from nothing.
    SQLite::Transaction transaction = Begin();
    sqlite_.exec(kSchema);
    sqlite_.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    transaction.commit();
  }
}

// Steps through the statement once and makes one object per row, keyed by column name or its AS
// alias. Two columns with the same name would share one key, so a join has to give them aliases.
// No rows gives an empty array, not null.
Record Database::ReadRows(SQLite::Statement statement) {
  Record rows = Record::array();
  while (statement.executeStep()) {
    // The reference holds only until the next emplace_back, which may move the rows, so each row
    // is filled before the next step.
    Record& row = rows.emplace_back(Record::object());
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      const SQLite::Column column = statement.getColumn(i);
      // Creates the key with a null value, which stays unless one of the two tests below replaces
      // it. A play still open thus has "ended_day": null rather than no such key. Floating-point
      // and blob columns would stay null too.
      Record& cell = row[column.getName()];
      if (column.isInteger()) cell = column.getInt64();
      if (column.isText()) cell = column.getString();
    }
  }
  return rows;
}

}  // namespace lyrabee::server
