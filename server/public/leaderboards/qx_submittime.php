<?php
// Stores a lap time: ?driver=&trackname=&laptime=&mdfive=. Answers "Time submitted!" or an
// HTTP 4xx with one line saying why the upload was refused: 400 for a malformed upload, 429
// for too many from one address, 422 for a time the track cannot believe.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/answer.php';
require_once __DIR__ . '/../../lib/limits.php';
require_once __DIR__ . '/../../lib/rules.php';

begin_answer();
if (($problem = submission_problem($_GET)) !== null) {
    refuse(400, $problem);
}
$driver = $_GET['driver'];
$track = $_GET['trackname'];
$laptime = (int) $_GET['laptime'];
$config = leaderboard_config();
try {
    $db = open_store();
    refuse_when_uploading_too_often($db, $config);
    if (($problem = laptime_implausible($db, $track, $laptime, $config['min_laptime'])) !== null) {
        refuse(422, $problem);
    }
    store_time($db, $driver, $track, $laptime);
} catch (PDOException $e) {
    unavailable('qx_submittime', $e);
}
echo "Time submitted!\n";
