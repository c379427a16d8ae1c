<?php
// The reference leaderboard service over HTTP: started on a free loopback port with a data
// folder of its own, asked as the game asks, stopped at the end. Exit status 0 when every
// case passes; each failure prints one line.
declare(strict_types=1);

require_once __DIR__ . '/../lib/rules.php';

final class Service
{
    private $process;
    public string $base;
    public string $data;

    public function __construct()
    {
        $this->data = sys_get_temp_dir() . '/qx-leaderboard-test-' . getmypid() . '-' . bin2hex(random_bytes(4));
        mkdir($this->data);
        $socket = stream_socket_server('tcp://127.0.0.1:0');
        $port = (int) substr(strrchr(stream_socket_get_name($socket, false), ':'), 1);
        fclose($socket);
        $this->base = "http://127.0.0.1:$port";
        $env = ['QX_LEADERBOARD_DATA' => $this->data, 'PATH' => getenv('PATH')];
        $command = [PHP_BINARY, '-S', "127.0.0.1:$port", '-t', dirname(__DIR__) . '/public'];
        $this->process = proc_open($command, [1 => ['file', '/dev/null', 'w'], 2 => ['file', '/dev/null', 'w']], $pipes, null, $env);
        for ($i = 0; $i < 100 && @file_get_contents($this->base . '/') === false && !$this->listening($port); ++$i) {
            usleep(50000);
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
        proc_terminate($this->process);
        proc_close($this->process);
        array_map('unlink', glob($this->data . '/*') ?: []);
        rmdir($this->data);
    }

    public function get(string $path, array $query): string
    {
        $context = stream_context_create(['http' => ['ignore_errors' => true, 'timeout' => 5]]);
        return (string) file_get_contents($this->base . $path . '?' . http_build_query($query, '', '&', PHP_QUERY_RFC3986), false, $context);
    }

    public function submit(string $driver, string $track, $laptime, ?string $mdfive = null): string
    {
        $laptime = (string) $laptime;
        return $this->get('/leaderboards/qx_submittime.php', [
            'driver' => $driver, 'trackname' => $track, 'laptime' => $laptime,
            'mdfive' => $mdfive ?? check_value($driver, $track, $laptime),
        ]);
    }

    public function table(string $track): string
    {
        return $this->get('/leaderboards/qx_leaderboard.php', ['trackname' => $track]);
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
    expect($label, true, str_starts_with($answer, 'Refused: ') && str_contains($answer, $reason) && substr_count($answer, "\n") === 1);
}

$service = new Service();

// Best time per driver, fastest first, a worse time keeping the better one.
expect('first upload', "Time submitted!\n", $service->submit('ann', 'Ruze', 61000));
expect('second driver', "Time submitted!\n", $service->submit('bob', 'Ruze', 60500));
expect('worse time', "Time submitted!\n", $service->submit('ann', 'Ruze', 65000));
expect('table', 'bob,60500,ann,61000,', $service->table('Ruze'));
$service->submit('ann', 'Ruze', 59000);
expect('better time replaces', 'ann,59000,bob,60500,', $service->table('Ruze'));
expect('another track is apart', '', $service->table('Test Track'));

// What the game sends arrives as typed: spaces, quotes, non-ASCII.
$name = "J\u{00FC}rgen O'Nei";
expect('typed name', "Time submitted!\n", $service->submit($name, 'Test Track', 70000));
expect('typed name stored', "$name,70000,", $service->table('Test Track'));
expect('twelve characters, more bytes', "Time submitted!\n", $service->submit(str_repeat("\u{00FC}", 12), 'Test Track', 80000));

// Refusals, one line each.
$cases = [
    ['forged check value', ['ann', 'Ruze', 1000, str_repeat('0', 32)], 'wrong check value'],
    ['empty name', ['', 'Ruze', 1000], 'name is empty'],
    ['long name', ['Fourteen_chars', 'Ruze', 1000], 'longer than 12'],
    ['comma', ['ann,bob', 'Ruze', 1000], 'comma'],
    ['control character', ["ann\tb", 'Ruze', 1000], 'control character'],
    ['zero time', ['ann', 'Ruze', 0], 'lap time'],
    ['negative time', ['ann', 'Ruze', -5], 'lap time'],
    ['fraction', ['ann', 'Ruze', '1.5'], 'lap time'],
    ['words', ['ann', 'Ruze', 'fast'], 'lap time'],
    ['too large', ['ann', 'Ruze', '99999999999'], 'lap time'],
    ['empty track', ['ann', '', 1000], 'track name is empty'],
    ['invalid UTF-8', ["ann\xC3", 'Ruze', 1000], 'UTF-8'],
];
foreach ($cases as [$label, $args, $reason]) {
    expect_refused($label, $service->submit(...$args), $reason);
}
expect_refused('missing fields', $service->get('/leaderboards/qx_submittime.php', ['driver' => 'ann']), 'track name');
expect_refused('table without track', $service->get('/leaderboards/qx_leaderboard.php', []), 'track name is empty');
expect('refusals store nothing', 'ann,59000,bob,60500,', $service->table('Ruze'));

// A quote cannot change a statement.
$quote = "x'); DROP--";
expect('quote upload', "Time submitted!\n", $service->submit($quote, 'Ruze', 99000));
expect('quote stored as text', "ann,59000,bob,60500,$quote,99000,", $service->table('Ruze'));

// At most 100 rows, the fastest.
for ($i = 1; $i <= 105; ++$i) {
    $service->submit("d$i", 'Long', 100000 - $i);
}
$fields = explode(',', $service->table('Long'));
expect('hundred rows', 201, count($fields));
expect('fastest first', ['d105', '99895'], array_slice($fields, 0, 2));
expect('slowest kept', ['d6', '99994'], array_slice($fields, 198, 2));

unset($service);
echo $failures === 0 ? "All service cases passed\n" : "$failures failed\n";
exit($failures === 0 ? 0 : 1);
