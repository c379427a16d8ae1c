<?php
// What keeps a public service with a public salt usable: a limit on uploads per address and
// minute, and a floor under the lap times a track accepts. Both are settings (config.php).
declare(strict_types=1);

require_once __DIR__ . '/answer.php';
require_once __DIR__ . '/store.php';

const WINDOW_MS = 60000;

// Counts this upload against its address's running minute; false when the address has made
// more than perMinute uploads in it (0: no limit). The count lives in the database, so every
// web server in front of it counts together.
function upload_allowed(PDO $db, string $address, int $perMinute): bool
{
    if ($perMinute <= 0) {
        return true;
    }
    // The window starts afresh once a minute has passed since it began.
    $sql = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql'
        ? 'INSERT INTO upload_window (address, started, uploads) VALUES (?, ?, 1) ON DUPLICATE KEY UPDATE '
            . 'uploads = IF(started <= VALUES(started) - ' . WINDOW_MS . ', 1, uploads + 1), '
            . 'started = IF(uploads = 1, VALUES(started), started)'
        : 'INSERT INTO upload_window (address, started, uploads) VALUES (?, ?, 1) ON CONFLICT (address) DO UPDATE SET '
            . 'uploads = CASE WHEN upload_window.started <= excluded.started - ' . WINDOW_MS . ' THEN 1 '
            . 'ELSE upload_window.uploads + 1 END, '
            . 'started = CASE WHEN upload_window.started <= excluded.started - ' . WINDOW_MS . ' THEN excluded.started '
            . 'ELSE upload_window.started END';
    $uploads = in_transaction($db, function (PDO $db) use ($sql, $address): int {
        $db->prepare($sql)->execute([$address, now_ms()]);
        $count = $db->prepare('SELECT uploads FROM upload_window WHERE address = ?');
        $count->execute([$address]);
        return (int) $count->fetchColumn();
    });
    return $uploads <= $perMinute;
}

// Counts this request's upload against its sender's address and ends it with 429 when the
// address is over the configured limit: the one answer every upload script gives.
function refuse_when_uploading_too_often(PDO $db, array $config): void
{
    if (!upload_allowed($db, (string) ($_SERVER['REMOTE_ADDR'] ?? ''), $config['uploads_per_minute'])) {
        header('Retry-After: 60');
        refuse(429, 'too many uploads from your address, try again in a minute');
    }
}

// Null for a lap time the track may take; otherwise the reason: below the configured
// minimum, or less than half the track's best so far.
function laptime_implausible(PDO $db, string $track, int $laptime, int $minimum): ?string
{
    if ($laptime < $minimum) {
        return 'lap time is faster than any track allows';
    }
    $best = fastest_time($db, $track);
    if ($best !== null && $laptime * 2 < $best) {
        return 'lap time is less than half the best on this track';
    }
    return null;
}
