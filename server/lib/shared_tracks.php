<?php
// Shared tracks: players publish their tracks, the host approves them (server/bin/moderate),
// and everyone finds, fetches, races and rates the approved ones. A track is its file: it is
// kept under the SHA-256 of its bytes, so the same bytes published twice are one track and a
// changed track is another. Tables of migrations.php, step 8; the web account only inserts and
// updates, the host's moderate also deletes a removed track's file.
declare(strict_types=1);

require_once __DIR__ . '/limits.php';
require_once __DIR__ . '/rules.php';

// The licences a track may be published under, as SPDX names them.
const TRACK_LICENCES = ['CC-BY-4.0', 'CC-BY-SA-4.0', 'CC0-1.0'];
const TRACK_STATES = ['pending', 'approved', 'rejected', 'removed'];
const SHARED_TRACKS_LISTED = 1000;
const STARS_MOST = 5;

// Null for a SHA-256 in lowercase hex; otherwise the reason.
function sha256_problem(?string $sha256): ?string
{
    return $sha256 !== null && preg_match('/\A[0-9a-f]{64}\z/', $sha256) === 1
        ? null : 'the track is not named by the SHA-256 of its file (64 lowercase hex digits)';
}

// Null for a player id the game makes (32 lowercase hex digits, random, kept in the save
// folder); otherwise the reason.
function player_problem(?string $player): ?string
{
    return $player !== null && preg_match('/\A[0-9a-f]{32}\z/', $player) === 1
        ? null : 'the player id is not 32 lowercase hex digits';
}

// The name, author and licence of a publication, checked by the game's own rules: the track
// name as a track file's name, the author as a driver's name.
function publication_problem(array $query): ?string
{
    $author = parameter($query, 'author');
    $problem = track_problem(parameter($query, 'name'))
        ?? driver_problem($author === null ? null : normal_form($author));
    if ($problem !== null) {
        return str_starts_with($problem, 'name ') ? 'the author\'s ' . $problem : $problem;
    }
    if (!in_array(parameter($query, 'licence'), TRACK_LICENCES, true)) {
        return 'the licence is not one of ' . implode(', ', TRACK_LICENCES);
    }
    return null;
}

// The track's row (sha256, name, author, licence, size, uploaded, state, reason, stars, votes,
// races, reports), null when nobody published it.
function shared_track(PDO $db, string $sha256): ?array
{
    $query = $db->prepare('SELECT sha256, name, author, licence, size, uploaded, state, reason, stars, votes, races, reports '
        . 'FROM shared_tracks WHERE sha256 = ?');
    $query->execute([$sha256]);
    $row = $query->fetch(PDO::FETCH_ASSOC);
    return $row === false ? null : $row;
}

// Tracks the address published since the start of today (UTC).
function tracks_published_today(PDO $db, string $address): int
{
    $query = $db->prepare('SELECT COUNT(*) FROM shared_tracks WHERE address = ? AND uploaded >= ?');
    $query->execute([$address, today() * DAY_MS]);
    return (int) $query->fetchColumn();
}

// Keeps a publication: pending with its file when the check passed it, rejected with the
// check's reason (and no file) when not. False when the same bytes were published meanwhile:
// the first publication stands.
function store_shared_track(PDO $db, string $sha256, array $fields, string $bytes, string $address, ?string $reason): bool
{
    $insert = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'mysql'
        ? 'INSERT IGNORE INTO shared_tracks (sha256, name, author, licence, size, uploaded, address, state, reason) '
            . 'VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)'
        : 'INSERT INTO shared_tracks (sha256, name, author, licence, size, uploaded, address, state, reason) '
            . 'VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (sha256) DO NOTHING';
    return in_transaction($db, function (PDO $db) use ($insert, $sha256, $fields, $bytes, $address, $reason): bool {
        $added = $db->prepare($insert);
        $added->execute([$sha256, $fields['name'], $fields['author'], $fields['licence'], strlen($bytes), now_ms(), $address,
            $reason === null ? 'pending' : 'rejected', $reason ?? '']);
        if ($added->rowCount() === 0) {
            return false;
        }
        if ($reason === null) {
            $file = $db->prepare('INSERT INTO shared_track_files (sha256, track) VALUES (?, ?)');
            $file->bindValue(1, $sha256);
            // Bytes, not text: PostgreSQL would read backslashes in a text as bytea escapes.
            $file->bindValue(2, $bytes, PDO::PARAM_LOB);
            $file->execute();
        }
        count_storage($db, $address, strlen($bytes) + strlen($fields['name']) + strlen($fields['author']));
        return true;
    });
}

// The approved tracks, best rated first ("rating": by average stars, then by votes, then the
// newest) or newest first ("newest"): [sha256, author, licence, rating, votes, races,
// uploaded, name] each, the rating the average stars in hundredths (0 while unrated).
function list_shared_tracks(PDO $db, string $sort): array
{
    $order = $sort === 'newest' ? 'uploaded DESC, sha256' : 'rating DESC, votes DESC, uploaded DESC, sha256';
    $query = $db->prepare('SELECT sha256, author, licence, rating, votes, races, uploaded, name FROM shared_tracks '
        . "WHERE state = 'approved' ORDER BY $order LIMIT " . SHARED_TRACKS_LISTED);
    $query->execute();
    return $query->fetchAll(PDO::FETCH_NUM);
}

// The file of an approved track, null for any other.
function shared_track_file(PDO $db, string $sha256): ?string
{
    $query = $db->prepare("SELECT f.track FROM shared_track_files f JOIN shared_tracks t ON t.sha256 = f.sha256 "
        . "WHERE f.sha256 = ? AND t.state = 'approved'");
    $query->execute([$sha256]);
    $bytes = $query->fetchColumn();
    if ($bytes === false || $bytes === null) {
        return null;
    }
    // PostgreSQL hands a bytea column over as a stream.
    return is_resource($bytes) ? (string) stream_get_contents($bytes) : (string) $bytes;
}

enum PlayerMark
{
    case Vote;
    case Race;
    case Report;
}

// The player's vote (1..5 stars, replacing an earlier one), race or report on an approved
// track; false when there is no approved track of that checksum. A race and a report count
// once per player; the track's row is locked while its sums change, so votes at once add up.
function mark_shared_track(PDO $db, string $sha256, string $player, PlayerMark $mark, int $stars = 0): bool
{
    return in_transaction($db, function (PDO $db) use ($sha256, $player, $mark, $stars): bool {
        $lock = $db->getAttribute(PDO::ATTR_DRIVER_NAME) === 'sqlite' ? '' : ' FOR UPDATE';
        $track = $db->prepare("SELECT stars, votes FROM shared_tracks WHERE sha256 = ? AND state = 'approved'$lock");
        $track->execute([$sha256]);
        $sums = $track->fetch(PDO::FETCH_NUM);
        if ($sums === false) {
            return false;
        }
        $mine = $db->prepare("SELECT stars, raced, reported FROM track_players WHERE track = ? AND player = ?$lock");
        $mine->execute([$sha256, $player]);
        $before = $mine->fetch(PDO::FETCH_NUM);
        [$oldStars, $raced, $reported] = $before === false ? [0, 0, 0] : array_map('intval', $before);
        $now = [$oldStars, $raced, $reported];
        match ($mark) {
            PlayerMark::Vote => $now[0] = $stars,
            PlayerMark::Race => $now[1] = 1,
            PlayerMark::Report => $now[2] = 1,
        };
        $db->prepare($before === false
            ? 'INSERT INTO track_players (stars, raced, reported, changed, track, player) VALUES (?, ?, ?, ?, ?, ?)'
            : 'UPDATE track_players SET stars = ?, raced = ?, reported = ?, changed = ? WHERE track = ? AND player = ?')
            ->execute([$now[0], $now[1], $now[2], now_ms(), $sha256, $player]);
        $starSum = (int) $sums[0] + $now[0] - $oldStars;
        $votes = (int) $sums[1] + ($oldStars === 0 && $now[0] > 0 ? 1 : 0);
        $db->prepare('UPDATE shared_tracks SET stars = ?, votes = ?, rating = ?, races = races + ?, reports = reports + ? '
            . 'WHERE sha256 = ?')
            ->execute([$starSum, $votes, $votes === 0 ? 0 : intdiv($starSum * 100, $votes), $now[1] - $raced,
                $now[2] - $reported, $sha256]);
        return true;
    });
}

// For the host: the tracks waiting for a decision and the approved ones players reported, or
// every track; oldest first: the rows of shared_track().
function tracks_to_moderate(PDO $db, bool $all): array
{
    $query = $db->prepare('SELECT sha256, name, author, licence, size, uploaded, state, reason, stars, votes, races, reports '
        . 'FROM shared_tracks' . ($all ? '' : " WHERE state = 'pending' OR (state = 'approved' AND reports > 0)")
        . ' ORDER BY uploaded, sha256');
    $query->execute();
    return $query->fetchAll(PDO::FETCH_ASSOC);
}

// The host's decision on a track: approved (only while its file is kept), rejected with a
// reason, or removed (its file deleted, so that the same bytes are never taken again). Answers
// the reason it could not be made, null when it was.
function moderate_track(PDO $db, string $sha256, string $state, string $reason = ''): ?string
{
    return in_transaction($db, function (PDO $db) use ($sha256, $state, $reason): ?string {
        if (shared_track($db, $sha256) === null) {
            return 'no track with that SHA-256';
        }
        if ($state === 'approved') {
            $file = $db->prepare('SELECT COUNT(*) FROM shared_track_files WHERE sha256 = ?');
            $file->execute([$sha256]);
            if ((int) $file->fetchColumn() === 0) {
                return 'its file is not kept (the check refused it, or it was removed)';
            }
        }
        if ($state === 'removed') {
            $db->prepare('DELETE FROM shared_track_files WHERE sha256 = ?')->execute([$sha256]);
        }
        $db->prepare('UPDATE shared_tracks SET state = ?, reason = ? WHERE sha256 = ?')->execute([$state, $reason, $sha256]);
        return null;
    });
}
