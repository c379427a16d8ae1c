<?php
// Stores a lap time verified by running its race again: POST ?driver=&trackname=&laptime=&mdfive=
// with the race's replay as the body (the check value covers it). The replay's game version
// chooses the verifier; its track must be the track sent; the lap time sent must be player
// 1's best verified lap, and the lap the verifier made of it becomes the time's ghost. A shared
// track's board is named by the SHA-256 of its file: its races are verified on that file.
// Answers "Time submitted!" (also for a time slower than the driver's own, which is kept) or an
// HTTP 4xx with one line saying why: 400 for a malformed upload, 422 for a replay or lap that
// does not verify, 429 for too many uploads or too much stored from one address; 503 "busy,
// try again" when every verifier is running.
// A host whose players' game cannot send replays yet may allow GET uploads of bare times
// (unverified_uploads), kept marked unverified; otherwise they are refused.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/answer.php';
require_once __DIR__ . '/../../lib/ghost_store.php';
require_once __DIR__ . '/../../lib/limits.php';
require_once __DIR__ . '/../../lib/replay.php';
require_once __DIR__ . '/../../lib/rules.php';
require_once __DIR__ . '/../../lib/shared_tracks.php';
require_once __DIR__ . '/../../lib/verifier.php';
require_once __DIR__ . '/../../lib/weekly.php';

// The body, refused unread when it says it is larger than a replay may be.
function replay_body(): string
{
    $declared = (string) ($_SERVER['CONTENT_LENGTH'] ?? '');
    if ($declared !== '' && (preg_match('/\A[0-9]{1,9}\z/', $declared) !== 1 || (int) $declared > REPLAY_MAX_BYTES)) {
        refuse(400, 'the replay is larger than ' . REPLAY_MAX_BYTES . ' bytes');
    }
    $body = (string) file_get_contents('php://input', false, null, 0, REPLAY_MAX_BYTES + 1);
    if (strlen($body) > REPLAY_MAX_BYTES) {
        refuse(400, 'the replay is larger than ' . REPLAY_MAX_BYTES . ' bytes');
    }
    return $body;
}

// The replay's race run again; ends the request when it cannot be or does not verify.
function verified_race(array $config, string $version, string $replay, array $savedTrack): VerifiedRace
{
    try {
        $slot = VerifierSlot::take($config);
        if ($slot === null) {
            header('Retry-After: 5');
            refuse(503, 'busy, try again');
        }
        return verify_replay($config, $version, $replay, $savedTrack);
    } catch (VerifyRefusal $e) {
        refuse(422, $e->getMessage());
    } catch (VerifierUnavailable $e) {
        error_log('qx_submittime: ' . $e->getMessage());
        refuse(503, 'the leaderboard cannot verify laps now');
    }
}

// The lap the verifier made into a ghost, read as strictly as an uploaded ghost once was.
function verified_ghost(VerifiedRace $race, string $track, int $laptime): ?string
{
    if ($race->ghost === null) {
        return null;
    }
    try {
        $read = read_ghost($race->ghost);
    } catch (GhostRefusal $e) {
        error_log('qx_submittime: the verifier made a ghost the service cannot read: ' . $e->getMessage());
        return null;
    }
    return $read['track'] === $track && $read['laptime'] === $laptime ? $race->ghost : null;
}

// A shared track's board is named by the SHA-256 of its file, and its races are verified on
// that file: [name => bytes], or none for a built-in track; ends the request for a shared
// track that is not approved.
function shared_track_to_verify(PDO $db, string $track): array
{
    if (sha256_problem($track) !== null) {
        return [];
    }
    $bytes = shared_track_file($db, $track);
    if ($bytes === null) {
        refuse(422, 'this leaderboard has no shared track with that SHA-256');
    }
    return [$track => $bytes];
}

function receive_verified_lap(array $config): never
{
    $replay = replay_body();
    if (($problem = submission_problem($_GET, $replay)) !== null) {
        refuse(400, $problem);
    }
    [$driver, $track, $laptime] = upload_fields($_GET);
    try {
        $front = read_replay_front($replay);
    } catch (ReplayRefusal $e) {
        refuse(400, $e->getMessage());
    }
    if ($front['track'] !== $track) {
        refuse(422, 'the replay is of another track');
    }
    if (verifier_command($config, $front['version']) === null) {
        refuse(422, 'this leaderboard cannot verify laps of that game version');
    }
    try {
        $savedTrack = with_store($config, function (PDO $db) use ($config, $replay, $track): array {
            refuse_when_uploading_too_often($db, $config);
            refuse_when_storing_too_much($db, $config, strlen($replay));
            return shared_track_to_verify($db, $track);
        });
    } catch (PDOException $e) {
        unavailable('qx_submittime', $e);
    }
    $race = verified_race($config, $front['version'], $replay, $savedTrack);
    if ($race->computerDrove()) {
        refuse(422, "player 1's ship was driven by the computer in the replay");
    }
    $best = $race->bestLap();
    if ($best === null) {
        refuse(422, 'player 1 finished no lap in the replay');
    }
    if ($best !== $laptime) {
        refuse(422, "lap time is not player 1's best lap in the replay");
    }
    if ($laptime < $config['min_laptime']) {
        refuse(422, 'lap time is faster than any track allows');
    }
    $ghost = verified_ghost($race, $track, $laptime);
    try {
        with_store($config, function (PDO $db) use ($config, $driver, $track, $laptime, $ghost): void {
            if (store_verified_lap($db, $driver, $track, $laptime, $ghost)) {
                count_storage($db, sender_key(), strlen($ghost ?? '') + strlen($driver) + strlen($track));
            }
            $week = current_week();
            if (weekly_track($config, $week) === $track) {
                store_weekly_time($db, $week, $driver, $track, $laptime);
            }
        });
    } catch (PDOException $e) {
        unavailable('qx_submittime', $e);
    }
    echo "Time submitted!\n";
    exit;
}

// A bare time, kept unverified, where the host allows it.
function receive_unverified_time(array $config): never
{
    if (($problem = submission_problem($_GET)) !== null) {
        refuse(400, $problem);
    }
    [$driver, $track, $laptime] = upload_fields($_GET);
    try {
        with_store($config, function (PDO $db) use ($config, $driver, $track, $laptime): void {
            refuse_when_uploading_too_often($db, $config);
            if (($problem = laptime_implausible($db, $track, $laptime, $config['min_laptime'])) !== null) {
                refuse(422, $problem);
            }
            store_time($db, $driver, $track, $laptime);
        });
    } catch (PDOException $e) {
        unavailable('qx_submittime', $e);
    }
    echo "Time submitted!\n";
    exit;
}

begin_answer();
$config = leaderboard_config();
$method = $_SERVER['REQUEST_METHOD'] ?? '';
if ($method === 'POST') {
    receive_verified_lap($config);
}
if ($method === 'GET' && $config['unverified_uploads']) {
    receive_unverified_time($config);
}
header('Allow: POST');
refuse($method === 'GET' ? 400 : 405, 'a lap time is uploaded with the replay of its race (POST)');
