<?php
// The check of a published track: the game's own headless track check
// (`quorvex --check-track NAME`), shut in by server/bin/verify-sandbox with the verifier's
// limits and slots (verifier.php). The file goes into the save folder the sandbox gives the
// game, under its SHA-256, which no built-in track is named. The check prints "Track check:
// NAME", then the verdict, and for a track with a problem the first problem on the third line;
// exit status 0 for a sound track, 1 for one with a problem.
declare(strict_types=1);

require_once __DIR__ . '/verifier.php';

const TRACK_REASON_BYTES = 300;

// The checker's command: track_checker, else the verifier listed last (the newest game the
// host runs); null when there is neither.
function track_checker_command(array $config): ?array
{
    $command = $config['track_checker'] ?? null;
    if (is_string($command) && $command !== '') {
        return [$command];
    }
    if (is_array($command) && $command !== []) {
        return array_values(array_map('strval', $command));
    }
    $versions = array_keys((array) $config['verifiers']);
    return $versions === [] ? null : verifier_command($config, (string) end($versions));
}

// Null for a sound track; otherwise the check's first reason, in one line. A VerifyRefusal
// for a check that did not end within the limits; VerifierUnavailable when it cannot run.
function check_track(array $config, string $sha256, string $bytes): ?string
{
    $command = track_checker_command($config);
    if ($command === null) {
        throw new VerifierUnavailable('no track checker is configured (track_checker or verifiers)');
    }
    $scratch = new ScratchFolder();
    $tracks = "$scratch->path/Quorvex/Tracks";
    if (!mkdir($tracks, 0700, true) || file_put_contents("$tracks/$sha256.trk", $bytes) !== strlen($bytes)) {
        throw new VerifierUnavailable('the track cannot be written for its check');
    }
    $sandbox = [dirname(__DIR__) . '/bin/verify-sandbox', $scratch->path, (string) max(1, $config['verifier_cpu_seconds']),
        (string) max(64, $config['verifier_memory_mb'])];
    [$status, $output, $errors] = run_limited(array_merge($sandbox, $command, ['--check-track', $sha256]),
        $config['verifier_wall_seconds']);
    if (in_array($status, [SANDBOX_FAILED, 126, 127], true)) {
        throw new VerifierUnavailable("the track checker cannot run (status $status): " . first_line($errors));
    }
    if ($status === 2) {
        throw new VerifierUnavailable('the track checker found no track in the save folder it was given '
            . '(does its Engine.ini set saveloc?): ' . first_line($errors));
    }
    if ($status === 0) {
        return null;
    }
    if ($status !== 1) {
        error_log("leaderboard: a track check ended with status $status: " . first_line($errors));
        throw new VerifyRefusal("the track check did not end within the service's limits");
    }
    $reason = trim(explode("\n", $output)[2] ?? '');
    if ($reason === '' || preg_match('//u', $reason) !== 1) {
        throw new VerifierUnavailable('the track checker printed a report this service does not read');
    }
    return cut_text($reason, TRACK_REASON_BYTES);
}

// The text's first bytes, never ending inside a character.
function cut_text(string $text, int $bytes): string
{
    $cut = substr($text, 0, $bytes);
    while (preg_match('//u', $cut) !== 1) {
        $cut = substr($cut, 0, -1);
    }
    return $cut;
}
