<?php
// Publishes a track: POST ?name=&author=&licence= with the track file's bytes as the body
// (application/octet-stream, one file as the editor saves it). The service names it by the
// SHA-256 of those bytes, runs the game's track check on it and keeps it hidden until the
// host approves it (server/bin/moderate). Answers "Track published! SHA256 STATE" (STATE
// pending, or approved for bytes published before), or one line: 400 for a name, author,
// licence or file it does not take (too large, not a track), 422 with the check's first
// reason for a track the check refuses (and for the same bytes sent again), 410 for a track the
// host removed, 429 for too many uploads or tracks or too much stored from one address, 403
// when this service takes no tracks, 503 "busy, try again" when every checker is running.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/answer.php';
require_once __DIR__ . '/../../lib/limits.php';
require_once __DIR__ . '/../../lib/shared_tracks.php';
require_once __DIR__ . '/../../lib/track_check.php';
require_once __DIR__ . '/../../lib/track_file.php';

// The body, refused unread when it says it is larger than a track may be.
function track_body(): string
{
    $declared = (string) ($_SERVER['CONTENT_LENGTH'] ?? '');
    if ($declared !== '' && (preg_match('/\A[0-9]{1,9}\z/', $declared) !== 1 || (int) $declared > TRACK_MAX_BYTES)) {
        refuse(400, 'the track is larger than ' . TRACK_MAX_BYTES . ' bytes');
    }
    return (string) file_get_contents('php://input', false, null, 0, TRACK_MAX_BYTES + 1);
}

// The answer for a track already kept: what became of it.
function answer_kept(array $track): never
{
    match ($track['state']) {
        'rejected' => refuse(422, $track['reason'] === '' ? 'the host refused this track' : $track['reason']),
        'removed' => refuse(410, 'the host removed this track'),
        default => null,
    };
    echo "Track published! {$track['sha256']} {$track['state']}\n";
    exit;
}

// The check's verdict: null for a sound track, else its reason; ends the request when the
// check cannot be made.
function checked(array $config, string $sha256, string $bytes): ?string
{
    try {
        $slot = VerifierSlot::take($config);
        if ($slot === null) {
            header('Retry-After: 5');
            refuse(503, 'busy, try again');
        }
        return check_track($config, $sha256, $bytes);
    } catch (VerifyRefusal $e) {
        refuse(422, $e->getMessage());
    } catch (VerifierUnavailable $e) {
        error_log('qx_publishtrack: ' . $e->getMessage());
        refuse(503, 'the service cannot check tracks now');
    }
}

function receive_track(array $config): never
{
    if (track_checker_command($config) === null) {
        refuse(403, 'this leaderboard takes no shared tracks');
    }
    $bytes = track_body();
    if (($problem = publication_problem($_GET)) !== null) {
        refuse(400, $problem);
    }
    try {
        read_track_file($bytes);
    } catch (TrackRefusal $e) {
        refuse(400, $e->getMessage());
    }
    $sha256 = hash('sha256', $bytes);
    $fields = ['name' => $_GET['name'], 'author' => normal_form($_GET['author']), 'licence' => $_GET['licence']];
    $address = sender_key();
    try {
        $known = with_store($config, function (PDO $db) use ($config, $sha256, $bytes, $address): ?array {
            refuse_when_uploading_too_often($db, $config);
            $known = shared_track($db, $sha256);
            if ($known === null) {
                refuse_when_storing_too_much($db, $config, strlen($bytes));
                if ($config['tracks_per_day'] > 0 && tracks_published_today($db, $address) >= $config['tracks_per_day']) {
                    header('Retry-After: 3600');
                    refuse(429, 'your address has published its share of tracks for today, try again tomorrow');
                }
            }
            return $known;
        });
        if ($known !== null) {
            answer_kept($known);
        }
        $reason = checked($config, $sha256, $bytes);
        $track = with_store($config, function (PDO $db) use ($sha256, $fields, $bytes, $address, $reason): array {
            store_shared_track($db, $sha256, $fields, $bytes, $address, $reason);
            return shared_track($db, $sha256);
        });
    } catch (PDOException $e) {
        unavailable('qx_publishtrack', $e);
    }
    answer_kept($track);
}

begin_answer();
if (($_SERVER['REQUEST_METHOD'] ?? '') === 'POST') {
    receive_track(leaderboard_config());
}
header('Allow: POST');
refuse(405, 'a track is published with POST, its file as the body');
