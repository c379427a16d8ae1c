<?php
// Stores a lap time: ?driver=&trackname=&laptime=&mdfive=. Answers "Time submitted!" or one
// line saying why the upload was refused.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/rules.php';
require_once __DIR__ . '/../../lib/store.php';

header('Content-Type: text/plain; charset=utf-8');
$problem = submission_problem($_GET);
if ($problem !== null) {
    http_response_code(400);
    echo "Refused: $problem\n";
    exit;
}
try {
    store_time(open_store(), $_GET['driver'], $_GET['trackname'], (int) $_GET['laptime']);
} catch (PDOException $e) {
    error_log('qx_submittime: ' . $e->getMessage());
    http_response_code(503);
    echo "Refused: the leaderboard is not available\n";
    exit;
}
echo "Time submitted!\n";
