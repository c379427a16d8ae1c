<?php
// Verifying an upload by running its race again: the game's own headless verifier
// (`quorvex --verify-replay FILE --ghost-out FILE`) for the replay's game version, shut in by
// server/bin/verify-sandbox (CPU time, memory, no network, writes only in a temporary folder
// of its own), at most verifiers_at_once at a time on this machine. It prints one line per
// seat, "seat N ship S [computer] laps T1 T2 ...", then "hash H", and writes player 1's best lap as a
// ghost; exit status 2 (with its reason on the standard error) for a replay it refuses.
declare(strict_types=1);

require_once __DIR__ . '/answer.php';
require_once __DIR__ . '/ghost.php';

const VERIFIER_OUTPUT_BYTES = 64 * 1024;
const SANDBOX_FAILED = 125;

final class VerifyRefusal extends RuntimeException
{
}

// What the service cannot do now (no free verifier, no sandbox): a 503, never the upload's fault.
final class VerifierUnavailable extends RuntimeException
{
}

// The race as the verifier ran it: seats (seat => ['ship' => s, 'laps' => [ms...]]), its hash,
// and the ghost of player 1's best lap (null when player 1 finished no lap).
final class VerifiedRace
{
    public function __construct(public readonly array $seats, public readonly string $hash, public readonly ?string $ghost)
    {
    }

    // Whether the computer driver steered player 1's ship: its laps are nobody's.
    public function computerDrove(): bool
    {
        return $this->seats[1]['computer'] ?? false;
    }

    // Player 1's best verified lap, null when there is none.
    public function bestLap(): ?int
    {
        $laps = $this->seats[1]['laps'] ?? [];
        return $laps === [] ? null : min($laps);
    }
}

// The verifier's command for a game version, null when this service cannot verify it.
function verifier_command(array $config, string $version): ?array
{
    $command = $config['verifiers'][$version] ?? null;
    if (is_string($command) && $command !== '') {
        return [$command];
    }
    return is_array($command) && $command !== [] ? array_values(array_map('strval', $command)) : null;
}

// One of the verifier slots of this machine, held until released or the request ends.
final class VerifierSlot
{
    private $handle;

    private function __construct($handle)
    {
        $this->handle = $handle;
    }

    // A free slot, or null when all are taken.
    public static function take(array $config): ?self
    {
        $folder = rtrim($config['data'], '/') . '/verifier-slots';
        if (!is_dir($folder) && !@mkdir($folder, 0770, true) && !is_dir($folder)) {
            throw new VerifierUnavailable("the verifier slots' folder $folder cannot be made");
        }
        for ($slot = 0; $slot < max(1, $config['verifiers_at_once']); ++$slot) {
            $handle = @fopen("$folder/slot-$slot.lock", 'c');
            if ($handle === false) {
                throw new VerifierUnavailable("the verifier slot file in $folder cannot be opened");
            }
            if (flock($handle, LOCK_EX | LOCK_NB)) {
                return new self($handle);
            }
            fclose($handle);
        }
        return null;
    }

    public function __destruct()
    {
        flock($this->handle, LOCK_UN);
        fclose($this->handle);
    }
}

// A private temporary folder, removed with everything in it when it goes.
final class ScratchFolder
{
    public readonly string $path;

    public function __construct()
    {
        $this->path = sys_get_temp_dir() . '/qx-verify-' . bin2hex(random_bytes(8));
        if (!mkdir($this->path, 0700)) {
            throw new VerifierUnavailable('no temporary folder can be made for the verifier');
        }
    }

    public function __destruct()
    {
        // The verifier may have left folders of its own inside.
        exec('rm -rf -- ' . escapeshellarg($this->path));
    }
}

// Runs the race of replay again with the verifier of version; a VerifyRefusal says why the
// replay is refused, a VerifierUnavailable why it could not be tried. A shared track's race
// brings the track's file (name => bytes), put where the game finds a player's own tracks: in
// the save folder the sandbox gives it.
function verify_replay(array $config, string $version, string $replay, array $savedTrack = []): VerifiedRace
{
    $command = verifier_command($config, $version);
    if ($command === null) {
        throw new VerifyRefusal('this leaderboard cannot verify laps of that game version');
    }
    $scratch = new ScratchFolder();
    file_put_contents("$scratch->path/race.qxrp", $replay);
    foreach ($savedTrack as $name => $bytes) {
        if ((!is_dir("$scratch->path/Quorvex/Tracks") && !mkdir("$scratch->path/Quorvex/Tracks", 0700, true))
            || file_put_contents("$scratch->path/Quorvex/Tracks/$name.trk", $bytes) !== strlen($bytes)) {
            throw new VerifierUnavailable('the shared track cannot be written for the verifier');
        }
    }
    $sandbox = [dirname(__DIR__) . '/bin/verify-sandbox', $scratch->path, (string) max(1, $config['verifier_cpu_seconds']),
        (string) max(64, $config['verifier_memory_mb'])];
    $arguments = ['--verify-replay', "$scratch->path/race.qxrp", '--ghost-out', "$scratch->path/lap.qxgh"];
    [$status, $output, $errors] = run_limited(array_merge($sandbox, $command, $arguments), $config['verifier_wall_seconds']);
    if (in_array($status, [SANDBOX_FAILED, 126, 127], true)) {
        throw new VerifierUnavailable("the verifier for version $version cannot run (status $status): " . first_line($errors));
    }
    if ($status !== 0) {
        error_log('leaderboard: a replay was refused by its verifier (status ' . $status . '): ' . first_line($errors));
        throw new VerifyRefusal($status === 2 ? refusal_for(first_line($errors))
            : 'the replay\'s race did not end within the verifier\'s limits');
    }
    $ghost = is_file("$scratch->path/lap.qxgh") ? (string) file_get_contents("$scratch->path/lap.qxgh", false, null, 0, GHOST_MAX_BYTES + 1) : null;
    return parse_verification($output, $ghost);
}

// The player's reason for the verifier's refusal line, which names the track and so is never
// repeated: the verifier's own reasons for a replay of a track it does not have, or of
// another version of one, are told apart.
function refusal_for(string $line): string
{
    if (str_contains($line, 'there is no track named')) {
        return 'this leaderboard has no track of that name';
    }
    if (str_contains($line, 'has changed since it was recorded')) {
        return "the replay's track is not this leaderboard's version of it";
    }
    return 'the replay does not run as a race of this game';
}

function first_line(string $text): string
{
    return substr(strtok(trim($text), "\n") ?: '', 0, 300);
}

// Runs command with no input; its exit status (128 + the signal for a killed one), what it
// printed (at most VERIFIER_OUTPUT_BYTES) and its errors. Killed, with its process group,
// after seconds on the clock: the CPU limit does not stop a program that only waits.
function run_limited(array $command, int $seconds): array
{
    // A session of its own, so that the whole process group can be killed.
    $process = proc_open(array_merge(['setsid'], $command), [0 => ['file', '/dev/null', 'r'], 1 => ['pipe', 'w'],
        2 => ['pipe', 'w']], $pipes);
    if ($process === false) {
        return [SANDBOX_FAILED, '', 'the verifier could not be started'];
    }
    $pid = proc_get_status($process)['pid'];
    stream_set_blocking($pipes[1], false);
    stream_set_blocking($pipes[2], false);
    $output = $errors = '';
    $deadline = microtime(true) + max(1, $seconds);
    while (true) {
        $read = [$pipes[1], $pipes[2]];
        $none = null;
        if (@stream_select($read, $none, $none, 0, 100000) > 0) {
            foreach ($read as $pipe) {
                $chunk = (string) fread($pipe, 8192);
                $pipe === $pipes[1] ? $output .= $chunk : $errors .= $chunk;
            }
        }
        if ((feof($pipes[1]) && feof($pipes[2])) || strlen($output) > VERIFIER_OUTPUT_BYTES) {
            break;
        }
        if (microtime(true) > $deadline) {
            posix_kill(-$pid, SIGKILL);
            break;
        }
    }
    fclose($pipes[1]);
    fclose($pipes[2]);
    $status = proc_get_status($process);
    while ($status['running']) {
        usleep(10000);
        if (strlen($output) > VERIFIER_OUTPUT_BYTES || microtime(true) > $deadline) {
            posix_kill(-$pid, SIGKILL);
        }
        $status = proc_get_status($process);
    }
    proc_close($process);
    $code = $status['signaled'] ? 128 + $status['termsig'] : $status['exitcode'];
    return [$code, $output, substr($errors, 0, 4096)];
}

// The verifier's lines as a race; anything else in them is a verifier this service does
// not understand, which is the host's to mend, not the player's.
function parse_verification(string $output, ?string $ghost): VerifiedRace
{
    $seats = [];
    $hash = null;
    foreach (explode("\n", rtrim($output, "\n")) as $line) {
        if (preg_match('/\Aseat ([1-9][0-9]?) ship ([1-9][0-9]?)( computer)? laps((?: [1-9][0-9]{0,9})*)\z/', $line, $m) === 1) {
            $seats[(int) $m[1]] = ['ship' => (int) $m[2], 'computer' => $m[3] !== '',
                'laps' => array_map('intval', preg_split('/ /', trim($m[4]), -1, PREG_SPLIT_NO_EMPTY))];
        } elseif (preg_match('/\Ahash ([0-9a-f]{16})\z/', $line, $m) === 1) {
            $hash = $m[1];
        } else {
            throw new VerifierUnavailable('the verifier printed a line this service does not read');
        }
    }
    if ($hash === null || !isset($seats[1])) {
        throw new VerifierUnavailable('the verifier printed no race');
    }
    return new VerifiedRace($seats, $hash, $ghost);
}
