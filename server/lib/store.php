<?php
// The best lap per driver and track, through prepared statements only, on SQLite, PostgreSQL
// or MySQL/MariaDB alike. The tables are made by server/bin/migrate (migrations.php).
declare(strict_types=1);

require_once __DIR__ . '/database.php';

const TABLE_ROWS = 100;

function now_ms(): int
{
    return (int) (microtime(true) * 1000);
}

// Keeps the better of the stored and the new time, for a time that was not verified (only
// kept while a host allows such uploads): it never replaces a verified one.
function store_time(PDO $db, string $driver, string $track, int $laptime): void
{
    $sql = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql'
        ? 'INSERT INTO laptimes (track, driver, laptime, submitted) VALUES (?, ?, ?, ?) ON DUPLICATE KEY UPDATE '
            . 'submitted = IF(verified = 0 AND VALUES(laptime) < laptime, VALUES(submitted), submitted), '
            . 'laptime = IF(verified = 0, LEAST(laptime, VALUES(laptime)), laptime)'
        : 'INSERT INTO laptimes (track, driver, laptime, submitted) VALUES (?, ?, ?, ?) '
            . 'ON CONFLICT (track, driver) DO UPDATE SET laptime = excluded.laptime, submitted = excluded.submitted '
            . 'WHERE excluded.laptime < laptimes.laptime AND laptimes.verified = 0';
    in_transaction($db, fn (PDO $db) => $db->prepare($sql)->execute([$track, $driver, $laptime, now_ms()]));
}

// The driver's time on the track, its row locked until the transaction ends (SQLite's whole
// file already is): ['laptime' => ..., 'verified' => ...], null when there is none.
function locked_time(PDO $db, string $track, string $driver): ?array
{
    $lock = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'sqlite' ? '' : ' FOR UPDATE';
    $query = $db->prepare("SELECT laptime, verified FROM laptimes WHERE track = ? AND driver = ?$lock");
    $query->execute([$track, $driver]);
    $row = $query->fetch(PDO::FETCH_NUM);
    return $row === false ? null : ['laptime' => (int) $row[0], 'verified' => (int) $row[1] === 1];
}

// A verified lap: it becomes the driver's time on the track, with its ghost, when the driver
// has none, or only an unverified one, or a slower one. The time and the ghost change in one
// transaction with the row locked, so two uploads at once can never leave the slower lap's
// ghost beside the faster lap's time. True when it was kept.
function store_verified_lap(PDO $db, string $driver, string $track, int $laptime, ?string $ghost): bool
{
    $insert = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql'
        ? 'INSERT IGNORE INTO laptimes (track, driver, laptime, submitted, verified) VALUES (?, ?, ?, ?, 1)'
        : 'INSERT INTO laptimes (track, driver, laptime, submitted, verified) VALUES (?, ?, ?, ?, 1) '
            . 'ON CONFLICT (track, driver) DO NOTHING';
    return in_transaction($db, function (PDO $db) use ($insert, $driver, $track, $laptime, $ghost): bool {
        $now = now_ms();
        $added = $db->prepare($insert);
        $added->execute([$track, $driver, $laptime, $now]);
        if ($added->rowCount() === 0) {
            $current = locked_time($db, $track, $driver);
            if ($current['verified'] && $current['laptime'] <= $laptime) {
                return false;
            }
            $db->prepare('UPDATE laptimes SET laptime = ?, submitted = ?, verified = 1 WHERE track = ? AND driver = ?')
                ->execute([$laptime, $now, $track, $driver]);
        }
        if ($ghost !== null) {
            put_ghost($db, $driver, $track, $laptime, $ghost);
        }
        return true;
    });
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
