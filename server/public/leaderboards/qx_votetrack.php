<?php
// A player's stars for an approved shared track: POST ?sha256=&player=&stars=1..5. A player
// has one vote a track: another replaces the first. Answers "Vote counted!" or one line: 400,
// 404 for no approved track of that SHA-256, 429, 405 (lib/track_marks.php).
declare(strict_types=1);

require_once __DIR__ . '/../../lib/track_marks.php';

answer_player_mark('qx_votetrack', PlayerMark::Vote, 'Vote counted!');
