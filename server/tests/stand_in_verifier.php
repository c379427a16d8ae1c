<?php
// A stand-in for the game's verifier in the service's own tests, run as the service runs the
// real one (through verify-sandbox): php stand_in_verifier.php --verify-replay FILE
// --ghost-out FILE. Its replays are a real replay's front (magic, format, game version,
// track) followed by a line feed and a script, one step a line:
//   seat N ship S laps T...  /  hash H   printed as they are
//   ghost                    writes seat 1's best lap as a ghost of the replay's track
//   refuse [no-track|changed-track]   the game's refusal: a reason on the standard error
//                            (for a broken replay, or of a track it lacks, or of one changed),
//                            status 2
//   saved-track              refuses as the game does a track it does not have, unless the
//                            save folder holds Tracks/TRACK.trk whose SHA-256 is TRACK
//   spin                     never ends (the CPU limit stops it)
//   sleep SECONDS            waits
//   memory                   takes 2 GiB
//   escape PATH PORT         tries to write PATH and to reach 127.0.0.1:PORT; prints
//                            "escaped" and the rest of the script if either works, else refuses
// Exit status 3 for a replay it cannot read.
declare(strict_types=1);

require_once __DIR__ . '/../lib/ghost.php';

$file = $argv[array_search('--verify-replay', $argv, true) + 1] ?? '';
$ghostFile = $argv[array_search('--ghost-out', $argv, true) + 1] ?? '';
$bytes = (string) @file_get_contents($file);
$in = new GhostBytes($bytes);
try {
    $in->take(6);
    $in->text();
    $track = $in->text();
    $script = substr($bytes, strlen($bytes) - $in->left());
} catch (GhostRefusal) {
    exit(3);
}

$best = null;
foreach (explode("\n", trim($script)) as $line) {
    $words = explode(' ', $line);
    switch ($words[0]) {
        case 'seat':
            if ($words[1] === '1') {
                $best = min(array_map('intval', array_slice($words, 5)) ?: [0]);
            }
            echo "$line\n";
            break;
        case 'hash':
            echo "$line\n";
            break;
        case 'ghost':
            $lap = 'QXGH' . pack('v', 1) . chr(strlen($track)) . $track . chr(64) . str_repeat('5e', 32) . chr(0)
                . chr(3) . pack('V', $best) . pack('v', 0) . pack('V', 2) . pack('vvvvvv', 1, 2, 300, 4, 5, 600);
            file_put_contents($ghostFile, $lap);
            break;
        case 'refuse':
            $reasons = ['no-track' => "there is no track named '$track'",
                'changed-track' => "the track '$track' has changed since it was recorded"];
            fwrite(STDERR, 'quorvex: cannot verify the replay: ' . ($reasons[$words[1] ?? ''] ?? 'the control record does not add up') . "\n");
            exit(2);
        case 'saved-track':
            $saved = getenv('XDG_DATA_HOME') . "/Quorvex/Tracks/$track.trk";
            if (!is_file($saved) || hash_file('sha256', $saved) !== $track) {
                fwrite(STDERR, "quorvex: cannot verify the replay: there is no track named '$track'\n");
                exit(2);
            }
            break;
        case 'spin':
            for ($i = 0; ; ++$i) {
            }
        case 'sleep':
            sleep((int) $words[1]);
            break;
        case 'memory':
            $held = str_repeat('m', 2 << 30);
            break;
        case 'escape':
            $wrote = @file_put_contents($words[1], 'out') !== false;
            $reached = @fsockopen('127.0.0.1', (int) $words[2], $code, $message, 1) !== false;
            if (!$wrote && !$reached) {
                fwrite(STDERR, "quorvex: stayed inside\n");
                exit(2);
            }
            echo "escaped\n";
            break;
    }
}
