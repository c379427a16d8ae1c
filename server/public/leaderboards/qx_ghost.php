<?php
// Ghost laps of the best times. GET ?driver=&trackname= answers the ghost's bytes, or 404 when
// the driver has none for the time on the board. A verified time's ghost is the lap the
// verifier made of its replay (qx_submittime.php): no one can send another, and POST is
// refused with 405. Only a host that still takes unverified times (unverified_uploads) takes
// their ghosts: POST ?driver=&trackname=&laptime=&mdfive= with the ghost's bytes as the body
// keeps it when laptime is the driver's time there (the check value covers the bytes), and
// answers "Ghost submitted!" or one line: 400 for a malformed upload or ghost, 404 for a
// driver without a time on the track, 409 for another time, 429 for too many uploads.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/answer.php';
require_once __DIR__ . '/../../lib/ghost.php';
require_once __DIR__ . '/../../lib/ghost_store.php';
require_once __DIR__ . '/../../lib/limits.php';
require_once __DIR__ . '/../../lib/rules.php';

// The body, refused unread when it says it is larger than a ghost may be.
function ghost_body(): string
{
    $declared = (string) ($_SERVER['CONTENT_LENGTH'] ?? '');
    if ($declared !== '' && (preg_match('/\A[0-9]{1,9}\z/', $declared) !== 1 || (int) $declared > GHOST_MAX_BYTES)) {
        refuse(400, 'the ghost is larger than ' . GHOST_MAX_BYTES . ' bytes');
    }
    return (string) file_get_contents('php://input', false, null, 0, GHOST_MAX_BYTES + 1);
}

function receive_ghost(): never
{
    $ghost = ghost_body();
    if (strlen($ghost) > GHOST_MAX_BYTES) {
        refuse(400, 'the ghost is larger than ' . GHOST_MAX_BYTES . ' bytes');
    }
    if (($problem = submission_problem($_GET, $ghost)) !== null) {
        refuse(400, $problem);
    }
    [$driver, $track, $laptime] = upload_fields($_GET);
    try {
        $read = read_ghost($ghost);
    } catch (GhostRefusal $e) {
        refuse(400, $e->getMessage());
    }
    if ($read['track'] !== $track) {
        refuse(400, 'the ghost is of another track');
    }
    if ($read['laptime'] !== $laptime) {
        refuse(400, "the ghost's lap time is not the lap time sent");
    }
    $config = leaderboard_config();
    try {
        $stored = with_store($config, function (PDO $db) use ($config, $driver, $track, $laptime, $ghost): GhostStored {
            refuse_when_uploading_too_often($db, $config);
            return store_ghost($db, $driver, $track, $laptime, $ghost);
        });
    } catch (PDOException $e) {
        unavailable('qx_ghost', $e);
    }
    if ($stored === GhostStored::NoTime) {
        refuse(404, 'no time of that driver on that track');
    }
    if ($stored === GhostStored::OtherTime) {
        refuse(409, "lap time is not that driver's time on that track");
    }
    echo "Ghost submitted!\n";
    exit;
}

function send_ghost(): never
{
    $driver = parameter($_GET, 'driver');
    $driver = $driver === null ? null : normal_form($driver);
    $track = parameter($_GET, 'trackname');
    if (($problem = driver_problem($driver) ?? track_problem($track)) !== null) {
        refuse(400, $problem);
    }
    try {
        $ghost = with_store(leaderboard_config(), fn (PDO $db) => current_ghost($db, $driver, $track));
    } catch (PDOException $e) {
        unavailable('qx_ghost', $e);
    }
    if ($ghost === null) {
        nothing_found('no ghost for that driver on that track');
    }
    answer_bytes($ghost);
}

begin_answer();
$method = $_SERVER['REQUEST_METHOD'] ?? '';
if ($method === 'POST' && leaderboard_config()['unverified_uploads']) {
    receive_ghost();
}
if ($method === 'GET' || $method === 'HEAD') {
    send_ghost();
}
header('Allow: GET, HEAD');
refuse(405, 'a ghost is fetched with GET; it is made from the replay of a verified time');
