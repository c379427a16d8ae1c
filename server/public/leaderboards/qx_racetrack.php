<?php
// A player raced an approved shared track: POST ?sha256=&player=. Each player counts once a
// track, however often they race it. Answers "Race counted!" or one line: 400, 404 for no
// approved track of that SHA-256, 429, 405 (lib/track_marks.php).
declare(strict_types=1);

require_once __DIR__ . '/../../lib/track_marks.php';

answer_player_mark('qx_racetrack', PlayerMark::Race, 'Race counted!');
