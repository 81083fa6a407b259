#pragma once

namespace Server {

/// Stands in the file as its `user_version`; `kSchema` sets the same number.
constexpr int kSchemaVersion = 1;

/// Times are seconds since 1970. Days are counted from 1970 in the player's time zone; -1 is "never".
/// Cash is kept in cents of a US dollar, so that sums are exact.
constexpr const char* kSchema = R"sql(
CREATE TABLE players (
  id               INTEGER PRIMARY KEY,
  uid              TEXT GENERATED ALWAYS AS (100000 + id) STORED UNIQUE,
  device           TEXT NOT NULL UNIQUE,
  invite_code      TEXT NOT NULL UNIQUE,
  reg_time         INTEGER NOT NULL,
  tz               INTEGER NOT NULL,             -- hours; fixed, or changing it would bring on a new day
  login_cnt        INTEGER NOT NULL DEFAULT 0,
  login_days       INTEGER NOT NULL DEFAULT 0,
  login_day        INTEGER NOT NULL DEFAULT -1,
  start_day        INTEGER NOT NULL DEFAULT -1,  -- of the last login that was not a relogin
  last_seen        INTEGER NOT NULL DEFAULT 0,
  online_time      INTEGER NOT NULL DEFAULT 0,   -- seconds, with those earned by trial videos
  referrer         TEXT NOT NULL DEFAULT '',

  credit           INTEGER NOT NULL DEFAULT 0 CHECK (credit >= 0),
  cents            INTEGER NOT NULL DEFAULT 0 CHECK (cents >= 0),
  preferences      TEXT NOT NULL DEFAULT '{}',
  check_ins        INTEGER NOT NULL DEFAULT 0,
  check_in_day     INTEGER NOT NULL DEFAULT -1,

  nick             TEXT NOT NULL DEFAULT '',
  icon             TEXT NOT NULL DEFAULT '',
  sex              TEXT NOT NULL DEFAULT '',
  mobile           TEXT NOT NULL DEFAULT '',
  email            TEXT NOT NULL DEFAULT '',
  firebase_token   TEXT,
  shown_name       TEXT GENERATED ALWAYS AS (iif(nick = '', invite_code, nick))
);

-- Every change of a balance.
CREATE TABLE ledger (
  player   INTEGER NOT NULL REFERENCES players,
  time     INTEGER NOT NULL,
  currency TEXT NOT NULL,
  change   INTEGER NOT NULL,
  reason   TEXT NOT NULL
);
CREATE INDEX ledger_by_player ON ledger (player, currency, time);

-- Things that a player can have only so often, one row each time.
CREATE TABLE claims (
  player INTEGER NOT NULL REFERENCES players,
  what   TEXT NOT NULL,
  day    INTEGER NOT NULL,
  time   INTEGER NOT NULL
);
CREATE INDEX claims_by_player ON claims (player, what, day);

CREATE TABLE friendships (
  friend    INTEGER PRIMARY KEY REFERENCES players,
  inviter   INTEGER NOT NULL REFERENCES players,
  time      INTEGER NOT NULL,
  woken_at  INTEGER NOT NULL DEFAULT 0,
  earned    INTEGER NOT NULL DEFAULT 0,  -- the inviter's commission, in hundredths of a diamond
  collected INTEGER NOT NULL DEFAULT 0,  -- diamonds
  pending   INTEGER GENERATED ALWAYS AS (earned / 100 - collected)
);
CREATE INDEX friendships_by_inviter ON friendships (inviter);

CREATE TABLE redeems (
  id     INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players,
  kind   TEXT NOT NULL,
  email  TEXT NOT NULL,
  mobile TEXT NOT NULL,
  record TEXT NOT NULL  -- JSON, as the wallet lists it
);
CREATE INDEX redeems_by_player ON redeems (player, kind);

-- The last row is the current draw.
CREATE TABLE draws (
  number      INTEGER PRIMARY KEY,
  reveal_time INTEGER NOT NULL DEFAULT 0  -- 0 until the pool is full
);
INSERT INTO draws (number) VALUES (1);

CREATE TABLE raffle_entries (
  draw        INTEGER NOT NULL REFERENCES draws,
  player      INTEGER NOT NULL REFERENCES players,
  tickets     INTEGER NOT NULL,
  rank        INTEGER NOT NULL DEFAULT 0,  -- 0 until drawn
  prize_type  INTEGER NOT NULL DEFAULT 0,
  prize_value INTEGER NOT NULL DEFAULT 0,
  claimed     INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (draw, player)
);

CREATE TABLE pushes (
  player INTEGER NOT NULL REFERENCES players,
  type   TEXT NOT NULL,
  push   TEXT NOT NULL,  -- JSON
  PRIMARY KEY (player, type)
);

CREATE TABLE ad_events (
  player INTEGER NOT NULL REFERENCES players,
  time   INTEGER NOT NULL,
  sdk    TEXT NOT NULL,
  type   TEXT NOT NULL,
  id     TEXT NOT NULL,
  name   TEXT NOT NULL,
  event  TEXT NOT NULL
);

PRAGMA user_version = 1;
)sql";

/// Made by the first record that does not read, which it keeps as it was for whoever mends it by hand; the
/// player goes on without it.
constexpr const char* kDamagedRecords = R"sql(
CREATE TABLE IF NOT EXISTS damaged_records (
  player INTEGER NOT NULL REFERENCES players,
  what   TEXT NOT NULL,  -- the column that held it
  record,                -- without a type, so that it is kept as it was
  time   INTEGER NOT NULL
)
)sql";

/// The balance requests that the game numbered and the server paid, so that one sent again, which the game
/// does when its link died before the answer came, pays nothing more. Made by the first numbered request;
/// rows older than `kAnsweredDays`, and those beyond the newest `kAnsweredPerPlayer` of a player, are let go.
constexpr const char* kAnsweredRequests = R"sql(
CREATE TABLE IF NOT EXISTS answered_requests (
  player INTEGER NOT NULL REFERENCES players,
  id     INTEGER NOT NULL,  -- the game's, drawn at random for each request
  time   INTEGER NOT NULL,
  PRIMARY KEY (player, id)
) WITHOUT ROWID
)sql";
/// Those of a player by the time of their answer, newest last, by which those beyond the kept ones are found.
constexpr const char* kAnsweredRequestsByTime =
    "CREATE INDEX IF NOT EXISTS answered_requests_by_time ON answered_requests (player, time)";
constexpr int kAnsweredDays = 30;
constexpr int kAnsweredPerPlayer = 20000;

}  // namespace Server
