<?php
// What the service's own tests share: a service started on a free loopback port over a
// freshly migrated database of its own (with the stand-in verifier of stand_in_verifier.php
// for the game version test-1), asked as the game asks, and stopped when it goes; the case
// checks, each failure one printed line; the ghost and name-case helpers.
declare(strict_types=1);

require_once __DIR__ . '/../lib/ghost.php';
require_once __DIR__ . '/../lib/rules.php';
require_once __DIR__ . '/../lib/migrations.php';
require_once __DIR__ . '/databases.php';

final class Service
{
    private $process = null;
    public string $base;
    public string $folder;
    public array $settings;

    // Extra settings (QX_LEADERBOARD_...) come on top of the fresh database's; config, written
    // as the host's config.local.php, on top of the stand-in verifier for version test-1.
    public function __construct(string $backend, array $extra = [], bool $migrated = true, array $config = [])
    {
        $this->folder = sys_get_temp_dir() . '/qx-leaderboard-test-' . getmypid() . '-' . bin2hex(random_bytes(4));
        mkdir($this->folder);
        $config += ['verifiers' => [TEST_VERSION => [PHP_BINARY, __DIR__ . '/stand_in_verifier.php']]];
        file_put_contents($this->folder . '/config.local.php', '<?php return ' . var_export($config, true) . ";\n");
        $this->settings = $extra + fresh_database($backend, $this->folder, $migrated)
            + ['QX_LEADERBOARD_UPLOADS_PER_MINUTE' => '0', 'QX_LEADERBOARD_DATA' => $this->folder,
                'QX_LEADERBOARD_CONFIG' => $this->folder . '/config.local.php'];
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
        exec('rm -rf -- ' . escapeshellarg($this->folder));
    }

    // The migrate account's connection to the service's database, as a host's own tools have.
    public function owner(): PDO
    {
        return new PDO($this->settings['QX_LEADERBOARD_DSN'] ?? 'sqlite:' . $this->folder . '/leaderboard.sqlite',
            $this->settings['QX_LEADERBOARD_MIGRATE_USER'] ?? null, $this->settings['QX_LEADERBOARD_MIGRATE_PASSWORD'] ?? null,
            [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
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

    public static function upload(string $driver, string $track, $laptime, ?string $mdfive = null, string $body = ''): array
    {
        $laptime = (string) $laptime;
        return ['driver' => $driver, 'trackname' => $track, 'laptime' => $laptime,
            'mdfive' => $mdfive ?? check_value($driver, $track, $laptime, $body)];
    }

    // An upload with its replay: the answer's status and body.
    public function submitReplay(string $driver, string $track, $laptime, string $replay, ?string $mdfive = null): array
    {
        $query = self::upload($driver, $track, $laptime, $mdfive, $replay);
        return array_slice($this->send('POST', '/leaderboards/qx_submittime.php', $query, $replay), 0, 2);
    }

    // A lap uploaded as the game uploads it, with a replay in which player 1 drove it.
    public function submitStatus(string $driver, string $track, $laptime, ?string $mdfive = null): array
    {
        $lap = preg_match('/\A[1-9][0-9]{0,8}\z/', (string) $laptime) === 1 ? (string) $laptime : '61000';
        return $this->submitReplay($driver, $track, $laptime, stand_in_replay($track, lap_script($lap)), $mdfive);
    }

    public function submit(string $driver, string $track, $laptime, ?string $mdfive = null): string
    {
        return $this->submitStatus($driver, $track, $laptime, $mdfive)[1];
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

    // A ghost upload, for a service that still takes unverified times.
    public function submitGhost(string $driver, string $track, $laptime, string $ghost, ?string $mdfive = null): array
    {
        $query = self::upload($driver, $track, $laptime, $mdfive, $ghost);
        return array_slice($this->send('POST', '/leaderboards/qx_ghost.php', $query, $ghost), 0, 2);
    }

    // A bare time, for a service that still takes unverified times.
    public function submitBare(string $driver, string $track, $laptime): array
    {
        return $this->request('/leaderboards/qx_submittime.php', self::upload($driver, $track, $laptime));
    }

    public function ghost(string $driver, string $track): array
    {
        return $this->send('GET', '/leaderboards/qx_ghost.php', ['driver' => $driver, 'trackname' => $track]);
    }

    public function table(string $track): string
    {
        return $this->get('/leaderboards/qx_leaderboard.php', ['trackname' => $track]);
    }

    // Uploads (driver, track, replay) sent all at once on connections of their own; answers
    // the answers (status line and body) in order.
    public function submitTogether(array $uploads): array
    {
        $requests = [];
        foreach ($uploads as [$driver, $track, $laptime, $replay]) {
            $requests[] = [$this->url('/leaderboards/qx_submittime.php', self::upload($driver, $track, $laptime, null, $replay)), $replay];
        }
        return $this->postTogether($requests);
    }

    // POSTs (url, body) sent all at once on connections of their own: [status, body] each, in order.
    public function postTogether(array $requests): array
    {
        $address = parse_url($this->base);
        $connections = [];
        foreach ($requests as [$url, $body]) {
            $connection = stream_socket_client("tcp://{$address['host']}:{$address['port']}", $code, $message, 5);
            $path = substr($url, strlen($this->base));
            fwrite($connection, "POST $path HTTP/1.0\r\nHost: {$address['host']}\r\nContent-Type: application/octet-stream\r\n"
                . 'Content-Length: ' . strlen($body) . "\r\n\r\n$body");
            $connections[] = $connection;
        }
        $answers = [];
        foreach ($connections as $connection) {
            stream_set_timeout($connection, 30);
            $answer = (string) stream_get_contents($connection);
            fclose($connection);
            $answers[] = [(int) (explode(' ', $answer)[1] ?? 0), substr($answer, strpos($answer, "\r\n\r\n") + 4)];
        }
        return $answers;
    }
}

const TEST_VERSION = 'test-1';

// Runs server/bin/NAME with the service's settings: its exit status and output.
function run_tool(string $name, array $settings, array $arguments): array
{
    $env = $settings + ['PATH' => (string) getenv('PATH')];
    $process = proc_open(array_merge([PHP_BINARY, dirname(__DIR__) . "/bin/$name"], $arguments),
        [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null, $env);
    $output = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
    fclose($pipes[1]);
    fclose($pipes[2]);
    return [proc_close($process), trim($output)];
}

// A replay for the stand-in verifier: a real replay's front, then the script it follows.
function stand_in_replay(string $track, string $script, string $version = TEST_VERSION): string
{
    return 'QXRP' . pack('v', 2) . chr(strlen($version)) . $version . chr(strlen($track)) . $track . "\n" . $script;
}

// The stand-in's script of a race in which player 1 drove laps (the best is the lap that
// counts) and which makes a ghost of it.
function lap_script(string ...$laps): string
{
    return 'seat 1 ship 3 laps ' . implode(' ', $laps) . "\nseat 2 ship 7 laps 59000\nhash 0123456789abcdef\nghost\n";
}

$failures = 0;
// The exit of a test file: its closing line and status.
function finish(string $backend): never
{
    global $failures;
    echo $failures === 0 ? "All cases passed on $backend\n" : "$failures failed on $backend\n";
    exit($failures === 0 ? 0 : 1);
}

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

