<?php
// The best lap per driver and track, through prepared statements only, on SQLite, PostgreSQL
// or MySQL/MariaDB alike. The tables are made by server/bin/migrate (migrations.php).
declare(strict_types=1);

require_once __DIR__ . '/database.php';

const TABLE_ROWS = 100;

// The web account's connection.
function open_store(): PDO
{
    return open_database(leaderboard_config());
}

function now_ms(): int
{
    return (int) (microtime(true) * 1000);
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
    in_transaction($db, fn (PDO $db) => $db->prepare($sql)->execute([$track, $driver, $laptime, now_ms()]));
}

// The track's best time, null while it has none.
function fastest_time(PDO $db, string $track): ?int
{
    $query = $db->prepare('SELECT MIN(laptime) FROM laptimes WHERE track = ?');
    $query->execute([$track]);
    $best = $query->fetchColumn();
    return $best === null || $best === false ? null : (int) $best;
}

// Fastest first; an equal time keeps the earlier upload in front.
function best_times(PDO $db, string $track): array
{
    $query = $db->prepare('SELECT driver, laptime FROM laptimes WHERE track = ? '
        . 'ORDER BY laptime, submitted, driver LIMIT ' . TABLE_ROWS);
    $query->execute([$track]);
    return $query->fetchAll(PDO::FETCH_NUM);
}
