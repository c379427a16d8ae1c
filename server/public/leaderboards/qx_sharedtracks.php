<?php
// The approved shared tracks. GET ?sort=rating (the default: best average stars first) or
// ?sort=newest: one track a line, "sha256,author,licence,rating,votes,races,uploaded,name",
// rating the average stars in hundredths (0 while nobody voted), races the players who raced
// it, uploaded in milliseconds since 1970; the name is the last field and may hold commas (it
// never holds a line feed). At most 1000 lines; an empty text when there are none.
// GET ?sha256= answers that approved track's file (application/octet-stream), or 404 with one
// line; the game compares the SHA-256 of what it got.
declare(strict_types=1);

require_once __DIR__ . '/../../lib/answer.php';
require_once __DIR__ . '/../../lib/shared_tracks.php';

begin_answer();
$config = leaderboard_config();
$sha256 = parameter($_GET, 'sha256');
if ($sha256 !== null) {
    if (($problem = sha256_problem($sha256)) !== null) {
        refuse(400, $problem);
    }
    try {
        $bytes = with_store($config, fn (PDO $db) => shared_track_file($db, $sha256));
    } catch (PDOException $e) {
        unavailable('qx_sharedtracks', $e);
    }
    if ($bytes === null) {
        nothing_found('no shared track with that SHA-256');
    }
    answer_bytes($bytes);
}
$sort = parameter($_GET, 'sort') ?? 'rating';
if (!in_array($sort, ['rating', 'newest'], true)) {
    refuse(400, 'the order is not rating or newest');
}
try {
    $rows = with_store($config, fn (PDO $db) => list_shared_tracks($db, $sort));
} catch (PDOException $e) {
    unavailable('qx_sharedtracks', $e);
}
$lines = '';
foreach ($rows as $row) {
    $lines .= implode(',', $row) . "\n";
}
echo $lines;
