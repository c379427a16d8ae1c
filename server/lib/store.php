<?php
// The best lap per driver and track, through PDO with prepared statements only. The table
// is made on first use; SQLite runs in WAL mode with a busy time-out so that parallel uploads
// wait for each other instead of failing.
declare(strict_types=1);

require_once __DIR__ . '/config.php';

const TABLE_ROWS = 100;
const BUSY_TIMEOUT_MS = 5000;

function open_store(): PDO
{
    $config = leaderboard_config();
    $driver = strtolower(strstr($config['dsn'], ':', true) ?: '');
    if ($driver === 'sqlite' && !is_dir($config['data'])) {
        mkdir($config['data'], 0770, true);
    }
    $db = new PDO($config['dsn'], $config['user'], $config['password'], [
        PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
        PDO::ATTR_TIMEOUT => intdiv(BUSY_TIMEOUT_MS, 1000),
    ]);
    if ($driver === 'sqlite') {
        $db->exec('PRAGMA busy_timeout = ' . BUSY_TIMEOUT_MS);
        $db->exec('PRAGMA journal_mode = WAL');
    }
    $db->exec(schema_for($driver));
    return $db;
}

function schema_for(string $driver): string
{
    if ($driver === 'mysql') {
        // A binary collation: "Ann" and "ann" are two drivers, as in SQLite.
        return 'CREATE TABLE IF NOT EXISTS laptimes (track VARCHAR(64) NOT NULL, driver VARCHAR(12) NOT NULL, '
            . 'laptime INT NOT NULL, submitted BIGINT NOT NULL, PRIMARY KEY (track, driver), '
            . 'KEY by_time (track, laptime)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin';
    }
    return 'CREATE TABLE IF NOT EXISTS laptimes (track VARCHAR(64) NOT NULL, driver VARCHAR(12) NOT NULL, '
        . 'laptime INTEGER NOT NULL, submitted BIGINT NOT NULL, PRIMARY KEY (track, driver))';
}

// Keeps the better of the stored and the new time.
function store_time(PDO $db, string $driver, string $track, int $laptime): void
{
    $sql = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql'
        ? 'INSERT INTO laptimes (track, driver, laptime, submitted) VALUES (?, ?, ?, ?) ON DUPLICATE KEY UPDATE '
            . 'submitted = IF(VALUES(laptime) < laptime, VALUES(submitted), submitted), '
            . 'laptime = LEAST(laptime, VALUES(laptime))'
        : 'INSERT INTO laptimes (track, driver, laptime, submitted) VALUES (?, ?, ?, ?) '
            . 'ON CONFLICT (track, driver) DO UPDATE SET laptime = excluded.laptime, submitted = excluded.submitted '
            . 'WHERE excluded.laptime < laptimes.laptime';
    $db->prepare($sql)->execute([$track, $driver, $laptime, (int) (microtime(true) * 1000)]);
}

// Fastest first; an equal time keeps the earlier upload in front.
function best_times(PDO $db, string $track): array
{
    $query = $db->prepare('SELECT driver, laptime FROM laptimes WHERE track = ? '
        . 'ORDER BY laptime, submitted, driver LIMIT ' . TABLE_ROWS);
    $query->execute([$track]);
    return $query->fetchAll(PDO::FETCH_NUM);
}
