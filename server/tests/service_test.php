<?php
// The reference leaderboard service over HTTP, on the back end named on the command line
// (sqlite, pgsql or mysql; the latter two on the servers of database-servers.sh): each
// service is started on a free loopback port over a freshly migrated database of its own,
// asked as the game asks, and stopped at the end. Exit status 0 when every case passes; each
// failure prints one line.
//   php service_test.php [sqlite|pgsql|mysql]
declare(strict_types=1);

require_once __DIR__ . '/../lib/rules.php';
require_once __DIR__ . '/../lib/migrations.php';
require_once __DIR__ . '/databases.php';

final class Service
{
    private $process = null;
    public string $base;
    public string $folder;
    public array $settings;

    // Extra settings (QX_LEADERBOARD_...) come on top of the fresh database's.
    public function __construct(string $backend, array $extra = [], bool $migrated = true)
    {
        $this->folder = sys_get_temp_dir() . '/qx-leaderboard-test-' . getmypid() . '-' . bin2hex(random_bytes(4));
        mkdir($this->folder);
        $this->settings = $extra + fresh_database($backend, $this->folder, $migrated)
            + ['QX_LEADERBOARD_UPLOADS_PER_MINUTE' => '0'];
        $socket = stream_socket_server('tcp://127.0.0.1:0');
        $port = (int) substr(strrchr(stream_socket_get_name($socket, false), ':'), 1);
        fclose($socket);
        $this->base = "http://127.0.0.1:$port";
        // The service gets the web account only; the migrate account is for migrate.
        $env = array_filter($this->settings, fn ($key) => !str_starts_with($key, 'QX_LEADERBOARD_MIGRATE_'), ARRAY_FILTER_USE_KEY)
            + ['PATH' => getenv('PATH'), 'PHP_CLI_SERVER_WORKERS' => '4'];
        // A process group of its own: its workers stop with it.
        $command = ['setsid', PHP_BINARY, '-S', "127.0.0.1:$port", '-t', dirname(__DIR__) . '/public'];
        $this->process = proc_open($command, [1 => ['file', '/dev/null', 'w'], 2 => ['file', $this->folder . '/server.log', 'w']],
            $pipes, null, $env);
        for ($i = 0; $i < 200 && !$this->listening($port); ++$i) {
            usleep(25000);
        }
    }

    private function listening(int $port): bool
    {
        $probe = @fsockopen('127.0.0.1', $port);
        if ($probe === false) {
            return false;
        }
        fclose($probe);
        return true;
    }

    public function __destruct()
    {
        posix_kill(-proc_get_status($this->process)['pid'], SIGTERM);
        proc_close($this->process);
        array_map('unlink', glob($this->folder . '/*') ?: []);
        rmdir($this->folder);
    }

    public function url(string $path, array $query): string
    {
        return $this->base . $path . '?' . http_build_query($query, '', '&', PHP_QUERY_RFC3986);
    }

    // The answer's status and body.
    public function request(string $path, array $query): array
    {
        $context = stream_context_create(['http' => ['ignore_errors' => true, 'timeout' => 5]]);
        $body = (string) file_get_contents($this->url($path, $query), false, $context);
        $status = isset($http_response_header[0]) ? (int) explode(' ', $http_response_header[0])[1] : 0;
        return [$status, $body];
    }

    public function get(string $path, array $query): string
    {
        return $this->request($path, $query)[1];
    }

    public static function upload(string $driver, string $track, $laptime, ?string $mdfive = null): array
    {
        $laptime = (string) $laptime;
        return ['driver' => $driver, 'trackname' => $track, 'laptime' => $laptime,
            'mdfive' => $mdfive ?? check_value($driver, $track, $laptime)];
    }

    public function submit(string $driver, string $track, $laptime, ?string $mdfive = null): string
    {
        return $this->get('/leaderboards/qx_submittime.php', self::upload($driver, $track, $laptime, $mdfive));
    }

    public function submitStatus(string $driver, string $track, $laptime): array
    {
        return $this->request('/leaderboards/qx_submittime.php', self::upload($driver, $track, $laptime));
    }

    // Any method, with a body: the answer's status, body and content type.
    public function send(string $method, string $path, array $query, string $body = ''): array
    {
        $http = ['method' => $method, 'ignore_errors' => true, 'timeout' => 5];
        if ($method === 'POST') {
            $http += ['header' => 'Content-Type: application/octet-stream', 'content' => $body];
        }
        $answer = (string) file_get_contents($this->url($path, $query), false, stream_context_create(['http' => $http]));
        $status = isset($http_response_header[0]) ? (int) explode(' ', $http_response_header[0])[1] : 0;
        $type = '';
        foreach ($http_response_header ?? [] as $line) {
            if (stripos($line, 'Content-Type:') === 0) {
                $type = trim(substr($line, strlen('Content-Type:')));
            }
        }
        return [$status, $answer, $type];
    }

    // A ghost upload as the game sends it: the check value covers the bytes too.
    public function submitGhost(string $driver, string $track, $laptime, string $ghost, ?string $mdfive = null): array
    {
        $laptime = (string) $laptime;
        $query = self::upload($driver, $track, $laptime, $mdfive ?? check_value($driver, $track, $laptime, $ghost));
        return array_slice($this->send('POST', '/leaderboards/qx_ghost.php', $query, $ghost), 0, 2);
    }

    public function ghost(string $driver, string $track): array
    {
        return $this->send('GET', '/leaderboards/qx_ghost.php', ['driver' => $driver, 'trackname' => $track]);
    }

    public function table(string $track): string
    {
        return $this->get('/leaderboards/qx_leaderboard.php', ['trackname' => $track]);
    }

    // Uploads sent all at once on connections of their own; answers the bodies in order.
    public function submitTogether(array $uploads): array
    {
        $address = parse_url($this->base);
        $connections = [];
        foreach ($uploads as $upload) {
            $connection = stream_socket_client("tcp://{$address['host']}:{$address['port']}", $code, $message, 5);
            $path = substr($this->url('/leaderboards/qx_submittime.php', self::upload(...$upload)), strlen($this->base));
            fwrite($connection, "GET $path HTTP/1.0\r\nHost: {$address['host']}\r\n\r\n");
            $connections[] = $connection;
        }
        $bodies = [];
        foreach ($connections as $connection) {
            stream_set_timeout($connection, 10);
            $answer = stream_get_contents($connection);
            fclose($connection);
            $bodies[] = substr($answer, strpos($answer, "\r\n\r\n") + 4);
        }
        return $bodies;
    }
}

$failures = 0;
function expect(string $label, $expected, $actual): void
{
    global $failures;
    if ($expected !== $actual) {
        ++$failures;
        echo "FAIL $label: expected ", var_export($expected, true), ', got ', var_export($actual, true), "\n";
    }
}
function expect_refused(string $label, string $answer, string $reason): void
{
    expect("$label ($answer)", true, str_starts_with($answer, 'Refused: ') && str_contains($answer, $reason)
        && substr_count($answer, "\n") === 1);
}

function utf8_character(int $code): string
{
    if ($code < 0x80) {
        return chr($code);
    }
    if ($code < 0x800) {
        return chr(0xC0 | $code >> 6) . chr(0x80 | $code & 0x3F);
    }
    if ($code < 0x10000) {
        return chr(0xE0 | $code >> 12) . chr(0x80 | $code >> 6 & 0x3F) . chr(0x80 | $code & 0x3F);
    }
    return chr(0xF0 | $code >> 18) . chr(0x80 | $code >> 12 & 0x3F) . chr(0x80 | $code >> 6 & 0x3F) . chr(0x80 | $code & 0x3F);
}

// A ghost lap in the game's format; fields left out take a small well-formed lap whose path
// holds every byte value (NUL, quotes and backslashes included).
function ghost_lap(array $fields = []): string
{
    $fields += ['magic' => 'QXGH', 'version' => 1, 'track' => 'Ruze', 'checksum' => str_repeat('5e', 32),
        'driver' => 'ann', 'ship' => 3, 'laptime' => 61000, 'splits' => [20000, 41000], 'points' => null, 'after' => ''];
    $points = $fields['points'] ?? array_map(fn ($b) => [$b | $b << 8, (255 - $b) | $b << 8, $b * 100], range(0, 255));
    $bytes = $fields['magic'] . pack('v', $fields['version']);
    foreach (['track', 'checksum', 'driver'] as $text) {
        $bytes .= chr(strlen($fields[$text])) . $fields[$text];
    }
    $bytes .= chr($fields['ship']) . pack('V', $fields['laptime']) . pack('v', count($fields['splits']));
    foreach ($fields['splits'] as $split) {
        $bytes .= pack('V', $split);
    }
    $bytes .= pack('V', count($points));
    foreach ($points as [$x, $y, $heading]) {
        $bytes .= pack('vvv', $x & 0xFFFF, $y & 0xFFFF, $heading);
    }
    return $bytes . $fields['after'];
}

// The shared case table: each row's text, its kind and whether it passes.
function name_cases(): array
{
    $cases = [];
    foreach (file(__DIR__ . '/name_cases.txt', FILE_IGNORE_NEW_LINES) as $line) {
        if ($line === '' || $line[0] === '#') {
            continue;
        }
        [$kind, $verdict, $repeat, $text] = explode("\t", $line) + [3 => ''];
        $text = preg_replace_callback('/\\\\u\{([0-9A-Fa-f]+)\}|\\\\x([0-9A-Fa-f]{2})/',
            fn ($m) => $m[1] !== '' ? utf8_character(hexdec($m[1])) : chr(hexdec($m[2])), $text);
        $cases[] = [$kind, $verdict === 'ok', str_repeat($text, (int) $repeat), $line];
    }
    return $cases;
}

$backend = $argv[1] ?? 'sqlite';
try {
    $service = new Service($backend);
} catch (Throwable $e) {
    echo "FAIL the $backend service cannot start: ", $e->getMessage(), "\n";
    exit(1);
}

// Best time per driver, fastest first, a worse time keeping the better one.
expect('first upload', "Time submitted!\n", $service->submit('ann', 'Ruze', 61000));
expect('second driver', "Time submitted!\n", $service->submit('bob', 'Ruze', 60500));
expect('worse time', "Time submitted!\n", $service->submit('ann', 'Ruze', 65000));
expect('table', 'bob,60500,ann,61000,', $service->table('Ruze'));
$service->submit('ann', 'Ruze', 59000);
expect('better time replaces', 'ann,59000,bob,60500,', $service->table('Ruze'));
expect('another track is apart', [200, ''], $service->request('/leaderboards/qx_leaderboard.php', ['trackname' => 'Test Track']));

// Names are bytes: a trailing space makes another driver, and the text comes back as sent
// whatever the database's own character set.
expect('trailing space', "Time submitted!\n", $service->submit('ann ', 'Ruze', 62000));
expect('trailing space is another driver', 'ann,59000,bob,60500,ann ,62000,', $service->table('Ruze'));
$name = "J\u{00FC}rgen O'Nei";
expect('typed name', "Time submitted!\n", $service->submit($name, 'Test Track', 70000));
expect('twelve characters, more bytes', "Time submitted!\n", $service->submit(str_repeat("\u{00FC}", 12), 'Test Track', 80000));
expect('names stored as sent', "$name,70000," . str_repeat("\u{00FC}", 12) . ',80000,', $service->table('Test Track'));

// Track names as long as the game's and with commas have boards of their own.
$longTrack = str_repeat('t', name_rules()['track_longest_bytes']);
expect('longest track', "Time submitted!\n", $service->submit('ann', $longTrack, 61000));
expect('longest track table', 'ann,61000,', $service->table($longTrack));
expect('track with a comma', "Time submitted!\n", $service->submit('ann', 'Ann, Bob', 61000));
expect('track with a comma table', 'ann,61000,', $service->table('Ann, Bob'));

// The game's own rules on both sides: every row of the shared table.
foreach (name_cases() as [$kind, $ok, $text, $line]) {
    $upload = $kind === 'driver' ? [$text, 'Rules', 70000] : ['ann', $text, 70000];
    [$status, $answer] = $service->submitStatus(...$upload);
    expect("name rule \"$line\"", $ok ? [200, "Time submitted!\n"] : [400, true],
        $ok ? [$status, $answer] : [$status, str_starts_with($answer, 'Refused: ')]);
}

// Refusals, one line each, 400, never repeating what was sent.
$cases = [
    ['forged check value', ['ann', 'Ruze', 70000, str_repeat('0', 32)], 'wrong check value'],
    ['check value too long', ['ann', 'Ruze', 70000, check_value('ann', 'Ruze', '70000') . '0'], 'wrong check value'],
    ['empty name', ['', 'Ruze', 70000], 'name is empty'],
    ['one character', ['a', 'Ruze', 70000], 'shorter than 2'],
    ['long name', ['Fourteen_chars', 'Ruze', 70000], 'longer than 12'],
    ['huge name', [str_repeat('n', 2000), 'Ruze', 70000], 'longer than 12'],
    ['comma', ['ann,bob', 'Ruze', 70000], 'comma'],
    ['control character', ["ann\tb", 'Ruze', 70000], 'control'],
    ['format character', ["ann\u{200B}", 'Ruze', 70000], 'invisible'],
    ['zero time', ['ann', 'Ruze', 0], 'lap time'],
    ['negative time', ['ann', 'Ruze', -5], 'lap time'],
    ['fraction', ['ann', 'Ruze', '1.5'], 'lap time'],
    ['words', ['ann', 'Ruze', 'fast'], 'lap time'],
    ['too large', ['ann', 'Ruze', '99999999999'], 'lap time'],
    ['huge time', ['ann', 'Ruze', str_repeat('9', 2000)], 'lap time'],
    ['empty track', ['ann', '', 70000], 'track name is empty'],
    ['track too long', ['ann', $longTrack . 't', 70000], 'track name is longer'],
    ['track with a slash', ['ann', 'a/b', 70000], 'track name holds'],
    ['invalid UTF-8', ["ann\xC3", 'Ruze', 70000], 'UTF-8'],
];
foreach ($cases as [$label, $args, $reason]) {
    [$status, $answer] = $service->request('/leaderboards/qx_submittime.php', Service::upload(...$args));
    expect("$label status", 400, $status);
    expect_refused($label, $answer, $reason);
    expect("$label repeats nothing", false, $args[0] !== '' && strlen($args[0]) > 3 && str_contains($answer, $args[0]));
}
expect_refused('missing fields', $service->get('/leaderboards/qx_submittime.php', ['driver' => 'ann']), 'track name');
expect_refused('a list for a name', $service->get('/leaderboards/qx_submittime.php',
    ['driver' => ['ann', 'bob'], 'trackname' => 'Ruze', 'laptime' => '70000', 'mdfive' => '']), 'name is empty');
expect_refused('table without track', $service->get('/leaderboards/qx_leaderboard.php', []), 'track name is empty');
expect('table of a track too long', 400, $service->request('/leaderboards/qx_leaderboard.php', ['trackname' => $longTrack . 't'])[0]);
expect('refusals store nothing', 'ann,59000,bob,60500,ann ,62000,', $service->table('Ruze'));

// Times a track cannot believe: under the floor of all tracks, or under half its best.
[$status, $answer] = $service->submitStatus('cy', 'Ruze', 4999);
expect('below the floor status', 422, $status);
expect_refused('below the floor', $answer, 'faster than any track allows');
[$status, $answer] = $service->submitStatus('cy', 'Ruze', 29499);
expect('under half the best status', 422, $status);
expect_refused('under half the best', $answer, 'half the best');
expect('half the best passes', "Time submitted!\n", $service->submit('cy', 'Ruze', 29500));
expect('a new track takes any time over the floor', "Time submitted!\n", $service->submit('cy', 'Fresh', 5000));

// A quote cannot change a statement.
$quote = "x'); DROP--";
expect('quote upload', "Time submitted!\n", $service->submit($quote, 'Quotes', 99000));
expect('quote stored as text', "$quote,99000,", $service->table('Quotes'));

// At most 100 rows, the fastest.
for ($i = 1; $i <= 105; ++$i) {
    $service->submit("d$i", 'Long', 100000 - $i);
}
$fields = explode(',', $service->table('Long'));
expect('hundred rows', 201, count($fields));
expect('fastest first', ['d105', '99895'], array_slice($fields, 0, 2));
expect('slowest kept', ['d6', '99994'], array_slice($fields, 198, 2));

// Ghost laps: kept only for the driver's time on the board, handed back byte for byte, and
// handed out no more once the time improves.
$ghostTrack = "Night Run, S\u{00FC}d";
$first = ghost_lap(['track' => $ghostTrack, 'driver' => 'gina']);
$service->submit('gina', $ghostTrack, 61000);
expect('ghost upload', [200, "Ghost submitted!\n"], $service->submitGhost('gina', $ghostTrack, 61000, $first));
expect('ghost download', [200, $first, 'application/octet-stream'], $service->ghost('gina', $ghostTrack));
$ghostCases = [
    ['time check value', [61000, $first, check_value('gina', $ghostTrack, '61000')], 400, 'wrong check value'],
    ['too large', [61000, ghost_lap(['track' => $ghostTrack, 'points' => array_fill(0, 11000, [1, 2, 3])])], 400, 'larger than 65536'],
    ['empty', [61000, ''], 400, 'ghost is empty'],
    ['not a ghost', [61000, ghost_lap(['track' => $ghostTrack, 'magic' => 'QXGR'])], 400, 'not a ghost lap'],
    ['another format', [61000, ghost_lap(['track' => $ghostTrack, 'version' => 2])], 400, 'format'],
    ['truncated', [61000, substr($first, 0, -1)], 400, 'truncated'],
    ['truncated in the texts', [61000, substr($first, 0, 12)], 400, 'truncated'],
    ['bytes after the end', [61000, ghost_lap(['track' => $ghostTrack, 'after' => "\0"])], 400, 'after its end'],
    ['no ship', [61000, ghost_lap(['track' => $ghostTrack, 'ship' => 0])], 400, 'ship'],
    ['ship 13', [61000, ghost_lap(['track' => $ghostTrack, 'ship' => 13])], 400, 'ship'],
    ['splits out of order', [61000, ghost_lap(['track' => $ghostTrack, 'splits' => [41000, 20000]])], 400, 'out of order'],
    ['split after the lap', [61000, ghost_lap(['track' => $ghostTrack, 'splits' => [61001]])], 400, 'out of order'],
    ['no path', [61000, ghost_lap(['track' => $ghostTrack, 'points' => []])], 400, 'path length'],
    ['full turn heading', [61000, ghost_lap(['track' => $ghostTrack, 'points' => [[0, 0, 36000]]])], 400, 'heading'],
    ['negative lap time', [-1, ghost_lap(['track' => $ghostTrack, 'laptime' => -1])], 400, 'lap time'],
    ["another lap's time", [61000, ghost_lap(['track' => $ghostTrack, 'laptime' => 60000])], 400, 'not the lap time sent'],
    ['another track', [61000, ghost_lap(['track' => 'Ruze'])], 400, 'another track'],
    ['a name the board refuses', [61000, $first], 400, 'comma', 'gi,na'],
    ['no time on the track', [61000, $first], 404, 'no time', 'hugo'],
    ['not the best time', [65000, ghost_lap(['track' => $ghostTrack, 'laptime' => 65000])], 409, 'not that driver'],
];
foreach ($ghostCases as $case) {
    [$label, $args, $status, $reason, $driver] = $case + [4 => 'gina'];
    [$got, $answer] = $service->submitGhost($driver, $ghostTrack, ...$args);
    expect("ghost $label status", $status, $got);
    expect_refused("ghost $label", $answer, $reason);
    expect("ghost $label repeats nothing", false, str_contains($answer, 'gina') || str_contains($answer, 'Night'));
}
[$status, $answer] = $service->send('PUT', '/leaderboards/qx_ghost.php', Service::upload('gina', $ghostTrack, 61000), $first);
expect('ghost by PUT status', 405, $status);
expect_refused('ghost by PUT', $answer, 'POST');
expect('refused ghosts change nothing', [200, $first, 'application/octet-stream'], $service->ghost('gina', $ghostTrack));
expect('ghost download of a name the board refuses', 400, $service->ghost('gi,na', $ghostTrack)[0]);
expect('no ghost of another driver', [404, "no ghost for that driver on that track\n"],
    array_slice($service->ghost('hugo', $ghostTrack), 0, 2));
$service->submit('gina', $ghostTrack, 65000);
expect('a worse time keeps the ghost', $first, $service->ghost('gina', $ghostTrack)[1]);
$service->submit('gina', $ghostTrack, 60000);
expect('a better time leaves the ghost behind', 404, $service->ghost('gina', $ghostTrack)[0]);
expect("the old time's ghost is refused", 409, $service->submitGhost('gina', $ghostTrack, 61000, $first)[0]);
$second = ghost_lap(['track' => $ghostTrack, 'laptime' => 60000, 'ship' => 12, 'points' => [[-32768, 32767, 35999]]]);
expect("the better time's ghost", [200, "Ghost submitted!\n"], $service->submitGhost('gina', $ghostTrack, 60000, $second));
expect('the ghost replaced', [200, $second, 'application/octet-stream'], $service->ghost('gina', $ghostTrack));
unset($service);

// The very first uploads to a freshly migrated database, forty at once: none lost.
$fresh = new Service($backend);
$uploads = [];
for ($i = 0; $i < 40; ++$i) {
    $uploads[] = ["p$i", 'First', 60000 + $i];
}
expect('forty first uploads at once', array_fill(0, 40, "Time submitted!\n"), $fresh->submitTogether($uploads));
expect('forty first uploads stored', 81, count(explode(',', $fresh->table('First'))));
unset($fresh);

// Uploads per address and minute, ghosts counted with times: the fifth of four is refused
// and stores nothing.
$limited = new Service($backend, ['QX_LEADERBOARD_UPLOADS_PER_MINUTE' => '4']);
for ($i = 1; $i <= 3; ++$i) {
    expect("upload $i of 4", "Time submitted!\n", $limited->submit("r$i", 'Ruze', 60000 + $i));
}
$limitedGhost = ghost_lap(['laptime' => 60001]);
expect('ghost upload 4 of 4', [200, "Ghost submitted!\n"], $limited->submitGhost('r1', 'Ruze', 60001, $limitedGhost));
[$status, $answer] = $limited->submitStatus('r4', 'Ruze', 60004);
expect('one too many status', 429, $status);
expect_refused('one too many', $answer, 'too many uploads');
[$status, $answer] = $limited->submitGhost('r2', 'Ruze', 60002, ghost_lap(['laptime' => 60002]));
expect('one ghost too many status', 429, $status);
expect_refused('one ghost too many', $answer, 'too many uploads');
expect('reading is not limited', 'r1,60001,r2,60002,r3,60003,', $limited->table('Ruze'));
expect('nor fetching ghosts', [[200, $limitedGhost], [404, "no ghost for that driver on that track\n"]],
    [array_slice($limited->ghost('r1', 'Ruze'), 0, 2), array_slice($limited->ghost('r2', 'Ruze'), 0, 2)]);
unset($limited);

// Before migrate the request scripts create nothing: they answer 503 and the database
// stays empty; migrate twice at once then sets it up once.
$bare = new Service($backend, [], false);
[$status, $answer] = $bare->submitStatus('ann', 'Ruze', 61000);
expect('unmigrated upload status', 503, $status);
expect_refused('unmigrated upload', $answer, 'not available');
expect('unmigrated table status', 503, $bare->request('/leaderboards/qx_leaderboard.php', ['trackname' => 'Ruze'])[0]);
expect('no SQLite file made', false, is_file($bare->folder . '/leaderboard.sqlite'));
$runs = [start_migrate($bare->settings), start_migrate($bare->settings)];
$results = array_map('finish_migrate', $runs);
expect('two migrates at once succeed', [0, 0], array_column($results, 0));
expect('one of them did the work', 1, count(array_filter(array_column($results, 1), fn ($o) => str_contains($o, 'applied'))));
expect('a third finds nothing to do', [0, 'Leaderboard schema already at version ' . schema_target()], run_migrate($bare->settings));
expect('upload after migrate', "Time submitted!\n", $bare->submit('ann', 'Ruze', 61000));
expect('table after migrate', 'ann,61000,', $bare->table('Ruze'));
unset($bare);

// A host upgrading from the first service, whose table was made on first use: migrate keeps
// its times and then tells "ann " from "ann".
$old = new Service($backend, [], false);
$settings = $old->settings;
$owner = new PDO($settings['QX_LEADERBOARD_DSN'] ?? 'sqlite:' . $old->folder . '/leaderboard.sqlite',
    $settings['QX_LEADERBOARD_MIGRATE_USER'] ?? null, $settings['QX_LEADERBOARD_MIGRATE_PASSWORD'] ?? null,
    [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$owner->exec(schema_steps()[1][$owner->getAttribute(PDO::ATTR_DRIVER_NAME)][0]);
$owner->exec("INSERT INTO laptimes VALUES ('Ruze', 'ann', 61000, 1)");
$owner = null;
expect('upgrade', [0, 'Leaderboard schema at version ' . schema_target() . ' (applied '
    . implode(', ', array_keys(schema_steps())) . ')'], run_migrate($settings));
expect('upgrade keeps the times', 'ann,61000,', $old->table('Ruze'));
expect('upgraded names are bytes', "Time submitted!\n", $old->submit('ann ', 'Ruze', 62000));
expect('upgraded table', 'ann,61000,ann ,62000,', $old->table('Ruze'));
unset($old);

echo $failures === 0 ? "All service cases passed on $backend\n" : "$failures failed on $backend\n";
exit($failures === 0 ? 0 : 1);
