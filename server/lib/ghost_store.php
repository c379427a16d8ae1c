<?php
// The ghost lap of each driver's best time on a track, in the ghosts table (migrations.php,
// step 4). A ghost is kept with the lap time it was driven in and handed out only while that
// is still the driver's time in laptimes: a better time makes the old ghost stale at once,
// with no DELETE needed by the web account, and the next ghost upload overwrites it.
declare(strict_types=1);

require_once __DIR__ . '/store.php';

enum GhostStored
{
    case Stored;
    // The driver has no time on the track.
    case NoTime;
    // The driver's time on the track is another one.
    case OtherTime;
}

// Keeps ghost as the driver's ghost on the track when laptime is the driver's time there,
// in place of any earlier one.
function store_ghost(PDO $db, string $driver, string $track, int $laptime, string $ghost): GhostStored
{
    return in_transaction($db, function (PDO $db) use ($driver, $track, $laptime, $ghost): GhostStored {
        // Locked: a better time arriving meanwhile waits, and its own ghost comes after this one.
        $current = locked_time($db, $track, $driver);
        if ($current === null) {
            return GhostStored::NoTime;
        }
        if ($current['laptime'] !== $laptime) {
            return GhostStored::OtherTime;
        }
        put_ghost($db, $driver, $track, $laptime, $ghost);
        return GhostStored::Stored;
    });
}

// Writes the ghost row; inside the caller's transaction, with the time's row locked.
function put_ghost(PDO $db, string $driver, string $track, int $laptime, string $ghost): void
{
    $sql = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql'
        ? 'INSERT INTO ghosts (track, driver, laptime, ghost, submitted) VALUES (?, ?, ?, ?, ?) ON DUPLICATE KEY UPDATE '
            . 'laptime = VALUES(laptime), ghost = VALUES(ghost), submitted = VALUES(submitted)'
        : 'INSERT INTO ghosts (track, driver, laptime, ghost, submitted) VALUES (?, ?, ?, ?, ?) '
            . 'ON CONFLICT (track, driver) DO UPDATE SET laptime = excluded.laptime, ghost = excluded.ghost, '
            . 'submitted = excluded.submitted';
    $insert = $db->prepare($sql);
    $insert->bindValue(1, $track);
    $insert->bindValue(2, $driver);
    $insert->bindValue(3, $laptime, PDO::PARAM_INT);
    // Bytes, not text: PostgreSQL would read backslashes in a text as bytea escapes.
    $insert->bindValue(4, $ghost, PDO::PARAM_LOB);
    $insert->bindValue(5, now_ms(), PDO::PARAM_INT);
    $insert->execute();
}

// The driver's ghost on the track, null when there is none for the driver's current time.
function current_ghost(PDO $db, string $driver, string $track): ?string
{
    // One statement, so a time that improves meanwhile can never pair with the old ghost.
    $query = $db->prepare('SELECT g.ghost FROM ghosts g JOIN laptimes t '
        . 'ON t.track = g.track AND t.driver = g.driver AND t.laptime = g.laptime WHERE g.track = ? AND g.driver = ?');
    $query->execute([$track, $driver]);
    $ghost = $query->fetchColumn();
    if ($ghost === false || $ghost === null) {
        return null;
    }
    // PostgreSQL hands a bytea column over as a stream.
    return is_resource($ghost) ? (string) stream_get_contents($ghost) : (string) $ghost;
}
