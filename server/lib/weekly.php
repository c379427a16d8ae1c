<?php
// The weekly challenge: one track a week, in turn from the configured list (weekly_tracks),
// weeks counted from Monday 00:00 UTC. A verified lap on the week's track counts for its
// all-time board and for the week's, which keeps each driver's best of that week.
declare(strict_types=1);

require_once __DIR__ . '/store.php';

const WEEK_SECONDS = 7 * 86400;
// 1970-01-01 was a Thursday: weeks start four days later, on a Monday.
const FIRST_MONDAY_SECONDS = 4 * 86400;

function current_week(): int
{
    return intdiv(intdiv(now_ms(), 1000) - FIRST_MONDAY_SECONDS, WEEK_SECONDS);
}

// The week's track, null when the host names none.
function weekly_track(array $config, int $week): ?string
{
    $tracks = array_values(array_filter((array) $config['weekly_tracks'], 'is_string'));
    return $tracks === [] ? null : $tracks[$week % count($tracks)];
}

// Keeps the better of the driver's stored and new time of the week.
function store_weekly_time(PDO $db, int $week, string $driver, string $track, int $laptime): void
{
    $sql = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql'
        ? 'INSERT INTO weekly_times (week, track, driver, laptime, submitted) VALUES (?, ?, ?, ?, ?) ON DUPLICATE KEY UPDATE '
            . 'submitted = IF(VALUES(laptime) < laptime, VALUES(submitted), submitted), '
            . 'laptime = LEAST(laptime, VALUES(laptime))'
        : 'INSERT INTO weekly_times (week, track, driver, laptime, submitted) VALUES (?, ?, ?, ?, ?) '
            . 'ON CONFLICT (week, track, driver) DO UPDATE SET laptime = excluded.laptime, submitted = excluded.submitted '
            . 'WHERE excluded.laptime < weekly_times.laptime';
    in_transaction($db, fn (PDO $db) => $db->prepare($sql)->execute([$week, $track, $driver, $laptime, now_ms()]));
}

// The week's table, fastest first, as best_times() orders the all-time one.
function weekly_times(PDO $db, int $week, string $track): array
{
    $query = $db->prepare('SELECT driver, laptime FROM weekly_times WHERE week = ? AND track = ? '
        . 'ORDER BY laptime, submitted, driver LIMIT ' . TABLE_ROWS);
    $query->execute([$week, $track]);
    return $query->fetchAll(PDO::FETCH_NUM);
}
