<?php
// A track's table: ?trackname=. Answers name,time, pairs, each followed by a comma, fastest
// first, one best time per driver, at most 100 rows.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/rules.php';
require_once __DIR__ . '/../../lib/store.php';

header('Content-Type: text/plain; charset=utf-8');
$track = isset($_GET['trackname']) && is_string($_GET['trackname']) ? $_GET['trackname'] : null;
$problem = text_problem('track name', $track, MAX_TRACK_CHARACTERS);
if ($problem !== null) {
    http_response_code(400);
    echo "Refused: $problem\n";
    exit;
}
try {
    $rows = best_times(open_store(), $track);
} catch (PDOException $e) {
    error_log('qx_leaderboard: ' . $e->getMessage());
    http_response_code(503);
    echo "Refused: the leaderboard is not available\n";
    exit;
}
foreach ($rows as [$driver, $laptime]) {
    echo $driver, ',', $laptime, ',';
}
