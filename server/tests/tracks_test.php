<?php
// Shared tracks over HTTP on the back end named on the command line (sqlite, pgsql or mysql):
// publishing with the game's own track check (the built game, QX_TEST_GAME, in the sandbox),
// the files it refuses, the host's moderate, the list, fetching, votes, races, reports and the
// limits. Exit status 0 when every case passes; each failure prints one line.
//   php tracks_test.php [sqlite|pgsql|mysql]
declare(strict_types=1);

require_once __DIR__ . '/service_harness.php';
require_once __DIR__ . '/../lib/shared_tracks.php';
require_once __DIR__ . '/../lib/track_file.php';

$backend = $argv[1] ?? 'sqlite';
$game = getenv('QX_TEST_GAME') ?: dirname(__DIR__, 2) . '/build/game/Quorvex';
// A game built with the sanitizers reserves terabytes of address space for their shadow and
// runs several times slower: its checks get the room and the time it needs.
$checker = ['track_checker' => $game] + (getenv('QX_TEST_SANITIZED')
    ? ['verifier_memory_mb' => 1 << 34, 'verifier_cpu_seconds' => 60, 'verifier_wall_seconds' => 120] : []);
$builtTracks = getenv('QX_TEST_TRACKS') ?: dirname(__DIR__, 2) . '/build/assets/tracks';
if (!is_executable($game) || !is_file("$builtTracks/Ruze.trk")) {
    echo "FAIL the built game ($game) and its tracks ($builtTracks) are needed: build first\n";
    exit(1);
}

function built_track(string $name): string
{
    global $builtTracks;
    return (string) file_get_contents("$builtTracks/$name.trk");
}

// A track's records after its grid: [tag, values] each.
function track_records(string $bytes): array
{
    $numbers = array_map(fn (int $n): int => $n >= 0x80000000 ? $n - 0x100000000 : $n,
        array_values(unpack('V*', substr($bytes, TRACK_HEADER_BYTES))));
    $records = [];
    for ($at = 0; $at < count($numbers); $at += 1 + TRACK_RECORDS[$numbers[$at]][0]) {
        $records[] = [$numbers[$at], array_slice($numbers, $at + 1, TRACK_RECORDS[$numbers[$at]][0])];
    }
    return $records;
}

function with_records(string $bytes, array $records): string
{
    $out = substr($bytes, 0, TRACK_HEADER_BYTES);
    foreach ($records as [$tag, $values]) {
        $out .= pack('V*', $tag, ...array_map(fn (int $n): int => $n & 0xFFFFFFFF, $values));
    }
    return $out;
}

// Ruze without its racing lines (the ten ends of line stay).
function without_racing_lines(string $bytes): string
{
    return with_records($bytes, array_values(array_filter(track_records($bytes), fn ($r) => $r[0] !== 3)));
}

// Ruze with a wall closed round the start of its racing line: the ships are shut in.
function walled_in(string $bytes): string
{
    $records = track_records($bytes);
    $first = array_values(array_filter($records, fn ($r) => $r[0] === 3))[0][1];
    [$x, $y] = [$first[1], $first[2]];
    $corners = [[$x - 384, $y - 384], [$x + 384, $y - 384], [$x + 384, $y + 384], [$x - 384, $y + 384], [$x - 384, $y - 384]];
    foreach ($corners as $i => [$cx, $cy]) {
        $records[] = [5, [$i === 0 ? 0 : 1000 + $i, $cx, $cy]];
    }
    return with_records($bytes, $records);
}

function publish(Service $service, string $bytes, string $name = 'Ruze Loop', string $author = 'ann', ?string $licence = 'CC-BY-4.0'): array
{
    $query = ['name' => $name, 'author' => $author] + ($licence === null ? [] : ['licence' => $licence]);
    return array_slice($service->send('POST', '/leaderboards/qx_publishtrack.php', $query, $bytes), 0, 2);
}

function listed(Service $service, string $sort = 'rating'): array
{
    $lines = explode("\n", rtrim($service->get('/leaderboards/qx_sharedtracks.php', ['sort' => $sort]), "\n"));
    return array_values(array_filter($lines, fn ($l) => $l !== ''));
}

function mark(Service $service, string $script, string $sha256, string $player, ?string $stars = null): array
{
    $query = ['sha256' => $sha256, 'player' => $player] + ($stars === null ? [] : ['stars' => $stars]);
    return array_slice($service->send('POST', "/leaderboards/qx_$script.php", $query), 0, 2);
}

// Marks sent all at once on connections of their own: [status, body] each, in order.
function mark_together(Service $service, array $marks): array
{
    $requests = [];
    foreach ($marks as [$script, $sha256, $player, $stars]) {
        $requests[] = [$service->url("/leaderboards/qx_$script.php", ['sha256' => $sha256, 'player' => $player, 'stars' => $stars]), ''];
    }
    return $service->postTogether($requests);
}

function moderate(Service $service, string ...$arguments): array
{
    return run_tool('moderate', $service->settings, $arguments);
}

$players = [str_repeat('a1', 16), str_repeat('b2', 16), str_repeat('c3', 16)];
try {
    $service = new Service($backend, [], true, $checker);
} catch (Throwable $e) {
    echo "FAIL the $backend service cannot start: ", $e->getMessage(), "\n";
    exit(1);
}

// The service's reader takes every built-in track as the editor saved it.
foreach (glob("$builtTracks/*.trk") as $file) {
    try {
        read_track_file((string) file_get_contents($file));
    } catch (TrackRefusal $e) {
        expect('built-in ' . basename($file), 'read', $e->getMessage());
    }
}

// Bytes changed at random are read or refused with a reason, never anything else.
mt_srand(11);
$odd = [];
for ($i = 0; $i < 3000; ++$i) {
    $bytes = built_track('Ruze');
    for ($n = mt_rand(1, 8); $n > 0; --$n) {
        $at = mt_rand(0, max(0, strlen($bytes) - 1));
        $bytes = match (mt_rand(0, 3)) {
            0 => substr_replace($bytes, chr(mt_rand(0, 255)), $at, 1),
            1 => substr($bytes, 0, $at),
            2 => substr_replace($bytes, random_bytes(mt_rand(1, 16)), $at, 0),
            3 => substr_replace($bytes, pack('V', mt_rand(-2, 7) & 0xFFFFFFFF), $at - $at % 4, 4),
        };
    }
    try {
        read_track_file($bytes);
    } catch (TrackRefusal $e) {
        $odd[$e->getMessage()] = true;
    } catch (Throwable $e) {
        expect('a changed track is read or refused', 'TrackRefusal', get_class($e) . ': ' . $e->getMessage());
        break;
    }
}
expect('changed tracks refused for their reasons', true, count($odd) >= 3);

// Publishing: named by the SHA-256 of the bytes, checked, hidden until the host approves it.
$ruze = built_track('Ruze');
$ruzeSha = hash('sha256', $ruze);
expect('published', [200, "Track published! $ruzeSha pending\n"], publish($service, $ruze));
expect('hidden while pending', [], listed($service));
expect('not handed out while pending', 404, $service->send('GET', '/leaderboards/qx_sharedtracks.php', ['sha256' => $ruzeSha])[0]);
expect('the same bytes again are the same track', [200, "Track published! $ruzeSha pending\n"],
    publish($service, $ruze, 'Another Name', 'bob', 'CC0-1.0'));
[$status, $output] = moderate($service, 'list');
expect('moderate lists it once, under its first name', [0, 1, true, false],
    [$status, substr_count($output, $ruzeSha), str_contains($output, '"Ruze Loop" by ann'), str_contains($output, 'Another')]);
expect('approved', [0, "Approved $ruzeSha"], moderate($service, 'approve', $ruzeSha));
expect('listed once approved', ["$ruzeSha,ann,CC-BY-4.0,0,0,0"], array_map(fn ($l) => implode(',', array_slice(explode(',', $l), 0, 6)), listed($service)));
expect('listed with its name last', 'Ruze Loop', explode(',', listed($service)[0], 8)[7]);
expect('fetched as published', [200, $ruze, 'application/octet-stream'],
    $service->send('GET', '/leaderboards/qx_sharedtracks.php', ['sha256' => $ruzeSha]));
expect('published again once approved', [200, "Track published! $ruzeSha approved\n"], publish($service, $ruze));
$saved = $service->folder . '/looked-at.trk';
expect('the host writes its file out', 0, moderate($service, 'file', $ruzeSha, $saved)[0]);
expect('the file written out', $ruze, (string) @file_get_contents($saved));

// Tracks the game's check refuses: its first reason comes back, and again for the same bytes
// without another check; nothing of them is kept to approve.
$checked = [
    ['a track without a racing line', without_racing_lines($ruze), 'racing line'],
    ['a walled-in track', walled_in($ruze), 'wall'],
];
foreach ($checked as [$label, $bytes, $reason]) {
    [$status, $answer] = publish($service, $bytes);
    expect("$label status", 422, $status);
    expect_refused($label, $answer, $reason);
    expect("$label, again", [422, $answer], publish($service, $bytes));
    expect("$label cannot be approved", 1, moderate($service, 'approve', hash('sha256', $bytes))[0]);
}

// Files that are not one track as the editor saves it, and fields the game would not send.
$lies = [
    ['an empty file', '', [], 'empty'],
    ['a picture', "\x89PNG\r\n\x1A\n" . str_repeat("\x00\x10\x20\x30", 8000), [], 'not a track'],
    ['a ghost lap', ghost_lap(), [], 'not a track'],
    ['a track cut short', substr($ruze, 0, strlen($ruze) - 6), [], 'not a track'],
    ['a track cut at a record', substr($ruze, 0, strlen($ruze) - 8), [], 'truncated'],
    ['an unknown record', $ruze . pack('V*', 9, 1, 2, 3), [], 'not a track'],
    ['an archive of two tracks', $ruze . $ruze, [], 'not a track'],
    ['too many objects', with_records($ruze, array_fill(0, TRACK_MAX_OBJECTS + 1, [1, [0, 0, 64, 64]])), [], 'more than 1000 objects'],
    ['too large', str_repeat("\x01\x00\x00\x00", intdiv(TRACK_MAX_BYTES, 4) + 1), [], 'larger than ' . TRACK_MAX_BYTES],
    ['no name', $ruze, ['name' => ''], 'track name is empty'],
    ['a path for a name', $ruze, ['name' => '../Ruze'], 'track name holds'],
    ['a dot for a name', $ruze, ['name' => '.'], 'not a file name'],
    ['a short author', $ruze, ['author' => 'a'], "author's name is shorter"],
    ['an author with a comma', $ruze, ['author' => 'ann,bob'], "author's name holds a comma"],
    ['another licence', $ruze, ['licence' => 'MIT'], 'licence is not one of'],
    ['no licence', $ruze, ['licence' => null], 'licence is not one of'],
];
foreach ($lies as [$label, $bytes, $fields, $reason]) {
    $fields += ['name' => 'Lie', 'author' => 'eve', 'licence' => 'CC0-1.0'];
    [$status, $answer] = publish($service, $bytes, $fields['name'], $fields['author'], $fields['licence']);
    expect("$label status", 400, $status);
    expect_refused($label, $answer, $reason);
}
expect('a track by GET', 405, $service->request('/leaderboards/qx_publishtrack.php', ['name' => 'x'])[0]);
expect('refusals keep nothing', 3, substr_count(moderate($service, 'list', '--all')[1], "\n") + 1);

// Votes (one a player, changeable), races and reports (once a player each).
$answers = [mark($service, 'votetrack', $ruzeSha, $players[0], '5'), mark($service, 'votetrack', $ruzeSha, $players[1], '3')];
expect('votes counted', array_fill(0, 2, [200, "Vote counted!\n"]), $answers);
expect('rated 4.00 of 2 votes', '400,2', implode(',', array_slice(explode(',', listed($service)[0]), 3, 2)));
mark($service, 'votetrack', $ruzeSha, $players[0], '1');
expect('a changed vote', '200,2', implode(',', array_slice(explode(',', listed($service)[0]), 3, 2)));
mark($service, 'racetrack', $ruzeSha, $players[0]);
mark($service, 'racetrack', $ruzeSha, $players[0]);
expect('race counted', [200, "Race counted!\n"], mark($service, 'racetrack', $ruzeSha, $players[2]));
expect('each player races once', '2', explode(',', listed($service)[0])[5]);
expect('reported', [200, "Report received!\n"], mark($service, 'reporttrack', $ruzeSha, $players[2]));
mark($service, 'reporttrack', $ruzeSha, $players[2]);
expect('a reported track is the host\'s to look at', true, str_contains(moderate($service, 'list')[1], '1 reports'));
$bad = [
    ['no stars', ['votetrack', $ruzeSha, $players[0]], 400, 'stars'],
    ['six stars', ['votetrack', $ruzeSha, $players[0], '6'], 400, 'stars'],
    ['no stars at all', ['votetrack', $ruzeSha, $players[0], '0'], 400, 'stars'],
    ['a short player id', ['votetrack', $ruzeSha, 'abc', '3'], 400, 'player id'],
    ['a checksum in capitals', ['racetrack', strtoupper($ruzeSha), $players[0]], 400, 'SHA-256'],
    ['a track nobody published', ['reporttrack', str_repeat('0', 64), $players[0]], 404, ''],
    ['a refused track', ['votetrack', hash('sha256', without_racing_lines($ruze)), $players[0], '5'], 404, ''],
];
foreach ($bad as [$label, $args, $status, $reason]) {
    [$got, $answer] = mark($service, ...$args);
    expect("$label status", $status, $got);
    if ($reason !== '') {
        expect_refused($label, $answer, $reason);
    }
}
expect('a vote by GET', 405, $service->request('/leaderboards/qx_votetrack.php', ['sha256' => $ruzeSha])[0]);
expect('bad votes change nothing', '200,2', implode(',', array_slice(explode(',', listed($service)[0]), 3, 2)));

// Votes sent at once all count: the track's sums change under its lock.
$together = [];
foreach (range(10, 21) as $n) {
    $together[] = ['votetrack', $ruzeSha, str_pad((string) $n, 32, '0', STR_PAD_LEFT), '4'];
}
expect('votes at once', array_fill(0, 12, 200), array_column(mark_together($service, $together), 0));
expect('votes at once add up', '371,14', implode(',', array_slice(explode(',', listed($service)[0]), 3, 2)));

// The order: best rated first, or newest first; a name with commas and quotes stays whole.
$kefla = built_track('Kefla');
$keflaSha = hash('sha256', $kefla);
$keflaName = "Ann's, Bob's Loop";
expect('second track', [200, "Track published! $keflaSha pending\n"], publish($service, $kefla, $keflaName, 'bob', 'CC-BY-SA-4.0'));
moderate($service, 'approve', $keflaSha);
mark($service, 'votetrack', $keflaSha, $players[1], '1');
expect('by rating', [$ruzeSha, $keflaSha], array_map(fn ($l) => substr($l, 0, 64), listed($service)));
expect('by newest', [$keflaSha, $ruzeSha], array_map(fn ($l) => substr($l, 0, 64), listed($service, 'newest')));
expect('a name with commas', $keflaName, explode(',', listed($service, 'newest')[0], 8)[7]);
expect('another order', 400, $service->request('/leaderboards/qx_sharedtracks.php', ['sort' => 'name'])[0]);

// The host's other decisions: a rejected track leaves the list and its bytes are answered
// with the host's reason; a removed one is gone for good, its file deleted.
expect('rejected', [0, "Rejected $keflaSha"], moderate($service, 'reject', $keflaSha, 'a copy of a built-in track'));
expect('a rejected track leaves the list', [$ruzeSha], array_map(fn ($l) => substr($l, 0, 64), listed($service)));
expect('the host\'s reason', [422, "Refused: a copy of a built-in track\n"], publish($service, $kefla));
expect('approved again', 0, moderate($service, 'approve', $keflaSha)[0]);

// A shared track's board is named by its SHA-256, and its laps are verified on its file.
$lap = stand_in_replay($keflaSha, "saved-track\n" . lap_script('61000'));
expect('a verified lap on a shared track', [200, "Time submitted!\n"], $service->submitReplay('ann', $keflaSha, 61000, $lap));
expect("the shared track's own board", 'ann,61000,', $service->table($keflaSha));
expect("with the verifier's ghost", 200, $service->ghost('ann', $keflaSha)[0]);
$refusedSha = hash('sha256', without_racing_lines($ruze));
[$status, $answer] = $service->submitReplay('ann', $refusedSha, 61000, stand_in_replay($refusedSha, "saved-track\n" . lap_script('61000')));
expect('a lap on a track that is not approved status', 422, $status);
expect_refused('a lap on a track that is not approved', $answer, 'no shared track with that SHA-256');
expect('removed', [0, "Removed $ruzeSha"], moderate($service, 'remove', $ruzeSha));
expect('a removed track is not handed out', 404, $service->send('GET', '/leaderboards/qx_sharedtracks.php', ['sha256' => $ruzeSha])[0]);
expect('a removed track is not taken again', [410, "Refused: the host removed this track\n"], publish($service, $ruze));
expect('a removed track cannot be approved', 1, moderate($service, 'approve', $ruzeSha)[0]);
$usage = [[[], 2], [['approve'], 2], [['list', 'x'], 2], [['approve', 'x'], 1], [['remove', str_repeat('0', 64)], 1],
    [['reject', $keflaSha, "two\nlines"], 1]];
foreach ($usage as [$arguments, $status]) {
    expect('moderate ' . implode(' ', $arguments), $status, moderate($service, ...$arguments)[0]);
}
unset($service);

// The limits: tracks a day, bytes a day, uploads a minute, each per address.
$few = new Service($backend, [], true, $checker + ['tracks_per_day' => 2]);
$answers = array_map(fn ($name) => publish($few, built_track($name), $name . ' Copy')[0], ['Ruze', 'Kefla', 'Vozeru']);
expect('two tracks a day', [200, 200, 429], $answers);
expect_refused('the third track', publish($few, built_track('Vozeru'))[1], 'share of tracks');
expect('a track published before still answers', 200, publish($few, $ruze)[0]);
unset($few);
$small = new Service($backend, [], true, $checker + ['stored_bytes_per_day' => 40000]);
expect('stored within the share', 200, publish($small, $ruze)[0]);
expect_refused('then the share is used up', publish($small, $kefla)[1], 'stored its share');
unset($small);
$hurried = new Service($backend, ['QX_LEADERBOARD_UPLOADS_PER_MINUTE' => '2'], true, $checker);
$answers = [publish($hurried, $ruze)[0], mark($hurried, 'racetrack', $ruzeSha, $players[0])[0], publish($hurried, $ruze)[0]];
expect('uploads a minute count publishing and marks', [200, 404, 429], $answers);
unset($hurried);

// A checker that cannot run, or does not end, is never the player's fault; a service without
// one takes no tracks.
$broken = new Service($backend, [], true, ['track_checker' => '/nonexistent/quorvex']);
expect('a checker that cannot run', [503, "Refused: the service cannot check tracks now\n"], publish($broken, $ruze));
expect('nothing kept without a check', [], $broken->owner()->query('SELECT sha256 FROM shared_tracks')->fetchAll());
unset($broken);
$spinning = new Service($backend, [], true, ['track_checker' => [PHP_BINARY, '-r', 'for (;;) {}', '--'],
    'verifier_cpu_seconds' => 1, 'verifier_wall_seconds' => 3]);
[$status, $answer] = publish($spinning, $ruze);
expect('a check that never ends status', 422, $status);
expect_refused('a check that never ends', $answer, 'limits');
unset($spinning);
$none = new Service($backend, [], true, ['verifiers' => []]);
expect('no checker, no shared tracks', [403, "Refused: this leaderboard takes no shared tracks\n"], publish($none, $ruze));
unset($none);

finish($backend);
