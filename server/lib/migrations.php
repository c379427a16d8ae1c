<?php
// The schema of the times' database, step by step. server/bin/migrate runs each step once, in
// order, and records it in schema_version; the request scripts never create anything. A new
// table or column is a new step appended here with the next number: a step that has shipped
// is never changed, since hosts have already run it.
declare(strict_types=1);

require_once __DIR__ . '/database.php';

// The version each back end's schema steps are numbered by; each step is a list of statements
// per driver ("sqlite", "pgsql", "mysql").
function schema_steps(): array
{
    return [
        // The table as the first service made it on first use; a host upgrading from it keeps
        // its times.
        1 => [
            'sqlite' => ['CREATE TABLE IF NOT EXISTS laptimes (track VARCHAR(64) NOT NULL, driver VARCHAR(12) NOT NULL, '
                . 'laptime INTEGER NOT NULL, submitted BIGINT NOT NULL, PRIMARY KEY (track, driver))'],
            'pgsql' => ['CREATE TABLE IF NOT EXISTS laptimes (track VARCHAR(64) NOT NULL, driver VARCHAR(12) NOT NULL, '
                . 'laptime INTEGER NOT NULL, submitted BIGINT NOT NULL, PRIMARY KEY (track, driver))'],
            'mysql' => ['CREATE TABLE IF NOT EXISTS laptimes (track VARCHAR(64) NOT NULL, driver VARCHAR(12) NOT NULL, '
                . 'laptime INT NOT NULL, submitted BIGINT NOT NULL, PRIMARY KEY (track, driver), '
                . 'KEY by_time (track, laptime)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin'],
        ],
        // Names compared byte for byte ("ann " is not "ann", which MySQL's padded collations
        // would make it), track names as long as the game's, the table read by time.
        2 => [
            'sqlite' => ['CREATE INDEX IF NOT EXISTS laptimes_by_time ON laptimes (track, laptime)'],
            'pgsql' => [
                'ALTER TABLE laptimes ALTER COLUMN track TYPE VARCHAR(251) COLLATE "C", '
                    . 'ALTER COLUMN driver TYPE VARCHAR(12) COLLATE "C"',
                'CREATE INDEX IF NOT EXISTS laptimes_by_time ON laptimes (track, laptime)',
            ],
            'mysql' => ['ALTER TABLE laptimes MODIFY track VARBINARY(251) NOT NULL, MODIFY driver VARBINARY(48) NOT NULL'],
        ],
        // Uploads per address in the running minute, for the rate limit.
        3 => [
            'sqlite' => ['CREATE TABLE IF NOT EXISTS upload_window (address VARCHAR(45) NOT NULL PRIMARY KEY, '
                . 'started BIGINT NOT NULL, uploads INTEGER NOT NULL)'],
            'pgsql' => ['CREATE TABLE IF NOT EXISTS upload_window (address VARCHAR(45) NOT NULL PRIMARY KEY, '
                . 'started BIGINT NOT NULL, uploads INTEGER NOT NULL)'],
            'mysql' => ['CREATE TABLE IF NOT EXISTS upload_window (address VARBINARY(45) NOT NULL PRIMARY KEY, '
                . 'started BIGINT NOT NULL, uploads INT NOT NULL) ENGINE=InnoDB'],
        ],
        // The ghost lap of each driver's best time on a track, with the time it was driven in:
        // it is handed out only while that is still the time in laptimes.
        4 => [
            'sqlite' => ['CREATE TABLE IF NOT EXISTS ghosts (track VARCHAR(251) NOT NULL, driver VARCHAR(12) NOT NULL, '
                . 'laptime INTEGER NOT NULL, ghost BLOB NOT NULL, submitted BIGINT NOT NULL, PRIMARY KEY (track, driver))'],
            'pgsql' => ['CREATE TABLE IF NOT EXISTS ghosts (track VARCHAR(251) COLLATE "C" NOT NULL, '
                . 'driver VARCHAR(12) COLLATE "C" NOT NULL, laptime INTEGER NOT NULL, ghost BYTEA NOT NULL, '
                . 'submitted BIGINT NOT NULL, PRIMARY KEY (track, driver))'],
            'mysql' => ['CREATE TABLE IF NOT EXISTS ghosts (track VARBINARY(251) NOT NULL, driver VARBINARY(48) NOT NULL, '
                . 'laptime INT NOT NULL, ghost LONGBLOB NOT NULL, submitted BIGINT NOT NULL, PRIMARY KEY (track, driver)) '
                . 'ENGINE=InnoDB'],
        ],
        // Times verified by running their race again; the times already kept stay, marked
        // unverified (server/bin/prune --unverified drops them). The rate limit's last
        // uploads per address, what each address stored each day, and the weekly boards.
        5 => [
            'sqlite' => [
                'ALTER TABLE laptimes ADD COLUMN verified INTEGER NOT NULL DEFAULT 0',
                'CREATE TABLE IF NOT EXISTS upload_times (address VARCHAR(45) NOT NULL, slot INTEGER NOT NULL, '
                    . 'at BIGINT NOT NULL, PRIMARY KEY (address, slot))',
                'CREATE TABLE IF NOT EXISTS daily_storage (address VARCHAR(45) NOT NULL, day INTEGER NOT NULL, '
                    . 'bytes BIGINT NOT NULL, PRIMARY KEY (address, day))',
                'CREATE TABLE IF NOT EXISTS weekly_times (week INTEGER NOT NULL, track VARCHAR(251) NOT NULL, '
                    . 'driver VARCHAR(12) NOT NULL, laptime INTEGER NOT NULL, submitted BIGINT NOT NULL, '
                    . 'PRIMARY KEY (week, track, driver))',
            ],
            'pgsql' => [
                'ALTER TABLE laptimes ADD COLUMN IF NOT EXISTS verified SMALLINT NOT NULL DEFAULT 0',
                'CREATE TABLE IF NOT EXISTS upload_times (address VARCHAR(45) COLLATE "C" NOT NULL, slot INTEGER NOT NULL, '
                    . 'at BIGINT NOT NULL, PRIMARY KEY (address, slot))',
                'CREATE TABLE IF NOT EXISTS daily_storage (address VARCHAR(45) COLLATE "C" NOT NULL, day INTEGER NOT NULL, '
                    . 'bytes BIGINT NOT NULL, PRIMARY KEY (address, day))',
                'CREATE TABLE IF NOT EXISTS weekly_times (week INTEGER NOT NULL, track VARCHAR(251) COLLATE "C" NOT NULL, '
                    . 'driver VARCHAR(12) COLLATE "C" NOT NULL, laptime INTEGER NOT NULL, submitted BIGINT NOT NULL, '
                    . 'PRIMARY KEY (week, track, driver))',
            ],
            'mysql' => [
                'ALTER TABLE laptimes ADD COLUMN verified TINYINT NOT NULL DEFAULT 0',
                'CREATE TABLE IF NOT EXISTS upload_times (address VARBINARY(45) NOT NULL, slot INT NOT NULL, '
                    . 'at BIGINT NOT NULL, PRIMARY KEY (address, slot)) ENGINE=InnoDB',
                'CREATE TABLE IF NOT EXISTS daily_storage (address VARBINARY(45) NOT NULL, day INT NOT NULL, '
                    . 'bytes BIGINT NOT NULL, PRIMARY KEY (address, day)) ENGINE=InnoDB',
                'CREATE TABLE IF NOT EXISTS weekly_times (week INT NOT NULL, track VARBINARY(251) NOT NULL, '
                    . 'driver VARBINARY(48) NOT NULL, laptime INT NOT NULL, submitted BIGINT NOT NULL, '
                    . 'PRIMARY KEY (week, track, driver)) ENGINE=InnoDB',
            ],
        ],
        // Online races' servers as they announce themselves: a few slots per address, each
        // overwritten by the next server from it once its last announcement is stale (the web
        // account never deletes).
        6 => [
            'sqlite' => ['CREATE TABLE IF NOT EXISTS servers (address VARCHAR(45) NOT NULL, slot INTEGER NOT NULL, '
                . 'host VARCHAR(45) NOT NULL, port INTEGER NOT NULL, name VARCHAR(64) NOT NULL, track VARCHAR(251) NOT NULL, '
                . 'people INTEGER NOT NULL, wanted INTEGER NOT NULL, version VARCHAR(40) NOT NULL, seen BIGINT NOT NULL, '
                . 'PRIMARY KEY (address, slot))'],
            'pgsql' => ['CREATE TABLE IF NOT EXISTS servers (address VARCHAR(45) COLLATE "C" NOT NULL, slot INTEGER NOT NULL, '
                . 'host VARCHAR(45) COLLATE "C" NOT NULL, port INTEGER NOT NULL, name VARCHAR(64) COLLATE "C" NOT NULL, '
                . 'track VARCHAR(251) COLLATE "C" NOT NULL, people INTEGER NOT NULL, wanted INTEGER NOT NULL, '
                . 'version VARCHAR(40) COLLATE "C" NOT NULL, seen BIGINT NOT NULL, PRIMARY KEY (address, slot))'],
            'mysql' => ['CREATE TABLE IF NOT EXISTS servers (address VARBINARY(45) NOT NULL, slot INT NOT NULL, '
                . 'host VARBINARY(45) NOT NULL, port INT NOT NULL, name VARBINARY(64) NOT NULL, track VARBINARY(251) NOT NULL, '
                . 'people INT NOT NULL, wanted INT NOT NULL, version VARBINARY(40) NOT NULL, seen BIGINT NOT NULL, '
                . 'PRIMARY KEY (address, slot)) ENGINE=InnoDB'],
        ],
        // The race type a server runs (1 normal, 3 eliminator, 4 survival), for the list.
        7 => [
            'sqlite' => ['ALTER TABLE servers ADD COLUMN race_type INTEGER NOT NULL DEFAULT 1'],
            'pgsql' => ['ALTER TABLE servers ADD COLUMN race_type INTEGER NOT NULL DEFAULT 1'],
            'mysql' => ['ALTER TABLE servers ADD COLUMN race_type INT NOT NULL DEFAULT 1'],
        ],
        // Shared tracks: each kept under the SHA-256 of its file, hidden until the host approves
        // it (state pending, approved, rejected or removed; reason for a refusal), with the
        // address that published it, the sum and count of its votes for the rating, and how
        // many players raced and reported it; the file apart, so that the list never reads it;
        // one vote, race and report per player and track.
        8 => [
            'sqlite' => [
                'CREATE TABLE IF NOT EXISTS shared_tracks (sha256 CHAR(64) NOT NULL PRIMARY KEY, name VARCHAR(251) NOT NULL, '
                    . 'author VARCHAR(12) NOT NULL, licence VARCHAR(16) NOT NULL, size INTEGER NOT NULL, uploaded BIGINT NOT NULL, '
                    . 'address VARCHAR(45) NOT NULL, state VARCHAR(8) NOT NULL, reason VARCHAR(300) NOT NULL DEFAULT \'\', '
                    . 'stars INTEGER NOT NULL DEFAULT 0, votes INTEGER NOT NULL DEFAULT 0, rating INTEGER NOT NULL DEFAULT 0, '
                    . 'races INTEGER NOT NULL DEFAULT 0, reports INTEGER NOT NULL DEFAULT 0)',
                'CREATE INDEX IF NOT EXISTS shared_tracks_newest ON shared_tracks (state, uploaded)',
                'CREATE INDEX IF NOT EXISTS shared_tracks_rated ON shared_tracks (state, rating, votes, uploaded)',
                'CREATE INDEX IF NOT EXISTS shared_tracks_by_address ON shared_tracks (address, uploaded)',
                'CREATE TABLE IF NOT EXISTS shared_track_files (sha256 CHAR(64) NOT NULL PRIMARY KEY, track BLOB NOT NULL)',
                'CREATE TABLE IF NOT EXISTS track_players (track CHAR(64) NOT NULL, player CHAR(32) NOT NULL, '
                    . 'stars INTEGER NOT NULL DEFAULT 0, raced INTEGER NOT NULL DEFAULT 0, reported INTEGER NOT NULL DEFAULT 0, '
                    . 'changed BIGINT NOT NULL, PRIMARY KEY (track, player))',
            ],
            'pgsql' => [
                'CREATE TABLE IF NOT EXISTS shared_tracks (sha256 CHAR(64) COLLATE "C" NOT NULL PRIMARY KEY, '
                    . 'name VARCHAR(251) COLLATE "C" NOT NULL, author VARCHAR(12) COLLATE "C" NOT NULL, '
                    . 'licence VARCHAR(16) COLLATE "C" NOT NULL, size INTEGER NOT NULL, uploaded BIGINT NOT NULL, '
                    . 'address VARCHAR(45) COLLATE "C" NOT NULL, state VARCHAR(8) COLLATE "C" NOT NULL, '
                    . 'reason VARCHAR(300) COLLATE "C" NOT NULL DEFAULT \'\', stars INTEGER NOT NULL DEFAULT 0, '
                    . 'votes INTEGER NOT NULL DEFAULT 0, rating INTEGER NOT NULL DEFAULT 0, races INTEGER NOT NULL DEFAULT 0, '
                    . 'reports INTEGER NOT NULL DEFAULT 0)',
                'CREATE INDEX IF NOT EXISTS shared_tracks_newest ON shared_tracks (state, uploaded)',
                'CREATE INDEX IF NOT EXISTS shared_tracks_rated ON shared_tracks (state, rating, votes, uploaded)',
                'CREATE INDEX IF NOT EXISTS shared_tracks_by_address ON shared_tracks (address, uploaded)',
                'CREATE TABLE IF NOT EXISTS shared_track_files (sha256 CHAR(64) COLLATE "C" NOT NULL PRIMARY KEY, track BYTEA NOT NULL)',
                'CREATE TABLE IF NOT EXISTS track_players (track CHAR(64) COLLATE "C" NOT NULL, player CHAR(32) COLLATE "C" NOT NULL, '
                    . 'stars INTEGER NOT NULL DEFAULT 0, raced INTEGER NOT NULL DEFAULT 0, reported INTEGER NOT NULL DEFAULT 0, '
                    . 'changed BIGINT NOT NULL, PRIMARY KEY (track, player))',
            ],
            'mysql' => [
                'CREATE TABLE IF NOT EXISTS shared_tracks (sha256 BINARY(64) NOT NULL PRIMARY KEY, name VARBINARY(251) NOT NULL, '
                    . 'author VARBINARY(48) NOT NULL, licence VARBINARY(16) NOT NULL, size INT NOT NULL, uploaded BIGINT NOT NULL, '
                    . 'address VARBINARY(45) NOT NULL, state VARBINARY(8) NOT NULL, reason VARBINARY(1200) NOT NULL DEFAULT \'\', '
                    . 'stars INT NOT NULL DEFAULT 0, votes INT NOT NULL DEFAULT 0, rating INT NOT NULL DEFAULT 0, '
                    . 'races INT NOT NULL DEFAULT 0, reports INT NOT NULL DEFAULT 0, '
                    . 'KEY shared_tracks_newest (state, uploaded), KEY shared_tracks_rated (state, rating, votes, uploaded), '
                    . 'KEY shared_tracks_by_address (address, uploaded)) ENGINE=InnoDB',
                'CREATE TABLE IF NOT EXISTS shared_track_files (sha256 BINARY(64) NOT NULL PRIMARY KEY, track LONGBLOB NOT NULL) '
                    . 'ENGINE=InnoDB',
                'CREATE TABLE IF NOT EXISTS track_players (track BINARY(64) NOT NULL, player BINARY(32) NOT NULL, '
                    . 'stars INT NOT NULL DEFAULT 0, raced INT NOT NULL DEFAULT 0, reported INT NOT NULL DEFAULT 0, '
                    . 'changed BIGINT NOT NULL, PRIMARY KEY (track, player)) ENGINE=InnoDB',
            ],
        ],
    ];
}

function schema_target(): int
{
    return max(array_keys(schema_steps()));
}

// Changing the journal mode takes the whole file and, unlike a transaction, does not wait
// for it: a second migrate starting beside the first retries until the first is through.
function sqlite_use_wal(PDO $db): void
{
    for ($try = 0;; ++$try) {
        try {
            $db->exec('PRAGMA journal_mode = WAL');
            return;
        } catch (PDOException $e) {
            if ($try >= 200 || !str_contains($e->getMessage(), 'locked')) {
                throw $e;
            }
            usleep(50000);
        }
    }
}

// Brings the schema to the newest version; answers the versions applied now (none when it
// was already there). Two runs at once take turns: the second finds the work done.
function migrate(array $config): array
{
    $db = open_database($config, true);
    $driver = $db->getAttribute(PDO::ATTR_DRIVER_NAME);
    if ($driver === 'sqlite') {
        // WAL lets readers on while an upload writes; it stays set in the file.
        sqlite_use_wal($db);
        $db->exec('BEGIN IMMEDIATE');
        try {
            $applied = apply_steps($db, $driver, false);
            $db->exec('COMMIT');
        } catch (Throwable $e) {
            $db->exec('ROLLBACK');
            throw $e;
        }
        return $applied;
    }
    if ($driver === 'pgsql') {
        refuse_non_utf8_database($db);
    }
    $lock = $driver === 'pgsql'
        ? ['SELECT pg_advisory_lock(726947301)', 'SELECT pg_advisory_unlock(726947301)']
        : ["SELECT GET_LOCK(CONCAT(DATABASE(), '.qx_schema'), 60)", "SELECT RELEASE_LOCK(CONCAT(DATABASE(), '.qx_schema'))"];
    $granted = $db->query($lock[0])->fetchColumn();
    if ($driver === 'mysql' && (string) $granted !== '1') {
        throw new RuntimeException('another migrate held the schema lock for a minute');
    }
    try {
        // PostgreSQL changes the schema inside transactions; MySQL commits each statement
        // by itself, so its steps are written to be run again after a crash.
        return apply_steps($db, $driver, $driver === 'pgsql');
    } finally {
        $db->query($lock[1]);
    }
}

// Names are UTF-8 text: a database in another encoding would refuse some of them at the
// first upload, or store them as something else.
function refuse_non_utf8_database(PDO $db): void
{
    $encoding = (string) $db->query('SELECT pg_encoding_to_char(encoding) FROM pg_database '
        . 'WHERE datname = current_database()')->fetchColumn();
    if ($encoding !== 'UTF8') {
        throw new RuntimeException("the PostgreSQL database is in the encoding $encoding, not UTF-8; "
            . "create it again with ENCODING 'UTF8' TEMPLATE template0");
    }
}

function apply_steps(PDO $db, string $driver, bool $transactions): array
{
    $db->exec('CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL PRIMARY KEY, applied BIGINT NOT NULL)');
    $current = (int) $db->query('SELECT COALESCE(MAX(version), 0) FROM schema_version')->fetchColumn();
    $applied = [];
    foreach (schema_steps() as $version => $statements) {
        if ($version <= $current) {
            continue;
        }
        if ($transactions) {
            $db->beginTransaction();
        }
        foreach ($statements[$driver] as $sql) {
            $db->exec($sql);
        }
        $db->prepare('INSERT INTO schema_version (version, applied) VALUES (?, ?)')
            ->execute([$version, (int) (microtime(true) * 1000)]);
        if ($transactions) {
            $db->commit();
        }
        $applied[] = $version;
    }
    return $applied;
}

// The version the database is at, 0 before the first migrate.
function schema_version(PDO $db): int
{
    try {
        return (int) $db->query('SELECT COALESCE(MAX(version), 0) FROM schema_version')->fetchColumn();
    } catch (PDOException) {
        return 0;
    }
}
