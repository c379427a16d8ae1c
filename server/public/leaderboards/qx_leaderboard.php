<?php
// A track's table: ?trackname=. Answers name,time, pairs, each followed by a comma, fastest
// first, one best time per driver, at most 100 rows; an empty text for a track without times.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/answer.php';
require_once __DIR__ . '/../../lib/rules.php';
require_once __DIR__ . '/../../lib/store.php';

begin_answer();
$track = parameter($_GET, 'trackname');
if (($problem = track_problem($track)) !== null) {
    refuse(400, $problem);
}
try {
    $rows = with_store(leaderboard_config(), fn (PDO $db) => best_times($db, $track));
} catch (PDOException $e) {
    unavailable('qx_leaderboard', $e);
}
foreach ($rows as [$driver, $laptime]) {
    echo $driver, ',', $laptime, ',';
}
