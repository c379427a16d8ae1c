<?php
// A player flags an approved shared track for the host (server/bin/moderate list shows it):
// POST ?sha256=&player=. Each player's report counts once. Answers "Report received!" or one
// line: 400, 404 for no approved track of that SHA-256, 429, 405 (lib/track_marks.php).
declare(strict_types=1);

require_once __DIR__ . '/../../lib/track_marks.php';

answer_player_mark('qx_reporttrack', PlayerMark::Report, 'Report received!');
