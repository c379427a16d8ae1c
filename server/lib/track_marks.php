<?php
// What a player's vote, race and report requests share: POST ?sha256=&player= (a vote also
// &stars=1..5), counted against the address's upload limit like every upload; one line back.
declare(strict_types=1);

require_once __DIR__ . '/answer.php';
require_once __DIR__ . '/limits.php';
require_once __DIR__ . '/shared_tracks.php';

// Answers done, or one line: 400 for a field that is wrong, 404 for a track that is not
// approved, 429 for too many uploads, 405 for another method than POST.
function answer_player_mark(string $script, PlayerMark $mark, string $done): never
{
    begin_answer();
    if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') {
        header('Allow: POST');
        refuse(405, 'this is sent with POST');
    }
    $sha256 = parameter($_GET, 'sha256');
    $player = parameter($_GET, 'player');
    $stars = parameter($_GET, 'stars');
    if (($problem = sha256_problem($sha256) ?? player_problem($player)) !== null) {
        refuse(400, $problem);
    }
    if ($mark === PlayerMark::Vote && ($stars === null || preg_match('/\A[1-' . STARS_MOST . ']\z/', $stars) !== 1)) {
        refuse(400, 'the stars are not a number from 1 to ' . STARS_MOST);
    }
    $config = leaderboard_config();
    try {
        $marked = with_store($config, function (PDO $db) use ($config, $sha256, $player, $mark, $stars): bool {
            refuse_when_uploading_too_often($db, $config);
            return mark_shared_track($db, $sha256, $player, $mark, (int) $stars);
        });
    } catch (PDOException $e) {
        unavailable($script, $e);
    }
    if (!$marked) {
        nothing_found('no shared track with that SHA-256');
    }
    echo "$done\n";
    exit;
}
