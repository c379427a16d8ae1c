<?php
// The weekly challenge: GET answers the week's track name on the first line and its table on
// the second, in the all-time table's form (name,time, pairs, fastest first); 404 with one
// line when the host names no weekly tracks.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/answer.php';
require_once __DIR__ . '/../../lib/weekly.php';

begin_answer();
$config = leaderboard_config();
$week = current_week();
$track = weekly_track($config, $week);
if ($track === null) {
    nothing_found('no weekly challenge on this leaderboard');
}
try {
    $rows = with_store($config, fn (PDO $db) => weekly_times($db, $week, $track));
} catch (PDOException $e) {
    unavailable('qx_weekly', $e);
}
echo $track, "\n";
foreach ($rows as [$driver, $laptime]) {
    echo $driver, ',', $laptime, ',';
}
