<?php
// The service's verification of uploads and the attacker's findings, over HTTP on the back end
// named on the command line (sqlite, pgsql or mysql), with the stand-in verifier of
// stand_in_verifier.php: a claimed time is never trusted, a replay that does not verify is
// refused in one line, the verifier is shut in and limited, and each finding stays mended.
// Exit status 0 when every case passes; each failure prints one line.
//   php verify_test.php [sqlite|pgsql|mysql]
declare(strict_types=1);

require_once __DIR__ . '/service_harness.php';
require_once __DIR__ . '/../lib/limits.php';
require_once __DIR__ . '/../lib/replay.php';

// True while a verifier holds the slot whose lock file this is.
function slot_taken(string $file): bool
{
    $handle = @fopen($file, 'c');
    if ($handle === false) {
        return false;
    }
    $free = flock($handle, LOCK_EX | LOCK_NB);
    fclose($handle);
    return !$free;
}

$backend = $argv[1] ?? 'sqlite';
$outside = sys_get_temp_dir() . '/qx-escaped-' . getmypid();
$listener = stream_socket_server('tcp://127.0.0.1:0');
$listenerPort = (int) substr(strrchr(stream_socket_get_name($listener, false), ':'), 1);
try {
    $service = new Service($backend, [], true, ['verifier_cpu_seconds' => 1, 'verifier_memory_mb' => 256,
        'verifier_wall_seconds' => 4, 'verifiers_at_once' => 1]);
} catch (Throwable $e) {
    echo "FAIL the $backend service cannot start: ", $e->getMessage(), "\n";
    exit(1);
}

// A genuine upload counts with its verified time; each way of lying is refused with one line
// and leaves the board as it was.
expect('genuine', [200, "Time submitted!\n"],
    $service->submitReplay('ann', 'Ruze', 61000, stand_in_replay('Ruze', lap_script('63000', '61000', '62000'))));
$genuine = stand_in_replay('Ruze', lap_script('60000'));
$lies = [
    ['a false claimed time', ['Quill', 'Ruze', 59000, $genuine], 422, "not player 1's best lap"],
    ['a lap that is not the best', ['Quill', 'Ruze', 62000, stand_in_replay('Ruze', lap_script('60000', '62000'))], 422, "not player 1's best lap"],
    ["another seat's lap", ['Quill', 'Ruze', 59000, $genuine], 422, "not player 1's best lap"],
    ['a replay the game refuses (a flipped control)', ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', "refuse\n")], 422, 'does not run as a race'],
    ['a track this leaderboard does not have', ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', "refuse no-track\n")], 422, 'no track of that name'],
    ['another version of the track', ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', "refuse changed-track\n")], 422, "not this leaderboard's version"],
    ["another track's replay", ['Quill', 'Ruze', 60000, stand_in_replay('Zeta', lap_script('60000'))], 422, 'another track'],
    ['another version', ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', lap_script('60000'), '0.0.1')], 422, 'game version'],
    ['a cut replay', ['Quill', 'Ruze', 60000, substr($genuine, 0, 9)], 400, 'truncated'],
    ['not a replay', ['Quill', 'Ruze', 60000, 'QXGH' . substr($genuine, 4)], 400, 'not a replay'],
    ['another replay format', ['Quill', 'Ruze', 60000, 'QXRP' . pack('v', 9) . substr($genuine, 6)], 400, 'format'],
    ['no replay', ['Quill', 'Ruze', 60000, ''], 400, 'with the replay of its race'],
    ['a replay too large', ['Quill', 'Ruze', 60000, $genuine . str_repeat('x', REPLAY_MAX_BYTES)], 400, 'larger than'],
    ["the computer's lap", ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', "seat 1 ship 3 computer laps 60000\nhash 0123456789abcdef\n")], 422, 'driven by the computer'],
    ['a race without a lap', ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', "seat 1 ship 3 laps\nhash 0123456789abcdef\n")], 422, 'no lap'],
    ['a replay that never ends', ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', "spin\n" . lap_script('60000'))], 422, 'limits'],
    ['a replay that waits', ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', "sleep 30\n" . lap_script('60000'))], 422, 'limits'],
    ['a replay that takes all memory', ['Quill', 'Ruze', 60000, stand_in_replay('Ruze', "memory\n" . lap_script('60000'))], 422, 'limits'],
    ['a verifier that writes outside or calls out', ['Quill', 'Ruze', 60000,
        stand_in_replay('Ruze', "escape $outside $listenerPort\n" . lap_script('60000'))], 422, 'does not run as a race'],
];
foreach ($lies as [$label, $args, $status, $reason]) {
    $started = microtime(true);
    [$got, $answer] = $service->submitReplay(...$args);
    expect("$label status", $status, $got);
    expect_refused($label, $answer, $reason);
    expect("$label repeats nothing", false, str_contains($answer, 'Quill') || str_contains($answer, 'Ruze'));
    expect("$label within the wall limit", true, microtime(true) - $started < 10);
}
expect('nothing escaped the sandbox', [false, false], [is_file($outside), @stream_socket_accept($listener, 0) !== false]);
expect('lies change nothing', 'ann,61000,', $service->table('Ruze'));

// The halving attack: each claim half the last, with a replay of a real 60-second lap.
foreach ([30000, 15000, 7500, 5000] as $claim) {
    expect("halving to $claim", 422, $service->submitReplay('eve', 'Ruze', $claim, $genuine)[0]);
}
expect('halving takes nothing to the top', 'ann,61000,', $service->table('Ruze'));

// One verifier at a time here: a second upload meanwhile is told to come back, not queued.
$address = parse_url($service->base);
$slow = stand_in_replay('Ruze', "sleep 3\n" . lap_script('64000'));
$query = substr($service->url('/leaderboards/qx_submittime.php', Service::upload('sue', 'Ruze', 64000, null, $slow)), strlen($service->base));
$held = stream_socket_client("tcp://{$address['host']}:{$address['port']}");
fwrite($held, "POST $query HTTP/1.0\r\nContent-Length: " . strlen($slow) . "\r\n\r\n$slow");
// Until the first upload holds the one verifier slot.
for ($i = 0; $i < 100 && !slot_taken($service->folder . '/verifier-slots/slot-0.lock'); ++$i) {
    usleep(50000);
}
[$status, $answer] = $service->submitReplay('tom', 'Ruze', 60000, $genuine);
expect('busy status', 503, $status);
expect('busy', "Refused: busy, try again\n", $answer);
stream_set_timeout($held, 10);
expect('the running upload goes through', true, str_ends_with((string) stream_get_contents($held), "Time submitted!\n"));
expect('after it, the next', [200, "Time submitted!\n"], $service->submitReplay('tom', 'Ruze', 60000, $genuine));
unset($service);

// Two uploads of one driver at once keep the best time with its own ghost, never a slower
// lap's ghost beside it.
$race = new Service($backend, [], true, ['verifiers_at_once' => 12]);
$uploads = [];
foreach ([61500, 60500, 61000, 60000, 62000, 60250, 61250, 60750] as $time) {
    $uploads[] = ['gus', 'Ruze', $time, stand_in_replay('Ruze', lap_script((string) $time))];
}
$race->submitTogether($uploads);
expect('the best time at once', 'gus,60000,', $race->table('Ruze'));
expect("with the best lap's ghost", 60000, read_ghost($race->ghost('gus', 'Ruze')[1])['laptime']);
unset($race);

// Storage per address and day: once an address has stored its share, its uploads are refused
// until tomorrow, whatever track they name.
$thrifty = new Service($backend, [], true, ['stored_bytes_per_day' => 400]);
$answers = [];
foreach (['Ruze', 'Track 2', 'Track 3', 'Track 4', 'Track 5'] as $track) {
    $answers[] = $thrifty->submitStatus('ann', $track, 61000)[0];
}
expect('the first upload stored', 200, $answers[0]);
expect('then the share is used up', 429, end($answers));
expect_refused('the share used up', $thrifty->submitStatus('bob', 'Ruze', 60000)[1], 'stored its share');
unset($thrifty);

// The rate limit slides: an address whose window began more than a minute ago but which sent
// its four uploads a second ago is still refused.
$limited = new Service($backend, ['QX_LEADERBOARD_UPLOADS_PER_MINUTE' => '4']);
$owner = $limited->owner();
$now = (int) (microtime(true) * 1000);
$owner->prepare('INSERT INTO upload_window (address, started, uploads) VALUES (?, ?, 4)')->execute(['127.0.0.1', $now - 61000]);
for ($slot = 0; $slot < 4; ++$slot) {
    $owner->prepare('INSERT INTO upload_times (address, slot, at) VALUES (?, ?, ?)')->execute(['127.0.0.1', $slot, $now - 1000]);
}
$owner = null;
expect('a window that began long ago does not start afresh', 429, $limited->submitStatus('ann', 'Ruze', 61000)[0]);
unset($limited);
$keys = [
    ['2001:db8:1:2:aaaa::1', '2001:db8:1:2::/64'],
    ['2001:db8:1:2:ffff:ffff:ffff:ffff', '2001:db8:1:2::/64'],
    ['2001:db8:1:3::1', '2001:db8:1:3::/64'],
    ['::ffff:192.0.2.7', '192.0.2.7'],
    ['192.0.2.7', '192.0.2.7'],
];
foreach ($keys as [$address, $key]) {
    expect("counted as $key: $address", $key, address_key($address));
}

// Quoted numbers in config.local.php are numbers, not a bare 500 for every upload.
$quoted = new Service($backend, [], true, ['uploads_per_minute' => '2', 'min_laptime' => ' 5000 ', 'verifiers_at_once' => '2']);
expect('quoted settings', [200, 200, 429], array_map(fn ($i) => $quoted->submitStatus("q$i", 'Ruze', 61000)[0], [1, 2, 3]));
unset($quoted);

// The weekly challenge: a verified lap on the week's track counts for both boards.
$weekly = new Service($backend, [], true, ['weekly_tracks' => ['Weekly Ring']]);
$weekly->submit('ann', 'Weekly Ring', 61000);
$weekly->submit('bob', 'Weekly Ring', 60000);
$weekly->submit('ann', 'Ruze', 59000);
expect('this week', [200, "Weekly Ring\nbob,60000,ann,61000,"], $weekly->request('/leaderboards/qx_weekly.php', []));
expect('all time too', 'bob,60000,ann,61000,', $weekly->table('Weekly Ring'));
unset($weekly);
$plain = new Service($backend);
expect('no weekly challenge', [404, "no weekly challenge on this leaderboard\n"], $plain->request('/leaderboards/qx_weekly.php', []));
unset($plain);

// A database server that dropped the workers' kept connections (restarted, or their sessions
// ended) costs no upload: each worker connects again once and goes on.
if ($backend !== 'sqlite') {
    $kept = new Service($backend);
    for ($i = 0; $i < 8; ++$i) {
        $kept->table('Ruze');
    }
    $servers = database_servers();
    $admin = admin_connection($backend, $servers);
    $ids = $admin->query($backend === 'pgsql'
        ? "SELECT pid FROM pg_stat_activity WHERE usename = 'qx_web'"
        : "SELECT id FROM information_schema.processlist WHERE user = 'qx_web'")->fetchAll(PDO::FETCH_COLUMN);
    foreach ($ids as $id) {
        $admin->exec($backend === 'pgsql' ? 'SELECT pg_terminate_backend(' . (int) $id . ')' : 'KILL ' . (int) $id);
    }
    expect('connections were dropped', true, count($ids) > 0);
    $answers = [];
    for ($i = 0; $i < 8; ++$i) {
        $answers[] = $kept->submit("k$i", 'Ruze', 61000 + $i);
    }
    expect('no upload lost to a dropped connection', array_fill(0, 8, "Time submitted!\n"), $answers);
    unset($kept);
}

// migrate refuses a PostgreSQL database that is not UTF-8, saying so.
if ($backend === 'pgsql') {
    $servers = database_servers();
    $name = 'qx_latin_' . bin2hex(random_bytes(4));
    admin_connection($backend, $servers)->exec("CREATE DATABASE $name OWNER qx_migrate ENCODING 'LATIN1' "
        . "LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0");
    [$status, $output] = run_migrate(['QX_LEADERBOARD_DSN' => server_dsn($backend, $servers, $name),
        'QX_LEADERBOARD_USER' => 'qx_migrate', 'QX_LEADERBOARD_PASSWORD' => $servers['QX_TEST_MIGRATE_PASSWORD']]);
    expect('a LATIN1 database is refused', [1, true], [$status, str_contains($output, 'not UTF-8')]);
}

// SQLite takes the write lock as a transaction begins: work that reads and then writes while
// another connection writes waits its turn and runs once, instead of failing on a file that
// changed under it and starting over.
if ($backend === 'sqlite') {
    $file = sys_get_temp_dir() . '/qx-lock-' . getmypid() . '.sqlite';
    $setup = new PDO("sqlite:$file", null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $setup->exec('PRAGMA journal_mode = WAL');
    $setup->exec('CREATE TABLE t (n INTEGER)');
    $setup->exec('INSERT INTO t VALUES (0)');
    $writer = proc_open([PHP_BINARY, '-r', '$d = new PDO("sqlite:' . $file . '"); $d->exec("BEGIN IMMEDIATE"); '
        . '$d->exec("UPDATE t SET n = n + 1"); echo "held\n"; usleep(400000); $d->exec("COMMIT");'], [1 => ['pipe', 'w']], $pipes);
    fgets($pipes[1]);
    $db = new PDO("sqlite:$file", null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $db->exec('PRAGMA busy_timeout = 5000');
    $runs = 0;
    try {
        in_transaction($db, function (PDO $db) use (&$runs): void {
            ++$runs;
            $n = (int) $db->query('SELECT n FROM t')->fetchColumn();
            $db->exec('UPDATE t SET n = ' . ($n + 10));
        });
    } catch (PDOException $e) {
        expect('read then write behind another writer', 'no failure', $e->getMessage());
    }
    proc_close($writer);
    expect('read then write runs once behind another writer', [1, 11], [$runs, (int) $db->query('SELECT n FROM t')->fetchColumn()]);
    $db = $setup = null;
    array_map('unlink', glob("$file*") ?: []);
}

@unlink($outside);
finish($backend);
