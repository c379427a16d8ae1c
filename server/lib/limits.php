<?php
// What keeps a public service usable: a limit on uploads per address in any 60 seconds, a
// limit on the bytes each address may store in a day, and a floor under the lap times a track
// accepts. All are settings (config.php). An IPv6 sender is counted by its /64, the block one
// machine usually holds, so that stepping through its own addresses gains it nothing.
declare(strict_types=1);

require_once __DIR__ . '/answer.php';
require_once __DIR__ . '/store.php';

const WINDOW_MS = 60000;
const DAY_MS = 86400000;

// The key an address is counted under: an IPv4 address as it is (also when written as an
// IPv4-mapped IPv6 address), an IPv6 address as its /64 ("2001:db8:1:2::/64").
function address_key(string $address): string
{
    $packed = @inet_pton($address);
    if ($packed === false || strlen($packed) === 4) {
        return $address;
    }
    if (str_starts_with($packed, str_repeat("\0", 10) . "\xFF\xFF")) {
        return (string) inet_ntop(substr($packed, 12));
    }
    return inet_ntop(substr($packed, 0, 8) . str_repeat("\0", 8)) . '/64';
}

// Counts this upload against its address; false when the address has already made perMinute
// uploads in the last 60 seconds (0: no limit). The window slides: each address keeps the
// times of its last perMinute uploads in as many slots, used in turn, and an upload may take
// the oldest slot only once that time is a minute old. The web account never deletes, so the
// rows are overwritten, not added. The counts live in the database, so every web server in
// front of it counts together.
function upload_allowed(PDO $db, string $address, int $perMinute): bool
{
    if ($perMinute <= 0) {
        return true;
    }
    return in_transaction($db, function (PDO $db) use ($address, $perMinute): bool {
        $uploads = locked_upload_count($db, $address);
        $slot = $uploads % $perMinute;
        $oldest = $db->prepare('SELECT at FROM upload_times WHERE address = ? AND slot = ?');
        $oldest->execute([$address, $slot]);
        $at = $oldest->fetchColumn();
        $now = now_ms();
        if ($at !== false && (int) $at > $now - WINDOW_MS) {
            return false;
        }
        $db->prepare($at === false ? 'INSERT INTO upload_times (at, address, slot) VALUES (?, ?, ?)'
            : 'UPDATE upload_times SET at = ? WHERE address = ? AND slot = ?')->execute([$now, $address, $slot]);
        $db->prepare('UPDATE upload_window SET uploads = uploads + 1, started = ? WHERE address = ?')
            ->execute([$now, $address]);
        return true;
    });
}

// The address's upload count, its row locked until the transaction ends (SQLite's whole file
// already is).
function locked_upload_count(PDO $db, string $address): int
{
    $driver = $db->getAttribute(PDO::ATTR_DRIVER_NAME);
    $db->prepare(match ($driver) {
        'mysql' => 'INSERT IGNORE INTO upload_window (address, started, uploads) VALUES (?, 0, 0)',
        default => 'INSERT INTO upload_window (address, started, uploads) VALUES (?, 0, 0) ON CONFLICT (address) DO NOTHING',
    })->execute([$address]);
    $count = $db->prepare('SELECT uploads FROM upload_window WHERE address = ?' . ($driver === 'sqlite' ? '' : ' FOR UPDATE'));
    $count->execute([$address]);
    return (int) $count->fetchColumn();
}

// The sender's address as the rate limits count it.
function sender_key(): string
{
    return address_key((string) ($_SERVER['REMOTE_ADDR'] ?? ''));
}

// Counts this request's upload against its sender's address and ends it with 429 when the
// address is over the configured limit: the one answer every upload script gives.
function refuse_when_uploading_too_often(PDO $db, array $config): void
{
    if (!upload_allowed($db, sender_key(), $config['uploads_per_minute'])) {
        header('Retry-After: 60');
        refuse(429, 'too many uploads from your address, try again in a minute');
    }
}

function today(): int
{
    return intdiv(now_ms(), DAY_MS);
}

// True when the address may store bytes more today (0 per day: no limit).
function storage_allowed(PDO $db, string $address, int $bytes, int $perDay): bool
{
    if ($perDay <= 0) {
        return true;
    }
    $query = $db->prepare('SELECT bytes FROM daily_storage WHERE address = ? AND day = ?');
    $query->execute([$address, today()]);
    return (int) $query->fetchColumn() + $bytes <= $perDay;
}

// Adds bytes to what the address stored today; inside the transaction that stores them.
function count_storage(PDO $db, string $address, int $bytes): void
{
    $sql = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql'
        ? 'INSERT INTO daily_storage (address, day, bytes) VALUES (?, ?, ?) ON DUPLICATE KEY UPDATE bytes = bytes + VALUES(bytes)'
        : 'INSERT INTO daily_storage (address, day, bytes) VALUES (?, ?, ?) ON CONFLICT (address, day) '
            . 'DO UPDATE SET bytes = daily_storage.bytes + excluded.bytes';
    $db->prepare($sql)->execute([$address, today(), $bytes]);
}

// Ends the request with 429 when storing bytes would take the sender over today's share.
function refuse_when_storing_too_much(PDO $db, array $config, int $bytes): void
{
    if (!storage_allowed($db, sender_key(), $bytes, $config['stored_bytes_per_day'])) {
        header('Retry-After: 3600');
        refuse(429, 'your address has stored its share for today, try again tomorrow');
    }
}

// Null for a lap time the track may take; otherwise the reason: below the configured
// minimum, or (for a time that was not verified) less than half the track's best so far.
function laptime_implausible(PDO $db, string $track, int $laptime, int $minimum, bool $verified = false): ?string
{
    if ($laptime < $minimum) {
        return 'lap time is faster than any track allows';
    }
    $best = $verified ? null : fastest_time($db, $track);
    if ($best !== null && $laptime * 2 < $best) {
        return 'lap time is less than half the best on this track';
    }
    return null;
}
